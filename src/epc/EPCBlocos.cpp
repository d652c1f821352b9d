/*
 * Converts the register enumerations to the codes written in the file and reads some of them back
 * from text. Most conversions look a code up by the enumerator's position in a constant table, so
 * each table must list its codes in the enumeration's order. Payment and freight codes also take
 * the period start, because their tables differ before and after July 2012. All returned views
 * point into static tables or literals and stay valid for the whole run.
 */
#include "EPCBlocos.h"

#include <array>
#include <charconv>
#include <span>
#include <string>

#include "Layout.h"
#include "SpedBase.h"

namespace epc {
namespace {

// The code at the enumerator's position; empty outside the table.
template <class E>
std::string_view Codigo(std::span<const std::string_view> tabela, E v)
{
    // A value past the table gives an empty code rather than reading out of bounds; for example,
    // TipoEscritToText(tpEscrRetificadora) is "1" and a value of 2 gives empty.
    const auto i = static_cast<size_t>(v);
    return i < tabela.size() ? tabela[i] : std::string_view();
}

// The position of the first code equal to the text, or `nenhum`.
template <class E>
E Posicao(std::span<const std::string_view> tabela, std::string_view t, E nenhum)
{
    // This is a linear scan that stops at the first match, so a code listed twice always reads
    // back as its earlier enumerator.
    for (size_t i = 0; i < tabela.size(); ++i)
        if (tabela[i] == t)
            return static_cast<E>(i);
    return nenhum;
}

// The whole number of the text, or `padrao` when it is not one.
int Numero(std::string_view t, int padrao)
{
    int n = 0;
    // The parse only succeeds if every character is consumed: "12" gives 12, while "12a", "" and "
    // 1" give `padrao`, and "+1" also fails because from_chars rejects a leading plus.
    const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), n);
    return erro == std::errc() && fim == t.data() + t.size() ? n : padrao;
}

// Numbers 0 to 99 as written: two digits, or the number alone.
constexpr auto Digitos(bool dois)
{
    // Each entry holds two chars with no terminator, so NumeroTexto must give the length itself:
    // with `dois`, 7 is {'0','7'}; without it, 7 is {'7','\0'} and only the first char is used.
    std::array<std::array<char, 2>, 100> t{};
    for (int i = 0; i < 100; ++i)
        t[static_cast<size_t>(i)] = dois || i >= 10 ? std::array<char, 2>{char('0' + i / 10), char('0' + i % 10)}
                                                   : std::array<char, 2>{char('0' + i), '\0'};
    return t;
}
// These tables are built at compile time and live at namespace scope, so the views NumeroTexto
// returns into them never dangle.
constexpr auto DoisDigitos = Digitos(true);
constexpr auto UmOuDois = Digitos(false);

std::string_view NumeroTexto(const std::array<std::array<char, 2>, 100>& t, int v, bool dois)
{
    if (v < 0 || v > 99)
        return {};
    const auto& d = t[static_cast<size_t>(v)];
    // Traced for v = 3: with two digits the result is "03", and without it is "3"; from 10 on,
    // both forms give the same two chars.
    return {d.data(), dois || v >= 10 ? size_t{2} : size_t{1}};
}

constexpr std::string_view TiposEscrit[] = {"0", "1"};
constexpr std::string_view SitEsp[] = {"0", "1", "2", "3", "4"};
constexpr std::string_view NatPJ[] = {"00", "01", "02", "03", "04", "05"};
constexpr std::string_view Ativ[] = {"0", "1", "2", "3", "4", "9"};
constexpr std::string_view IncTrib[] = {"1", "2", "3"};
constexpr std::string_view AproCred[] = {"1", "2"};
constexpr std::string_view TipoCont[] = {"1", "2"};
constexpr std::string_view RegCum[] = {"1", "2", "9"};
constexpr std::string_view TiposItem[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "99"};
constexpr std::string_view NatConta[] = {"01", "02", "03", "04", "05", "09"};
constexpr std::string_view IndCTA[] = {"S", "A"};
constexpr std::string_view IndEscri[] = {"1", "2"};
constexpr std::string_view ZeroUm[] = {"0", "1"};
constexpr std::string_view Apuracao[] = {"0", "1"};
constexpr std::string_view NatFrt[] = {"0", "1", "2", "3", "4", "5", "9"};
// Index 0 is the empty code of bccVazio, so each basis from bccAqBensRevenda onward is written as
// its position in two digits.
constexpr std::string_view NatBcCred[] = {"",   "01", "02", "03", "04", "05", "06", "07", "08", "09",
                                          "10", "11", "12", "13", "14", "15", "16", "17", "18"};
