#include "EFDBlocos.h"

#include "Layout.h"
#include "Numeros.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace efd {
namespace {

using std::string_view_literals::operator""sv;

template <std::size_t N>
using TTabela = std::array<std::string_view, N>;

// Sizes of the enumerations, for the tables and the range checks of the conversions.
constexpr std::size_t QtdPerfil = pfNenhum + 1;
constexpr std::size_t QtdTipoItem = tiOutras + 1;
constexpr std::size_t QtdCodSit = sdRegimeEspecNEsp + 1;
constexpr std::size_t QtdApuracaoIPI = iaNenhum + 1;
constexpr std::size_t QtdMotInv = miControleMercadoriaSujeitaST + 1;
constexpr std::size_t QtdIndPgto = tpNenhum + 1;
constexpr std::size_t QtdIndFrt = tfNenhum + 1;
constexpr std::size_t QtdIndOper = tpSaidaPrestacao + 1;
constexpr std::size_t QtdIndEmit = edTerceiros + 1;
constexpr std::size_t QtdIndMovFisica = mfNao + 1;

constexpr TTabela<QtdPerfil> CodigosPerfil = {"A"sv, "B"sv, "C"sv, "D"sv, ""sv};

constexpr TTabela<QtdTipoItem> CodigosTipoItem = {
    "00"sv, "01"sv, "02"sv, "03"sv, "04"sv, "05"sv, "06"sv, "07"sv, "08"sv, "09"sv, "10"sv, "99"sv};

constexpr TTabela<QtdCodSit> CodigosCodSit = {
    "00"sv, "01"sv, "02"sv, "03"sv, "04"sv, "05"sv, "06"sv, "07"sv, "08"sv};

// The blank of iaNenhum is trimmed away by the writer, giving an empty field.
constexpr TTabela<QtdApuracaoIPI> CodigosApuracaoIPI = {"0"sv, "1"sv, " "sv};

constexpr TTabela<QtdMotInv> CodigosMotInv = {"01"sv, "02"sv, "03"sv, "04"sv, "05"sv, "06"sv};

// IND_PGTO before 01/07/2012 and from then on. The layout has no code for tpOutros in the
// first era nor for tpSemPagamento in the second: each era's catch-all code ("9", "2") is
// written, which the validator accepts.
constexpr TTabela<QtdIndPgto> CodigosIndPgtoAte2012 = {"0"sv, "1"sv, "9"sv, "9"sv, ""sv};
constexpr TTabela<QtdIndPgto> CodigosIndPgtoDesde2012 = {"0"sv, "1"sv, "2"sv, "2"sv, ""sv};

// IND_FRT codes of the three layout eras; D100 uses only the first two, with another limit.
constexpr TTabela<QtdIndFrt> CodigosIndFrtAntigos = {"1"sv, "2"sv, "0"sv, "1"sv, "2"sv, "9"sv, ""sv};
constexpr TTabela<QtdIndFrt> CodigosIndFrt2012 = {"0"sv, "1"sv, "2"sv, "0"sv, "1"sv, "9"sv, ""sv};
constexpr TTabela<QtdIndFrt> CodigosIndFrt2018 = {"0"sv, "1"sv, "2"sv, "3"sv, "4"sv, "9"sv, ""sv};

// Function-local so that no other static initialiser can see them unset.
TDate Inicio2012() { static const TDate d = TDate::Encode(2012, 1, 1); return d; }
TDate Julho2012() { static const TDate d = TDate::Encode(2012, 7, 1); return d; }
TDate Inicio2018() { static const TDate d = TDate::Encode(2018, 1, 1); return d; }

// Code of an enumerator; a value forced outside the enumeration by a cast is refused rather
// than read past the table.
template <typename E, std::size_t N>
std::string_view Codigo(const TTabela<N>& tabela, E value, std::string_view campo)
{
    const auto posicao = static_cast<long long>(value);
    if (posicao < 0 || posicao >= static_cast<long long>(N))
        throw std::out_of_range("Valor " + std::to_string(posicao) + " fora da tabela de " + std::string(campo));
    return tabela[static_cast<std::size_t>(posicao)];
}


[[noreturn]] void CodigoDesconhecido(std::string_view text, std::string_view campo)
{
    throw std::out_of_range("Código \"" + std::string(text) + "\" desconhecido para " + std::string(campo));
}

// The enumerator at a position read from the text; seNaoInteiro is the position taken when
// the text is not an integer.
template <typename E>
E Posicao(std::string_view text, std::size_t quantidade, long long seNaoInteiro, std::string_view campo)
{
    const long long posicao = LeInteiro(text).value_or(seNaoInteiro);
    if (posicao < 0 || posicao >= static_cast<long long>(quantidade))
        CodigoDesconhecido(text, campo);
    return static_cast<E>(posicao);
}

} // namespace

