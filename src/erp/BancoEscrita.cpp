/*
 * Opens or creates a database through the Firebird API and writes to it through one live
 * transaction. Cria and Abre choose the session character set and the text encoding through
 * ConjuntoParaLeitura, then start a transaction. Executa and TInsercao run in that transaction,
 * Confirma commits it and starts the next, and Fecha commits and detaches. ComMensagem turns every
 * Firebird exception into EErroBanco with a note of what was being done, and outgoing text is
 * first converted with TextoDoBanco.
 */
#include "BancoEscrita.h"

#include "ConjuntoCaracteres.h"
#include "ErroBanco.h"

namespace {

// A non-null conjuntoNovo marks creation: only then are the database character set, page size and
// forced writes set.
fb::Ptr<fb::IXpbBuilder> ParametrosDeAnexo(const char* sessao, const std::string* conjuntoNovo, unsigned dialeto = 3)
{
    fb::TStatus status;
    fb::Ptr<fb::IXpbBuilder> dpb(fb::Util()->getXpbBuilder(status.get(), fb::IXpbBuilder::DPB, nullptr, 0));
    dpb->insertInt(status.get(), isc_dpb_sql_dialect, static_cast<int>(dialeto));
    dpb->insertString(status.get(), isc_dpb_lc_ctype, sessao);
    dpb->insertTag(status.get(), isc_dpb_utf8_filename);
    dpb->insertString(status.get(), isc_dpb_user_name, "SYSDBA");
    if (conjuntoNovo) {
        dpb->insertString(status.get(), isc_dpb_set_db_charset, conjuntoNovo->c_str());
        dpb->insertInt(status.get(), isc_dpb_page_size, 16384);
        // A sample database is rebuilt at will: skip synchronous writes to create it fast.
        dpb->insertInt(status.get(), isc_dpb_force_write, 0);
    }
    return dpb;
}

template <class Acao>
auto ComMensagem(const std::string& contexto, Acao acao)
{
    try {
        // Returns whatever the action returns, so callers can read a value and still get the
        // context message on failure.
        return acao();
    } catch (const fb::FbException& erro) {
        throw EErroBanco(contexto + ": " + fb::TextoDoErro(erro));
    }
}

} // namespace

TBancoEscrita TBancoEscrita::Cria(const std::string& arquivo, std::string_view conjunto, unsigned dialeto)
{
    TBancoEscrita banco;
    // Copied to a std::string because the parameter builder takes a C string.
    const std::string novo(conjunto);
    // A database without a character set holds bytes: the session sends them in the code page the
    // program reads them in (Windows-1252, as the ERP's own program writes them).
    const TConjuntoLeitura sessao = ConjuntoParaLeitura(conjunto, {});
    // The encoding follows from the new set, so the database does not have to be asked for it, as
    // Abre must.
    banco.FLeitura = sessao.Leitura;
    banco.FDialeto = dialeto;
    ComMensagem("Erro ao criar o banco " + arquivo, [&] {
        fb::TStatus status;
        auto dpb = ParametrosDeAnexo(sessao.Sessao.c_str(), &novo, dialeto);
        fb::NomesDeArquivoUtf8();
        fb::Ptr<fb::IProvider> provedor(fb::Master()->getDispatcher());
        banco.FAnexo.reset(provedor->createDatabase(status.get(), arquivo.c_str(), dpb->getBufferLength(status.get()),
                                                    dpb->getBuffer(status.get())));
        return 0;
    });
    // From here on, a writing session always holds a started transaction.
    banco.IniciaTransacao();
    return banco;
}

TBancoEscrita TBancoEscrita::Abre(const std::string& arquivo)
{
    const auto anexa = [&](const char* sessao) {
        TBancoEscrita banco;
        ComMensagem("Erro ao abrir o banco " + arquivo, [&] {
            fb::TStatus status;
            auto dpb = ParametrosDeAnexo(sessao, nullptr);
            fb::NomesDeArquivoUtf8();
            fb::Ptr<fb::IProvider> provedor(fb::Master()->getDispatcher());
            banco.FAnexo.reset(provedor->attachDatabase(status.get(), arquivo.c_str(),
                                                        dpb->getBufferLength(status.get()), dpb->getBuffer(status.get())));
            return 0;
        });
        return banco;
    };
    // The first attachment as UTF8 serves only to learn the database's own character set.
    TBancoEscrita banco = anexa("UTF8");
    const std::string conjunto = ComMensagem("Erro ao ler o conjunto de caracteres de " + arquivo,
                                             [&] { return ConjuntoDoBanco(banco.FAnexo.get()); });
    // When that set needs another session set, the first attachment is dropped before reattaching
    // with it; otherwise the UTF8 attachment is kept and the encoding stays UTF-8.
    if (const TConjuntoLeitura sessao = ConjuntoParaLeitura(conjunto, {}); sessao.Sessao != "UTF8") {
        banco.FAnexo.reset();
        // The new session keeps dialect 3, whatever dialect the database itself has.
        banco = anexa(sessao.Sessao.c_str());
        banco.FLeitura = sessao.Leitura;
    }
    banco.IniciaTransacao();
    return banco;
}