constexpr std::string_view SitF[] = {"00", "02", "99"};
constexpr std::string_view Processo[] = {"1", "3", "9"};
constexpr std::string_view CstPisCofins[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51",
                                             "52", "53", "54", "55", "56", "60", "61", "62", "63", "64", "65", "66",
                                             "67", "70", "71", "72", "73", "74", "75", "98", "99"};
constexpr std::string_view CstIpi[] = {"00", "01", "02", "03", "04", "05", "49", "50", "51", "52", "53", "54", "55", "99"};
// Entry 0 is empty for sticmsNenhum, and every code after it sits at its enumerator's position;
// "300", "400" and "500" appear both in the 300–890 run and again among the Simples Nacional
// codes.
constexpr std::string_view CstIcms[] = {
    "",
    "000", "010", "020", "030", "040", "041", "050", "051", "060", "070", "090",
    "100", "110", "120", "130", "140", "141", "150", "151", "160", "170", "190",
    "200", "210", "220", "230", "240", "241", "250", "251", "260", "270", "290",
    "300", "310", "320", "330", "340", "341", "350", "351", "360", "370", "390",
    "400", "410", "420", "430", "440", "441", "450", "451", "460", "470", "490",
    "500", "510", "520", "530", "540", "541", "550", "551", "560", "570", "590",
    "600", "610", "620", "630", "640", "641", "650", "651", "660", "670", "690",
    "700", "710", "720", "730", "740", "741", "750", "751", "760", "770", "790",
    "800", "810", "820", "830", "840", "841", "850", "851", "860", "870", "890",
    "101", "102", "103", "201", "202", "203", "300", "400", "500", "900",
    "002", "015", "053", "061",
};
// These checks tie each table's length to its enumeration, so adding an enumerator without its
// code stops the build.
static_assert(std::size(CstIcms) == 114);
static_assert(std::size(CstPisCofins) == stpisNenhum && std::size(CstPisCofins) == stcofinsNenhum);
static_assert(std::size(CstIpi) == stipiVazio);

// The codes of payment and freight changed for periods from July 2012.
bool DesdeJulho2012(TDate inicio)
{
    // This local static is built on first use, and C++ makes that first initialisation
    // thread-safe.
    static const TDate julho2012 = TDate::Encode(2012, 7, 1);
    return inicio >= julho2012;
}
} // namespace

std::string_view CodVerToText(TVersaoLeiauteSPEDContribuicoes v)
{
    // Only the declared layouts from vl001 to vlUltimaVersao are accepted; anything else throws
    // rather than writing an empty COD_VER.
    if (v < vl001 || v > vlUltimaVersao)
        throw ESPEDException("Valor informado inválido para ser convertido em TCodVer");
    return DigitosLeiaute(v);
}
std::string_view TipoEscritToText(TTipoEscrit v) { return Codigo(TiposEscrit, v); }
std::string_view IndSitEspToText(TIndSitEsp v) { return Codigo(SitEsp, v); }
std::string_view IndNatPJToText(TIndNatPJ v) { return Codigo(NatPJ, v); }
std::string_view IndAtivToText(TIndAtiv v) { return Codigo(Ativ, v); }
std::string_view CodIncTribToText(TCodIncTrib v) { return Codigo(IncTrib, v); }
std::string_view IndAproCredToText(TIndAproCred v) { return Codigo(AproCred, v); }
std::string_view CodTipoContToText(TCodTipoCont v) { return Codigo(TipoCont, v); }
std::string_view IndRegCumToText(TIndRegCum v) { return Codigo(RegCum, v); }
std::string_view TipoItemToText(TTipoItem v) { return Codigo(TiposItem, v); }
std::string_view NaturezaContaToText(TNaturezaConta v) { return Codigo(NatConta, v); }
std::string_view IndCTAToText(TIndCTA v) { return Codigo(IndCTA, v); }
std::string_view IndEscriToText(TIndEscrituracao v) { return Codigo(IndEscri, v); }
std::string_view EmitenteToText(TEmitente v) { return Codigo(ZeroUm, v); }
std::string_view IndEmitToText(TIndEmit v) { return Codigo(ZeroUm, v); }
// This takes no table: any value from 0 to 99 is written as two digits (sdfCancelado, 2, gives
// "02"), and anything outside that range gives empty.
std::string_view CodSitToText(TCodSit v) { return NumeroTexto(DoisDigitos, static_cast<int>(v), true); }

std::string_view IndPgtoToText(TIndPgto v, TDate inicio)
{
    switch (v) {
    case tpVista: return "0";
    case tpPrazo: return "1";
    // The same enumerator has two codes: a period starting on 2012-07-01 or later writes "2", and
    // an earlier one writes "9".
    case tpSemPagamento: return DesdeJulho2012(inicio) ? "2" : "9";
    default: return {};
    }
}

