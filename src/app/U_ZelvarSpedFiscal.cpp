/*
 * The Sped Fiscal window: it takes the period, profile, layout, inventory and register 1400
 * options, runs a TGeracaoFiscal over the database module with itself as the progress sink, then
 * shows the file's preview, the findings and the outcome panel. A run flows through GeraUmaVez.
 * Its Notas, Barra, Etapa and ProcessaMensagens calls feed FFases and the counters, and
 * AtualizaProgresso paints them at most every 100 ms. FGerando blocks a second run and any
 * database change during a run. FInterromper is set by Cancelar, by closing, and is read with the
 * signal descriptor through Interrompida. On the first show, the previous month and the kept
 * preferences are filled in. The company line is read after that.
 */
#include "U_ZelvarSpedFiscal.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QInputDialog>
#include <QTimer>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "ArquivoConexoes.h"
#include "DialogoConexao.h"
#include "EmpresaBanco.h"
#include "ErroBanco.h"
#include "ListaAchados.h"
#include "MensagemErro.h"
#include "OpcoesInventario.h"
#include "PainelResultado.h"
#include "PastasSaida.h"
#include "PreferenciasJanela.h"
#include "Relatorio.h"
#include "RelatorioPdf.h"
#include "ResultadoGeracao.h"
#include "SinaisEncerramento.h"
#include "VersaoFiscal.h"
#include "U_ZelvarSPEDContribuicoes.h"
#include "VisualizacaoArquivo.h"

namespace {
const char* const HintInventario = "Gera o bloco H: o inventário do estoque na data informada (H005, um H010 por "
                                   "item, com H020 quando o motivo não é 01), valorizado pelo critério escolhido";
const char* const Hint1400 = "Gera o registro 1400: os valores adicionados por item e município (IPM), com as "
                             "exclusões BAE05 e BAS05 marcadas abaixo";

// Keeps the order of `opcoes`, so item i of a combo built from it is option i, and Opcoes() hands
// that index back as it is.
QStringList Rotulos(std::span<const TOpcaoInventario> opcoes)
{
    QStringList r;
    for (const TOpcaoInventario& o : opcoes)
        r << QString::fromStdString(RotuloInventario(o));
    return r;
}

// Decodes the bytes as UTF-8 using the string's own length, so the whole string is taken even if
// it holds a null byte.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* Rotulo(const char* nome, const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

QComboBox* Lista(const char* nome, const QStringList& itens, int indice, QWidget* pai)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    c->setCurrentIndex(indice);
    return c;
}

// Ten characters is exactly dd/mm/aaaa. The dates are read elsewhere with the "dd/MM/yyyy" format,
// so the calendar writes that same format.
QLineEdit* CampoData(const char* nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setPlaceholderText("dd/mm/aaaa");
    e->setMaxLength(10);
    // A calendar beside the typed date.
    QAction* calendario = e->addAction(e->style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                       QLineEdit::TrailingPosition);
    calendario->setObjectName(QString(nome) + "_calendario");
    calendario->setToolTip("Escolher no calendário");
    // A new popup for each click, owned by the field and deleted when it closes. Qt::Popup also
    // closes it on a click outside. It opens on the typed date only when that text parses.
    QObject::connect(calendario, &QAction::triggered, e, [e] {
        auto* popup = new QCalendarWidget(e);
        popup->setObjectName("calendario");
        popup->setWindowFlags(Qt::Popup);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        if (const QDate d = QDate::fromString(e->text().trimmed(), "dd/MM/yyyy"); d.isValid())
            popup->setSelectedDate(d);
        // Writing the chosen day through setText fires textChanged, so the layout proposal and the
        // month field follow a date picked here just as they follow a typed one.
        QObject::connect(popup, &QCalendarWidget::clicked, e, [e, popup](QDate d) {
            e->setText(d.toString("dd/MM/yyyy"));
            popup->close();
        });
        // The popup is a top-level window, so the field's bottom-left corner is mapped to screen
        // coordinates to open it right under the field.
        popup->move(e->mapToGlobal(QPoint(0, e->height())));
        popup->show();
    });
    return e;
}

// A cancelled dialog and an empty password both come back empty, and PedeNovaSenha treats either
// one as giving up.
QString PerguntaSenha(QWidget* dono, const QString& texto)
{
    bool ok = false;
    const QString senha =
        QInputDialog::getText(dono, "Senha do banco de dados", texto, QLineEdit::Password, QString(), &ok);
    return ok ? senha : QString();
}

// Returns an empty string when the dialog is cancelled, and the caller then saves nothing.
QString PerguntaRelatorio(QWidget* dono)
{
    return QFileDialog::getSaveFileName(dono, "Salvar relatório", QString(),
                                        "Planilha CSV (*.csv);;PDF para imprimir (*.pdf)");
}
} // namespace

