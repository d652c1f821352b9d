/*
 * Builds the contributions window and drives a generation run from it. The constructor lays out
 * the regime combos, period fields, progress row, result panel, file preview and findings list,
 * and wires the buttons. btnGerarClick saves the choices, resets the counters and runs
 * TGeracaoContribuicoes on the window's query module and SPED writer, passing this window, whose
 * Notas, Barra, ProcessaMensagens and Etapa update the progress widgets. Afterwards the written
 * file is previewed and its findings listed, or the reason it was not written is shown.
 * Preferences are read at the first show and saved on each hide and at each run.
 */
#include "U_ZelvarSPEDContribuicoes.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "ListaAchados.h"
#include "MensagemErro.h"
#include "PainelResultado.h"
#include "PastasSaida.h"
#include "PreferenciasJanela.h"
#include "Relatorio.h"
#include "ResultadoGeracao.h"
#include "UDM.h"
#include "VisualizacaoArquivo.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

TF_ZelvarSPEDContribuicoes::TF_ZelvarSPEDContribuicoes(QWidget* owner, const QString& configuracao)
    : QWidget(owner, Qt::Window)
{
    setObjectName("F_ZelvarSPEDContribuicoes");
    setWindowTitle("Zelvar - Sped Contribuições");
    // FDm is made before FConsultas, which is built on a reference to it.
    FDm = std::make_unique<TDm>();
    if (!configuracao.isEmpty()) {
        const std::string arquivo = configuracao.toStdString();
        // The path is captured by value; the connection loads its parameters from that INI file
        // before connecting.
        FDm->MyDB.BeforeConnect = [arquivo](TConexao& c) { c.LoadParamsFromIniFile(arquivo); };
    }
    FConsultas = std::make_unique<TDm_SpedContribuicoes>(*FDm);

    auto* raiz = new QVBoxLayout(this);
    auto* banner = new QLabel("Zelvar Empresarial  ·  Sped Contribuições", this);
    banner->setObjectName("imgBanner");
    raiz->addWidget(banner);

    auto* opcoes = new QHBoxLayout;
    auto* grpRegimes = new QGroupBox("Regimes de Apuração e de Apropriação de Crédito", this);
    auto* gr = new QGridLayout(grpRegimes);
    cbbIncidencia = new QComboBox(grpRegimes);
    cbbIncidencia->setObjectName("cbbIncidencia");
    cbbIncidencia->addItems({"1 - Não-Cumulativo(Lucro Real)", "2 - Cumulativo(Lucro Presumido)"});
    cbbTipoRegime = new QComboBox(grpRegimes);
    cbbTipoRegime->setObjectName("cbbTipoRegime");
    cbbTipoRegime->addItems({"1 - Regime de Competência - Escrituração Consolidada(Registro F550)",
                             "2 - Regime de Competência - Escrituração Detalhada"});
    cbbIndicadorApuracao = new QComboBox(grpRegimes);
    cbbIndicadorApuracao->setObjectName("cbbIndicadorApuracao");
    cbbIndicadorApuracao->addItems(
        {"1 - Apuração com base nos regitros de consolidação das operações por NF-e(C180 e C190)",
         "2 - Apuração com base no registro individualizado de NF-e(C100 e C170) "});
    gr->addWidget(new QLabel("Incidência Tributária:", grpRegimes), 0, 0);
    gr->addWidget(cbbIncidencia, 0, 1);
    gr->addWidget(new QLabel("Tipo de Regime:", grpRegimes), 1, 0);
    gr->addWidget(cbbTipoRegime, 1, 1);
    gr->addWidget(new QLabel("Indicador de Apuração:", grpRegimes), 2, 0);
    gr->addWidget(cbbIndicadorApuracao, 2, 1);
    opcoes->addWidget(grpRegimes, 1);

    auto* direita = new QVBoxLayout;
    auto* grpPeriodo = new QGroupBox("Período", this);
    auto* gp = new QGridLayout(grpPeriodo);
    edtDtInicial = new QLineEdit(grpPeriodo);
    edtDtInicial->setObjectName("edtDtInicial");
    edtDtInicial->setInputMask("99/99/9999");
    edtDtFinal = new QLineEdit(grpPeriodo);
    edtDtFinal->setObjectName("edtDtFinal");
    edtDtFinal->setInputMask("99/99/9999");
    gp->addWidget(new QLabel("Data Inicial:", grpPeriodo), 0, 0);
    gp->addWidget(edtDtInicial, 0, 1);
    gp->addWidget(new QLabel("Data Final:", grpPeriodo), 1, 0);
    gp->addWidget(edtDtFinal, 1, 1);
    direita->addWidget(grpPeriodo);
    grpTotalNotas = new QGroupBox("Total de Notas", this);
    grpTotalNotas->setObjectName("grpTotalNotas");
    auto* gt = new QHBoxLayout(grpTotalNotas);
    TNotas01 = new QLabel("-", grpTotalNotas);
    TNotas01->setObjectName("TNotas01");
    LblDe1 = new QLabel("de", grpTotalNotas);
    LblDe1->setObjectName("LblDe1");
    TNotas02 = new QLabel("-", grpTotalNotas);
    TNotas02->setObjectName("TNotas02");
    gt->addWidget(TNotas01);
    gt->addWidget(LblDe1);
    gt->addWidget(TNotas02);
    direita->addWidget(grpTotalNotas);
    opcoes->addLayout(direita);
    raiz->addLayout(opcoes);

    auto* linhaGerar = new QHBoxLayout;
    btnGerar = new QPushButton("Gerar", this);
    btnGerar->setObjectName("btnGerar");
    btnGerar->setToolTip("Gera o arquivo");
    btnCancelar = new QPushButton("Cancelar", this);
    btnCancelar->setObjectName("btnCancelar");
    // Shown only while a run is under way.
    btnCancelar->setVisible(false);
    pgbProgresso = new QProgressBar(this);
    pgbProgresso->setObjectName("pgbProgresso");
    lblPorcentagem = new QLabel("0%", this);
    lblPorcentagem->setObjectName("lblPorcentagem");
    lblPorcentagem->setVisible(false);
    lblEtapa = new QLabel(this);
    lblEtapa->setObjectName("lblEtapa");
    linhaGerar->addWidget(btnGerar);
    linhaGerar->addWidget(btnCancelar);
    linhaGerar->addWidget(pgbProgresso, 1);
    linhaGerar->addWidget(lblPorcentagem);
    raiz->addLayout(linhaGerar);
    raiz->addWidget(lblEtapa);

    pnlResultado = new TPainelResultado(this);
    raiz->addWidget(pnlResultado);
    auto* divisor = new QSplitter(Qt::Vertical, this);
    auto* previa = new QWidget(divisor);
    auto* lp = new QVBoxLayout(previa);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel("Visualização do Arquivo:", previa));
    memoTXT = new TVisualizacaoArquivo(previa);
    memoTXT->setObjectName("memoTXT");
    lp->addWidget(memoTXT);
    lstValidacao = new TListaAchados(divisor);
    lstValidacao->setObjectName("lstValidacao");
    divisor->addWidget(previa);
    divisor->addWidget(lstValidacao);
    raiz->addWidget(divisor, 1);

    connect(btnGerar, &QPushButton::clicked, this, [this] { btnGerarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        // Only raises FInterromper and disables the button, so further clicks do nothing until the
        // next run re-enables it.
        FInterromper = true;
        btnCancelar->setEnabled(false);
        lblEtapa->setText("Interrompendo...");
    });
    connect(cbbTipoRegime, &QComboBox::currentIndexChanged, this, [this] { cbbTipoRegimeChanged(); });
    connect(cbbIndicadorApuracao, &QComboBox::currentIndexChanged, this, [this] { cbbIndicadorApuracaoChanged(); });
    connect(lstValidacao, &TListaAchados::LinhaEscolhida, this, [this](int linha) {
        // Findings with no file line (0 or less) leave the preview where it is.
        if (linha > 0)
            memoTXT->SelecionaLinha(linha);
    });
    // An empty Confirma counts as No in btnGerarClick.
    Confirma = [](QWidget* w) {
        return QMessageBox::question(w, "Confirmação...", "Deseja gerar o arquivo TXT?",
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    // Runs after the combos are connected, so its index changes also reach the slots.
    FormCreate();
    // Fits a 1280×700 screen.
    resize(1000, 640);
}

TF_ZelvarSPEDContribuicoes::~TF_ZelvarSPEDContribuicoes() = default;

TF_ZelvarSPEDContribuicoes* TF_ZelvarSPEDContribuicoes::Abre(QWidget* dono)
{
    // Reuses a window that is a direct child of dono, so one owner has at most one; with no owner
    // each call makes a new window.
    auto* janela = dono ? dono->findChild<TF_ZelvarSPEDContribuicoes*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!janela)
        janela = new TF_ZelvarSPEDContribuicoes(dono);
    janela->show();
    // Clears only the minimized flag, so a maximized window stays maximized.
    janela->setWindowState(janela->windowState() & ~Qt::WindowMinimized);
    janela->raise();
    janela->activateWindow();
    return janela;
}

