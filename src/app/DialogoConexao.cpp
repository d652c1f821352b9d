/*
 * Builds the dialog that edits the database setting. The constructor lays out the fields, fills
 * them from the settings file in FPasta and wires the buttons. Testa and Grava both start from
 * Banco(), which assembles the Database text from whichever mode is checked, and from Senha(),
 * which falls back to the kept password when the field is empty. Testa opens a short-timeout
 * connection to read the company and a diagnosis of the tables, while Grava writes the file.
 * Gravar closes the dialog only when that write succeeds, and every outcome is shown through
 * MostraResultado, which masks the password.
 */
#include "DialogoConexao.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>
#include <stdexcept>

#include "ArquivoConexoes.h"
#include "DiagnosticoBanco.h"
#include "UDM.h"
#include "EmpresaBanco.h"
#include "ErroBanco.h"
#include "MensagemErro.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Every field read through S loses its surrounding blanks; the password is read without it.
std::string S(const QString& s) { return s.trimmed().toUtf8().toStdString(); }

QLineEdit* Campo(const char* nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    return e;
}

// The default for EscolheArquivo, giving an empty QString when the user cancels the file dialog.
QString PerguntaArquivo(QWidget* dono)
{
    return QFileDialog::getOpenFileName(dono, "Banco de dados do ZelvarEmpresarial", QString(),
                                        "Banco Firebird (*.fdb *.FDB);;Todos os arquivos (*)");
}
} // namespace