// EscolheRelatorio, PedeSenha, Confirma and Avisa are replaceable hooks. The constructor points
// them at the dialogs, and each caller checks that the hook is set before using it.
TF_ZelvarSPEDFiscal::TF_ZelvarSPEDFiscal(TDm_SpedFiscal& dm, QWidget* parent)
    : QWidget(parent, Qt::Window), EscolheRelatorio(PerguntaRelatorio), PedeSenha(PerguntaSenha), FDm(dm)
{
    // The question text is built when the question is asked, so it names the file for the dates
    // then in the fields. Only Yes counts as consent.
    Confirma = [this](QWidget* dono) {
        return QMessageBox::question(dono, "Confirmação...", TextoConfirmacao(), QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    // Appends the question of going on anyway. Only Yes lets btnGerarClick continue.
    Avisa = [](QWidget* dono, const QString& texto) {
        return QMessageBox::warning(dono, "Atenção", texto + "\n\nDeseja continuar mesmo assim?",
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    setObjectName("F_ZelvarSPEDFiscal");
    setWindowTitle("Zelvar - Sped Fiscal");
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);

    // The top: the program, the company of the database and which database, and where to change it.
    auto* topo = new QFrame(this);
    topo->setObjectName("pnlTopo");
    topo->setStyleSheet("#pnlTopo { background:#1f4e79; } #pnlTopo QLabel { color:white; }");
    auto* lt0 = new QHBoxLayout(topo);
    lt0->setContentsMargins(6, 3, 6, 3);
    auto* banner = Rotulo("imgBanner", "Zelvar Empresarial  ·  Sped Fiscal", topo);
    banner->setStyleSheet("font-size:15px; font-weight:bold;");
    auto* empresa = new QVBoxLayout();
    empresa->setSpacing(0);
    lblEmpresa = Rotulo("lblEmpresa", "", topo);
    lblEmpresa->setStyleSheet("font-weight:bold;");
    lblBanco = Rotulo("lblBanco", "", topo);
    empresa->addWidget(lblEmpresa);
    empresa->addWidget(lblBanco);
    btnBancoDados = new QPushButton("Banco de dados...", topo);
    btnBancoDados->setObjectName("btnBancoDados");
    btnBancoDados->setToolTip("Escolhe o banco de dados do ZelvarEmpresarial (arquivo local ou servidor) e testa a "
                              "conexão");
    lt0->addWidget(banner);
    lt0->addSpacing(16);
    lt0->addLayout(empresa, 1);
    lt0->addWidget(btnBancoDados);
    raiz->addWidget(topo);

    auto* abas = new QTabWidget(this);
    abas->setObjectName("pgcPrincipal");
    raiz->addWidget(abas);

    // "Geração": period, profile and layout, inventory, counters side by side.
    auto* home = new QWidget(abas);
    auto* grade = new QHBoxLayout(home);
    grade->setContentsMargins(4, 4, 4, 4);

    auto* grpPeriodo = new QGroupBox("Período", home);
    auto* gp = new QGridLayout(grpPeriodo);
    edtCompetencia = new QLineEdit(grpPeriodo);
    edtCompetencia->setObjectName("edtCompetencia");
    edtCompetencia->setPlaceholderText("mm/aaaa");
    edtCompetencia->setMaxLength(7);
    edtCompetencia->setToolTip("Preenche a data inicial e a final com o mês inteiro");
    edtDtInicial = CampoData("edtDtInicial", grpPeriodo);
    edtDtFinal = CampoData("edtDtFinal", grpPeriodo);
    gp->addWidget(Rotulo("lblCompetencia", "Competência:", grpPeriodo), 0, 0);
    gp->addWidget(edtCompetencia, 0, 1);
    gp->addWidget(Rotulo("lblDtInicial", "Data Inicial:", grpPeriodo), 1, 0);
    gp->addWidget(edtDtInicial, 1, 1);
    gp->addWidget(Rotulo("lblDtFinal", "Data Final:", grpPeriodo), 2, 0);
    gp->addWidget(edtDtFinal, 2, 1);
    grade->addWidget(grpPeriodo);

    auto* grpPerfil = new QGroupBox("Arquivo", home);
    auto* gf = new QGridLayout(grpPerfil);
    cbb_Perfil = Lista("cbb_Perfil", {"Perfil A", "Perfil B", "Perfil C"}, 0, grpPerfil);
    QStringList versoes;
    for (const TVersaoOferecida& v : VersoesOferecidas())
        versoes << QString::fromUtf8(v.Rotulo.data(), static_cast<qsizetype>(v.Rotulo.size()));
    // Lists VersoesOferecidas in order, so the selected index is what Opcoes passes as Versao.
    // PropoeVersao moves it whenever a date changes.
    cbb_Versao = Lista("cbb_Versao", versoes, 3,
                       grpPerfil);
    lblPastaSaida = Rotulo("lblPastaSaida", "", grpPerfil);
    lblPastaSaida->setMinimumWidth(120);
    // The path is cut to the room the label has, never the label stretched to the path.
    lblPastaSaida->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The label is filtered so that a resize elides the path again to the new width (see
    // eventFilter).
    lblPastaSaida->installEventFilter(this);
    btnPastaSaida = new QPushButton("Pasta de saída...", grpPerfil);
    btnPastaSaida->setObjectName("btnPastaSaida");
    btnPastaSaida->setToolTip("Escolhe a pasta onde o arquivo é gravado");
    gf->addWidget(Rotulo("lblPerfil", "Perfil do contribuinte: ", grpPerfil), 0, 0);
    gf->addWidget(cbb_Perfil, 0, 1);
    gf->addWidget(Rotulo("lblVersao", "Layout:", grpPerfil), 1, 0);
    gf->addWidget(cbb_Versao, 1, 1);
    gf->addWidget(btnPastaSaida, 2, 0);
    gf->addWidget(lblPastaSaida, 2, 1);
    grade->addWidget(grpPerfil, 1);

    auto* grpInventario = new QGroupBox("Inventário", home);
    auto* gi = new QGridLayout(grpInventario);
    cbInventario = new QCheckBox("Gerar Inventário", grpInventario);
    cbInventario->setObjectName("cbInventario");
    cbInventario->setToolTip(HintInventario);
    Label17 = Rotulo("Label17", "Motivo do Inventário:", grpInventario);
    // The minimum contents length keeps long motive labels from widening the group. On focus, the
    // full text goes to the tooltip.
    Cbb_MotivoInvent = Lista("Cbb_MotivoInvent", Rotulos(MotivosInventario()), 0, grpInventario);
    Cbb_MotivoInvent->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Cbb_MotivoInvent->setMinimumContentsLength(28);
    Label10 = Rotulo("Label10", "Valor do Inventário por:", grpInventario);
    Cbb_ValorInvent = Lista("Cbb_ValorInvent", Rotulos(ValoresInventario()), 0, grpInventario);
    cxLabel1 = Rotulo("cxLabel1", "Data do Inventário:", grpInventario);
    edtDataInventario = CampoData("edtDataInventario", grpInventario);
    gi->addWidget(cbInventario, 0, 0, 1, 2);
    gi->addWidget(Label17, 1, 0);
    gi->addWidget(Cbb_MotivoInvent, 1, 1);
    gi->addWidget(Label10, 2, 0);
    gi->addWidget(Cbb_ValorInvent, 2, 1);
    gi->addWidget(cxLabel1, 3, 0);
    gi->addWidget(edtDataInventario, 3, 1);
    grade->addWidget(grpInventario, 1);

    auto* grpNotas = new QGroupBox("Total de Notas", home);
    auto* gn = new QHBoxLayout(grpNotas);
    TNotas01 = Rotulo("TNotas01", "-", grpNotas);
    TNotas02 = Rotulo("TNotas02", "-", grpNotas);
    gn->addWidget(TNotas01);
    gn->addWidget(Rotulo("lblDe", "de", grpNotas));
    gn->addWidget(TNotas02);
    gn->addStretch();
    grade->addWidget(grpNotas);
    abas->addTab(home, "Geração");

    // "Registro 1400".
    auto* aba1400 = new QWidget(abas);
    auto* g1400 = new QVBoxLayout(aba1400);
    chk_Registro1400 = new QCheckBox("Gerar registro 1400", aba1400);
    chk_Registro1400->setObjectName("chk_Registro1400");
    chk_Registro1400->setToolTip(Hint1400);
    auto* grpIpm = new QGroupBox("Código de Item para IPM", aba1400);
    auto* gipm = new QVBoxLayout(grpIpm);
    chk_BAE05 = new QCheckBox(" BAE05 - Exclusões nas entradas - IPI e ICMS/ST", grpIpm);
    chk_BAE05->setObjectName("chk_BAE05");
    chk_BAS05 = new QCheckBox(" BAS05 - Exclusões nas saídas - IPI e ICMS/ST", grpIpm);
    chk_BAS05->setObjectName("chk_BAS05");
    // BAE05 and BAS05 are usable only while register 1400 is ticked. chk_Registro1400Click and
    // HabilitaOpcoes keep them that way.
    chk_BAE05->setEnabled(false);
    chk_BAS05->setEnabled(false);
    gipm->addWidget(chk_BAE05);
    gipm->addWidget(chk_BAS05);
    g1400->addWidget(chk_Registro1400);
    g1400->addWidget(grpIpm);
    g1400->addStretch();
    abas->addTab(aba1400, "Registro 1400");

    auto* linhaGerar = new QHBoxLayout();
    btnGerar = new QPushButton("Gerar", this);
    btnGerar->setObjectName("btnGerar");
    btnGerar->setToolTip("Gera o arquivo");
    btnGerar->setDefault(true);
    pgbProgresso = new QProgressBar(this);
    pgbProgresso->setObjectName("pgbProgresso");
    // The range is per mille, so FFases.Permil() is set as it is. "%p%" shows it as a whole
    // percentage, for example 425 as 42%.
    pgbProgresso->setRange(0, 1000);
    pgbProgresso->setValue(0);
    pgbProgresso->setFormat("%p%");
    lblPorcentagem = Rotulo("lblPorcentagem", "0%", this);
    lblPorcentagem->setVisible(false); // the bar shows the percentage
    lblPorcentagem->setEnabled(false);
    btnB_9 = new QPushButton("Gravar Bloco 9", this);
    btnB_9->setObjectName("btnB_9");
    btnB_9->setVisible(false);
    btnB_9->setEnabled(false);
    btnCancelar = new QPushButton("Cancelar", this);
    btnCancelar->setObjectName("btnCancelar");
    btnCancelar->setToolTip("Interrompe a geração sem gravar o arquivo");
    btnCancelar->setVisible(false); // only while a run is under way
    linhaGerar->addWidget(btnGerar);
    linhaGerar->addWidget(btnCancelar);
    linhaGerar->addWidget(pgbProgresso, 1);
    linhaGerar->addWidget(lblPorcentagem);
    linhaGerar->addWidget(btnB_9);
    raiz->addLayout(linhaGerar);
    // The phase and step under way with the time elapsed and left, and the run's warnings.
    lblEtapa = Rotulo("lblEtapa", "", this);
    raiz->addWidget(lblEtapa);
    lblAviso = Rotulo("lblAviso", "", this);
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet("color:#9c5700;");
    lblAviso->setVisible(false);
    raiz->addWidget(lblAviso);
    pnlResultado = new TPainelResultado(this);
    raiz->addWidget(pnlResultado);

    // The preview and the findings share the rest, with a divider the user moves.
    splVisualizacao = new QSplitter(Qt::Vertical, this);
    splVisualizacao->setObjectName("splVisualizacao");
    splVisualizacao->setChildrenCollapsible(false);
    auto* painelTexto = new QWidget(splVisualizacao);
    auto* lt = new QVBoxLayout(painelTexto);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->addWidget(Rotulo("lblVisualizacao", "Visualização do Arquivo:", painelTexto));
    memoTXT = new TVisualizacaoArquivo(painelTexto);
    memoTXT->setObjectName("memoTXT");
    memoTXT->setMinimumHeight(90);
    lt->addWidget(memoTXT, 1);
    auto* painelAchados = new QWidget(splVisualizacao);
    auto* la = new QVBoxLayout(painelAchados);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(Rotulo("lblValidacao", "Validação do Arquivo:", painelAchados));
    lstValidacao = new TListaAchados(painelAchados);
    lstValidacao->setObjectName("lstValidacao");
    lstValidacao->setMinimumHeight(90);
    la->addWidget(lstValidacao, 1);
    splVisualizacao->addWidget(painelTexto);
    splVisualizacao->addWidget(painelAchados);
    splVisualizacao->setStretchFactor(0, 3);
    splVisualizacao->setStretchFactor(1, 2);
    raiz->addWidget(splVisualizacao, 1);

    auto* rodape = new QHBoxLayout();
    Btn_SpedCont = new QPushButton("Abrir Sped Contribuições", this);
    Btn_SpedCont->setObjectName("Btn_SpedCont");
    rodape->addStretch();
    rodape->addWidget(Btn_SpedCont);
    raiz->addLayout(rodape);

    // `clicked` fires only on a user click, not on setChecked. AplicaPreferencias and
    // HabilitaOpcoes therefore set the dependent controls themselves.
    connect(cbInventario, &QCheckBox::clicked, this, [this] { cbInventarioClick(); });
    connect(chk_Registro1400, &QCheckBox::clicked, this, [this] { chk_Registro1400Click(); });
    connect(btnGerar, &QPushButton::clicked, this, [this] { btnGerarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    // `textEdited` ignores setText, so the month text written by acompanhaCompetencia never feeds
    // back into CompetenciaEditada.
    connect(edtCompetencia, &QLineEdit::textEdited, this, [this] { CompetenciaEditada(); });
    // The month field follows dates that span one whole month, and is empty for any other period.
    auto acompanhaCompetencia = [this] {
        const QDate inicio = QDate::fromString(edtDtInicial->text().trimmed(), "dd/MM/yyyy");
        const QDate fim = QDate::fromString(edtDtFinal->text().trimmed(), "dd/MM/yyyy");
        const bool mes = inicio.isValid() && inicio.day() == 1 && fim == inicio.addMonths(1).addDays(-1);
        // Writes only on a change, so the field is not reset while it already matches.
        if (const QString texto = mes ? inicio.toString("MM/yyyy") : QString(); texto != edtCompetencia->text())
            edtCompetencia->setText(texto);
    };
    // textChanged also fires on programmatic setText, so FormShow, AplicaPreferencias and
    // CompetenciaEditada all re-propose the layout and refresh the month.
    connect(edtDtInicial, &QLineEdit::textChanged, this, [this, acompanhaCompetencia] {
        PropoeVersao();
        acompanhaCompetencia();
    });
    connect(edtDtFinal, &QLineEdit::textChanged, this, [this, acompanhaCompetencia] {
        PropoeVersao();
        acompanhaCompetencia();
    });

    connect(btnPastaSaida, &QPushButton::clicked, this, [this] { EscolhePastaSaida(); });
    connect(btnBancoDados, &QPushButton::clicked, this, [this] { btnBancoDadosClick(); });
    connect(Btn_SpedCont, &QPushButton::clicked, this, [this] { Btn_SpedContClick(); });
    // Only a positive line number moves the preview. A finding given zero or less leaves the
    // preview where it is.
    connect(lstValidacao, &TListaAchados::LinhaEscolhida, this, [this](int linha) {
        if (linha > 0)
            memoTXT->SelecionaLinha(linha);
    });
    // With no hook set, or with the dialog cancelled, nothing is saved.
    connect(pnlResultado, &TPainelResultado::SalvarRelatorio, this, [this] {
        if (const QString destino = EscolheRelatorio ? EscolheRelatorio(this) : QString(); !destino.isEmpty())
            SalvaRelatorio(destino);
    });
    // The button disables itself first, so bloco 9 is written at most once per enabling. The
    // preview then reloads to show it.
    connect(btnB_9, &QPushButton::clicked, this, [this] {
        btnB_9->setEnabled(false);
        FSped.WriteBloco_9();
        Visualizar_TXT();
    });
    // The combos are filtered so that focus changes refresh their tooltips in eventFilter.
    Cbb_MotivoInvent->installEventFilter(this);
    Cbb_ValorInvent->installEventFilter(this);

    FormCreate();
    // Fits a 1280x700 screen with every control; larger screens get the kept or a comfortable size.
    setMinimumSize(minimumSizeHint().boundedTo(QSize(1280, 700)));
}

TF_ZelvarSPEDFiscal::~TF_ZelvarSPEDFiscal() = default;

// The folder beside the program is the default until the preferences give an existing one. The
// inventory controls start disabled because their box starts unticked.
void TF_ZelvarSPEDFiscal::FormCreate()
{
    FSped.SetPath(PastaSpedFiscal());
    MostraPastaSaida();
    HabilitaInventario(false);
    // Neither Esc nor switching to another program closes or minimises the window: an accountant
    // goes back and forth between it, the ERP and the validator.
}

// Everything below runs only on the first show. Hiding and showing again keeps the user's fields
// and the window position.
void TF_ZelvarSPEDFiscal::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!FMostrada) {
        FMostrada = true;
        FormShow();
        PosicionaNaTela();
        // Once the window is on the screen: a server that is slow to answer does not hold it back.
        QTimer::singleShot(0, this, [this] {
            if (!FGerando)
                MostraEmpresa();
        });
    }
}

// For example, with today in March this fills 01/02 to the last day of February, and 02/yyyy. In
// January, addMonths(-1) gives December of the year before. The kept preferences may then replace
// these.
void TF_ZelvarSPEDFiscal::FormShow()
{
    // The whole previous month: the file is delivered after the month ends.
    const QDate hoje = Hoje();
    const QDate mes = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    edtDtInicial->setText(mes.toString("dd/MM/yyyy"));
    edtDtFinal->setText(mes.addMonths(1).addDays(-1).toString("dd/MM/yyyy"));
    edtCompetencia->setText(mes.toString("MM/yyyy"));
    AplicaPreferencias();
}

// Each kept combo index is applied only when it is inside the current list, otherwise the default
// stays. The kept folder is used only if it is still a directory.
void TF_ZelvarSPEDFiscal::AplicaPreferencias()
{
    const TPreferenciasJanela p = TPreferenciasJanela::Le();
    // The kept period returns only when PeriodoEmUso accepts the day it was saved, and only when
    // both dates were stored.
    if (PeriodoEmUso(p.GravadoEm, Hoje()) && !p.DtInicial.isEmpty() && !p.DtFinal.isEmpty()) {
        edtDtInicial->setText(p.DtInicial);
        edtDtFinal->setText(p.DtFinal);
        edtCompetencia->setText(QString::fromStdString(MesAno(p.DtInicial.toStdString())));
    }
    if (p.Perfil >= 0 && p.Perfil < cbb_Perfil->count())
        cbb_Perfil->setCurrentIndex(p.Perfil);
    cbInventario->setChecked(p.Inventario);
    if (p.MotivoInventario >= 0 && p.MotivoInventario < Cbb_MotivoInvent->count())
        Cbb_MotivoInvent->setCurrentIndex(p.MotivoInventario);
    if (p.ValorInventario >= 0 && p.ValorInventario < Cbb_ValorInvent->count())
        Cbb_ValorInvent->setCurrentIndex(p.ValorInventario);
    edtDataInventario->setText(p.DataInventario);
    // setChecked does not emit clicked, so the inventory controls are enabled here to match the
    // restored box.
    HabilitaInventario(cbInventario->isChecked());
    if (!p.PastaSaida.isEmpty() && QFileInfo(p.PastaSaida).isDir()) {
        FSped.SetPath(p.PastaSaida.toStdString());
        MostraPastaSaida();
    }
    if (!p.Divisor.isEmpty())
        splVisualizacao->restoreState(p.Divisor);
}

// Stores the current day in GravadoEm so that AplicaPreferencias can judge the saved period later.
// The layout and the register 1400 options are not stored here, and the layout is re-proposed from
// the dates anyway.
void TF_ZelvarSPEDFiscal::GuardaPreferencias() const
{
    TPreferenciasJanela p;
    p.Geometria = saveGeometry();
    p.Divisor = splVisualizacao->saveState();
    p.DtInicial = edtDtInicial->text().trimmed();
    p.DtFinal = edtDtFinal->text().trimmed();
    p.GravadoEm = Hoje();
    p.Perfil = cbb_Perfil->currentIndex();
    p.Inventario = cbInventario->isChecked();
    p.MotivoInventario = Cbb_MotivoInvent->currentIndex();
    p.ValorInventario = Cbb_ValorInvent->currentIndex();
    p.DataInventario = edtDataInventario->text().trimmed();
    p.PastaSaida = QString::fromStdString(FSped.Path());
    p.Grava();
}

// Example with no kept geometry, a free area of 1366x728 and a frame adding 8x31: the window is
// first sized 1280x728, then limited to 1358x697, giving 1280x697. The framed 1288x728 rectangle
// is then centred, at left 39, top 0.
void TF_ZelvarSPEDFiscal::PosicionaNaTela()
{
    const QScreen* tela = screen();
    if (!tela)
        return;
    const QRect livre = tela->availableGeometry();
    const QByteArray geometria = TPreferenciasJanela::Le().Geometria;
    const bool guardada = !geometria.isEmpty() && restoreGeometry(geometria);
    // Without a kept geometry, or if restoring fails, the default size is used, limited to the
    // screen but never below the minimum.
    if (!guardada)
        resize(QSize(1280, 860).boundedTo(livre.size()).expandedTo(minimumSize()));
    // Whatever was kept, the whole window on this screen, title bar included.
    const QSize moldura = frameGeometry().size() - size();
    resize(size().boundedTo(livre.size() - moldura).expandedTo(minimumSize()));
    QRect r(guardada ? frameGeometry().topLeft() : QPoint(), size() + moldura);
    // A kept position is kept only while the whole framed window fits in the free area, otherwise
    // the window is centred.
    if (!guardada || !livre.contains(r))
        r.moveCenter(livre.center());
    // Clamping the top-left corner keeps the title bar reachable even when the minimum size is
    // larger than the free area.
    r.moveTopLeft(QPoint(std::max(r.left(), livre.left()), std::max(r.top(), livre.top())));
    move(r.topLeft());
}

// Typing 04/yyyy sets 01/04/yyyy and the month's last day. Text that does not yet parse, such as a
// half-typed year, leaves the dates as they were.
void TF_ZelvarSPEDFiscal::CompetenciaEditada()
{
    const QDate mes = QDate::fromString("01/" + edtCompetencia->text().trimmed(), "dd/MM/yyyy");
    if (!mes.isValid())
        return;
    edtDtInicial->setText(mes.toString("dd/MM/yyyy"));
    edtDtFinal->setText(mes.addMonths(1).addDays(-1).toString("dd/MM/yyyy"));
}

// A cancelled dialog returns an empty string and keeps the folder. A new folder is kept in the
// preferences at the next run or on closing.
void TF_ZelvarSPEDFiscal::EscolhePastaSaida()
{
    const QString pasta = QFileDialog::getExistingDirectory(this, "Pasta de saída", QString::fromStdString(FSped.Path()));
    if (pasta.isEmpty())
        return;
    FSped.SetPath(pasta.toStdString());
    MostraPastaSaida();
}

void TF_ZelvarSPEDFiscal::MostraPastaSaida()
{
    // The end of a long path says which folder it is.
    const QString pasta = QString::fromStdString(FSped.Path());
    // Elided to the label's current width, which is why a resize calls this again.
    lblPastaSaida->setText(lblPastaSaida->fontMetrics().elidedText(pasta, Qt::ElideLeft, lblPastaSaida->width()));
    lblPastaSaida->setToolTip(pasta);
}

// Only watches the events. Passing every event on to the base class means none is consumed.
bool TF_ZelvarSPEDFiscal::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == lblPastaSaida && e->type() == QEvent::Resize)
        MostraPastaSaida();
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
        (obj == Cbb_MotivoInvent || obj == Cbb_ValorInvent)) {
        auto* c = static_cast<QComboBox*>(obj);
        // The combo can be narrower than its text, so the tooltip carries the full current choice.
        c->setToolTip(c->currentText());
    }
    return QWidget::eventFilter(obj, e);
}

void TF_ZelvarSPEDFiscal::cbInventarioClick()
{
    HabilitaInventario(cbInventario->isChecked());
}

// Covers the motive, valuation and date of the inventory, with their labels.
void TF_ZelvarSPEDFiscal::HabilitaInventario(bool habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label17, Cbb_MotivoInvent, Label10, Cbb_ValorInvent, cxLabel1,
                                                      edtDataInventario})
        w->setEnabled(habilita);
}