void TF_ZelvarSPEDContribuicoes::FormCreate()
{
    // The folder is created when the window is (a folder that cannot be is told at "Gerar").
    try {
        // When PastaSpedContribuicoes throws, SetPath is not called.
        FSped.SetPath(PastaSpedContribuicoes());
    } catch (const std::exception&) {
    }
    // Starts with the detailed regime, the individual NF-e indicator and the non-cumulative
    // incidence; the explicit calls below apply them even when an index did not change, as
    // setCurrentIndex emits nothing then.
    cbbTipoRegime->setCurrentIndex(1);
    cbbIndicadorApuracao->setCurrentIndex(1);
    cbbIncidencia->setCurrentIndex(0);
    cbbTipoRegimeChanged();
    cbbIndicadorApuracaoChanged();
}

void TF_ZelvarSPEDContribuicoes::DefinePasta(const QString& pasta) { FSped.SetPath(pasta.toStdString()); }

void TF_ZelvarSPEDContribuicoes::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show fills the dates and applies the preferences; later shows keep what was
    // typed.
    if (FMostrada)
        return;
    FMostrada = true;
    const QDate hoje = Hoje();
    // The period starts on the first of the current month and ends today.
    edtDtInicial->setText(QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    edtDtFinal->setText(hoje.toString("dd/MM/yyyy"));
    AplicaPreferencias();
}

