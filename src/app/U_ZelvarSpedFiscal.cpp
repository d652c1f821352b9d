#include "U_ZelvarSpedFiscal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "MensagemErro.h"
#include "PastasSaida.h"
#include "SinaisEncerramento.h"
#include "VersaoFiscal.h"
#include "U_ZelvarSPEDContribuicoes.h"
#include "Utf8.h"

namespace {
const char* const HintGravacao = "Grava os Registros a medida que são alimentados\n"
                                 "Economizando memória. \n"
                                 "Útil para evitar erros em arquivos Enormes";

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

QLineEdit* CampoData(const char* nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setPlaceholderText("dd/mm/aaaa");
    e->setMaxLength(10);
    return e;
}

void CaixaAtencao(QWidget* dono, const QString& texto) { QMessageBox::warning(dono, "Atenção", texto); }

bool Pergunta(QWidget* dono)
{
    return QMessageBox::question(dono, "Confirmação...", "Deseja gerar o arquivo TXT?",
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
} // namespace

TF_ZelvarSPEDFiscal::TF_ZelvarSPEDFiscal(TDm_SpedFiscal& dm, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      Confirma(Pergunta), Avisa(CaixaAtencao), FDm(dm)
{
    setObjectName("F_ZelvarSPEDFiscal");
    setWindowTitle("Zelvar - Sped Fiscal");
    auto* raiz = new QVBoxLayout(this);

    auto* banner = Rotulo("imgBanner", "Zelvar Empresarial  ·  Sped Fiscal", this);
    banner->setStyleSheet("background:#1f4e79; color:white; font-size:18px; font-weight:bold; padding:10px;");
    raiz->addWidget(banner);

    auto* abas = new QTabWidget(this);
    abas->setObjectName("pgcPrincipal");
    raiz->addWidget(abas);

    // "Home": inventory, period, profile and layout, counters, Gerar.
    auto* home = new QWidget(abas);
    auto* grade = new QGridLayout(home);
    auto* grpInventario = new QGroupBox("Inventário", home);
    auto* gi = new QGridLayout(grpInventario);
    cbInventario = new QCheckBox("Gerar Inventário", grpInventario);
    cbInventario->setObjectName("cbInventario");
    cbInventario->setToolTip(HintGravacao);
    Label17 = Rotulo("Label17", "Motivo do Inventário:", grpInventario);
    Cbb_MotivoInvent = Lista("Cbb_MotivoInvent",
                             {"00 - No final do período",
                              "01 - Na mundança de forma de tributação da mercadoria (ICMS)",
                              "02 - Na solicitação de baixa cadastral, paralização temporária e outras situações",
                              "03 - Na auteração de regime de pagamento (condição do contribuinte)",
                              "04 - Por determinção do dos fiscos"},
                             0, grpInventario);
    Label10 = Rotulo("Label10", "Valor do Invetário por:", grpInventario);
    Cbb_ValorInvent = Lista("Cbb_ValorInvent",
                            {"0 - Preço de Venda", "1 - Custo Médio", "2 - Custo Unitário", "3 - Custo Contábil",
                             "4 - Última Compra"},
                            0, grpInventario);
    cxLabel1 = Rotulo("cxLabel1", "Datalnv:", grpInventario);
    edtDataInventario = CampoData("edtDataInventario", grpInventario);
    gi->addWidget(cbInventario, 0, 0, 1, 2);
    gi->addWidget(Label17, 1, 0);
    gi->addWidget(Cbb_MotivoInvent, 1, 1);
    gi->addWidget(Label10, 2, 0);
    gi->addWidget(Cbb_ValorInvent, 2, 1);
    gi->addWidget(cxLabel1, 3, 0);
    gi->addWidget(edtDataInventario, 3, 1);
    grade->addWidget(grpInventario, 0, 0, 3, 1);

    auto* grpPeriodo = new QGroupBox("Período", home);
    auto* gp = new QGridLayout(grpPeriodo);
    edtDtInicial = CampoData("edtDtInicial", grpPeriodo);
    edtDtFinal = CampoData("edtDtFinal", grpPeriodo);
    gp->addWidget(Rotulo("lblDtInicial", "Data Inicial:", grpPeriodo), 0, 0);
    gp->addWidget(edtDtInicial, 0, 1);
    gp->addWidget(Rotulo("lblDtFinal", "Data Final:", grpPeriodo), 1, 0);
    gp->addWidget(edtDtFinal, 1, 1);
    grade->addWidget(grpPeriodo, 0, 1);

    auto* grpPerfil = new QGroupBox(home);
    auto* gf = new QGridLayout(grpPerfil);
    cbb_Perfil = Lista("cbb_Perfil", {"Perfil A", "Perfil B", "Perfil C"}, 0, grpPerfil);
    QStringList versoes;
    for (const TVersaoOferecida& v : VersoesOferecidas())
        versoes << QString::fromUtf8(v.Rotulo.data(), static_cast<qsizetype>(v.Rotulo.size()));
    cbb_Versao = Lista("cbb_Versao", versoes, 3,
                       grpPerfil);
    gf->addWidget(Rotulo("lblPerfil", "Perfil do contribuinte: ", grpPerfil), 0, 0);
    gf->addWidget(cbb_Perfil, 0, 1);
    gf->addWidget(Rotulo("lblVersao", "Layout:", grpPerfil), 1, 0);
    gf->addWidget(cbb_Versao, 1, 1);
    grade->addWidget(grpPerfil, 1, 1);

    auto* grpNotas = new QGroupBox("Total de Notas", home);
    auto* gn = new QHBoxLayout(grpNotas);
    TNotas01 = Rotulo("TNotas01", "-", grpNotas);
    TNotas02 = Rotulo("TNotas02", "-", grpNotas);
    gn->addWidget(TNotas01);
    gn->addWidget(Rotulo("lblDe", "de", grpNotas));
    gn->addWidget(TNotas02);
    gn->addStretch();
    grade->addWidget(grpNotas, 2, 1);

    auto* linhaGerar = new QHBoxLayout();
    btnGerar = new QPushButton("Gerar", home);
    btnGerar->setObjectName("btnGerar");
    btnGerar->setToolTip("Gera o arquivo");
    pgbProgresso = new QProgressBar(home);
    pgbProgresso->setObjectName("pgbProgresso");
    pgbProgresso->setValue(0);
    pgbProgresso->setTextVisible(false); // the percentage label stays hidden
    lblPorcentagem = Rotulo("lblPorcentagem", "0%", home);
    lblPorcentagem->setVisible(false);
    lblPorcentagem->setEnabled(false);
    btnB_9 = new QPushButton("Gravar Bloco 9", home);
    btnB_9->setObjectName("btnB_9");
    btnB_9->setVisible(false);
    btnB_9->setEnabled(false);
    btnCancelar = new QPushButton("Cancelar", home);
    btnCancelar->setObjectName("btnCancelar");
    btnCancelar->setToolTip("Interrompe a geração sem gravar o arquivo");
    btnCancelar->setVisible(false); // only while a run is under way
    linhaGerar->addWidget(btnGerar);
    linhaGerar->addWidget(btnCancelar);
    linhaGerar->addWidget(pgbProgresso, 1);
    linhaGerar->addWidget(lblPorcentagem);
    linhaGerar->addWidget(btnB_9);
    grade->addLayout(linhaGerar, 3, 0, 1, 2);
    // The step under way (long queries show no other progress) and the run's warnings.
    lblEtapa = Rotulo("lblEtapa", "", home);
    grade->addWidget(lblEtapa, 4, 0, 1, 2);
    lblAviso = Rotulo("lblAviso", "", home);
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet("color:#9c5700;");
    grade->addWidget(lblAviso, 5, 0, 1, 2);
    abas->addTab(home, "Home");

    // "Registro 1400".
    auto* aba1400 = new QWidget(abas);
    auto* g1400 = new QVBoxLayout(aba1400);
    chk_Registro1400 = new QCheckBox("Gerar registro 1400", aba1400);
    chk_Registro1400->setObjectName("chk_Registro1400");
    chk_Registro1400->setToolTip(HintGravacao);
    auto* grpIpm = new QGroupBox("Código de Item para IPM", aba1400);
    auto* gipm = new QVBoxLayout(grpIpm);
    chk_BAE05 = new QCheckBox(" BAE05 - Exclusões nas entradas - IPI e ICMS/ST", grpIpm);
    chk_BAE05->setObjectName("chk_BAE05");
    chk_BAS05 = new QCheckBox(" BAS05 - Exclusões nas saídas - IPI e ICMS/ST", grpIpm);
    chk_BAS05->setObjectName("chk_BAS05");
    chk_BAE05->setEnabled(false);
    chk_BAS05->setEnabled(false);
    gipm->addWidget(chk_BAE05);
    gipm->addWidget(chk_BAS05);
    g1400->addWidget(chk_Registro1400);
    g1400->addWidget(grpIpm);
    g1400->addStretch();
    abas->addTab(aba1400, "Registro 1400");

    raiz->addWidget(Rotulo("lblVisualizacao", "Visualização do Arquivo:", this));
    memoTXT = new QPlainTextEdit(this);
    memoTXT->setObjectName("memoTXT");
    memoTXT->setReadOnly(true);
    memoTXT->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoTXT->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memoTXT->setFocusPolicy(Qt::NoFocus);
    memoTXT->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoTXT->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoTXT->setMinimumHeight(220);
    raiz->addWidget(memoTXT, 1);

    raiz->addWidget(Rotulo("lblValidacao", "Validação do Arquivo:", this));
    lstValidacao = new QTreeWidget(this);
    lstValidacao->setObjectName("lstValidacao");
    lstValidacao->setHeaderLabels({"Linha", "Registro", "Documento", "Regra"});
    lstValidacao->setRootIsDecorated(true);
    lstValidacao->setUniformRowHeights(true);
    lstValidacao->setMinimumHeight(140);
    lstValidacao->setColumnWidth(0, 110);
    lstValidacao->setColumnWidth(1, 70);
    lstValidacao->setColumnWidth(2, 170);
    raiz->addWidget(lstValidacao);

    auto* rodape = new QHBoxLayout();
    Btn_SpedCont = new QPushButton("Abrir Sped Contribuições", this);
    Btn_SpedCont->setObjectName("Btn_SpedCont");
    rodape->addStretch();
    rodape->addWidget(Btn_SpedCont);
    raiz->addLayout(rodape);

    connect(cbInventario, &QCheckBox::clicked, this, [this] { cbInventarioClick(); });
    connect(chk_Registro1400, &QCheckBox::clicked, this, [this] { chk_Registro1400Click(); });
    connect(btnGerar, &QPushButton::clicked, this, [this] { btnGerarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(edtDtInicial, &QLineEdit::textChanged, this, [this] { PropoeVersao(); });
    connect(edtDtFinal, &QLineEdit::textChanged, this, [this] { PropoeVersao(); });
    connect(Btn_SpedCont, &QPushButton::clicked, this, [this] { Btn_SpedContClick(); });
    connect(btnB_9, &QPushButton::clicked, this, [this] {
        btnB_9->setEnabled(false);
        FSped.WriteBloco_9();
        Visualizar_TXT();
    });
    // Esc closes the window whichever control has the focus.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    Cbb_MotivoInvent->installEventFilter(this);
    Cbb_ValorInvent->installEventFilter(this);

    FormCreate();
    adjustSize();
    setFixedSize(sizeHint().expandedTo(QSize(760, 620)));
}

TF_ZelvarSPEDFiscal::~TF_ZelvarSPEDFiscal() = default;

void TF_ZelvarSPEDFiscal::FormCreate()
{
    FSped.SetPath(PastaSpedFiscal());
    HabilitaInventario(false);
    // Switching to another program minimises this one.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState estado) {
        if (estado == Qt::ApplicationInactive && isVisible())
            showMinimized();
    });
}

void TF_ZelvarSPEDFiscal::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!FMostrada) {
        FMostrada = true;
        FormShow();
        if (const QScreen* tela = screen())
            move(tela->availableGeometry().center() - rect().center());
    }
}

void TF_ZelvarSPEDFiscal::FormShow()
{
    const QDate hoje = Hoje();
    edtDtInicial->setText(QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    edtDtFinal->setText(hoje.toString("dd/MM/yyyy"));
}

bool TF_ZelvarSPEDFiscal::eventFilter(QObject* obj, QEvent* e)
{
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
        (obj == Cbb_MotivoInvent || obj == Cbb_ValorInvent)) {
        auto* c = static_cast<QComboBox*>(obj);
        c->setToolTip(c->currentText());
    }
    return QWidget::eventFilter(obj, e);
}

void TF_ZelvarSPEDFiscal::cbInventarioClick()
{
    HabilitaInventario(cbInventario->isChecked());
}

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

void TF_ZelvarSPEDFiscal::HabilitaOpcoes(bool habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnGerar, edtDtInicial, edtDtFinal, cbb_Perfil, cbb_Versao,
                                                      cbInventario, chk_Registro1400})
        w->setEnabled(habilita);
    HabilitaInventario(habilita && cbInventario->isChecked());
    chk_BAE05->setEnabled(habilita && chk_Registro1400->isChecked());
    chk_BAS05->setEnabled(habilita && chk_Registro1400->isChecked());
}