void TF_ZelvarSPEDFiscal::chk_Registro1400Click()
{
    chk_BAE05->setEnabled(chk_Registro1400->isChecked());
    chk_BAS05->setEnabled(chk_Registro1400->isChecked());
}

// A snapshot of the controls. The dates are trimmed text, not parsed, so a bad date shows up only
// where TDate::FromText reads them.
TOpcoesFiscal TF_ZelvarSPEDFiscal::Opcoes() const
{
    TOpcoesFiscal o;
    o.DtInicial = edtDtInicial->text().trimmed().toStdString();
    o.DtFinal = edtDtFinal->text().trimmed().toStdString();
    o.Perfil = cbb_Perfil->currentIndex();
    o.Versao = cbb_Versao->currentIndex();
    o.Inventario = cbInventario->isChecked();
    o.MotivoInventario = Cbb_MotivoInvent->currentIndex();
    o.ValorInventario = Cbb_ValorInvent->currentIndex();
    o.DataInventario = edtDataInventario->text().trimmed().toStdString();
    o.Registro1400 = chk_Registro1400->isChecked();
    o.BAE05 = chk_BAE05->isChecked();
    o.BAS05 = chk_BAS05->isChecked();
    return o;
}

// During a run every option is disabled. When re-enabling, the inventory and BAE05/BAS05 controls
// come back only if their boxes are ticked.
void TF_ZelvarSPEDFiscal::HabilitaOpcoes(bool habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnGerar, edtCompetencia, edtDtInicial, edtDtFinal, cbb_Perfil,
                                                      cbb_Versao, cbInventario, chk_Registro1400, btnPastaSaida,
                                                      btnBancoDados})
        w->setEnabled(habilita);
    HabilitaInventario(habilita && cbInventario->isChecked());
    chk_BAE05->setEnabled(habilita && chk_Registro1400->isChecked());
    chk_BAS05->setEnabled(habilita && chk_Registro1400->isChecked());
}