void TF_ZelvarSPEDContribuicoes::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Before the first show the date fields are still empty, so nothing is saved.
    if (FMostrada)
        GuardaPreferencias();
}

void TF_ZelvarSPEDContribuicoes::AplicaPreferencias()
{
    const TPreferenciasContribuicoes p = TPreferenciasContribuicoes::Le();
    // Saved dates are used only when both are present and PeriodoEmUso accepts the day they were
    // saved against today; otherwise the current month stays.
    if (PeriodoEmUso(p.GravadoEm, Hoje()) && !p.DtInicial.isEmpty() && !p.DtFinal.isEmpty()) {
        edtDtInicial->setText(p.DtInicial);
        edtDtFinal->setText(p.DtFinal);
    }
    // The regime first: the consolidated one decides the incidence.
    auto escolhe = [](QComboBox* c, int i) {
        // An out-of-range stored index, such as -1, leaves the combo as it is.
        if (i >= 0 && i < c->count())
            c->setCurrentIndex(i);
    };
    escolhe(cbbTipoRegime, p.Regime);
    escolhe(cbbIndicadorApuracao, p.Indicador);
    // A disabled incidence means the consolidated regime has already forced index 1.
    if (cbbIncidencia->isEnabled())
        escolhe(cbbIncidencia, p.Incidencia);
}

void TF_ZelvarSPEDContribuicoes::GuardaPreferencias() const
{
    TPreferenciasContribuicoes p;
    p.DtInicial = edtDtInicial->text().trimmed();
    p.DtFinal = edtDtFinal->text().trimmed();
    p.GravadoEm = Hoje();
    p.Incidencia = cbbIncidencia->currentIndex();
    p.Regime = cbbTipoRegime->currentIndex();
    p.Indicador = cbbIndicadorApuracao->currentIndex();
    p.Grava();
}

void TF_ZelvarSPEDContribuicoes::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape hides instead of closing, so the window and its state remain for Abre to show
        // again.
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TF_ZelvarSPEDContribuicoes::ZeraContadores()
{
    TNotas01->setText("-");
    TNotas02->setText("-");
    pgbProgresso->setValue(0);
    FPorcento = 0;
    lblPorcentagem->setText("0%");
}

void TF_ZelvarSPEDContribuicoes::cbbTipoRegimeChanged()
{
    // Index 0 is the consolidated regime (register F550).
    const bool consolidado = cbbTipoRegime->currentIndex() == 0;
    // The consolidated regime takes no indicator and no note counter.
    cbbIndicadorApuracao->setEnabled(!consolidado);
    grpTotalNotas->setEnabled(!consolidado);
    LblDe1->setEnabled(!consolidado);
    // The consolidated regime is a cumulative one; going back does not change the incidence.
    if (consolidado)
        cbbIncidencia->setCurrentIndex(1);
    // Disabled after being forced, so the cumulative incidence cannot be changed under the
    // consolidated regime.
    cbbIncidencia->setEnabled(!consolidado);
    ZeraContadores();
}

void TF_ZelvarSPEDContribuicoes::cbbIndicadorApuracaoChanged()
{
    // Index 0 consolidates per C180/C190, counted as products; index 1 counts notes.
    grpTotalNotas->setTitle(cbbIndicadorApuracao->currentIndex() == 0 ? "TOTAL DE PRODUTOS" : "TOTAL DE NOTAS");
    ZeraContadores();
}

TOpcoesContribuicoes TF_ZelvarSPEDContribuicoes::Opcoes() const
{
    TOpcoesContribuicoes o;
    o.DtInicial = edtDtInicial->text().trimmed().toStdString();
    o.DtFinal = edtDtFinal->text().trimmed().toStdString();
    o.Incidencia = cbbIncidencia->currentIndex();
    o.Regime = cbbTipoRegime->currentIndex();
    o.Indicador = cbbIndicadorApuracao->currentIndex();
    // The raw indexes and trimmed dates go through Normalizadas before the run sees them.
    return Normalizadas(o);
}

