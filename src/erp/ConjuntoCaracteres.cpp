/*
 * Finds the ERP database's default character set and decides how its text is read. ConjuntoDoBanco
 * asks the engine in a short transaction of its own. ConjuntoParaLeitura turns that name and the
 * ServerCharSet setting into the attachment's session character set and the conversion to UTF-8.
 * ParaUtf8 and DaUtf8 then convert each text in and out under that choice. A declared character
 * set is left to the engine; only NONE and OCTETS go through the code page table.
 */
#include "ConjuntoCaracteres.h"

#include "ArquivoIni.h"
#include "ComandoPreparado.h"
#include "ErroBanco.h"
#include "TXTClass.h"
#include "Utf8.h"

namespace {

// One code page ServerCharSet may name: Nome is matched without regard to case, Sessao is the
// attachment's character set, Leitura the conversion of its bytes.
struct TCodigoDePagina {
    std::string_view Nome;
    std::string_view Sessao;
    TLeituraTexto Leitura;
};

// The code pages a NONE database's bytes may be in; the Windows ERP writes Windows-1252.
constexpr TCodigoDePagina CodigosDePagina[] = {
    {"WIN1252", "WIN1252", TLeituraTexto::Win1252},
    {"ISO8859_1", "ISO8859_1", TLeituraTexto::Latin1},
    {"UTF8", "UTF8", TLeituraTexto::Utf8},
    {"UNICODE_FSS", "UTF8", TLeituraTexto::Utf8},
};

} // namespace

std::string ConjuntoDoBanco(fb::IAttachment* anexo)
{
    fb::TStatus status;
    // A read-only, read-committed transaction for this one query, so the connection's own
    // transaction is not needed yet.
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
    fb::TTransacao transacao(anexo->startTransaction(status.get(), sizeof tpb, tpb));
    // Dialect 3, like every statement of the program.
    TComandoPreparado comando(anexo, transacao.get(),
                              "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE", 3, TLeituraTexto::Utf8);
    TTabelaMemoria tabela;
    comando.Executa(anexo, transacao.get(), tabela);
    // A database created without DEFAULT CHARACTER SET has none recorded: NONE. The engine names
    // character sets in upper case.
    const std::string nome = tabela.Linhas() > 0 ? tabela.AsString(0, 0) : std::string();
    return nome.empty() ? "NONE" : nome;
}

TConjuntoLeitura ConjuntoParaLeitura(std::string_view conjuntoBanco, std::string_view serverCharSet)
{
    // The engine converts a declared character set itself, so the default reading applies: UTF8
    // session, no conversion, no warning. OCTETS is treated like NONE.
    if (conjuntoBanco != "NONE" && conjuntoBanco != "OCTETS")
        return {};
    const std::string_view pedido = TrimBrancos(serverCharSet);
    // An empty or NONE setting is a guess, so the reading carries a warning for the user.
    if (pedido.empty() || MesmoTextoSemCaixa(pedido, "NONE"))
        return {"WIN1252", TLeituraTexto::Win1252,
                "O banco não declara o conjunto de caracteres dos textos (NONE) e o dbxconnections.ini não informa "
                "ServerCharSet: os textos foram lidos como WIN1252 (Windows-1252), como o ZelvarEmpresarial os "
                "grava no Windows. Se os acentos saírem trocados, informe ServerCharSet na seção "
                "[ZELVAREMPRESARIAL] do dbxconnections.ini."};
    // The setting is trimmed and matched without case: " iso8859_1 " gives an ISO8859_1 session
    // read as Latin-1, and UNICODE_FSS gives a UTF8 session.
    for (const auto& c : CodigosDePagina)
        if (MesmoTextoSemCaixa(pedido, c.Nome))
            return {std::string(c.Sessao), c.Leitura, {}};
    // The message quotes the setting as written, before trimming.
    throw EErroBanco("ServerCharSet=" + std::string(serverCharSet) +
                     " do dbxconnections.ini não é um conjunto de caracteres que o programa leia: use WIN1252, "
                     "ISO8859_1 ou UTF8 (o código de página em que o ZelvarEmpresarial grava os textos).");
}

std::string ParaUtf8(std::string_view bytes, TLeituraTexto leitura)
{
    switch (leitura) {
    case TLeituraTexto::Win1252: return Cp1252ToUtf8(bytes);
    case TLeituraTexto::Latin1: return Latin1ToUtf8(bytes);
    // UTF8 text is copied unchanged.
    case TLeituraTexto::Utf8: break;
    }
    return std::string(bytes);
}

std::string DaUtf8(std::string_view utf8, TLeituraTexto leitura)
{
    // ISO-8859-1 is Windows-1252 but for 0x80-0x9F, which no statement of ours holds.
    return leitura == TLeituraTexto::Utf8 ? std::string(utf8) : Utf8ToCp1252(utf8);
}