// If both dates fail to parse, the layout stays as it is.
void TF_ZelvarSPEDFiscal::PropoeVersao()
{
    // The period ends on the final date; while it is being typed, the initial one tells the year.
    for (QLineEdit* e : {edtDtFinal, edtDtInicial}) {
        try {
            const int indice = IndiceVersaoDoPeriodo(TDate::FromText(e->text().trimmed().toStdString()));
            if (indice >= 0)
                cbb_Versao->setCurrentIndex(indice);
            // Returns after the first date that parses, even when no layout matches it (index -1).
            // A valid final date is therefore never overridden by the initial one.
            return;
        } catch (const std::invalid_argument&) {
        }
    }
}

// The folder joined with the name NomeArquivo gives for the period. Empty when either date fails
// to parse or anything else throws.
QString TF_ZelvarSPEDFiscal::ArquivoDoPeriodo() const
{
    try {
        const TOpcoesFiscal o = Opcoes();
        return QString::fromStdString(FSped.Path() + TGeracaoFiscal::NomeArquivo(TDate::FromText(o.DtInicial),
                                                                                 TDate::FromText(o.DtFinal)));
    } catch (const std::exception&) {
        return {};
    }
}

QString TF_ZelvarSPEDFiscal::TextoConfirmacao() const
{
    const QString arquivo = ArquivoDoPeriodo();
    QString texto = "Deseja gerar o arquivo TXT?\n\n" + QFileInfo(arquivo).fileName() + "\nna pasta " +
                    QFileInfo(arquivo).absolutePath();
    // The replacement notice is added only when a file with the same name is already in the
    // folder.
    if (QFileInfo::exists(arquivo))
        texto += "\n\nO arquivo existente de " +
                 Q(MesAno(edtDtInicial->text().trimmed().toStdString())) + " será substituído.";
    return texto;
}