std::string TBancoEscrita::TextoDoBanco(std::string_view utf8) const
{
    return DaUtf8(utf8, FLeitura);
}

void TBancoEscrita::IniciaTransacao()
{
    // A read-write snapshot transaction that waits on locks instead of failing at once.
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    ComMensagem("Erro ao iniciar a transação", [&] {
        fb::TStatus status;
        FTransacao.reset(FAnexo->startTransaction(status.get(), sizeof tpb, tpb));
        return 0;
    });
}

void TBancoEscrita::Executa(const std::string& sql)
{
    // Only the first 80 characters of the statement go into the message, to keep it short.
    ComMensagem("Erro ao executar \"" + sql.substr(0, 80) + "\"", [&] {
        fb::TStatus status;
        // Converted first, so a database without a character set receives Windows-1252 bytes.
        const std::string texto = TextoDoBanco(sql);
        FAnexo->execute(status.get(), FTransacao.get(), 0, texto.c_str(), FDialeto, nullptr, nullptr, nullptr, nullptr);
        return 0;
    });
}

void TBancoEscrita::Confirma()
{
    ComMensagem("Erro ao confirmar a transação", [&] {
        fb::Confirma(FTransacao);
        return 0;
    });
    // Committing ends the transaction, so a new one is started for the statements that follow.
    IniciaTransacao();
}

void TBancoEscrita::Fecha()
{
    // Closing twice, or closing a session that was never attached, does nothing.
    if (!FAnexo)
        return;
    ComMensagem("Erro ao fechar o banco", [&] {
        fb::Confirma(FTransacao);
        fb::TStatus status;
        FAnexo->detach(status.get());
        FAnexo.release();
        return 0;
    });
}

TInsercao::TInsercao(TBancoEscrita& banco, std::string sql) : FBanco(banco), FSQL(std::move(sql))
{
    ComMensagem("Erro ao preparar \"" + FSQL.substr(0, 80) + "\"", [&] {
        fb::TStatus status;
        // Prepared in the transaction current now; each Executa later passes whatever transaction
        // is current at that time.
        FComando.reset(banco.Anexo()->prepare(status.get(), banco.Transacao(), 0, FSQL.c_str(), banco.FDialeto,
                                              fb::IStatement::PREPARE_PREFETCH_METADATA));
        fb::Ptr<fb::IMessageMetadata> entrada(FComando->getInputMetadata(status.get()));
        // The input message holds one slot per parameter, and its field count is what bounds
        // Proxima.
        FEntrada = std::make_unique<TMensagemFb>(entrada.get());
        return 0;
    });
}

unsigned TInsercao::Proxima()
{
    // Values are positional: giving one more value than the statement has parameters fails before
    // anything is set.
    if (FPosicao >= FEntrada->Campos().size())
        throw EErroBanco("Valores demais para \"" + FSQL.substr(0, 80) + "\"");
    return FPosicao++;
}

TInsercao& TInsercao::Nulo()
{
    FEntrada->DefineNulo(Proxima());
    return *this;
}

TInsercao& TInsercao::Inteiro(int64_t valor)
{
    FEntrada->DefineInteiro(Proxima(), valor);
    return *this;
}

TInsercao& TInsercao::Texto(std::string_view valor)
{
    // Text is converted to the session encoding before it goes into the buffer.
    FEntrada->DefineTexto(Proxima(), FBanco.TextoDoBanco(valor));
    return *this;
}

TInsercao& TInsercao::Moeda(Currency valor)
{
    FEntrada->DefineMoeda(Proxima(), valor);
    return *this;
}

TInsercao& TInsercao::Data(TDate data, int segundosDoDia)
{
    FEntrada->DefineData(Proxima(), data, segundosDoDia);
    return *this;
}

void TInsercao::Executa()
{
    // Every parameter must have been given since the last row, e.g. three markers need exactly
    // three values.
    if (FPosicao != FEntrada->Campos().size())
        throw EErroBanco("Faltam valores para \"" + FSQL.substr(0, 80) + "\"");
    // Reset before sending, so after a failed row the next one still starts at the first
    // parameter.
    FPosicao = 0;
    ComMensagem("Erro ao executar \"" + FSQL.substr(0, 80) + "\"", [&] {
        fb::TStatus status;
        FComando->execute(status.get(), FBanco.Transacao(), FEntrada->Metadados(), FEntrada->Buffer(), nullptr, nullptr);
        return 0;
    });
}
