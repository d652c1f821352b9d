// The main window driven offscreen: defaults, enable rules, Esc, a run answered Yes and No.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <unistd.h>

#include "ArvoreAchados.h"
#include "BaseExemplo.h"
#include "ListaAchados.h"
#include "SinaisEncerramento.h"
#include "Traducoes.h"
#include "U_ZelvarSpedFiscal.h"
#include "UDM.h"
#include "VerificaArquivo.h"
#include "VisualizacaoArquivo.h"

namespace {
// Made before the application, as the program's main does.
TSinaisEncerramento* Sinais = nullptr;

// A window on a sample database of its own, writing its files into the sample's folder.
struct TJanelaExemplo {
    explicit TJanelaExemplo(const std::string& nome) : base(nome), dm(base.Pasta()), consultas(dm), w(consultas)
    {
        w.SPEDFiscal1().SetPath(base.Pasta());
    }
    TBaseExemplo base;
    TDm dm;
    TDm_SpedFiscal consultas;
    TF_ZelvarSPEDFiscal w;
};
} // namespace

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
        w.Hoje = [] { return QDate(2024, 4, 10); };
        w.show();
        QCOMPARE(w.windowTitle(), QString("Zelvar - Sped Fiscal"));
        // The whole previous month.
        QCOMPARE(Controle<QLineEdit>(w, "edtDtInicial")->text(), QString("01/03/2024"));
        QCOMPARE(Controle<QLineEdit>(w, "edtDtFinal")->text(), QString("31/03/2024"));
        auto* perfil = Controle<QComboBox>(w, "cbb_Perfil");
        QCOMPARE(perfil->currentText(), QString("Perfil A"));
        QCOMPARE(perfil->count(), 3);
        // The version proposed is the layout of the period's year.
        QCOMPARE(Controle<QComboBox>(w, "cbb_Versao")->currentText(), QString("Versão 18(2024)"));
        QCOMPARE(Controle<QComboBox>(w, "cbb_Versao")->count(), 5);
        // The motives with the codes the file writes in MOT_INV, 01 to 06.
        auto* motivo = Controle<QComboBox>(w, "Cbb_MotivoInvent");
        QCOMPARE(motivo->count(), 6);
        QCOMPARE(motivo->itemText(0), QString("01 - No final no período"));
        QCOMPARE(motivo->itemText(1), QString("02 - Na mudança de forma de tributação da mercadoria (ICMS)"));
        QVERIFY(motivo->itemText(5).startsWith("06 - Para controle das mercadorias sujeitas ao regime de substituição"));
        QCOMPARE(Controle<QLabel>(w, "Label10")->text(), QString("Valor do Inventário por:"));
        QCOMPARE(Controle<QComboBox>(w, "Cbb_ValorInvent")->count(), 5);
        QCOMPARE(Controle<QLabel>(w, "TNotas01")->text(), QString("-"));
        QVERIFY(!Controle<QPushButton>(w, "btnB_9")->isVisible());
        QCOMPARE(Controle<QPushButton>(w, "btnGerar")->toolTip(), QString("Gera o arquivo"));
        QCOMPARE(Controle<TVisualizacaoArquivo>(w, "memoTXT")->Linhas(), 0);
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

    void runAnsweredYesAndNo()
    {
        TJanelaExemplo j("janela");
        const TBaseExemplo& base = j.base;
        TF_ZelvarSPEDFiscal& w = j.w;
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
        w.Avisa = [&](QWidget*, const QString& texto) {
            avisos << texto;
            return true;
        };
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
        auto* previa = Controle<TVisualizacaoArquivo>(w, "memoTXT");
        QCOMPARE(previa->Linhas(), 0);
        auto& validacao = Controle<TListaAchados>(w, "lstValidacao")->Modelo();
        QCOMPARE(validacao.rowCount(), 0);

        w.Confirma = [&](QWidget*) { return true; };
        Controle<QPushButton>(w, "btnGerar")->click();
        QVERIFY(std::filesystem::exists(arquivo));
        QVERIFY(previa->Linha(1).startsWith("|0000|018|0|01032024|31032024|"));
        QVERIFY(previa->Linha(previa->Linhas()).startsWith("|9999|"));
        QVERIFY(!previa->Linha(1).contains('\r'));
        QVERIFY(Controle<QPushButton>(w, "btnGerar")->isEnabled());
        // The check of the written file, errors apart from warnings: the sample month in its year's layout
        // breaks no error rule, and its warnings are listed.
        const auto problemas = verificacao::VerificaArquivo(arquivo, verificacao::TArquivo::Fiscal);
        const auto erros = std::ranges::count(problemas, verificacao::TNivel::Erro, &verificacao::TProblema::Nivel);
        QCOMPARE(erros, 0);
        QVERIFY(!problemas.empty());
        // One row per rule, every finding under its rule.
        QVERIFY(validacao.rowCount() > 0);
        const long listados = long(FolhasAchados(validacao).size());
        // The check's findings, after those of the reading (one list of findings).
        QVERIFY(listados >= long(problemas.size()));
        QCOMPARE(long(validacao.Achados().size()), listados);

        // The second run starts from an empty writer: the same file again.
        const auto tamanho = std::filesystem::file_size(arquivo);
        w.Confirma = [&](QWidget*) { return false; };
        Controle<QPushButton>(w, "btnGerar")->click();
        QCOMPARE(validacao.rowCount(), 0); // cleared by every run
        w.Confirma = [&](QWidget*) { return true; };
        Controle<QPushButton>(w, "btnGerar")->click();
        QCOMPARE(std::filesystem::file_size(arquivo), tamanho);
    }

    // What the reading finds (a document left out for want of items) is listed in the window, as the
    // command line prints it: the window once installed no handler and lost it.
    void readingWarningsAreListed()
    {
        TJanelaExemplo j("janela_leitura");
        j.base.Altera({"delete from emp_entradai where nfei_nfe_id = (select min(nfe_id) from emp_entrada)"});
        TF_ZelvarSPEDFiscal& w = j.w;
        w.show();
        Controle<QLineEdit>(w, "edtDtInicial")->setText("01/03/2024");
        Controle<QLineEdit>(w, "edtDtFinal")->setText("31/03/2024");
        w.Avisa = [](QWidget*, const QString&) { return true; };
        w.Confirma = [](QWidget*) { return true; };
        Controle<QPushButton>(w, "btnGerar")->click();
        const auto& achados = Controle<TListaAchados>(w, "lstValidacao")->Modelo().Achados();
        QVERIFY(std::any_of(achados.begin(), achados.end(), [](const verificacao::TProblema& p) {
            return p.Regra == "leitura" && p.Texto.find("documento sem itens no ERP") != std::string::npos;
        }));
    }

    // No layout is known yet for 2027: the last one is proposed, and the run warns that the validator
    // may want a newer one.
    void aPeriodAfterTheLastKnownLayoutGetsItWithAWarning()
    {
        TJanelaExemplo j("depois_do_ultimo");
        TF_ZelvarSPEDFiscal& w = j.w;
        w.Hoje = [] { return QDate(2027, 2, 28); };
        w.show();
        QCOMPARE(Controle<QLineEdit>(w, "edtDtInicial")->text(), QString("01/01/2027"));
        QCOMPARE(Controle<QComboBox>(w, "cbb_Versao")->currentText(), QString("Versão 20(2026)"));
        QStringList avisos;
        w.Avisa = [&](QWidget*, const QString& texto) {
            avisos << texto;
            return true;
        };
        w.Confirma = [](QWidget*) { return false; };
        Controle<QPushButton>(w, "btnGerar")->click();
        QCOMPARE(avisos, QStringList{"O período (2027) é posterior ao último leiaute conhecido (020, de 2026). O arquivo "
                                     "será gerado no leiaute 020, mas o validador da EFD pode exigir uma versão mais nova."});
    }

    void cancelShownDuringARunStopsItWithoutFile()
    {
        TJanelaExemplo j("cancelar");
        const TBaseExemplo& base = j.base;
        TF_ZelvarSPEDFiscal& w = j.w;
        w.show();
        Controle<QLineEdit>(w, "edtDtInicial")->setText("01/03/2024");
        Controle<QLineEdit>(w, "edtDtFinal")->setText("31/03/2024");
        w.Confirma = [](QWidget*) { return true; };
        auto* cancelar = Controle<QPushButton>(w, "btnCancelar");
        QVERIFY(!cancelar->isVisible());
        bool visivelNaGeracao = false;
        // Runs at the first repaint of the run.
        QTimer::singleShot(0, cancelar, [&] {
            visivelNaGeracao = cancelar->isVisible();
            cancelar->click();
        });
        Controle<QPushButton>(w, "btnGerar")->click();
        QVERIFY(visivelNaGeracao);
        QCOMPARE(Controle<QLabel>(w, "lblEtapa")->text(), QString("Geração interrompida"));
        QVERIFY(!std::filesystem::exists(std::filesystem::path(base.Pasta()) /
                                         "ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt"));
        QVERIFY(!cancelar->isVisible());
        QVERIFY(Controle<QPushButton>(w, "btnGerar")->isEnabled());

        // Part of a month: the run goes on and the window shows why the file may surprise.
        Controle<QLineEdit>(w, "edtDtInicial")->setText("10/03/2024");
        Controle<QPushButton>(w, "btnGerar")->click();
        QVERIFY(Controle<QLabel>(w, "lblAviso")->text().contains("não cobre o mês 03/2024 inteiro"));
        QVERIFY(std::filesystem::exists(std::filesystem::path(base.Pasta()) /
                                        "ZelvarSpedFiscal (10.03.2024 - 31.03.2024).txt"));
    }

    // What the signal watcher's descriptor does to the window, without a signal: closes it mid-run.
    void readableDescriptorDuringARunClosesTheWindowWithoutFile()
    {
        TJanelaExemplo j("descritor");
        const TBaseExemplo& base = j.base;
        TF_ZelvarSPEDFiscal& w = j.w;
        int canal[2];
        QCOMPARE(::pipe(canal), 0);
        w.FechaAoReceber(canal[0]);
        w.show();
        Controle<QLineEdit>(w, "edtDtInicial")->setText("01/03/2024");
        Controle<QLineEdit>(w, "edtDtFinal")->setText("31/03/2024");
        w.Confirma = [](QWidget*) { return true; };
        QTimer::singleShot(0, &w, [&] { QCOMPARE(::write(canal[1], "x", 1), 1); });
        Controle<QPushButton>(w, "btnGerar")->click();
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(Controle<QLabel>(w, "lblEtapa")->text(), QString("Geração interrompida"));
        QVERIFY(!std::filesystem::exists(std::filesystem::path(base.Pasta()) /
                                         "ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt"));
        ::close(canal[0]);
        ::close(canal[1]);
    }

    // Last: the signal stays recorded for the rest of the process.
    void sigtermWhileTheQuestionIsOpenClosesBoxAndWindowWithoutFile()
    {
        TBaseExemplo base("sinal");
        TDm dm(base.Pasta());
        const TInterrupcaoConexao interrupcao(*Sinais, dm.MyDB);
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        w.SPEDFiscal1().SetPath(base.Pasta());
        w.FechaAoReceber(Sinais->Descritor());
        w.show();
        Controle<QLineEdit>(w, "edtDtInicial")->setText("01/03/2024");
        Controle<QLineEdit>(w, "edtDtFinal")->setText("31/03/2024");
        const std::filesystem::path arquivo =
            std::filesystem::path(base.Pasta()) / "ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt";
        // A first run attaches to the database (whose engine has signal handlers of its own).
        w.Confirma = [](QWidget*) { return true; };
        Controle<QPushButton>(w, "btnGerar")->click();
        QVERIFY(dm.MyDB.Connected());
        std::filesystem::remove(arquivo);

        // The window's own question box is open when the signal comes.
        bool caixaAberta = false;
        w.Confirma = [&](QWidget* dono) {
            QTimer::singleShot(0, dono, [&] {
                caixaAberta = QApplication::activeModalWidget() != nullptr;
                ::kill(::getpid(), SIGTERM);
            });
            return QMessageBox::question(dono, "Confirmação...", "Deseja gerar o arquivo TXT?",
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        };
        Controle<QPushButton>(w, "btnGerar")->click();
        QVERIFY(caixaAberta);
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(Sinais->Sinal(), SIGTERM);
        QCOMPARE(Controle<QLabel>(w, "lblEtapa")->text(), QString("Geração interrompida"));
        QVERIFY(!std::filesystem::exists(arquivo));
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TSinaisEncerramento sinais;
    Sinais = &sinais;
    // The window's kept settings go to a folder of the test's own.
    QTemporaryDir configuracao;
    qputenv("XDG_CONFIG_HOME", configuracao.path().toUtf8());
    QApplication app(argc, argv);
    JanelaFiscalTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "JanelaFiscalTest.moc"