// AtualizaProgresso processes events, so a click can arrive mid-run. FGerando turns it away. A
// layout warning answered No cancels before anything starts.
void TF_ZelvarSPEDFiscal::btnGerarClick()
{
    if (FGerando)
        return; // a run is under way
    if (const std::string aviso = AvisoVersao(Opcoes()); !aviso.empty() && Avisa)
        if (!Avisa(this, QString::fromStdString(aviso)))
            return;
    // Runs again only while GeraUmaVez returns true, which happens only after a refused password
    // was replaced in the settings file.
    while (GeraUmaVez()) {
    }
}

// Sets the busy state and clears the window, runs the generation, shows one of the outcomes, and
// then restores the controls whatever happened.
bool TF_ZelvarSPEDFiscal::GeraUmaVez()
{
    bool repetir = false;
    FGerando = true;
    FInterromper = false;
    HabilitaOpcoes(false);
    // A new run starts from a clean window.
    MostraValidacao({});
    memoTXT->Limpa();
    pnlResultado->Limpa();
    TNotas01->setText("-");
    TNotas02->setText("-");
    FNotaAtual = FNotaTotal = 0;
    FFases.Reinicia();
    FRelogio.start();
    FUltimaPintura = -1;
    btnCancelar->setEnabled(true);
    btnCancelar->setVisible(true);
    lblAviso->clear();
    lblAviso->setVisible(false);
    const QString arquivo = ArquivoDoPeriodo();
    // Read before the run, so the not-generated text can tell whether an older file for the month
    // was already there.
    const bool haviaAnterior = !arquivo.isEmpty() && QFileInfo::exists(arquivo);
    const std::string mesAno = MesAno(edtDtInicial->text().trimmed().toStdString());
    // Captures by reference, so every failure branch below reports with the same earlier-file and
    // month information.
    auto naoGerado = [&](const std::string& motivo) {
        pnlResultado->NaoGerado(Q(TextoArquivoNaoGerado(haviaAnterior, mesAno, motivo)));
    };
    // Saved before the run, so the choices survive even though closeEvent skips saving while a run
    // is under way.
    GuardaPreferencias();
    AtualizaProgresso(true);
    try {
        TGeracaoFiscal geracao(FDm, FSped, this);
        // Executa calls the lambda when it needs consent, and a missing Confirma hook counts as
        // No. A false result means the file was not written.
        if (geracao.Executa(Opcoes(), [this] { return Confirma && Confirma(this); })) {
            pgbProgresso->setValue(pgbProgresso->maximum());
            Visualizar_TXT();
            MostraValidacao(geracao.Problemas());
            const QString caminho = QString::fromStdString(FSped.Path() + FSped.Arquivo());
            // The outcome panel gets the summary text, the full path, and whether the findings
            // include an error.
            pnlResultado->Gravado(Q(TextoArquivoGravado(caminho.toStdString(), memoTXT->Linhas(), FUltimosAchados)),
                                  caminho, verificacao::TemErro(FUltimosAchados));
        } else {
            naoGerado("resposta Não");
        }
        lblEtapa->clear();
    } catch (const EGeracaoInterrompida& e) {
        // The interruption message stays in lblEtapa, while the other outcomes clear it.
        lblEtapa->setText(QString::fromStdString(e.what()));
        naoGerado(e.what());
    } catch (const EErroBanco& e) {
        lblEtapa->clear();
        const std::string mensagem = MensagemDeErro(e);
        naoGerado(mensagem);
        // A refused password is asked again (the settings file takes it) rather than told to be fixed by hand.
        if (e.SenhaRecusada())
            repetir = PedeNovaSenha(e.Mensagem());
        else
            QMessageBox::critical(this, "Erro", QString::fromStdString(mensagem));
    } catch (const std::exception& e) {
        lblEtapa->clear();
        const std::string mensagem = MensagemDeErro(e);
        naoGerado(mensagem);
        QMessageBox::critical(this, "Erro", QString::fromStdString(mensagem));
    }
    // Reached after success and after each caught exception, so the controls and FGerando are
    // always restored for the next click.
    btnCancelar->setVisible(false);
    HabilitaOpcoes(true);
    FGerando = false;
    return repetir;
}