std::string_view IndFrtToText(TIndFrt v)
{
    // No freight is checked first because its code "9" does not match its position 5; tfNenhum
    // gives empty, and every other value is written as its own number, so
    // tfProprioPorContaDestinatario (4) gives "4".
    if (v == tfSemCobrancaFrete)
        return "9";
    if (v == tfNenhum)
        return {};
    return NumeroTexto(UmOuDois, static_cast<int>(v), false);
}

std::string_view IndFrtDoPeriodoToText(TIndFrt v, TDate inicio)
{
    if (DesdeJulho2012(inicio))
        return IndFrtToText(v);
    // Before July 2012 the emitter and recipient codes are shifted by one and third parties take
    // "0"; the tfProprio values have no code in that table and give empty.
    switch (v) {
    case tfPorContaEmitente: return "1";
    case tfPorContaDestinatario: return "2";
    case tfPorContaTerceiros: return "0";
    case tfSemCobrancaFrete: return "9";
    default: return {};
    }
}

std::string_view DoctoImportaToText(TDoctoImporta v) { return Codigo(ZeroUm, v); }
std::string_view IndMovFisicaToText(TIndMovFisica v) { return Codigo(ZeroUm, v); }
std::string_view ApuracaoIPIToText(TApuracaoIPI v) { return Codigo(Apuracao, v); }
std::string_view NaturezaFrtToText(TNaturezaFrtContratado v) { return Codigo(NatFrt, v); }
std::string_view NatBcCredToText(TNatBcCred v) { return Codigo(NatBcCred, v); }

std::string_view CodSitFToText(TCodSitF v)
{
    // Only the three situations of 1900 have codes, so anything else fails loudly instead of
    // writing an empty field.
    const std::string_view c = Codigo(SitF, v);
    if (c.empty())
        throw ESPEDException("Valor informado inválido para ser convertido em TCodSitF");
    return c;
}

std::string_view OrigemProcessoToText(TOrigemProcesso v) { return Codigo(Processo, v); }
std::string_view CstPisToText(TCstPis v) { return Codigo(CstPisCofins, v); }
std::string_view CstCofinsToText(TCstCofins v) { return Codigo(CstPisCofins, v); }
std::string_view CstIpiToText(TCstIpi v) { return Codigo(CstIpi, v); }
std::string_view CstIcmsToText(TCstIcms v) { return Codigo(CstIcms, v); }

// Both contributions share one table, so the PIS and COFINS enumerations must keep the same order
// and length, as the static_assert above requires.
TCstPis TextToCstPis(std::string_view t) { return Posicao(CstPisCofins, t, stpisNenhum); }
TCstCofins TextToCstCofins(std::string_view t) { return Posicao(CstPisCofins, t, stcofinsNenhum); }
// Because of the earlier-match rule, "300", "400" and "500" read back as csticms300, csticms400
// and csticms500, never as the Simples Nacional values that write the same code.
TCstIcms TextToCstIcms(std::string_view t) { return t.empty() ? sticmsNenhum : Posicao(CstIcms, t, sticmsNenhum); }

TIndFrt TextToIndFrt(std::string_view t)
{
    // "9" has to be tested before the number, because it stands for position 5
    // (tfSemCobrancaFrete) and not value 9.
    if (t == "9")
        return tfSemCobrancaFrete;
    if (t.empty())
        return tfNenhum;
    // Any other text is cast from its number, so "2" gives tfPorContaTerceiros and text that is
    // not a number gives 0, tfPorContaEmitente.
    return static_cast<TIndFrt>(Numero(t, 0));
}

TIndPgto TextToIndPgto(std::string_view t)
{
    if (t == "9")
        return tpSemPagamento;
    if (t.empty())
        return tpNenhum;
    // Text that is not a number falls back to 9 before the cast, while "0" and "1" give tpVista
    // and tpPrazo.
    return static_cast<TIndPgto>(Numero(t, 9));
}

TNaturezaFrtContratado TextToIndNatFrt(std::string_view t)
{
    // Only the first six codes are searched, so "9" and any unknown text both land on nfcOutras
    // through the fallback.
    return Posicao(std::span(NatFrt).first(6), t, nfcOutras);
}

// Text that is not a number gives 0, which is iedfProprio here and sdfRegular in TextToCodSit.
TIndEmit TextToIndEmit(std::string_view t) { return static_cast<TIndEmit>(Numero(t, 0)); }
TCodSit TextToCodSit(std::string_view t) { return static_cast<TCodSit>(Numero(t, 0)); }

TCodSitF CodSitParaCodSitF(TCodSit v)
{
    switch (v) {
    case sdfRegular:
    case sdfExtRegular: return csffRegular;
    case sdfCancelado:
    case sdfExtCancelado: return csfCancelado;
    default: return csfOutros;
    }
}

} // namespace epc