void TF_ZelvarSPEDContribuicoes::btnGerarClick()
{
    // ProcessaMensagens and Etapa pump events during a run, so a second click on "Gerar" can
    // arrive here while one is still running.
    if (FGerando)
        return; // a run is under way
    FGerando = true;
    FInterromper = false;
    // Saved before the run, so the choices survive a run that fails.
    GuardaPreferencias();
    btnGerar->setEnabled(false);
    btnCancelar->setEnabled(true);
    btnCancelar->setVisible(true);
    ZeraContadores();
    pnlResultado->Limpa();
    lstValidacao->Define({});
    // Taken from the start date before the run, for the not-generated wording.
    const std::string mesAno = MesAno(edtDtInicial->text().trimmed().toStdString());
    try {
        TGeracaoContribuicoes geracao(*FConsultas, FSped, this);
        // A false result is reported as the user answering No.
        if (geracao.Executa(Opcoes(), [this] { return Confirma && Confirma(this); })) {
            // Filled to the end in case the last update was skipped by Barra.
            pgbProgresso->setValue(pgbProgresso->maximum());
            Visualizar_TXT();
            // Kept in a member and shown both in the list and in the panel's error flag.
            FUltimosAchados = geracao.Problemas();
            lstValidacao->Define(FUltimosAchados);
            const QString caminho = Q(FSped.Path() + FSped.Arquivo());
            // The line count comes from the preview, so Visualizar_TXT has to load the file first.
            pnlResultado->Gravado(Q(TextoArquivoGravado(caminho.toStdString(), memoTXT->Linhas(), FUltimosAchados)),
                                  caminho, verificacao::TemErro(FUltimosAchados));
        } else {
            // haviaAnterior is false here and in the catch, so the notice never mentions an
            // earlier file.
            pnlResultado->NaoGerado(Q(TextoArquivoNaoGerado(false, mesAno, "resposta Não")));
        }
        lblEtapa->clear();
    } catch (const std::exception& e) {
        const std::string mensagem = MensagemDeErro(e);
        lblEtapa->clear();
        pnlResultado->NaoGerado(Q(TextoArquivoNaoGerado(false, mesAno, mensagem)));
        // A cancelled run is told only in the panel, with no error box.
        if (!dynamic_cast<const EGeracaoInterrompida*>(&e))
            QMessageBox::critical(this, "Erro", Q(mensagem));
    }
    // Reached after a written file, a refusal or any std::exception, restoring the buttons and
    // allowing the next run.
    btnCancelar->setVisible(false);
    btnGerar->setEnabled(true);
    FGerando = false;
}

void TF_ZelvarSPEDContribuicoes::Visualizar_TXT()
{
    memoTXT->Limpa();
    // An empty file name or an absent file leaves the preview empty.
    if (!FSped.Arquivo().empty() && QFileInfo::exists(Q(FSped.Path() + FSped.Arquivo())))
        memoTXT->Carrega(Q(FSped.Path() + FSped.Arquivo()));
}

void TF_ZelvarSPEDContribuicoes::Notas(int atual, int total)
{
    // Called once per document: every fiftieth, and the last, is enough to read.
    if (atual % 50 != 0 && atual < total)
        return;
    // With 120 documents the counters show 50, 100 and 120.
    TNotas01->setText(QString::number(atual));
    TNotas02->setText(QString::number(total));
}

void TF_ZelvarSPEDContribuicoes::Barra(int posicao, int maximo)
{
    // Called once per document: the widgets change only when the percentage does.
    const int total = std::max(1, maximo);
    // max(1, ...) keeps a zero maximum from dividing by zero, and the position is capped at the
    // total.
    const int valor = std::min(posicao, total);
    // The 64-bit product keeps valor·100 from overflowing: 250 of 1000 gives 25.
    const int porcento = static_cast<int>(int64_t{valor} * 100 / total);
    // A new maximum always redraws, even when the percentage is unchanged.
    if (total == pgbProgresso->maximum() && porcento == FPorcento)
        return;
    FPorcento = porcento;
    pgbProgresso->setMaximum(total);
    pgbProgresso->setValue(valor);
    lblPorcentagem->setText(QString::number(porcento) + "%");
}

// FMensagens counts every call, so events are pumped on the 64th, 128th and so on.
void TF_ZelvarSPEDContribuicoes::ProcessaMensagens()
{
    // Often enough to repaint and take a "Cancelar" click, not once per document of a big month.
    if (++FMensagens % 64 == 0)
        QApplication::processEvents();
}

void TF_ZelvarSPEDContribuicoes::Etapa(const std::string& nome)
{
    lblEtapa->setText(Q(nome));
    // Pumped at once so the stage name is painted before the next step starts.
    QApplication::processEvents();
}