// Keeps the database and user of the settings file and replaces only the password. Returns true
// only when the new settings were written, which makes btnGerarClick run again.
bool TF_ZelvarSPEDFiscal::PedeNovaSenha(const std::string& mensagem)
{
    const std::string pasta = FDm.Dm.PastaConfiguracao();
    const auto atuais = LeArquivoConexoes(pasta);
    // No settings file or no hook means nothing to retry with.
    if (!atuais || !PedeSenha)
        return false;
    const QString texto = Q(mensagem) + "\n\nBanco: " + Q(atuais->Database()) + "\nUsuário: " + Q(atuais->UserName()) +
                          "\n\nInforme a senha do banco de dados (ou corrija o usuário em \"Banco de dados...\"):";
    const QString senha = PedeSenha(this, texto);
    if (senha.isEmpty())
        return false;
    try {
        EscreveArquivoConexoes(pasta, atuais->Database(), atuais->UserName(), senha.toUtf8().toStdString());
        return true;
    } catch (const std::exception& e) {
        QMessageBox::critical(this, "Erro", QString::fromStdString(MensagemDeErro(e)));
        return false;
    }
}

// Blocked during a run, since the run holds the connection. The AbreDialogoConexao hook, when set,
// takes the place of exec().
void TF_ZelvarSPEDFiscal::btnBancoDadosClick()
{
    if (FGerando)
        return;
    TDialogoConexao dialogo(FDm.Dm.PastaConfiguracao(), this);
    if (AbreDialogoConexao)
        AbreDialogoConexao(dialogo);
    else
        dialogo.exec();
    // Only an accepted dialog refreshes the company line, because only then can the settings have
    // changed.
    if (dialogo.result() == QDialog::Accepted)
        MostraEmpresa();
}

