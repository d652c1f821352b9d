/*
 * Holds one database attachment, its current read-only transaction and a cache of prepared
 * statements keyed by their SQL text. The parameters are read once from a section of an ini file.
 * Open attaches and starts the transaction, and Comando opens the connection on demand and
 * prepares each distinct text once. Close releases things in the order they depend on each other:
 * first the registered readings are stopped, then the statements, the transaction and finally the
 * attachment. The attachment is released under the lock that Interrompe also takes. Errors pass
 * through SemSenha, which masks the password.
 */
#include "Conexao.h"

#include <algorithm>

#include "ErroFirebird.h"

TConexao::TConexao() = default;

TConexao::~TConexao()
{
    // Closing here releases statements and transaction before the attachment, in the order the
    // members themselves would not guarantee.
    Close();
}

// Returns at once after a first successful load. It records the file so that ReleParametros can
// read the section again later.
void TConexao::LoadParamsFromIniFile(const std::string& arquivo)
{
    if (FParametrosCarregados)
        return;
    if (ConnectionName.empty())
        throw EErroBanco("O nome da conexão com o banco de dados não foi informado.");
    if (!ArquivoExiste(arquivo))
        throw EErroBanco("O arquivo de conexão '" + arquivo + "' não foi encontrado. Coloque ao lado do programa o "
                         "arquivo dbxconnections.ini com a seção [" + ConnectionName +
                         "] e as linhas Database, User_Name e Password.");
    auto linhas = LeSecaoIni(arquivo, ConnectionName);
    if (!linhas)
        throw EErroBanco("O arquivo de conexão '" + arquivo + "' não tem a seção [" + ConnectionName +
                         "]. Acrescente-a com as linhas Database, User_Name e Password.");
    Params = TParametrosConexao(std::move(*linhas));
    FParametrosCarregados = true;
    FArquivoParametros = arquivo;
}

// Keeps the connection only when the section still has exactly the same lines. A missing file, a
// missing section or any change closes the connection. In every case that reaches the end, the
// loaded flag is cleared so the next LoadParamsFromIniFile reads the file again.
void TConexao::ReleParametros()
{
    if (FArquivoParametros.empty())
        return; // parameters set by the program, not read from a file
    if (Connected()) {
        // The same settings keep the connection (and its prepared statements) open.
        const auto linhas = ArquivoExiste(FArquivoParametros) ? LeSecaoIni(FArquivoParametros, ConnectionName)
                                                               : std::nullopt;
        if (linhas && *linhas == Params.Linhas())
            return;
        Close();
    }
    FParametrosCarregados = false;
}

void TConexao::Open()
{
    if (Connected())
        return;
    // BeforeConnect runs before the attachment, so it can still change Params.
    if (BeforeConnect)
        BeforeConnect(*this);
    Anexa();
    try {
        IniciaTransacao();
    } catch (...) {
        // If the transaction fails, the attachment is dropped, so a failed Open leaves no
        // half-open connection behind.
        const std::lock_guard trava(FTravaAnexo);
        FAnexo.reset();
        throw;
    }
}

void TConexao::RegistraLeitura(TLeituraAntecipada& leitura)
{
    // Only a pointer is kept: the reading must be withdrawn with RetiraLeitura before it is
    // destroyed, because Close and NovaLeitura call Para on every registered reading.
    FLeituras.push_back(&leitura);
}

void TConexao::RetiraLeitura(const TLeituraAntecipada& leitura)
{
    std::erase(FLeituras, &leitura);
}

void TConexao::ParaLeituras()
{
    for (TLeituraAntecipada* leitura : FLeituras)
        leitura->Para();
}

void TConexao::Close()
{
    ParaLeituras();
    // Statements belong to the attachment: free them before it goes.
    FComandos.clear();
    FTransacao.reset();
    const std::lock_guard trava(FTravaAnexo);
    FAnexo.reset();
}

void TConexao::Interrompe() noexcept
{
    const std::lock_guard trava(FTravaAnexo);
    if (!FAnexo)
        return;
    try {
        fb::TStatus status;
        FAnexo->cancelOperation(status.get(), fb_cancel_raise);
    } catch (...) {
        // Nothing running to cancel: the run stops at its next check anyway.
    }
}

std::string TConexao::SemSenha(std::string mensagem) const
{
    const std::string senha = Params.Password();
    if (senha.empty())
        return mensagem;
    // Each search resumes three characters after the start of the replacement, just past the
    // inserted "***". For example, with the password "abc", "x abc abc" becomes "x *** ***". The
    // empty-password check above prevents a match at every position.
    for (auto pos = mensagem.find(senha); pos != std::string::npos; pos = mensagem.find(senha, pos + 3))
        mensagem.replace(pos, senha.size(), "***");
    return mensagem;
}

EErroBanco TConexao::SemSenha(const EErroBanco& erro) const
{
    // Masks the text, the detail and the context, and keeps the flag that tells the password was
    // refused.
    return EErroBanco(SemSenha(erro.Texto()), SemSenha(erro.Detalhe()), SemSenha(erro.Contexto()), erro.SenhaRecusada());
}

