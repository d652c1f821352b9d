#pragma once
// The one connection to the ERP database: opened on the first query, read only, kept open, and
// holding every statement it has prepared so a reopened query is never parsed again.
#include "ComandoPreparado.h"
#include "ConjuntoCaracteres.h"
#include "ErroBanco.h"
#include "FbCliente.h"
#include "LeituraAntecipada.h"
#include "ParametrosConexao.h"
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// Every statement of the program is written for dialect 3, whatever SQLDialect the ERP's settings
// file says: a dialect 1 database is read by a dialect 3 client as well (its DATE is a TIMESTAMP, its
// NUMERIC a DOUBLE PRECISION, both of which the program reads), and a dialect 1 client would read
// the statements' own text otherwise.
constexpr unsigned DialetoDasConsultas = 3;

class TConexao {
public:
    TConexao();
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // The section of the settings file whose lines become the parameters.
    std::string ConnectionName = "ZELVAREMPRESARIAL";
    TParametrosConexao Params = TParametrosConexao::Padrao();
    // Called before attaching, as a settings hook (see TDm::MyDBBeforeConnect).
    std::function<void(TConexao&)> BeforeConnect;

    // Replaces Params by the section ConnectionName of the file, at most once per connection:
    // once parameters were loaded, further calls do nothing.
    void LoadParamsFromIniFile(const std::string& arquivo);
    bool ParamsLoaded() const { return FParametrosCarregados; }
    // Reads the settings again at the next connection: a file corrected since it was loaded (another
    // database, a new password) is seen without restarting the program. An open connection whose
    // file still holds the same settings stays open; one whose file changed is closed.
    void ReleParametros();
    // Seconds a server may take to answer the attach; 0 leaves the engine's own (minutes). A test of
    // the connection from the window should not hold it that long.
    int TempoLimiteConexao = 0;

    bool Connected() const { return static_cast<bool>(FAnexo); }
    void Open();
    void Close();
    // From here on every read sees the database as it is now: one read-only snapshot, whatever the
    // settings file's isolation level (the ERP's writers are never blocked by it), taken now or by
    // the first query when the connection is not open yet. A generation run starts with it, so a
    // document and its participant committed meanwhile reach no block or all; the next run takes a
    // new one.
    void NovaLeitura();

    // The statement prepared once for this SQL text (connecting first when needed).
    TComandoPreparado& Comando(const std::string& sql);
    fb::IAttachment* Anexo() const { return FAnexo.get(); }
    fb::ITransaction* Transacao() const { return FTransacao.get(); }
    // How many statements were parsed since the connection opened.
    int Preparacoes() const { return FPreparacoes; }
    // Readers fetching ahead on this connection's cursors: stopped before the transaction or the
    // statements they use go (Close, NovaLeitura). Called by the thread that runs the queries.
    void RegistraLeitura(TLeituraAntecipada& leitura);
    void RetiraLeitura(const TLeituraAntecipada& leitura);
    // A message with the password masked: it must never show up in any text the program shows.
    std::string SemSenha(std::string mensagem) const;
    EErroBanco SemSenha(const EErroBanco& erro) const;

    // Asks the engine to cancel the statement running on this connection, from any thread (the
    // signal watcher of the command-line tool): the running query then fails as cancelled.
    void Interrompe() noexcept;

    // The database's own character set ("UTF8", "NONE"...) and how its text is read; known once connected.
    const std::string& ConjuntoDoBanco() const { return FConjuntoBanco; }
    const TConjuntoLeitura& ConjuntoLeitura() const { return FConjunto; }

private:
    void Anexa();
    fb::IAttachment* AnexaNaSessao(const std::string& banco, const char* sessao) const;
    // The refusal of a user the settings gave no password for: which line is missing or empty.
    std::string SemSenhaNoArquivo() const;
    void IniciaTransacao();

    bool FParametrosCarregados = false;
    std::string FArquivoParametros; // the file the parameters were loaded from
    bool FInstantaneo = false; // one snapshot (NovaLeitura) rather than the settings' isolation
    std::string FConjuntoBanco;
    TConjuntoLeitura FConjunto;
    // Guards FAnexo against Interrompe, which another thread may call.
    mutable std::mutex FTravaAnexo;
    fb::TAnexo FAnexo;
    fb::TTransacao FTransacao;
    std::unordered_map<std::string, std::unique_ptr<TComandoPreparado>> FComandos;
    int FPreparacoes = 0;
    std::vector<TLeituraAntecipada*> FLeituras;
    void ParaLeituras();
};
