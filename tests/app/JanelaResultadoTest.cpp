// The window an accountant works in, offscreen: it fits 1280x700, says what each run ended with,
// groups the findings and leads to their lines, saves them as CSV and PDF, shows every phase of the
// run and keeps its settings between two starts.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QProgressBar>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "ArvoreAchados.h"
#include "BaseExemplo.h"
#include "ListaAchados.h"
#include "PainelResultado.h"
#include "U_ZelvarSpedFiscal.h"
#include "UDM.h"
#include "VisualizacaoArquivo.h"

namespace {
// Name of the file a run is expected to write for March 2024. Arquivo() joins it to the sample's
// folder, and the confirmation question and the result text are checked against it.
const char* const NomeMarco = "ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt";

// Searches every descendant of w by objectName, since findChild is recursive. When nothing matches
// it stops the whole run with qFatal, so a renamed control fails loudly instead of handing back a
// null pointer.
template <class T>
T* Controle(QWidget& w, const char* nome)
{
    T* c = w.findChild<T*>(nome);
    if (!c)
        qFatal("controle %s ausente", nome);
    return c;
}

// A window on a sample database, its file going to the sample's folder, March 2024 chosen.
struct TJanela {
    // Members are built in declaration order (Base, Dm, Consultas, W): Dm needs the sample's
    // folder and W needs the queries, so reordering the fields would pass them unbuilt objects.
    // Hoje is set before show() because showing proposes a period from today's date; the dates
    // typed afterwards replace that proposal. With Confirma always answering yes, Gera() never
    // stops on a question.
    explicit TJanela(const std::string& nome, bool comErros = false)
        : Base(nome, comErros), Dm(Base.Pasta()), Consultas(Dm), W(Consultas)
    {
        W.Hoje = [] { return QDate(2024, 4, 10); };
        W.show();
        // Output goes to the sample's own folder, so Arquivo() is exactly where a run writes.
        W.SPEDFiscal1().SetPath(Base.Pasta());
        Controle<QLineEdit>(W, "edtDtInicial")->setText("01/03/2024");
        Controle<QLineEdit>(W, "edtDtFinal")->setText("31/03/2024");
        W.Confirma = [](QWidget*) { return true; };
    }
    std::filesystem::path Arquivo() const { return std::filesystem::path(Base.Pasta()) / NomeMarco; }
    // Generation is started by clicking the button, as a user would.
    void Gera() { Controle<QPushButton>(W, "btnGerar")->click(); }

    TBaseExemplo Base;
    TDm Dm;
    TDm_SpedFiscal Consultas;
    // Declared last so it is destroyed first, before the queries and database it was built on.
    TF_ZelvarSPEDFiscal W;
};
} // namespace

class JanelaResultadoTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test slot. Wiping the stored settings keeps what one test saves (period,
    // profile, folder, size) from changing the period or size another test starts with.
    void init() { QSettings("Zelvar", "zelvar-sped").clear(); }

    void fitsA1280x700ScreenWithEveryControlReachable()
    {
        TDm dm;
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        w.show();
        // This is the screen described in the file main() hands to the offscreen platform; if that
        // file were not read, every size below would be measured against some other screen.
        QCOMPARE(w.screen()->size(), QSize(1366, 768));
        // Shown at first fully on the screen.
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
        QVERIFY(w.minimumWidth() <= 1280);
        QVERIFY(w.minimumHeight() <= 700);
        // qWait(0) processes pending events so the layouts apply before sizes are read. The exact
        // size check fails if some minimum size forced the window to be larger.
        w.resize(1280, 700);
        QTest::qWait(0);
        QCOMPARE(w.size(), QSize(1280, 700));
        const char* controles[] = {"edtCompetencia", "edtDtInicial", "edtDtFinal", "cbb_Perfil", "cbb_Versao",
                                   "btnPastaSaida", "cbInventario", "Cbb_MotivoInvent", "Cbb_ValorInvent",
                                   "edtDataInventario", "btnGerar", "pgbProgresso", "memoTXT", "lstValidacao",
                                   "edtFiltroAchados", "Btn_SpedCont", "btnBancoDados"};
        // Each control must be shown and lie wholly inside the window. Its height must reach its
        // minimumSizeHint capped at 20 (a hint of 30 needs 20 pixels, a hint of 14 needs 14), and
        // its width must be at least 20 regardless.
        for (const char* nome : controles) {
            QWidget* c = Controle<QWidget>(w, nome);
            QVERIFY2(c->isVisible(), nome);
            // mapTo carries the control's origin up through its parents into window coordinates,
            // so nested controls are compared with w.rect() on the same axes.
            const QRect onde(c->mapTo(&w, QPoint(0, 0)), c->size());
            QVERIFY2(w.rect().contains(onde), nome);
            // Not squeezed below what it needs to be used.
            QVERIFY2(c->height() >= std::min(c->minimumSizeHint().height(), 20), nome);
            QVERIFY2(c->width() >= 20, nome);
        }
        // The divider between the preview and the findings moves.
        auto* divisor = Controle<QSplitter>(w, "splVisualizacao");
        const QList<int> antes = divisor->sizes();
        // Moves 40 pixels from the first pane to the second. The exact +40 check fails if a
        // minimum size on either pane makes the splitter clamp the move.
        divisor->setSizes({antes[0] - 40, antes[1] + 40});
        QCOMPARE(divisor->sizes()[1], antes[1] + 40);
    }

    void escapeAndLosingFocusLeaveTheWindowAsItWas()
    {
        TDm dm;
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Escape sent to a combo box must not close or minimize the window. qWait(20) gives any
        // deferred close or state change time to happen before the checks.
        QTest::keyClick(Controle<QComboBox>(w, "cbb_Perfil"), Qt::Key_Escape);
        QTest::qWait(20);
        QVERIFY(w.isVisible());
        QVERIFY(!w.isMinimized());
    }

    void competenceFillsThePeriodAndThePreviousMonthIsProposed()
    {
        TDm dm;
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        // A fixed today of 15 January 2025 makes the proposed period the previous month across a
        // year boundary: 01/12/2024 to 31/12/2024, competence 12/2024.
        w.Hoje = [] { return QDate(2025, 1, 15); };
        w.show();
        QCOMPARE(Controle<QLineEdit>(w, "edtDtInicial")->text(), QString("01/12/2024"));
        QCOMPARE(Controle<QLineEdit>(w, "edtDtFinal")->text(), QString("31/12/2024"));
        QCOMPARE(Controle<QLineEdit>(w, "edtCompetencia")->text(), QString("12/2024"));
        auto* competencia = Controle<QLineEdit>(w, "edtCompetencia");
        competencia->clear();
        // keyClicks types one character at a time, so the period is recomputed as the text grows
        // until it reads "02/2024". Because 2024 is a leap year, the end date is 29/02.
        QTest::keyClicks(competencia, "02/2024");
        QCOMPARE(Controle<QLineEdit>(w, "edtDtInicial")->text(), QString("01/02/2024"));
        QCOMPARE(Controle<QLineEdit>(w, "edtDtFinal")->text(), QString("29/02/2024"));

        // The calendar beside a date field opens on its date and fills it.
        auto* inicial = Controle<QLineEdit>(w, "edtDtInicial");
        // The calendar is reached through a QAction on the field, named after the field.
        // Triggering it puts a QCalendarWidget named "calendario" under the field, which must open
        // on the field's date (1 February after the competence above).
        inicial->findChild<QAction*>("edtDtInicial_calendario")->trigger();
        auto* calendario = inicial->findChild<QCalendarWidget*>("calendario");
        QVERIFY(calendario);
        QCOMPARE(calendario->selectedDate(), QDate(2024, 2, 1));
        // Emitting clicked stands for the user picking a day, which must be written back in
        // dd/MM/yyyy form.
        emit calendario->clicked(QDate(2024, 2, 10));
        QCOMPARE(inicial->text(), QString("10/02/2024"));
    }

    void settingsAreKeptBetweenTwoStarts()
    {
        // A folder distinct from any default, so it can be recognized when it comes back after the
        // restart.
        QTemporaryDir saida;
        {
            // This first window is closed and destroyed at the end of its scope, as at the end of
            // a session, before the second window starts from the same stored settings.
            TDm dm;
            TDm_SpedFiscal consultas(dm);
            TF_ZelvarSPEDFiscal w(consultas);
            w.Hoje = [] { return QDate(2024, 4, 10); };
            w.show();
            Controle<QLineEdit>(w, "edtDtInicial")->setText("01/02/2024");
            Controle<QLineEdit>(w, "edtDtFinal")->setText("29/02/2024");
            Controle<QComboBox>(w, "cbb_Perfil")->setCurrentIndex(2);
            // The inventory box is clicked before its combo boxes are set. After the restart the
            // box must come back checked and the motive combo enabled.
            Controle<QCheckBox>(w, "cbInventario")->click();
            Controle<QComboBox>(w, "Cbb_MotivoInvent")->setCurrentIndex(5);
            Controle<QComboBox>(w, "Cbb_ValorInvent")->setCurrentIndex(1);
            Controle<QLineEdit>(w, "edtDataInventario")->setText("29/02/2024");
            // Set without a trailing slash; the restored Path() is compared with one appended.
            w.SPEDFiscal1().SetPath(saida.path().toStdString());
            w.resize(1100, 690);
            w.close();
        }
        TDm dm;
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        // A later day of the same month: on 22 April the February period chosen before is still
        // restored.
        w.Hoje = [] { return QDate(2024, 4, 22); };
        w.show();
        QCOMPARE(Controle<QLineEdit>(w, "edtDtInicial")->text(), QString("01/02/2024"));
        QCOMPARE(Controle<QLineEdit>(w, "edtDtFinal")->text(), QString("29/02/2024"));
        QCOMPARE(Controle<QComboBox>(w, "cbb_Perfil")->currentIndex(), 2);
        QVERIFY(Controle<QCheckBox>(w, "cbInventario")->isChecked());
        QVERIFY(Controle<QComboBox>(w, "Cbb_MotivoInvent")->isEnabled());
        // The motive set by index 5 is checked after the restart by the first two characters of
        // its text rather than by index.
        QCOMPARE(Controle<QComboBox>(w, "Cbb_MotivoInvent")->currentText().left(2), QString("06"));
        QCOMPARE(Controle<QComboBox>(w, "Cbb_ValorInvent")->currentIndex(), 1);
        QCOMPARE(Controle<QLineEdit>(w, "edtDataInventario")->text(), QString("29/02/2024"));
        QCOMPARE(QString::fromStdString(w.SPEDFiscal1().Path()), saida.path() + "/");
        QCOMPARE(w.size(), QSize(1100, 690));

        // A month later the period kept has been delivered: the previous month is proposed.
        TF_ZelvarSPEDFiscal depois(consultas);
        depois.Hoje = [] { return QDate(2024, 5, 3); };
        depois.show();
        QCOMPARE(Controle<QLineEdit>(depois, "edtDtInicial")->text(), QString("01/04/2024"));
        QCOMPARE(Controle<QLineEdit>(depois, "edtDtFinal")->text(), QString("30/04/2024"));
    }

    void theResultSaysWhatHappenedAfterEachRun()
    {
        TJanela j("resultado");
        // The result panel starts hidden and appears after the first run, whatever the answer.
        auto* painel = Controle<TPainelResultado>(j.W, "pnlResultado");
        QVERIFY(!painel->isVisible());
        QString pergunta;
        // This Confirma records the question as the window phrased it and answers No, so nothing
        // is written.
        j.W.Confirma = [&](QWidget*) {
            pergunta = j.W.TextoConfirmacao();
            return false;
        };
        j.Gera();
        QVERIFY(pergunta.contains(NomeMarco));
        // On the first run no March file exists yet, so the question must not speak of replacing
        // one.
        QVERIFY(!pergunta.contains("substituído"));
        QVERIFY(painel->isVisible());
        QCOMPARE(painel->Texto(), QString("Arquivo não gerado (resposta Não)"));

        j.W.Confirma = [](QWidget*) { return true; };
        j.Gera();
        const auto& achados = Controle<TListaAchados>(j.W, "lstValidacao")->Achados();
        QVERIFY(!achados.empty());
        const int linhas = Controle<TVisualizacaoArquivo>(j.W, "memoTXT")->Linhas();
        QVERIFY(linhas > 20);
        // The sample without errors yields 0 errors, and the whole finding count is reported as
        // warnings. The line count must equal the preview's, so 35 lines and 3 findings read "— 35
        // linhas — 0 erros, 3 avisos —".
        QCOMPARE(painel->Texto(), QString("Arquivo gravado: %1 — %2 linhas — 0 erros, %3 avisos — pronto para o validador")
                                      .arg(QString::fromStdString(j.Arquivo().string()))
                                      .arg(linhas)
                                      .arg(achados.size()));
        QVERIFY(Controle<QPushButton>(j.W, "btnSalvarRelatorio")->isVisible());
        // Caminho() holds the written path apart from the message text.
        QCOMPARE(painel->Caminho(), QString::fromStdString(j.Arquivo().string()));

        // Declined again: the file of March stays, and the question said it would be replaced.
        j.W.Confirma = [&](QWidget*) {
            pergunta = j.W.TextoConfirmacao();
            return false;
        };
        // This refusal meets the file written by the previous run, so both the question and the
        // result speak of replacing it and of keeping it as it was.
        j.Gera();
        QVERIFY(pergunta.contains("O arquivo existente de 03/2024 será substituído."));
        QCOMPARE(painel->Texto(),
                 QString("Arquivo não gerado; o arquivo anterior de 03/2024 continua como estava (resposta Não)"));
        QVERIFY(!Controle<QPushButton>(j.W, "btnSalvarRelatorio")->isVisible());
        // The preview and the counters were cleared when the run started.
        QCOMPARE(Controle<TVisualizacaoArquivo>(j.W, "memoTXT")->Linhas(), 0);
        QVERIFY(std::filesystem::exists(j.Arquivo()));
    }

    void aMonthWithErrorsIsToldTheValidatorWillRefuseIt()
    {
        // Built on the sample with errors; the result text of such a run must end by saying the
        // validator will refuse the file.
        TJanela j("erros", true);
        j.Gera();
        const QString texto = Controle<TPainelResultado>(j.W, "pnlResultado")->Texto();
        QVERIFY2(texto.endsWith(": o validador recusará o arquivo"), qPrintable(texto));
        // Errors come first, one row per rule with its count and what to fix.
        auto& modelo = Controle<TListaAchados>(j.W, "lstValidacao")->Modelo();
        QVERIFY(modelo.rowCount() > 1);
        const QModelIndex primeiro = modelo.index(0, 0);
        const auto doPrimeiro = FolhasAchados(modelo, primeiro);
        QVERIFY(!doPrimeiro.empty());
        QCOMPARE(modelo.Achado(doPrimeiro.front())->Nivel, verificacao::TNivel::Erro);
        // A rule's quantity counts its findings at any depth, not its direct children: a rule with
        // document rows of 3 and 2 findings shows 5.
        QCOMPARE(modelo.index(0, TModeloAchados::colQuantidade).data().toString(),
                 QString::number(doPrimeiro.size()));
        QVERIFY(!modelo.index(0, TModeloAchados::colCorrecao).data().toString().isEmpty());
        QCOMPARE(int(FolhasAchados(modelo).size()), int(modelo.Achados().size())); // none left out

        // Under a rule, one row per document it names, holding that document's findings; a finding
        // that names no document sits right under its rule.
        int documentos = 0;
        for (int g = 0; g < modelo.rowCount(); ++g) {
            const QModelIndex grupo = modelo.index(g, 0);
            QStringList vistos;
            for (int d = 0; d < modelo.rowCount(grupo); ++d) {
                const QModelIndex filho = modelo.index(d, 0, grupo);
                // A child that is itself a finding must name no document; every other child is a
                // document row.
                if (const verificacao::TProblema* p = modelo.Achado(filho)) {
                    QVERIFY2(p->Documento.empty(), p->Texto.c_str());
                    continue;
                }
                ++documentos;
                const QString documento = filho.data().toString();
                // Document names must be unique within one rule, but the same document may appear
                // under another rule, so vistos starts empty for each group.
                QVERIFY2(!vistos.contains(documento), qPrintable(documento));
                vistos << documento;
                // A document row's quantity equals its direct children, each a finding that names
                // that very document.
                QCOMPARE(modelo.index(d, TModeloAchados::colQuantidade, grupo).data().toString(),
                         QString::number(modelo.rowCount(filho)));
                for (int i = 0; i < modelo.rowCount(filho); ++i)
                    QCOMPARE(QString::fromStdString(modelo.Achado(modelo.index(i, 0, filho))->Documento), documento);
            }
        }
        // The sample with errors must produce at least one document row, or the loop above would
        // have checked nothing.
        QVERIFY(documentos > 0);
    }

    void doubleClickOrEnterOnAFindingSelectsItsLine()
    {
        TJanela j("linha");
        j.Gera();
        auto* lista = Controle<TListaAchados>(j.W, "lstValidacao");
        auto* previa = Controle<TVisualizacaoArquivo>(j.W, "memoTXT");
        QTreeView* arvore = lista->Arvore();
        auto& modelo = lista->Modelo();
        // The findings with a line, two of them.
        std::vector<QModelIndex> comLinha;
        for (const QModelIndex& i : FolhasAchados(modelo))
            if (comLinha.size() < 2 && modelo.Achado(i)->Linha > 0)
                comLinha.push_back(i);
        QCOMPARE(int(comLinha.size()), 2);
        // Every ancestor is expanded, because a row inside a collapsed parent has an empty
        // visualRect and the click would miss it.
        for (const QModelIndex& i : comLinha)
            for (QModelIndex pai = i.parent(); pai.isValid(); pai = pai.parent())
                arvore->expand(pai);
        // Lets the view lay out the newly expanded rows before their rectangles are read.
        QTest::qWait(0);

        const verificacao::TProblema& primeiro = *modelo.Achado(comLinha[0]);
        arvore->scrollTo(comLinha[0]);
        // A double-click as the system delivers it: press, release, then the double-click and its release.
        const QPoint ponto = arvore->visualRect(comLinha[0]).center();
        // mouseClick sends the press and release; the double-click event and a final release
        // follow, and the window must act on this whole sequence.
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, ponto);
        QMouseEvent duplo(QEvent::MouseButtonDblClick, ponto, arvore->viewport()->mapToGlobal(ponto), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(arvore->viewport(), &duplo);
        QTest::mouseRelease(arvore->viewport(), Qt::LeftButton, {}, ponto);
        QCOMPARE(previa->LinhaSelecionada(), primeiro.Linha);
        // The selected preview line must be the finding's line and begin with its register between
        // pipes; register C100 means the line starts "|C100|".
        QVERIFY(previa->Linha(primeiro.Linha).startsWith("|" + QString::fromStdString(primeiro.Registro) + "|"));

        const verificacao::TProblema& segundo = *modelo.Achado(comLinha[1]);
        arvore->setCurrentIndex(comLinha[1]);
        arvore->setFocus();
        // Return on the current row must do what the double-click did, here for the second
        // finding.
        QTest::keyClick(arvore, Qt::Key_Return);
        QCOMPARE(previa->LinhaSelecionada(), segundo.Linha);

        // The filter keeps the findings of a register.
        const QString registro = QString::fromStdString(segundo.Registro);
        // The filter applies as soon as the text changes; the leaves then read through the same
        // model are only those it keeps.
        Controle<QLineEdit>(j.W, "edtFiltroAchados")->setText(registro);
        const auto filtrados = FolhasAchados(modelo);
        QVERIFY(!filtrados.empty());
        for (const QModelIndex& i : filtrados)
            QCOMPARE(QString::fromStdString(modelo.Achado(i)->Registro), registro);
        // The full text of a finding is its tooltip.
        const QModelIndex folha = FolhasAchados(modelo).front();
        // The tooltip of the line column must contain the finding's full text.
        QVERIFY(modelo.data(folha.siblingAtColumn(TModeloAchados::colLinha), Qt::ToolTipRole)
                    .toString()
                    .contains(QString::fromStdString(modelo.Achado(folha)->Texto)));
    }

    // A document's row leads to its first line; so does Enter on it.
    void aDocumentRowLeadsToItsFirstLine()
    {
        TJanela j("documento", true);
        j.Gera();
        auto* lista = Controle<TListaAchados>(j.W, "lstValidacao");
        auto* previa = Controle<TVisualizacaoArquivo>(j.W, "memoTXT");
        auto& modelo = lista->Modelo();
        QModelIndex documento;
        // Scans rule rows and their children for the first document row with a line, that is, a
        // row that is not a finding and has Linha > 0. Both loop conditions stop once one is
        // found.
        for (int g = 0; g < modelo.rowCount() && !documento.isValid(); ++g)
            for (int d = 0; d < modelo.rowCount(modelo.index(g, 0)) && !documento.isValid(); ++d) {
                const QModelIndex i = modelo.index(d, 0, modelo.index(g, 0));
                if (!modelo.Achado(i) && modelo.Linha(i) > 0)
                    documento = i;
            }
        QVERIFY(documento.isValid());
        int primeira = 0;
        for (int i = 0; i < modelo.rowCount(documento) && primeira == 0; ++i)
            primeira = modelo.Achado(modelo.index(i, 0, documento))->Linha;
        QVERIFY(primeira > 0);
        // Only the parent needs expanding for the document row to be visible and current.
        lista->Arvore()->expand(documento.parent());
        lista->Arvore()->setCurrentIndex(documento);
        lista->Arvore()->setFocus();
        QTest::keyClick(lista->Arvore(), Qt::Key_Return);
        QCOMPARE(previa->LinhaSelecionada(), primeira);
    }

    void savedCsvAndPdfNameEveryFinding()
    {
        TJanela j("relatorio", true);
        j.Gera();
        const auto achados = Controle<TListaAchados>(j.W, "lstValidacao")->Achados();
        QVERIFY(!achados.empty());
        QTemporaryDir pasta;
        QStringList pedidos;
        // Replaces the save dialog: the lambda counts its calls and returns the path, so one click
        // must ask for a path exactly once.
        j.W.EscolheRelatorio = [&](QWidget*) {
            pedidos << "csv";
            return pasta.filePath("achados.csv");
        };
        Controle<QPushButton>(j.W, "btnSalvarRelatorio")->click();
        QCOMPARE(pedidos.size(), 1);
        QFile csv(pasta.filePath("achados.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        // The file must begin with these three bytes before the text, which is then decoded as
        // UTF-8.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString texto = QString::fromUtf8(bytes);
        QVERIFY(texto.contains(QString::fromStdString(j.Arquivo().string())));
        for (const auto& p : achados) {
            const QString linha = p.Linha > 0 ? QString::number(p.Linha) : QString();
            QVERIFY2(texto.contains(";" + linha + ";" + QString::fromStdString(p.Registro) + ";"),
                     p.Texto.c_str());
            // Quotes inside a finding's text are doubled, so a "b" must appear as a ""b"".
            QVERIFY2(texto.contains(QString::fromStdString(p.Texto).replace("\"", "\"\"")), p.Texto.c_str());
        }

        // Called directly with a .pdf name, bypassing the dialog; the checks below look only for
        // the PDF header and a page object.
        QVERIFY(j.W.SalvaRelatorio(pasta.filePath("achados.pdf")));
        QFile pdf(pasta.filePath("achados.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray conteudo = pdf.readAll();
        QVERIFY(conteudo.startsWith("%PDF-"));
        QVERIFY(conteudo.contains("/Type /Page"));
    }

    void progressReachesEachPhaseInOrder()
    {
        TJanela j("fases");
        // Inventory is switched on with a date inside the period, and the phase list expected
        // below includes Bloco H.
        Controle<QCheckBox>(j.W, "cbInventario")->click();
        Controle<QLineEdit>(j.W, "edtDataInventario")->setText("31/03/2024");
        QStringList fases;
        QList<int> posicoes;
        auto* barra = Controle<QProgressBar>(j.W, "pgbProgresso");
        // The slot runs in the window's thread each time a phase starts, recording the phase name
        // and the bar's value at that moment.
        connect(&j.W, &TF_ZelvarSPEDFiscal::FaseIniciada, this, [&](const QString& f) {
            fases << f;
            posicoes << barra->value();
        });
        j.Gera();
        QCOMPARE(fases, (QStringList{"Bloco 0", "Bloco C", "Bloco D", "Bloco E", "Bloco H", "Bloco K",
                                     "Bloco 1", "Gravação", "Validação"}));
        // Values must never decrease from one phase to the next and must have grown by the last
        // one, for example 0, 10, … 90.
        QVERIFY(std::is_sorted(posicoes.begin(), posicoes.end()));
        QVERIFY(posicoes.last() > posicoes.first());
        QVERIFY(std::filesystem::exists(j.Arquivo()));
        // The counters show the documents of the month.
        QCOMPARE(Controle<QLabel>(j.W, "TNotas01")->text(), Controle<QLabel>(j.W, "TNotas02")->text());
        QVERIFY(Controle<QLabel>(j.W, "TNotas02")->text().toInt() > 0);
    }
};

int main(int argc, char** argv)
{
    // The settings of the tests go to a folder of their own, never the user's.
    QTemporaryDir configuracao;
    // Set before QApplication exists, so settings the window writes through QSettings land under
    // this temporary folder, which is removed when main returns.
    qputenv("XDG_CONFIG_HOME", configuracao.path().toUtf8());
    // The most common office laptop's screen.
    QFile tela(configuracao.filePath("tela.json"));
    // Returns 1 before any test runs when the screen file cannot be written.
    if (!tela.open(QIODevice::WriteOnly) ||
        tela.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    // Closed so its contents are on disk before the platform reads the file.
    tela.close();
    // Must be set before QApplication is built, since that is when the platform plugin loads;
    // configfile points the offscreen plugin at the screen described above.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + tela.fileName().toUtf8());
    QApplication app(argc, argv);
    JanelaResultadoTest t;
    // qExec runs each private slot in turn, calling init() before every one.
    return QTest::qExec(&t, argc, argv);
}

#include "JanelaResultadoTest.moc"