// Shows one of three states: no settings file, the company read from the database, or no
// connection with the reason in the tooltip.
void TF_ZelvarSPEDFiscal::MostraEmpresa()
{
    const auto parametros = LeArquivoConexoes(FDm.Dm.PastaConfiguracao());
    if (!parametros) {
        lblEmpresa->setText("Banco de dados não configurado");
        lblEmpresa->setToolTip({});
        lblBanco->setText("Escolha-o em \"Banco de dados...\"");
        lblBanco->setToolTip({});
        return;
    }
    try {
        MostraEmpresa(LeEmpresaDoBanco(*parametros));
    } catch (const std::exception& e) {
        lblEmpresa->setText("Sem conexão com o banco de dados");
        // The reason in full on the tooltip; the password never reaches it (the connection masks it).
        lblEmpresa->setToolTip(Q(MensagemDeErro(e)));
        MostraBanco(parametros->Database());
    }
}

void TF_ZelvarSPEDFiscal::MostraEmpresa(const TEmpresaBanco& empresa)
{
    // An empty name from the database is shown as a company that was not found, rather than a
    // blank line.
    lblEmpresa->setText(empresa.Nome.empty() ? QString("Empresa não encontrada no banco de dados")
                                             : Q(empresa.Nome) + "  ·  CNPJ " + Q(DocumentoFormatado(empresa.CNPJ)));
    lblEmpresa->setToolTip({});
    MostraBanco(empresa.Banco);
}

void TF_ZelvarSPEDFiscal::MostraBanco(const std::string& banco)
{
    // The end of a long path says which database it is.
    const QString texto = "Banco: " + Q(banco);
    // Elided at a fixed 520 pixels, unlike the folder label, which follows its own width.
    lblBanco->setText(lblBanco->fontMetrics().elidedText(texto, Qt::ElideMiddle, 520));
    lblBanco->setToolTip(Q(banco));
}



// The report header uses the path in the outcome panel and the period recorded with the findings,
// so it describes the same run as FUltimosAchados.
bool TF_ZelvarSPEDFiscal::SalvaRelatorio(const QString& destino)
{
    try {
        const TCabecalhoRelatorio cabecalho{pnlResultado->Caminho().toStdString(), FPeriodoUltimo.toStdString()};
        GravaRelatorio(destino.toStdString(), cabecalho, FUltimosAchados);
        return true;
    } catch (const std::exception& e) {
        QMessageBox::critical(this, "Erro", QString::fromStdString(MensagemDeErro(e)));
        return false;
    }
}

// Only raises the flag. The run sees it through Interrompida at its next check, and the disabled
// button keeps further clicks out.
void TF_ZelvarSPEDFiscal::btnCancelarClick()
{
    if (!FGerando)
        return;
    FInterromper = true;
    btnCancelar->setEnabled(false);
    lblEtapa->setText("Interrompendo...");
}

// Idle: the preferences are saved here. During a run, they were saved when it began. The close
// itself is never refused.
void TF_ZelvarSPEDFiscal::closeEvent(QCloseEvent* e)
{
    // Closing during a run stops it; the run unwinds when control comes back to it.
    FInterromper = true;
    if (!FGerando)
        GuardaPreferencias();
    QWidget::closeEvent(e);
}