void TF_ZelvarSPEDFiscal::PropoeVersao()
{
    // The period ends on the final date; while it is being typed, the initial one tells the year.
    for (QLineEdit* e : {edtDtFinal, edtDtInicial}) {
        try {
            const int indice = IndiceVersaoDoPeriodo(TDate::FromText(e->text().trimmed().toStdString()));
            if (indice >= 0)
                cbb_Versao->setCurrentIndex(indice);
            return;
        } catch (const std::invalid_argument&) {
        }
    }
}

void TF_ZelvarSPEDFiscal::btnGerarClick()
{
    if (FGerando)
        return; // a run is under way
    if (const std::string aviso = AvisoVersao(Opcoes()); !aviso.empty() && Avisa)
        Avisa(this, QString::fromStdString(aviso));
    FGerando = true;
    FInterromper = false;
    HabilitaOpcoes(false);
    MostraValidacao({});
    btnCancelar->setEnabled(true);
    btnCancelar->setVisible(true);
    lblAviso->clear();
    try {
        TGeracaoFiscal geracao(FDm, FSped, this);
        if (geracao.Executa(Opcoes(), [this] { return Confirma && Confirma(this); })) {
            Visualizar_TXT();
            MostraValidacao(geracao.Problemas());
        }
        lblEtapa->clear();
    } catch (const EGeracaoInterrompida& e) {
        lblEtapa->setText(QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        lblEtapa->clear();
        QMessageBox::critical(this, "Erro", QString::fromStdString(MensagemDeErro(e)));
    }
    btnCancelar->setVisible(false);
    HabilitaOpcoes(true);
    FGerando = false;
}

void TF_ZelvarSPEDFiscal::btnCancelarClick()
{
    if (!FGerando)
        return;
    FInterromper = true;
    btnCancelar->setEnabled(false);
    lblEtapa->setText("Interrompendo...");
}

void TF_ZelvarSPEDFiscal::closeEvent(QCloseEvent* e)
{
    // Closing during a run stops it; the run unwinds when control comes back to it.
    FInterromper = true;
    QWidget::closeEvent(e);
}

bool TF_ZelvarSPEDFiscal::Interrompida() const
{
    // A signal may have cut a query short before the window could close.
    return FInterromper || SinalRecebido(FDescritorSinais);
}

void TF_ZelvarSPEDFiscal::FechaAoReceber(int descritor)
{
    FDescritorSinais = descritor;
    auto* aviso = new QSocketNotifier(descritor, QSocketNotifier::Read, this);
    connect(aviso, &QSocketNotifier::activated, this, [this, aviso] {
        aviso->setEnabled(false);
        // A question or error box open then goes first (the question answered No).
        for (QWidget* anterior = nullptr; QWidget* caixa = QApplication::activeModalWidget(); anterior = caixa)
            if (caixa == anterior || !caixa->close())
                break;
        close();
    });
}

void TF_ZelvarSPEDFiscal::Etapa(const std::string& nome)
{
    lblEtapa->setText(QString::fromStdString(nome) + "...");
    // Repaint before a long query, and take a "Cancelar" click made meanwhile.
    QApplication::processEvents();
}

void TF_ZelvarSPEDFiscal::Aviso(const std::string& texto)
{
    lblAviso->setText(QString::fromStdString(texto));
}

void TF_ZelvarSPEDFiscal::Visualizar_TXT()
{
    memoTXT->clear();
    const std::filesystem::path arquivo(FSped.Path() + FSped.Arquivo());
    QFile f(QString::fromStdString(arquivo.string()));
    if (FSped.Arquivo().empty() || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    QString texto = QString::fromStdString(Cp1252ToUtf8(std::string_view(bytes.constData(), bytes.size())));
    texto.replace("\r\n", "\n");
    memoTXT->setPlainText(texto);
}

void TF_ZelvarSPEDFiscal::MostraValidacao(const std::vector<verificacao::TProblema>& problemas)
{
    // A list of a hundred thousand rows would freeze the window; the command-line tool lists them all.
    constexpr int Limite = 5000;
    lstValidacao->clear();
    if (problemas.empty())
        return;
    struct TGrupo {
        verificacao::TNivel Nivel;
        const char* Nome;
    };
    for (const TGrupo g : {TGrupo{verificacao::TNivel::Erro, "Erros"}, TGrupo{verificacao::TNivel::Aviso, "Avisos"}}) {
        auto* grupo = new QTreeWidgetItem(lstValidacao);
        int quantos = 0;
        for (const auto& p : problemas) {
            if (p.Nivel != g.Nivel || ++quantos > Limite)
                continue;
            const QString onde = p.Linha > 0 ? QString::number(p.Linha)
                                 : p.Regra == "leitura" ? QString("leitura")
                                                        : QString("arquivo");
            new QTreeWidgetItem(grupo, {onde,
                                        QString::fromStdString(p.Registro), QString::fromStdString(p.Documento),
                                        QString::fromStdString(p.Texto)});
        }
        if (quantos > Limite)
            new QTreeWidgetItem(grupo, {"", "", "", QString("... e mais %1").arg(quantos - Limite)});
        grupo->setText(0, QString("%1 (%2)").arg(g.Nome).arg(quantos));
        grupo->setFirstColumnSpanned(true);
        grupo->setExpanded(g.Nivel == verificacao::TNivel::Erro);
    }
}

void TF_ZelvarSPEDFiscal::Btn_SpedContClick()
{
    auto* janela = new TF_ZelvarSPEDContribuicoes(this);
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    janela->show();
}

void TF_ZelvarSPEDFiscal::Notas(int atual, int total)
{
    TNotas01->setText(QString::number(atual));
    TNotas02->setText(QString::number(total));
}

void TF_ZelvarSPEDFiscal::Barra(int posicao, int maximo)
{
    pgbProgresso->setMaximum(maximo);
    pgbProgresso->setValue(std::min(posicao, maximo));
    lblPorcentagem->setText(QString::number(maximo > 0 ? pgbProgresso->value() * 100 / maximo : 0) + "%");
}

void TF_ZelvarSPEDFiscal::ProcessaMensagens() { QApplication::processEvents(); }