std::string_view CodVerToStr(TVersaoLeiauteSPEDFiscal value)
{
    if (value < vl001 || value > vlUltimaVersao)
        throw std::out_of_range("Valor " + std::to_string(static_cast<int>(value)) + " fora da tabela de COD_VER");
    return DigitosLeiaute(value);
}

TVersaoLeiauteSPEDFiscal VersaoDoPeriodo(TDate fim)
{
    // 2009 "002", 2010 "003", 2011 "004", 2012 "005" then "006" from July, 2013 "007" ... 2026 "020".
    const int ano = fim.Year();
    if (ano <= 2008)
        return vl001;
    if (ano <= 2011)
        return static_cast<TVersaoLeiauteSPEDFiscal>(ano - 2007);
    if (ano == 2012)
        return fim.Month() < 7 ? vl005 : vl006;
    return static_cast<TVersaoLeiauteSPEDFiscal>(std::min<int>(ano - 2006, vlUltimaVersao));
}

std::string_view IndPerfilToStr(TIndPerfil value)
{
    return Codigo(CodigosPerfil, value, "IND_PERFIL");
}

std::string_view TipoItemToStr(TTipoItem value)
{
    return Codigo(CodigosTipoItem, value, "TIPO_ITEM");
}

std::string_view CodSitToStr(TCodSit value)
{
    return Codigo(CodigosCodSit, value, "COD_SIT");
}

std::string_view ApuracaoIPIToStr(TApuracaoIPI value)
{
    return Codigo(CodigosApuracaoIPI, value, "IND_APUR");
}

std::string_view MotInvToStr(TMotInv value)
{
    // H005 writes "01" for any motive outside the table.
    const auto posicao = static_cast<long long>(value);
    if (posicao < 0 || posicao >= static_cast<long long>(QtdMotInv))
        return CodigosMotInv[miFinalPeriodo];
    return CodigosMotInv[static_cast<std::size_t>(posicao)];
}

std::string_view IndPgtoToStr(TIndPgto value, TDate dtIni)
{
    return Codigo(dtIni < Julho2012() ? CodigosIndPgtoAte2012 : CodigosIndPgtoDesde2012, value, "IND_PGTO");
}

std::string_view IndFrtToStrC100(TIndFrt value, TDate dtIni)
{
    const auto& tabela = dtIni < Inicio2012()   ? CodigosIndFrtAntigos
                         : dtIni < Inicio2018() ? CodigosIndFrt2012
                                                : CodigosIndFrt2018;
    return Codigo(tabela, value, "IND_FRT");
}

std::string_view IndFrtToStrD100(TIndFrt value, TDate dtIni)
{
    return Codigo(dtIni < Julho2012() ? CodigosIndFrtAntigos : CodigosIndFrt2012, value, "IND_FRT");
}

TIndOper TextToIndOper(std::string_view text)
{
    return Posicao<TIndOper>(text, QtdIndOper, 0, "IND_OPER");
}

TIndEmit TextToIndEmit(std::string_view text)
{
    return Posicao<TIndEmit>(text, QtdIndEmit, 0, "IND_EMIT");
}

TCodSit TextToCodSit(std::string_view text)
{
    return Posicao<TCodSit>(text, QtdCodSit, 0, "COD_SIT");
}

TIndMovFisica TextToIndMovFisica(std::string_view text)
{
    return Posicao<TIndMovFisica>(text, QtdIndMovFisica, 0, "IND_MOV");
}

TIndPgto TextToIndPgto(std::string_view text)
{
    if (text == "9")
        return tpSemPagamento;
    if (text.empty())
        return tpNenhum;
    // A text that is not an integer would stand for position 9, outside the enumeration.
    return Posicao<TIndPgto>(text, QtdIndPgto, 9, "IND_PGTO");
}

TIndFrt TextToIndFrt(std::string_view text)
{
    if (text == "9")
        return tfSemCobrancaFrete;
    if (text.empty())
        return tfNenhum;
    return Posicao<TIndFrt>(text, QtdIndFrt, 0, "IND_FRT");
}

TApuracaoIPI TextToApuracaoIPI(std::string_view text)
{
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return iaNenhum;
    const std::optional<int64_t> posicao = LeInteiro(text);
    if (!posicao || *posicao < 0 || *posicao >= static_cast<long long>(QtdApuracaoIPI))
        CodigoDesconhecido(text, "IND_APUR");
    return static_cast<TApuracaoIPI>(*posicao);
}

} // namespace efd