// EscolheArquivo starts as the file dialog, and a caller may swap it before Procurar is clicked.
TDialogoConexao::TDialogoConexao(const std::string& pasta, QWidget* parent)
    : QDialog(parent), EscolheArquivo(PerguntaArquivo), FPasta(pasta)
{
    setObjectName("dlgConexao");
    setWindowTitle("Banco de dados");
    setMinimumWidth(600);
    auto* raiz = new QVBoxLayout(this);

    auto* grpOnde = new QGroupBox("Onde está o banco de dados do ZelvarEmpresarial", this);
    auto* go = new QGridLayout(grpOnde);
    rbLocal = new QRadioButton("Arquivo neste computador", grpOnde);
    rbLocal->setObjectName("rbLocal");
    rbServidor = new QRadioButton("Servidor Firebird", grpOnde);
    rbServidor->setObjectName("rbServidor");
    edtArquivoBanco = Campo("edtArquivoBanco", grpOnde);
    edtArquivoBanco->setPlaceholderText("C:\\Zelvar\\ZelvarEmpresarial\\DB\\ZELVAR.FDB");
    btnProcurar = new QPushButton("Procurar...", grpOnde);
    btnProcurar->setObjectName("btnProcurarBanco");
    edtServidor = Campo("edtServidor", grpOnde);
    edtServidor->setPlaceholderText("nome ou endereço do servidor");
    edtPorta = Campo("edtPorta", grpOnde);
    edtPorta->setPlaceholderText("3050");
    edtPorta->setMaxLength(5);
    edtPorta->setMaximumWidth(80);
    edtPorta->setToolTip("Deixe vazio para a porta padrão do Firebird");
    edtCaminhoServidor = Campo("edtCaminhoServidor", grpOnde);
    edtCaminhoServidor->setPlaceholderText("caminho do banco no servidor");
    go->addWidget(rbLocal, 0, 0, 1, 4);
    go->addWidget(new QLabel("Arquivo:", grpOnde), 1, 0);
    go->addWidget(edtArquivoBanco, 1, 1, 1, 2);
    go->addWidget(btnProcurar, 1, 3);
    go->addWidget(rbServidor, 2, 0, 1, 4);
    go->addWidget(new QLabel("Servidor:", grpOnde), 3, 0);
    go->addWidget(edtServidor, 3, 1);
    go->addWidget(new QLabel("Porta:", grpOnde), 3, 2);
    go->addWidget(edtPorta, 3, 3);
    go->addWidget(new QLabel("Caminho:", grpOnde), 4, 0);
    go->addWidget(edtCaminhoServidor, 4, 1, 1, 3);
    go->setColumnStretch(1, 1);
    raiz->addWidget(grpOnde);

    auto* grpAcesso = new QGroupBox("Acesso", this);
    auto* ga = new QFormLayout(grpAcesso);
    edtUsuario = Campo("edtUsuario", grpAcesso);
    edtSenha = Campo("edtSenha", grpAcesso);
    // Masked, and never filled with the kept password: it does not leave the file.
    edtSenha->setEchoMode(QLineEdit::Password);
    ga->addRow("Usuário:", edtUsuario);
    ga->addRow("Senha:", edtSenha);
    raiz->addWidget(grpAcesso);

    auto* linhaTeste = new QHBoxLayout();
    btnTestar = new QPushButton("Testar conexão", this);
    btnTestar->setObjectName("btnTestarConexao");
    btnTestar->setAutoDefault(false);
    linhaTeste->addWidget(btnTestar);
    linhaTeste->addStretch();
    raiz->addLayout(linhaTeste);
    lblTeste = new QLabel(this);
    lblTeste->setObjectName("lblTesteConexao");
    lblTeste->setWordWrap(true);
    lblTeste->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblTeste->setMinimumWidth(460);
    raiz->addWidget(lblTeste);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    botoes->setObjectName("botoesConexao");
    botoes->button(QDialogButtonBox::Save)->setText("Gravar");
    botoes->button(QDialogButtonBox::Save)->setObjectName("btnGravarConexao");
    botoes->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    raiz->addWidget(botoes);

    // What the file holds now; the password only as "there is one".
    const auto atuais = LeArquivoConexoes(FPasta);
    // With no settings file the address is parsed from an empty string, and the local or server
    // fields are then filled from whatever Le returns.
    const TEnderecoBanco endereco = TEnderecoBanco::Le(atuais ? atuais->Database() : std::string());
    (endereco.Servidor ? rbServidor : rbLocal)->setChecked(true);
    if (endereco.Servidor) {
        edtServidor->setText(Q(endereco.Host));
        edtPorta->setText(Q(endereco.Porta));
        edtCaminhoServidor->setText(Q(endereco.Caminho));
    } else {
        edtArquivoBanco->setText(Q(endereco.Caminho));
    }
    // A kept user name is shown as it is; an absent file or an empty name gives SYSDBA.
    edtUsuario->setText(atuais && !atuais->UserName().empty() ? Q(atuais->UserName()) : QString("SYSDBA"));
    // The kept password lives only in this member, so the field can start empty while the
    // placeholder tells whether one exists.
    FSenhaGuardada = atuais ? atuais->Password() : std::string();
    edtSenha->setPlaceholderText(FSenhaGuardada.empty() ? "sem senha" : "deixe vazio para manter a senha gravada");
    // The radio was checked before any signal was connected, so the enabled state of the fields
    // has to be set here by hand.
    AlternaTipo();

    // Both radios have grpOnde as parent and so exclude each other; any change toggles rbLocal,
    // which is why only rbLocal is watched.
    connect(rbLocal, &QRadioButton::toggled, this, [this] { AlternaTipo(); });
    connect(btnProcurar, &QPushButton::clicked, this, [this] {
        // A null EscolheArquivo counts as a cancelled choice, and an empty answer leaves the field
        // as it was.
        if (const QString arquivo = EscolheArquivo ? EscolheArquivo(this) : QString(); !arquivo.isEmpty())
            edtArquivoBanco->setText(arquivo);
    });
    connect(btnTestar, &QPushButton::clicked, this, [this] { Testa(); });
    // When the write fails, Grava has already shown the reason, and the dialog stays open for a
    // correction.
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        if (Grava())
            accept();
    });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TDialogoConexao::AlternaTipo()
{
    const bool local = rbLocal->isChecked();
    edtArquivoBanco->setEnabled(local);
    btnProcurar->setEnabled(local);
    edtServidor->setEnabled(!local);
    edtPorta->setEnabled(!local);
    edtCaminhoServidor->setEnabled(!local);
}

std::string TDialogoConexao::Banco() const
{
    TEnderecoBanco e;
    e.Servidor = rbServidor->isChecked();
    // Only the path comes from the field of the checked mode; host and port are read from their
    // fields in either mode and left to Texto.
    e.Caminho = S(e.Servidor ? edtCaminhoServidor->text() : edtArquivoBanco->text());
    e.Host = S(edtServidor->text());
    e.Porta = S(edtPorta->text());
    // A server path is never checked here, since it lies on the other machine; a local one must be
    // an existing regular file, so a folder is refused too.
    const std::string banco = e.Texto();
    // A settings file naming a database that is not there would only fail at the first run.
    if (!e.Servidor && !std::filesystem::is_regular_file(banco))
        throw std::invalid_argument("O banco de dados \"" + banco + "\" não existe.");
    return banco;
}

