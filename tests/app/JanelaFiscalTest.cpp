// The main window driven offscreen: defaults, enable rules, Esc, a run answered Yes and No.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "BaseExemplo.h"
#include "Traducoes.h"
#include "U_ZelvarSpedFiscal.h"
#include "VersaoFiscal.h"
#include "UDM.h"

class JanelaFiscalTest : public QObject {
    Q_OBJECT

    template <class T>
    static T* Controle(QWidget& w, const char* nome)
    {
        T* c = w.findChild<T*>(nome);
        if (!c)
            qFatal("controle %s ausente", nome);
        return c;
    }

private slots:
    void questionButtonsInPortuguese()
    {
        QVERIFY(CarregaTraducoes(*QCoreApplication::instance()));
        QMessageBox caixa(QMessageBox::Question, "Confirmação...", "Deseja gerar o arquivo TXT?",
                          QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(caixa.button(QMessageBox::Yes)->text().remove('&'), QString("Sim"));
        QCOMPARE(caixa.button(QMessageBox::No)->text().remove('&'), QString("Não"));
    }

    void defaultsAndEnableRules()
    {
        TDm dm;
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Zelvar - Sped Fiscal"));
        const QDate hoje = QDate::currentDate();
        QCOMPARE(Controle<QLineEdit>(w, "edtDtInicial")->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
        QCOMPARE(Controle<QLineEdit>(w, "edtDtFinal")->text(), hoje.toString("dd/MM/yyyy"));
        auto* perfil = Controle<QComboBox>(w, "cbb_Perfil");
        QCOMPARE(perfil->currentText(), QString("Perfil A"));
        QCOMPARE(perfil->count(), 3);
        // The version proposed is the layout of the period's year (today's month).
        const int indice = IndiceVersaoDoPeriodo(TDate::Encode(hoje.year(), hoje.month(), hoje.day()));
        QCOMPARE(Controle<QComboBox>(w, "cbb_Versao")->currentIndex(), indice >= 0 ? indice : 3);
        QCOMPARE(Controle<QComboBox>(w, "cbb_Versao")->count(), 5);
        QCOMPARE(Controle<QComboBox>(w, "Cbb_MotivoInvent")->itemText(0), QString("00 - No final do período"));
        QCOMPARE(Controle<QComboBox>(w, "Cbb_ValorInvent")->count(), 5);
        QCOMPARE(Controle<QLabel>(w, "TNotas01")->text(), QString("-"));
        QVERIFY(!Controle<QPushButton>(w, "btnB_9")->isVisible());
        QCOMPARE(Controle<QPushButton>(w, "btnGerar")->toolTip(), QString("Gera o arquivo"));
        QVERIFY(Controle<QPlainTextEdit>(w, "memoTXT")->isReadOnly());
        QVERIFY(std::filesystem::is_directory(w.SPEDFiscal1().Path()));
        QVERIFY(QString::fromStdString(w.SPEDFiscal1().Path()).endsWith("Arquivos Sped/FISCAL/"));

        auto* inventario = Controle<QCheckBox>(w, "cbInventario");
        const char* dependentes[] = {"Label17", "Cbb_MotivoInvent", "Label10", "Cbb_ValorInvent", "cxLabel1",
                                     "edtDataInventario"};
        for (const char* n : dependentes)
            QVERIFY(!Controle<QWidget>(w, n)->isEnabled());
        QTest::mouseClick(inventario, Qt::LeftButton, {}, QPoint(5, inventario->height() / 2));
        for (const char* n : dependentes)
            QVERIFY(Controle<QWidget>(w, n)->isEnabled());
        QTest::mouseClick(inventario, Qt::LeftButton, {}, QPoint(5, inventario->height() / 2));
        for (const char* n : dependentes)
            QVERIFY(!Controle<QWidget>(w, n)->isEnabled());

        auto* r1400 = Controle<QCheckBox>(w, "chk_Registro1400");
        auto* bae = Controle<QCheckBox>(w, "chk_BAE05");
        QVERIFY(!bae->isEnabled());
        r1400->click();
        QVERIFY(bae->isEnabled());
        bae->click();
        r1400->click();
        QVERIFY(!bae->isEnabled());
        QVERIFY(bae->isChecked()); // the tick stays
    }

    void escapeCloses()
    {
        TDm dm;
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTest::keyClick(Controle<QComboBox>(w, "cbb_Perfil"), Qt::Key_Escape);
        QTRY_VERIFY(!w.isVisible());
    }

    void runAnsweredYesAndNo()
    {
        TBaseExemplo base("janela");
        TDm dm(base.Pasta());
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        w.SPEDFiscal1().SetPath(base.Pasta());
        w.show();
        Controle<QLineEdit>(w, "edtDtInicial")->setText("01/03/2024");
        Controle<QLineEdit>(w, "edtDtFinal")->setText("31/03/2024");
        const std::filesystem::path arquivo =
            std::filesystem::path(base.Pasta()) / "ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt";

        // The dates proposed the layout of 2024; another one is warned about before the run.
        auto* versao = Controle<QComboBox>(w, "cbb_Versao");
        QCOMPARE(versao->currentText(), QString("Versão 18(2024)"));
        versao->setCurrentIndex(3);
        QStringList avisos;
        w.Avisa = [&](QWidget*, const QString& texto) { avisos << texto; };
        int perguntas = 0;
        w.Confirma = [&](QWidget*) {
            ++perguntas;
            return false;
        };
        Controle<QPushButton>(w, "btnGerar")->click();
        QCOMPARE(perguntas, 1);
        QCOMPARE(avisos, QStringList{"A versão do leiaute escolhida (019) não corresponde ao ano do período (2024), "
                                     "que exige a versão 018. O validador da EFD recusará o arquivo."});
        versao->setCurrentIndex(2);
        QVERIFY(!std::filesystem::exists(arquivo));
        QVERIFY(Controle<QPlainTextEdit>(w, "memoTXT")->toPlainText().isEmpty());

        w.Confirma = [&](QWidget*) { return true; };
        Controle<QPushButton>(w, "btnGerar")->click();
        QVERIFY(std::filesystem::exists(arquivo));
        const QString preview = Controle<QPlainTextEdit>(w, "memoTXT")->toPlainText();
        QVERIFY(preview.startsWith("|0000|018|0|01032024|31032024|"));
        QVERIFY(preview.contains("|9999|"));
        QVERIFY(!preview.contains('\r'));
        QVERIFY(Controle<QPushButton>(w, "btnGerar")->isEnabled());

        // The second run starts from an empty writer: the same file again.
        const auto tamanho = std::filesystem::file_size(arquivo);
        Controle<QPushButton>(w, "btnGerar")->click();
        QCOMPARE(std::filesystem::file_size(arquivo), tamanho);
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    JanelaFiscalTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "JanelaFiscalTest.moc"
