/*
 * Checks the EFD code tables in both directions. The static_asserts pin the enumerator positions
 * the writer relies on, and table-driven tests compare each ...ToStr result with its expected
 * text. The date-dependent IND_PGTO and IND_FRT writers are checked era by era by casting each
 * array index to the enum. The TextTo... readers get valid, signed, padded, empty and non-numeric
 * texts, and a last table requires std::out_of_range with an exact message for codes outside each
 * table. VersaoDoPeriodo is checked against the layout code expected for several period ends.
 */
#include "EFDBlocos.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace efd;

namespace {

// The writer writes these by position, so their order is the file format.
static_assert(imComDados == 0 && imSemDados == 1);
static_assert(raOriginal == 0 && raSubstituto == 1);
static_assert(atIndustrial == 0 && atOutros == 1);
static_assert(tpEntradaAquisicao == 0 && tpSaidaPrestacao == 1);
static_assert(edEmissaoPropria == 0 && edTerceiros == 1);
static_assert(diImportacao == 0 && diSimplificadaImport == 1 && diDeclaracaoUnica == 2);
static_assert(mfSim == 0 && mfNao == 1);
static_assert(piInformante == 0 && piInformanteNoTerceiro == 1 && piTerceiroNoInformante == 2);
static_assert(estPropInformantePoder == 0 && estPropInformanteTerceiros == 1 && estPropTerceirosInformante == 2);
static_assert(itlSimplificado == 0 && itlCompleto == 1 && itlRestritoSaldoEstoque == 2);
// Version checks compare enumerators.
static_assert(vl001 < vl005 && vl016 < vl017 && vl018 < vl019);

// Takes day, month and year, the order the dates are read in the tables below, and passes them to
// TDate::Encode year first.
TDate Dia(int d, int m, int y) { return TDate::Encode(y, m, d); }

// One row of the writer table; caso is streamed with a failed comparison so the row can be found.
struct CodigoEscrito {
    const char* caso;
    std::string_view obtido;
    std::string_view esperado;
};

TEST(EFDBlocos, CodigosEscritos)
{
    // Every conversion runs while the array is built, so one that throws fails the whole test
    // before any comparison. IND_APUR nenhum writes a single blank while IND_PERFIL nenhum writes
    // empty text. The MOT_INV row casts 7, which no enumerator has, and expects the same "01" as
    // miFinalPeriodo.
    const CodigoEscrito casos[] = {
        {"COD_VER 1.00", CodVerToStr(vl001), "001"},
        {"COD_VER 1.09", CodVerToStr(vl010), "010"},
        {"COD_VER 1.19", CodVerToStr(vl020), "020"},
        {"COD_VER 1.15", CodVerToStr(vl016), "016"},
        {"COD_VER 1.18", CodVerToStr(vl019), "019"},
        {"IND_PERFIL A", IndPerfilToStr(pfPerfilA), "A"},
        {"IND_PERFIL D", IndPerfilToStr(pfPerfilD), "D"},
        {"IND_PERFIL nenhum", IndPerfilToStr(pfNenhum), ""},
        {"TIPO_ITEM revenda", TipoItemToStr(tiMercadoriaRevenda), "00"},
        {"TIPO_ITEM outros insumos", TipoItemToStr(tiOutrosInsumos), "10"},
        {"TIPO_ITEM outras", TipoItemToStr(tiOutras), "99"},
        {"COD_SIT regular", CodSitToStr(sdRegular), "00"},
        {"COD_SIT cancelado", CodSitToStr(sdCancelado), "02"},
        {"COD_SIT inutilizada", CodSitToStr(sdDoctoNumInutilizada), "05"},
        {"COD_SIT regime especial", CodSitToStr(sdRegimeEspecNEsp), "08"},
        {"IND_APUR mensal", ApuracaoIPIToStr(iaMensal), "0"},
        {"IND_APUR decendial", ApuracaoIPIToStr(iaDecendial), "1"},
        {"IND_APUR nenhum", ApuracaoIPIToStr(iaNenhum), " "},
        {"MOT_INV final", MotInvToStr(miFinalPeriodo), "01"},
        {"MOT_INV ST", MotInvToStr(miControleMercadoriaSujeitaST), "06"},
        {"MOT_INV fora da tabela", MotInvToStr(static_cast<TMotInv>(7)), "01"},
    };
    // EXPECT_EQ does not stop the loop, so every row is reported even after a failure.
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado) << c.caso;
}

// Codes of every enumerator, in declaration order, for a period start.
template <std::size_t N>
struct Era {
    TDate dtIni;
    // codigos[i] is the code expected for the enumerator of value i, so N must match the number of
    // enumerators in the table.
    std::array<std::string_view, N> codigos;
};

