// Block M computed by the writer from the documents of the file: the lines of block M for small months,
// non-cumulative and cumulative, several rates and credit types, and a month with nothing.
#include <gtest/gtest.h>

#include "ArquivoEPC.h"
#include "LayoutEPC.h"

using namespace epc;
using namespace epc_teste;

namespace {

struct TItem {
    const char* Cfop;
    double Valor;      // VL_ITEM and both bases
    const char* Cst;   // PIS and COFINS
    double AliqPis, AliqCofins;
};

void Regime(TSPEDPisCofins& s, TCodIncTrib inc, TIndRegCum cum = codRegimeCompetEscritDetalhada)
{
    TRegistro0110& r = *s.Bloco_0().Registro0110New();
    r.COD_INC_TRIB = inc;
    r.IND_APRO_CRED = indMetodoApropriacaoDireta;
    r.IND_REG_CUM = cum;
}

// An NF-e of the period with its items (both contributions on each item).
void Nota(TSPEDPisCofins& s, TIndTipoOper oper, const char* numero, std::initializer_list<TItem> itens)
{
    if (s.Bloco_C().RegistroC001New()->IND_MOV != imComDados) {
        s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
        s.Bloco_C().RegistroC010New()->CNPJ = "11222333000181";
    }
    TRegistroC100& d = *s.Bloco_C().RegistroC100New();
    d.IND_OPER = oper;
    d.IND_EMIT = oper == tpSaidaPrestacao ? edEmissaoPropria : edTerceiros;
    d.COD_MOD = "55";
    d.NUM_DOC = numero;
    int n = 0;
    for (const TItem& i : itens) {
        TRegistroC170& r = *s.Bloco_C().RegistroC170New();
        r.NUM_ITEM = std::to_string(++n);
        r.VL_ITEM = Currency::FromDouble(i.Valor);
        r.CFOP = i.Cfop;
        r.CST_PIS = TextToCstPis(i.Cst);
        r.VL_BC_PIS = i.Valor;
        r.ALIQ_PIS = i.AliqPis;
        r.CST_COFINS = TextToCstCofins(i.Cst);
        r.VL_BC_COFINS = i.Valor;
        r.ALIQ_COFINS = i.AliqCofins;
    }
}

// The lines of block M of a March 2025 file the model `preenche` fills.
template <class F>
std::vector<std::string> BlocoM(F preenche, bool emParcelas = false)
{
    const auto pasta = efd_teste::PastaTemporaria("epc_apuracao");
    TSPEDPisCofins s;
    s.SetPath(pasta.string());
    s.SetArquivo("a.txt");
    PreencheEmpresa(s, TDate::Encode(2025, 3, 1), vl006);
    preenche(s);
    if (emParcelas) {
        // Block C written and freed as the run does: what block M needs was read on the way.
        s.IniciaGeracao();
        s.WriteBloco_C(false);
    }
    s.SaveFileTXT();
    std::vector<std::string> m;
    for (const auto& l : efd_teste::LeLinhas(pasta / "a.txt"))
        if (l.compare(1, 1, "M") == 0)
            m.push_back(l);
    std::filesystem::remove_all(pasta);
    return m;
}

TEST(ApuracaoPisCofins, NothingGivesZeroConsolidations)
{
    EXPECT_EQ(BlocoM([](TSPEDPisCofins& s) { Regime(s, codEscrOpIncNaoCumulativo); }),
              (std::vector<std::string>{
                  "|M001|0|",
                  "|M200|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                  "|M600|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                  "|M990|4|",
              }));
}

// Two exit items of 1.000,00 and one purchase for resale of 400,00.
void MesDoExemplo(TSPEDPisCofins& s, double aliqPis, double aliqCofins, const char* cstEntrada)
{
    Nota(s, tpSaidaPrestacao, "1",
         {{"5102", 1000, "01", aliqPis, aliqCofins}, {"5102", 1000, "01", aliqPis, aliqCofins}});
    Nota(s, tpEntradaAquisicao, "2", {{"1102", 400, cstEntrada, aliqPis, aliqCofins}});
}

TEST(ApuracaoPisCofins, NonCumulativeMonthWithCreditAndContribution)
{
    const std::vector<std::string> esperado{
        "|M001|0|",
        "|M100|101|0|400,00|1,6500|||6,60|0,00|0,00|0,00|6,60|0|6,60|0,00|",
        "|M105|01|50|400,00||400,00|400,00||||",
        "|M200|33,00|6,60|0,00|26,40|0,00|0,00|26,40|0,00|0,00|0,00|0,00|26,40|",
        "|M205|08|691201|26,40|",
        "|M210|01|2000,00|2000,00|0,00|0,00|2000,00|1,6500|||33,00|0,00|0,00|0,00|0,00|33,00|",
        "|M500|101|0|400,00|7,6000|||30,40|0,00|0,00|0,00|30,40|0|30,40|0,00|",
        "|M505|01|50|400,00||400,00|400,00||||",
        "|M600|152,00|30,40|0,00|121,60|0,00|0,00|121,60|0,00|0,00|0,00|0,00|121,60|",
        "|M605|08|585601|121,60|",
        "|M610|01|2000,00|2000,00|0,00|0,00|2000,00|7,6000|||152,00|0,00|0,00|0,00|0,00|152,00|",
        "|M990|12|",
    };
    auto mes = [](TSPEDPisCofins& s) {
        Regime(s, codEscrOpIncNaoCumulativo);
        MesDoExemplo(s, 1.65, 7.6, "50");
    };
    EXPECT_EQ(BlocoM(mes), esperado);
    // Block C written in instalments and freed gives the same block M.
    EXPECT_EQ(BlocoM(mes, true), esperado);
}

TEST(ApuracaoPisCofins, CumulativeMonthHasNoCredit)
{
    EXPECT_EQ(BlocoM([](TSPEDPisCofins& s) {
                  Regime(s, codEscrOpIncCumulativo);
                  MesDoExemplo(s, 0.65, 3, "70");
              }),
              (std::vector<std::string>{
                  "|M001|0|",
                  "|M200|0,00|0,00|0,00|0,00|0,00|0,00|0,00|13,00|0,00|0,00|13,00|13,00|",
                  "|M205|12|810902|13,00|",
                  "|M210|51|2000,00|2000,00|0,00|0,00|2000,00|0,6500|||13,00|0,00|0,00|0,00|0,00|13,00|",
                  "|M600|0,00|0,00|0,00|0,00|0,00|0,00|0,00|60,00|0,00|0,00|60,00|60,00|",
                  "|M605|12|217201|60,00|",
                  "|M610|51|2000,00|2000,00|0,00|0,00|2000,00|3,0000|||60,00|0,00|0,00|0,00|0,00|60,00|",
                  "|M990|8|",
              }));
}

TEST(ApuracaoPisCofins, OneContributionPerCodeAndRateOneCreditPerTypeAndRate)
{
    const auto m = BlocoM([](TSPEDPisCofins& s) {
        Regime(s, codEscrOpIncNaoCumulativo);
        s.SetNaturezasReceita({{"07", "A12"}});
        // Revenue at the basic rate, at two differentiated rates, by tax substitution; exempt revenue
        // (CST 07) carries no contribution: M400/M410 total it with the nature the settings give.
        Nota(s, tpSaidaPrestacao, "1",
             {{"5102", 100, "01", 1.65, 7.6}, {"5102", 200, "02", 2, 9.6}, {"5102", 300, "02", 2, 9.6},
              {"5102", 50, "02", 1, 4.6}, {"5405", 10, "05", 0.65, 3}, {"5102", 999, "07", 0, 0}});
        // Purchases: for resale at the basic rate, imported, at another rate, a sales return, a presumed
        // credit; and one without credit (CST 70).
        Nota(s, tpEntradaAquisicao, "2",
             {{"1102", 1000, "50", 1.65, 7.6}, {"3102", 500, "50", 1.65, 7.6}, {"2102", 100, "50", 0.8, 3.7},
              {"1202", 20, "50", 1.65, 7.6}, {"1101", 60, "60", 0.99, 4.56}, {"1556", 77, "70", 0, 0}});
        // Freight on purchases (credit of its own nature).
        s.Bloco_D().RegistroD001New()->IND_MOV = imComDados;
        s.Bloco_D().RegistroD010New()->CNPJ = "11222333000181";
        TRegistroD100& ct = *s.Bloco_D().RegistroD100New();
        ct.COD_MOD = "57";
        ct.NUM_DOC = "9";
        TRegistroD101& p = *s.Bloco_D().RegistroD101New();
        p.VL_ITEM = 80;
        p.CST_PIS = stpisOperCredExcRecTribMercInt;
        p.NAT_BC_CRED = bccAqServUtiComoInsumo;
        p.VL_BC_PIS = 80;
        p.ALIQ_PIS = 1.65;
        TRegistroD105& c = *s.Bloco_D().RegistroD105New();
        c.VL_ITEM = 80;
        c.CST_COFINS = stcofinsOperCredExcRecTribMercInt;
        c.NAT_BC_CRED = bccAqServUtiComoInsumo;
        c.VL_BC_COFINS = 80;
        c.ALIQ_COFINS = 7.6;
    });
    ASSERT_EQ(m.size(), 38u);
    const std::vector<std::string> pis(m.begin(), m.begin() + 19);
    EXPECT_EQ(pis, (std::vector<std::string>{
                       "|M001|0|",
                       // 1.000,00 + 80,00 (freight) + 20,00 (sales return) at 1,65: 18,15, of which the
                       // non-cumulative contribution of 12,15 takes 12,15; the other credits are kept.
                       "|M100|101|0|1100,00|1,6500|||18,15|0,00|0,00|0,00|18,15|1|12,15|6,00|",
                       "|M105|01|50|1000,00||1000,00|1000,00||||",
                       "|M105|03|50|80,00||80,00|80,00||||",
                       "|M105|12|50|20,00||20,00|20,00||||",
                       "|M100|102|0|100,00|0,8000|||0,80|0,00|0,00|0,00|0,80|1|0,00|0,80|",
                       "|M105|01|50|100,00||100,00|100,00||||",
                       // 60,00 at 0,99: 0,594.
                       "|M100|106|0|60,00|0,9900|||0,59|0,00|0,00|0,00|0,59|1|0,00|0,59|",
                       "|M105|02|60|60,00||60,00|60,00||||",
                       "|M100|108|0|500,00|1,6500|||8,25|0,00|0,00|0,00|8,25|1|0,00|8,25|",
                       "|M105|01|50|500,00||500,00|500,00||||",
                       // 1,65 + 0,50 + 10,00 non-cumulative; tax substitution (31) is cumulative.
                       "|M200|12,15|12,15|0,00|0,00|0,00|0,00|0,00|0,07|0,00|0,00|0,07|0,07|",
                       "|M205|12|810902|0,07|",
                       "|M210|01|100,00|100,00|0,00|0,00|100,00|1,6500|||1,65|0,00|0,00|0,00|0,00|1,65|",
                       "|M210|02|50,00|50,00|0,00|0,00|50,00|1,0000|||0,50|0,00|0,00|0,00|0,00|0,50|",
                       "|M210|02|500,00|500,00|0,00|0,00|500,00|2,0000|||10,00|0,00|0,00|0,00|0,00|10,00|",
                       // 10,00 at 0,65: 0,065, half a cent up.
                       "|M210|31|10,00|10,00|0,00|0,00|10,00|0,6500|||0,07|0,00|0,00|0,00|0,00|0,07|",
                       "|M400|07|999,00|||",
                       "|M410|A12|999,00|||",
                   }));
    // COFINS: 7,60 + 2,30 + 48,00 non-cumulative against the credit 101 at 7,6 on 1.100,00.
    EXPECT_EQ(m[19], "|M500|101|0|1100,00|7,6000|||83,60|0,00|0,00|0,00|83,60|1|"
                     "57,90|25,70|");
    EXPECT_EQ(m[m.size() - 3], "|M800|07|999,00|||");
    EXPECT_EQ(m[m.size() - 2], "|M810|A12|999,00|||");
    EXPECT_EQ(m.back(), "|M990|38|");
}

// Every register the apuração reads is read by fields its layout has.
TEST(ApuracaoPisCofins, SourceRegistersAreInTheLayout)
{
    for (const char* reg : {"0110", "0111", "C010", "C100", "A100", "A170", "C170", "C175", "C181", "C185", "C191",
                            "C195", "D101", "D105", "F100", "F550"}) {
        EXPECT_TRUE(TApuracaoPisCofins::Interessa(reg)) << reg;
        EXPECT_TRUE(ProcuraLayout(LayoutEPC(), reg)) << reg;
    }
    EXPECT_FALSE(TApuracaoPisCofins::Interessa("C190"));
}

TEST(ApuracaoPisCofins, CodeTables)
{
    const Currency basicaPis = Currency::FromRaw(16500), cumPis = Currency::FromRaw(6500);
    EXPECT_EQ(CodigoContribuicao("01", '1', TTributo::Pis, basicaPis), "01");
    EXPECT_EQ(CodigoContribuicao("01", '3', TTributo::Pis, cumPis), "51");
    EXPECT_EQ(CodigoContribuicao("01", '3', TTributo::Pis, basicaPis), "01");
    EXPECT_EQ(CodigoContribuicao("02", '2', TTributo::Cofins, basicaPis), "52");
    EXPECT_EQ(CodigoContribuicao("03", '3', TTributo::Cofins, {}), "03");
    EXPECT_EQ(CodigoContribuicao("05", '1', TTributo::Cofins, Currency(3)), "31");
    EXPECT_EQ(CodigoContribuicao("05", '1', TTributo::Cofins, Currency(2)), "32");
    EXPECT_TRUE(ContribuicaoNaoCumulativa("32", '1'));
    EXPECT_FALSE(ContribuicaoNaoCumulativa("32", '2'));
    EXPECT_EQ(GruposCredito("56"), (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(GruposCredito("65"), (std::vector<int>{200, 300}));
    EXPECT_TRUE(GruposCredito("70").empty());
    EXPECT_EQ(NaturezaDoCfop("2102"), "01");
    EXPECT_EQ(NaturezaDoCfop("1201"), "12");
    EXPECT_EQ(NaturezaDoCfop("1556"), "13");
    // Rounded half away from zero, once, on the total.
    EXPECT_EQ(ProdutoCentavos(Currency(2000), Currency::FromRaw(16500), 100), Currency::FromRaw(330000));
    EXPECT_EQ(ProdutoCentavos(Currency::FromRaw(300000), Currency::FromRaw(16500), 100), Currency::FromRaw(5000));
    EXPECT_EQ(ProdutoCentavos(Currency::FromRaw(10000), Currency::FromRaw(6500), 100), Currency::FromRaw(100));
}

} // namespace
