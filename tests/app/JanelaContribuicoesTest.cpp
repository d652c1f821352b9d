// The contributions window driven offscreen: defaults, enable rules, Esc, one window per owner, and a
// run on a sample database answered Yes.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "BaseExemplo.h"
#include "U_ZelvarSPEDContribuicoes.h"
#include "VisualizacaoArquivo.h"

// Under QTest::qExec the slots run in declaration order, and each builds its own window, so one
// slot leaves no state for the next.
class JanelaContribuicoesTest : public QObject {
    Q_OBJECT

    template <class T>
    static T* Controle(QWidget& w, const char* nome)
    {
        // findChild searches all descendants by objectName, and qFatal aborts the whole run when a
        // control is missing, so a renamed control stops the test at once rather than leaving a
        // null pointer.
        T* c = w.findChild<T*>(nome);
        if (!c)
            qFatal("controle %s ausente", nome);
        return c;
    }

private slots:
    void defaultsAndEnableRules()
    {
        TF_ZelvarSPEDContribuicoes w;
        // Hoje is set before show, so the defaults use 10 April 2024: the period starts on the
        // first of that month and ends on that day.
        w.Hoje = [] { return QDate(2024, 4, 10); };
        w.show();
        QCOMPARE(w.windowTitle(), QString("Zelvar - Sped Contribuições"));
        QCOMPARE(Controle<QLineEdit>(w, "edtDtInicial")->text(), QString("01/04/2024"));
        QCOMPARE(Controle<QLineEdit>(w, "edtDtFinal")->text(), QString("10/04/2024"));
        auto* incidencia = Controle<QComboBox>(w, "cbbIncidencia");
        auto* regime = Controle<QComboBox>(w, "cbbTipoRegime");
        auto* indicador = Controle<QComboBox>(w, "cbbIndicadorApuracao");
        auto* total = Controle<QGroupBox>(w, "grpTotalNotas");
        QCOMPARE(incidencia->currentIndex(), 0);
        QCOMPARE(regime->currentIndex(), 1);
        QCOMPARE(indicador->currentIndex(), 1);
        QCOMPARE(incidencia->itemText(1), QString("2 - Cumulativo(Lucro Presumido)"));
        QCOMPARE(total->title(), QString("TOTAL DE NOTAS"));

        // The consolidated regime: no indicator, cumulative incidence, no document counters.
        regime->setCurrentIndex(0);
        QVERIFY(!indicador->isEnabled());
        QVERIFY(!total->isEnabled());
        QCOMPARE(incidencia->currentIndex(), 1);
        QCOMPARE(w.Opcoes().Incidencia, 1);
        // Back to the detailed regime: enabled again, the incidence stays cumulative.
        regime->setCurrentIndex(1);
        QVERIFY(indicador->isEnabled());
        QVERIFY(total->isEnabled());
        QCOMPARE(incidencia->currentIndex(), 1);

        // Indicator index 0 retitles the group to products, and the counter label still reads "-"
        // because nothing has been generated.
        indicador->setCurrentIndex(0);
        QCOMPARE(total->title(), QString("TOTAL DE PRODUTOS"));
        QCOMPARE(Controle<QLabel>(w, "TNotas01")->text(), QString("-"));
        indicador->setCurrentIndex(1);
        QCOMPARE(total->title(), QString("TOTAL DE NOTAS"));
    }