// Positions 2 and 3 give the same code in each era: "9" up to 30/06/2012, "2" from 01/07/2012.
// Both sides of that boundary are checked, and a default TDate gets the earlier codes. The last
// position writes empty text in every era.
TEST(EFDBlocos, IndPgtoPorEra)
{
    // tpOutros before 07/2012 and tpSemPagamento from then on are the decided catch-all codes.
    const Era<5> eras[] = {
        {TDate(), {"0", "1", "9", "9", ""}},
        {Dia(30, 6, 2012), {"0", "1", "9", "9", ""}},
        {Dia(1, 7, 2012), {"0", "1", "2", "2", ""}},
        {Dia(1, 1, 2018), {"0", "1", "2", "2", ""}},
    };
    for (const auto& era : eras)
        for (std::size_t i = 0; i < era.codigos.size(); ++i)
            EXPECT_EQ(IndPgtoToStr(static_cast<TIndPgto>(i), era.dtIni), era.codigos[i])
                << era.dtIni.ToText() << " posição " << i;
}

// For C100 the codes change on 01/01/2012: before it positions 0 to 4 write 1,2,0,1,2, and from
// then on 0,1,2,0,1. From 01/01/2018 positions 3 and 4 get codes 3 and 4 of their own. Position 5
// writes "9" throughout.
TEST(EFDBlocos, IndFrtC100PorEra)
{
    const Era<7> eras[] = {
        {Dia(31, 12, 2011), {"1", "2", "0", "1", "2", "9", ""}},
        {Dia(1, 1, 2012), {"0", "1", "2", "0", "1", "9", ""}},
        {Dia(30, 6, 2012), {"0", "1", "2", "0", "1", "9", ""}},
        {Dia(1, 7, 2012), {"0", "1", "2", "0", "1", "9", ""}},
        {Dia(1, 6, 2015), {"0", "1", "2", "0", "1", "9", ""}},
        {Dia(31, 12, 2017), {"0", "1", "2", "0", "1", "9", ""}},
        {Dia(1, 1, 2018), {"0", "1", "2", "3", "4", "9", ""}},
        {Dia(1, 3, 2018), {"0", "1", "2", "3", "4", "9", ""}},
    };
    for (const auto& era : eras)
        for (std::size_t i = 0; i < era.codigos.size(); ++i)
            EXPECT_EQ(IndFrtToStrC100(static_cast<TIndFrt>(i), era.dtIni), era.codigos[i])
                << era.dtIni.ToText() << " posição " << i;
}

// Unlike C100, D100 keeps the old codes through 30/06/2012 and switches only on 01/07/2012.
// Positions 3 and 4 never get codes 3 and 4, not even from 2018.
TEST(EFDBlocos, IndFrtD100PorEra)
{
    const Era<7> eras[] = {
        {Dia(31, 12, 2011), {"1", "2", "0", "1", "2", "9", ""}},
        {Dia(1, 1, 2012), {"1", "2", "0", "1", "2", "9", ""}},
        {Dia(30, 6, 2012), {"1", "2", "0", "1", "2", "9", ""}},
        {Dia(1, 7, 2012), {"0", "1", "2", "0", "1", "9", ""}},
        {Dia(31, 12, 2017), {"0", "1", "2", "0", "1", "9", ""}},
        {Dia(1, 1, 2018), {"0", "1", "2", "0", "1", "9", ""}},
    };
    for (const auto& era : eras)
        for (std::size_t i = 0; i < era.codigos.size(); ++i)
            EXPECT_EQ(IndFrtToStrD100(static_cast<TIndFrt>(i), era.dtIni), era.codigos[i])
                << era.dtIni.ToText() << " posição " << i;
}

template <typename E>
struct Leitura {
    std::string_view texto;
    E esperado;
};

// E is given at each call because a braced list cannot deduce it; N comes from the length of the
// list.
template <typename E, std::size_t N>
void ConfereLeituras(E (*converte)(std::string_view), const Leitura<E> (&casos)[N])
{
    for (const auto& c : casos)
        EXPECT_EQ(converte(c.texto), c.esperado) << '"' << c.texto << '"';
}