fb::IAttachment* TConexao::AnexaNaSessao(const std::string& banco, const char* sessao) const
{
    fb::TStatus status;
    fb::Ptr<fb::IXpbBuilder> dpb(fb::Util()->getXpbBuilder(status.get(), fb::IXpbBuilder::DPB, nullptr, 0));
    dpb->insertInt(status.get(), isc_dpb_sql_dialect, static_cast<int>(DialetoDasConsultas));
    dpb->insertString(status.get(), isc_dpb_lc_ctype, sessao);
    // The path is UTF-8 text ("/.../São/Cópia.fdb"), not in the system's code page.
    dpb->insertTag(status.get(), isc_dpb_utf8_filename);
    if (const auto usuario = Params.UserName(); !usuario.empty())
        dpb->insertString(status.get(), isc_dpb_user_name, usuario.c_str());
    if (const auto senha = Params.Password(); !senha.empty())
        dpb->insertString(status.get(), isc_dpb_password, senha.c_str());
    if (const auto papel = Params.Role(); !papel.empty())
        dpb->insertString(status.get(), isc_dpb_sql_role_name, papel.c_str());
    // The timeout is sent only when it is positive; otherwise the engine's default applies.
    if (TempoLimiteConexao > 0)
        dpb->insertInt(status.get(), isc_dpb_connect_timeout, TempoLimiteConexao);
    fb::NomesDeArquivoUtf8();
    fb::Ptr<fb::IProvider> provedor(fb::Master()->getDispatcher());
    // A plain path opens the embedded engine; "host:path" or "host/port:path" a server.
    return provedor->attachDatabase(status.get(), banco.c_str(), dpb->getBufferLength(status.get()),
                                    dpb->getBuffer(status.get()));
}

void TConexao::Anexa()
{
    const std::string banco = Params.Database();
    try {
        // The first attachment always uses a UTF8 session, only to learn the database's character
        // set.
        fb::TAnexo anexo(AnexaNaSessao(banco, "UTF8"));
        // The database's character set decides the session: a NONE database is read in the code page
        // its bytes are in, so the engine never has to convert them.
        FConjuntoBanco = ::ConjuntoDoBanco(anexo.get());
        FConjunto = ConjuntoParaLeitura(FConjuntoBanco, Params.Valor("ServerCharSet"));
        if (FConjunto.Sessao != "UTF8")
            anexo.reset(AnexaNaSessao(banco, FConjunto.Sessao.c_str()));
        const std::lock_guard trava(FTravaAnexo);
        FAnexo = std::move(anexo);
    } catch (const fb::FbException& erro) {
        const EErroBanco traduzido = TraduzErroAnexo(erro, banco);
        // A refused password when the file gives none is explained with the ini file's lines,
        // instead of with the engine's message.
        if (traduzido.SenhaRecusada() && Params.Password().empty())
            throw EErroBanco(SemSenhaNoArquivo(), traduzido.Detalhe(), {}, true);
        throw SemSenha(traduzido);
    }
}

std::string TConexao::SemSenhaNoArquivo() const
{
    // The key is matched without regard to case, which tells an empty Password line apart from a
    // missing one.
    const bool temLinha = std::ranges::any_of(Params.Linhas(), [](const auto& l) { return MesmoTextoSemCaixa(l.first, "Password"); });
    const std::string usuario = Params.UserName().empty() ? std::string("(User_Name também não foi informado)")
                                                          : Params.UserName();
    return std::string(temLinha ? "A linha Password do dbxconnections.ini está vazia"
                                : "O dbxconnections.ini não tem a linha Password na seção [" + ConnectionName + "]") +
           ", e o banco de dados recusou o usuário " + usuario + " sem senha. Informe a senha em Password=.";
}

void TConexao::NovaLeitura()
{
    // The flag is never cleared, so every later transaction is a snapshot, even when
    // read-committed is configured. When not connected, only the flag changes, and the next Open
    // uses it.
    FInstantaneo = true;
    if (!Connected())
        return;
    ParaLeituras();
    FTransacao.reset();
    try {
        IniciaTransacao();
    } catch (...) {
        // If the new transaction fails, the whole connection is closed instead of being left with
        // no transaction.
        Close();
        throw;
    }
}

void TConexao::IniciaTransacao()
{
    // The program only reads: a read-only transaction makes that a guarantee of the engine.
    std::vector<unsigned char> tpb{isc_tpb_version3, isc_tpb_read};
    // rec_version reads the latest committed version of a row instead of waiting for versions not
    // yet committed.
    if (!FInstantaneo && Params.ReadCommitted()) {
        tpb.push_back(isc_tpb_read_committed);
        tpb.push_back(isc_tpb_rec_version);
    } else {
        tpb.push_back(isc_tpb_concurrency);
    }
    tpb.push_back(Params.WaitOnLocks() ? isc_tpb_wait : isc_tpb_nowait);
    try {
        fb::TStatus status;
        FTransacao.reset(FAnexo->startTransaction(status.get(), static_cast<unsigned>(tpb.size()), tpb.data()));
    } catch (const fb::FbException& erro) {
        throw SemSenha(TraduzErroFb(erro, Params.Database()));
    }
}

TComandoPreparado& TConexao::Comando(const std::string& sql)
{
    Open();
    // operator[] inserts an empty slot for a new text. If preparing fails, that slot is erased, so
    // a later call tries again instead of finding a null statement.
    auto& comando = FComandos[sql];
    if (!comando) {
        try {
            comando = std::make_unique<TComandoPreparado>(FAnexo.get(), FTransacao.get(), sql, DialetoDasConsultas,
                                                          FConjunto.Leitura);
        } catch (...) {
            FComandos.erase(sql);
            throw;
        }
        // Counts real preparations only; finding the statement in the cache does not count.
        ++FPreparacoes;
    }
    return *comando;
}