    // The period and options of the last use come back at the next start; the period only within the
    // month it was kept in.
    void remembersThePeriodAndOptions()
    {
        // The "contribuicoes" group is cleared so kept values from earlier runs cannot leak in,
        // and it is cleared again at the end.
        QSettings("Zelvar", "zelvar-sped").remove("contribuicoes");
        const auto abril = [] { return QDate(2024, 4, 10); };
        {
            TF_ZelvarSPEDContribuicoes w;
            w.Hoje = abril;
            w.show();
            Controle<QLineEdit>(w, "edtDtInicial")->setText("01/03/2024");
            Controle<QLineEdit>(w, "edtDtFinal")->setText("31/03/2024");
            Controle<QComboBox>(w, "cbbIndicadorApuracao")->setCurrentIndex(0);
            Controle<QComboBox>(w, "cbbIncidencia")->setCurrentIndex(1);
            // Each window is hidden and destroyed before the next is built, and the next window's
            // show reads what the previous one kept.
            w.hide();
        }
        {
            TF_ZelvarSPEDContribuicoes w;
            w.Hoje = abril;
            w.show();
            QCOMPARE(Controle<QLineEdit>(w, "edtDtInicial")->text(), QString("01/03/2024"));
            QCOMPARE(Controle<QLineEdit>(w, "edtDtFinal")->text(), QString("31/03/2024"));
            QCOMPARE(w.Opcoes().Indicador, 0);
            QCOMPARE(w.Opcoes().Incidencia, 1);
            QCOMPARE(Controle<QGroupBox>(w, "grpTotalNotas")->title(), QString("TOTAL DE PRODUTOS"));
            // The consolidated regime kept: its incidence and disabled indicator follow.
            Controle<QComboBox>(w, "cbbTipoRegime")->setCurrentIndex(0);
            w.hide();
        }
        TF_ZelvarSPEDContribuicoes w;
        // The period was kept on 10 April and this window opens on 3 May, so the start date falls
        // back to 01/05/2024. Regime 0 and incidence 1 are still restored.
        w.Hoje = [] { return QDate(2024, 5, 3); };
        w.show();
        QCOMPARE(Controle<QLineEdit>(w, "edtDtInicial")->text(), QString("01/05/2024"));
        QCOMPARE(w.Opcoes().Regime, 0);
        QVERIFY(!Controle<QComboBox>(w, "cbbIndicadorApuracao")->isEnabled());
        QCOMPARE(w.Opcoes().Incidencia, 1);
        QSettings("Zelvar", "zelvar-sped").remove("contribuicoes");
    }

    void escHidesAndTheOwnerHasOneWindow()
    {
        QWidget dono;
        // The window is made a child of dono and is destroyed with it.
        auto* primeira = TF_ZelvarSPEDContribuicoes::Abre(&dono);
        QVERIFY(primeira->isVisible());
        // Esc only hides the window: the second Abre returns the same pointer, and dono still has
        // exactly one such child.
        QTest::keyClick(primeira, Qt::Key_Escape);
        QVERIFY(!primeira->isVisible());
        auto* segunda = TF_ZelvarSPEDContribuicoes::Abre(&dono);
        QCOMPARE(segunda, primeira);
        QVERIFY(segunda->isVisible());
        QCOMPARE(dono.findChildren<TF_ZelvarSPEDContribuicoes*>().size(), 1);
    }

    void runAnsweredYesWritesAndPreviewsTheFile()
    {
        TBaseExemplo base("janela_contribuicoes");
        // The connection file and DefinePasta both point at the sample's folder, so the generated
        // file is written there.
        TF_ZelvarSPEDContribuicoes w(nullptr, QString::fromStdString(base.Pasta() + "/dbxconnections.ini"));
        w.DefinePasta(QString::fromStdString(base.Pasta()));
        w.show();
        Controle<QLineEdit>(w, "edtDtInicial")->setText("01/03/2024");
        Controle<QLineEdit>(w, "edtDtFinal")->setText("31/03/2024");
        bool perguntou = false;
        // The lambda assigns true and returns it, so answering Yes also records that the question
        // was asked.
        w.Confirma = [&](QWidget*) { return perguntou = true; };
        w.btnGerarClick();
        QVERIFY(perguntou);
        // The file name takes the period with its slashes turned into dots.
        const std::string arquivo = base.Pasta() + "/ZelvarSpedContribuicoes (01.03.2024 - 31.03.2024).txt";
        QVERIFY(std::filesystem::exists(arquivo));
        QVERIFY(Controle<TVisualizacaoArquivo>(w, "memoTXT")->Linhas() > 10);

        // No: nothing written, the preview as it was.
        std::filesystem::remove(arquivo);
        w.Confirma = [](QWidget*) { return false; };
        w.btnGerarClick();
        QVERIFY(!std::filesystem::exists(arquivo));
    }
};

int main(int argc, char** argv)
{
    // The platform must be set before QApplication is constructed, because the platform is chosen
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configuracao;
    // QSettings follows XDG_CONFIG_HOME on Linux, so kept settings land in a temporary folder that
    // lives until main returns.
    qputenv("XDG_CONFIG_HOME", configuracao.path().toUtf8());
    QApplication app(argc, argv);
    JanelaContribuicoesTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "JanelaContribuicoesTest.moc"