// Signs and leading zeros are accepted ("+1", "01", "-0"). For IND_OPER, IND_EMIT, COD_SIT,
// IND_MOV and IND_FRT, text that is not a number reads as the enumerator of value 0.
TEST(EFDBlocos, LeituraDosCodigos)
{
    ConfereLeituras<TIndOper>(TextToIndOper, {{"0", tpEntradaAquisicao}, {"1", tpSaidaPrestacao}, {"+1", tpSaidaPrestacao},
                                              {"01", tpSaidaPrestacao}, {"x", tpEntradaAquisicao}, {"", tpEntradaAquisicao}});
    ConfereLeituras<TIndEmit>(TextToIndEmit, {{"1", edTerceiros}, {"-0", edEmissaoPropria}, {"P", edEmissaoPropria}});
    // "1a" reads as sdRegular rather than as 1: a number followed by other characters is treated
    // like non-numeric text.
    ConfereLeituras<TCodSit>(TextToCodSit, {{"00", sdRegular}, {"02", sdCancelado}, {"05", sdDoctoNumInutilizada},
                                            {"08", sdRegimeEspecNEsp}, {"+1", sdExtempRegular}, {"x", sdRegular},
                                            {"", sdRegular}, {"1a", sdRegular}});
    ConfereLeituras<TIndMovFisica>(TextToIndMovFisica, {{"0", mfSim}, {"1", mfNao}, {"S", mfSim}});
    // Here empty text has its own enumerator, and both "2" and "9" are read back, although each
    // era writes the two catch-all enumerators as one code.
    ConfereLeituras<TIndPgto>(TextToIndPgto, {{"0", tpVista}, {"1", tpPrazo}, {"2", tpOutros}, {"9", tpSemPagamento},
                                              {"", tpNenhum}, {"+1", tpPrazo}});
    ConfereLeituras<TIndFrt>(TextToIndFrt, {{"0", tfPorContaEmitente}, {"3", tfProprioPorContaRemetente},
                                            {"04", tfProprioPorContaDestinatario}, {"9", tfSemCobrancaFrete},
                                            {"", tfNenhum}, {"x", tfPorContaEmitente}});
    // "2", empty text and a blank all read as iaNenhum, and the writer turns iaNenhum into a
    // blank.
    ConfereLeituras<TApuracaoIPI>(TextToApuracaoIPI, {{"0", iaMensal}, {"1", iaDecendial}, {"2", iaNenhum},
                                                      {"", iaNenhum}, {" ", iaNenhum}});
}

// The conversion is a lambda without captures, so it converts to the plain function pointer stored
// here.
struct Recusa {
    const char* mensagem;
    void (*converte)();
};

TEST(EFDBlocos, CodigosForaDaTabelaSaoRecusados)
{
    // Unknown codes include a negative one and a 20-digit number larger than any 64-bit integer,
    // and each message quotes the text as given. IND_PGTO refuses "09" although it accepts "9" and
    // "+1". The writers refuse the cast values 9 and 7 with a message of their own.
    const Recusa casos[] = {
        {"Código \"5\" desconhecido para IND_PGTO", [] { TextToIndPgto("5"); }},
        {"Código \"09\" desconhecido para IND_PGTO", [] { TextToIndPgto("09"); }},
        {"Código \"x\" desconhecido para IND_PGTO", [] { TextToIndPgto("x"); }},
        {"Código \"12\" desconhecido para COD_SIT", [] { TextToCodSit("12"); }},
        {"Código \"-1\" desconhecido para COD_SIT", [] { TextToCodSit("-1"); }},
        {"Código \"7\" desconhecido para IND_FRT", [] { TextToIndFrt("7"); }},
        {"Código \"99999999999999999999\" desconhecido para IND_FRT", [] { TextToIndFrt("99999999999999999999"); }},
        {"Código \"2\" desconhecido para IND_OPER", [] { TextToIndOper("2"); }},
        {"Código \"2\" desconhecido para IND_EMIT", [] { TextToIndEmit("2"); }},
        {"Código \"2\" desconhecido para IND_MOV", [] { TextToIndMovFisica("2"); }},
        {"Código \"3\" desconhecido para IND_APUR", [] { TextToApuracaoIPI("3"); }},
        {"Código \"M\" desconhecido para IND_APUR", [] { TextToApuracaoIPI("M"); }},
        {"Valor 9 fora da tabela de COD_SIT", [] { CodSitToStr(static_cast<TCodSit>(9)); }},
        {"Valor 7 fora da tabela de IND_FRT", [] { IndFrtToStrC100(static_cast<TIndFrt>(7), TDate()); }},
    };
    // A conversion that returns normally is a failure. An exception of another type escapes the
    // loop and fails the test.
    for (const auto& c : casos) {
        try {
            c.converte();
            ADD_FAILURE() << "aceitou: " << c.mensagem;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
    }
}

} // namespace

// VersaoDoPeriodo takes the last day of the period. 30/06/2012 gives 005 and 31/07/2012 gives 006,
// and both ends in 2026 stay on 020.
TEST(EFDBlocos, LayoutOfThePeriodsYear)
{
    struct Caso {
        TDate fim;
        std::string_view codigo;
    };
    const Caso casos[] = {
        {Dia(31, 1, 2009), "002"}, {Dia(31, 8, 2010), "003"}, {Dia(30, 6, 2012), "005"}, {Dia(31, 7, 2012), "006"},
        {Dia(31, 1, 2013), "007"}, {Dia(31, 12, 2016), "010"}, {Dia(31, 3, 2024), "018"}, {Dia(31, 12, 2025), "019"},
        {Dia(31, 1, 2026), "020"}, {Dia(31, 12, 2026), "020"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CodVerToStr(VersaoDoPeriodo(c.fim)), c.codigo) << c.fim.ToText();
}