// A readable signal descriptor counts as an interruption even before its notifier has run.
bool TF_ZelvarSPEDFiscal::Interrompida() const
{
    // A signal may have cut a query short before the window could close.
    return FInterromper || SinalRecebido(FDescritorSinais);
}

// A negative descriptor means there are no signals to watch. FDescritorSinais is stored either
// way, for Interrompida.
void TF_ZelvarSPEDFiscal::FechaAoReceber(int descritor)
{
    FDescritorSinais = descritor;
    // None on Windows: the system's logoff and shutdown messages close the window through Qt.
    if (descritor < 0)
        return;
    auto* aviso = new QSocketNotifier(descritor, QSocketNotifier::Read, this);
    connect(aviso, &QSocketNotifier::activated, this, [this, aviso] {
        // Disabled at once, so the notifier acts only once.
        aviso->setEnabled(false);
        // A question or error box open then goes first (the question answered No).
        for (QWidget* anterior = nullptr; QWidget* caixa = QApplication::activeModalWidget(); anterior = caixa)
            if (caixa == anterior || !caixa->close())
                break;
        close();
    });
}

// FaseIniciada is emitted only when the step moves FFases into a new phase. The step name is
// stored on lblEtapa for AtualizaProgresso to read.
void TF_ZelvarSPEDFiscal::Etapa(const std::string& nome)
{
    const int antes = FFases.Fase();
    FFases.Etapa(nome);
    if (FFases.Fase() != antes)
        emit FaseIniciada(Q(std::string(TProgressoFases::Fases()[static_cast<size_t>(FFases.Fase())].Nome)));
    lblEtapa->setProperty("etapa", QString::fromStdString(nome));
    // Repaint before a long query, and take a "Cancelar" click made meanwhile.
    AtualizaProgresso(true);
}

// For example, a call 40 ms after the last paint is skipped unless forced, and one 120 ms after
// paints.
void TF_ZelvarSPEDFiscal::AtualizaProgresso(bool forcar)
{
    const qint64 agora = FRelogio.isValid() ? FRelogio.elapsed() : 0;
    // Painting after every document made the window ten times slower than the command line.
    if (!forcar && FUltimaPintura >= 0 && agora - FUltimaPintura < 100)
        return;
    FUltimaPintura = agora;
    // The counters are written only once a total is known, so they keep "-" until the first Notas
    // call with a total.
    if (FNotaTotal > 0) {
        TNotas01->setText(QString::number(FNotaAtual));
        TNotas02->setText(QString::number(FNotaTotal));
    }
    const int permil = FFases.Permil();
    pgbProgresso->setValue(permil);
    lblPorcentagem->setText(QString::number(permil / 10) + "%");
    if (FGerando) {
        const int decorridos = static_cast<int>(agora / 1000);
        QString linha = FFases.Fase() >= 0
                            ? Q(std::string(TProgressoFases::Fases()[static_cast<size_t>(FFases.Fase())].Nome))
                            : QString("Preparando");
        const QString etapa = lblEtapa->property("etapa").toString();
        // A step whose name starts with "Bloco" is left out of the line, and only the phase name
        // shows.
        if (!etapa.isEmpty() && !etapa.startsWith("Bloco"))
            linha += " — " + etapa;
        linha += QString(" — %1% — %2 decorridos").arg(permil / 10).arg(Q(TempoDecorrido(decorridos)));
        // A negative estimate from Restante leaves the time left off the line.
        if (const int resta = TProgressoFases::Restante(agora / 1000.0, permil); resta >= 0)
            linha += " — cerca de " + Q(TempoDecorrido(resta)) + " restantes";
        lblEtapa->setText(linha);
    }
    // Processing events here is what lets "Cancelar", closing and repaints happen during a run,
    // and why FGerando has to guard against re-entry.
    QApplication::processEvents();
}

// Empty text hides the label instead of leaving a blank line.
void TF_ZelvarSPEDFiscal::Aviso(const std::string& texto)
{
    lblAviso->setText(QString::fromStdString(texto));
    lblAviso->setVisible(!texto.empty());
}

void TF_ZelvarSPEDFiscal::Visualizar_TXT()
{
    memoTXT->Limpa();
    // The file is loaded only when the generator has a file name. Otherwise the preview stays
    // empty.
    if (!FSped.Arquivo().empty())
        memoTXT->Carrega(QString::fromStdString(FSped.Path() + FSped.Arquivo()));
    // The company the file is of, at the top: |0000|COD_VER|COD_FIN|DT_INI|DT_FIN|NOME|CNPJ|...
    const QStringList campos = memoTXT->Linha(1).split('|');
    // A line starting with '|' splits into an empty first field: "|0000|a|b|c|d|NOME|CNPJ|" gives
    // "0000" at index 1, the name at 6 and the CNPJ at 7. Nine fields pass the size check.
    if (campos.size() > 7 && campos[1] == "0000")
        MostraEmpresa(TEmpresaBanco{campos[6].toStdString(), campos[7].toStdString(), FDm.Conexao.Params.Database()});
}

// Keeps a copy for the report and the outcome text, and records the period at the same time, so
// the two always match. GeraUmaVez calls it with an empty list to clear both.
void TF_ZelvarSPEDFiscal::MostraValidacao(std::vector<verificacao::TProblema> problemas)
{
    FUltimosAchados = problemas;
    FPeriodoUltimo = edtDtInicial->text().trimmed() + " a " + edtDtFinal->text().trimmed();
    lstValidacao->Define(std::move(problemas));
}

void TF_ZelvarSPEDFiscal::Btn_SpedContClick()
{
    TF_ZelvarSPEDContribuicoes::Abre(this);
}

// Only stores the counts. They reach the screen at the next AtualizaProgresso.
void TF_ZelvarSPEDFiscal::Notas(int atual, int total)
{
    FNotaAtual = atual;
    FNotaTotal = total;
}

// Progress inside the current phase. FFases turns it into the overall per mille.
void TF_ZelvarSPEDFiscal::Barra(int posicao, int maximo) { FFases.Parcial(posicao, maximo); }

// Unforced, so the 100 ms limit applies and frequent calls stay cheap.
void TF_ZelvarSPEDFiscal::ProcessaMensagens() { AtualizaProgresso(false); }