std::string TDialogoConexao::Senha() const
{
    // Unlike the other fields, the typed password is not trimmed, so blanks typed in it count; an
    // empty field can never clear a kept password.
    return edtSenha->text().isEmpty() ? FSenhaGuardada : edtSenha->text().toUtf8().toStdString();
}

void TDialogoConexao::MostraResultado(const QString& texto, bool ok)
{
    // Whatever the text quotes (a path, the engine's words), the password typed or kept never shows.
    QString semSenha = texto;
    // The text masked is whatever Senha() gives at this moment, typed or kept; an empty password
    // masks nothing.
    if (const QString senha = QString::fromStdString(Senha()); !senha.isEmpty())
        semSenha.replace(senha, "***");
    lblTeste->setText(semSenha);
    lblTeste->setStyleSheet(ok ? "color:#1b5e20;" : "color:#b71c1c;");
}

QString TDialogoConexao::Resultado() const { return lblTeste->text(); }

bool TDialogoConexao::Testa()
{
    try {
        const std::string banco = Banco();
        MostraResultado("Conectando...", true);
        // A test blocks the event loop, so the label is repainted at once, or "Conectando..."
        // would never be seen.
        lblTeste->repaint();
        // The connection is built from the fields as typed, not from the file, so a test needs no
        // Gravar first.
        const TParametrosConexao parametros(LinhasConexoes(banco, S(edtUsuario->text()), Senha()));
        // Reading the company first means a refused password or an unreadable database ends here,
        // in the EErroBanco handler, before any diagnosis runs.
        const TEmpresaBanco empresa = LeEmpresaDoBanco(parametros);
        // What both runs will find there, as "zelvar-sped-cli banco" tells it: the whole look in the
        // tooltip, what stops a run in the text itself.
        TDm dm;
        dm.MyDB.BeforeConnect = {};
        dm.MyDB.Params = parametros;
        // This is the same short limit LeEmpresaDoBanco uses, so a silent server fails the test
        // within seconds.
        dm.MyDB.TempoLimiteConexao = PrazoTesteConexao;
        const QDate hoje = QDate::currentDate();
        // The system's current day becomes the TDate that closes the months the diagnosis counts.
        const TDiagnosticoBanco diagnostico = DiagnosticaBanco(dm, TDate::Encode(hoje.year(), hoje.month(), hoje.day()));
        QString texto = empresa.Nome.empty()
                            ? "Conexão bem-sucedida, mas o banco não tem a empresa (cadastro da licença) que o arquivo "
                              "informa no registro 0000."
                            : "Conexão bem-sucedida: " + Q(empresa.Nome) + " · CNPJ " + Q(DocumentoFormatado(empresa.CNPJ));
        QString relatorio;
        // Every diagnosis line, joined by newlines, goes to the tooltip; only the lacking tables
        // and columns are added to the visible text.
        for (const auto& l : diagnostico.Linhas)
            relatorio += (relatorio.isEmpty() ? "" : "\n") + Q(l);
        for (const auto& f : diagnostico.Faltas)
            texto += "\n" + Q(f);
        if (diagnostico.Legivel())
            texto += "\nAs duas gerações podem ler este banco.";
        MostraResultado(texto, !empresa.Nome.empty() && diagnostico.Legivel());
        lblTeste->setToolTip(relatorio);
        // This is the same condition that colours the text, so a green result always means Testa
        // returned true.
        return !empresa.Nome.empty() && diagnostico.Legivel();
    } catch (const EErroBanco& e) {
        // The engine's message follows the prefix, and MostraResultado still masks any password it
        // quotes.
        QString texto = "Sem conexão: " + Q(e.what());
        if (e.SenhaRecusada()) {
            // Asked again: the field is cleared and waits for it.
            texto += "\nInforme a senha e teste de novo.";
            edtSenha->clear();
            edtSenha->setFocus();
        }
        MostraResultado(texto, false);
    } catch (const std::exception& e) {
        // Anything else, such as the missing local file Banco() reports, is shown through
        // MensagemDeErro.
        MostraResultado(Q(MensagemDeErro(e)), false);
    }
    return false;
}

bool TDialogoConexao::Grava()
{
    try {
        // Banco() throws before anything is written, so a refused local file leaves the settings
        // file untouched.
        EscreveArquivoConexoes(FPasta, Banco(), S(edtUsuario->text()), Senha());
        return true;
    } catch (const std::exception& e) {
        MostraResultado(Q(MensagemDeErro(e)), false);
        return false;
    }
}
