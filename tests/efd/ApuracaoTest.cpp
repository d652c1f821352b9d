/*
 * Checks the ICMS tally behind register E110 and the IPI consolidation behind E510 and E520. In
 * the ICMS tests, each case's lines go to TApuracaoICMS::Adiciona and then Preenche fills an E110
 * that is checked field by field. Other tests run CalculaSaldosE110 on hand-set fields, and feed
 * whole C100 documents through AdicionaC100. For IPI, DocumentoIPI builds a C100 from C170 items,
 * and TConsolidacaoIPI groups them by CFOP and CST, yields the period indicator, and fills E520
 * from a previous balance.
 */
#include "ApuracaoICMS.h"
#include "ConsolidacaoIPI.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace efd;

namespace {
// Lets the tables write amounts as decimal text.
Currency R(const char* v) { return Currency::FromString(v); }

// One total fed to the ICMS tally; the cases show that the CFOP, not an operation flag, decides
// whether it is a debit or a credit.
struct TLinha {
    TCodSit COD_SIT;
    std::string CFOP;
    const char* VL_ICMS;
};

struct TCasoICMS {
    const char* nome;
    std::vector<TLinha> linhas;
    // The previous period's credit balance; Preenche must copy it unchanged into
    // VL_SLD_CREDOR_ANT.
    const char* saldoAnterior;
    // expected VL_TOT_DEBITOS, VL_TOT_CREDITOS, VL_SLD_APURADO, VL_ICMS_RECOLHER, VL_SLD_CREDOR_TRANSPORTAR
    const char* debitos;
    const char* creditos;
    const char* apurado;
    const char* recolher;
    const char* transportar;
};

// Worked cases: debits 180 + 24 = 204 less credit 90.50 gives 113.50 to pay; credits 35.25 over
// debits 10 carry 25.25; a previous 150 over a balance of 100 leaves 0 and carries 50. In the last
// case each value is rounded to cents before summing, so 0.0050 becomes 0.01 and 0.0049 becomes
// 0.00: debits 0.01+0.02+0.01+0.00 = 0.04 and credits 0.02, where raw sums would give 0.0399 and
// 0.0100.
const TCasoICMS CasosICMS[] = {
    {"sem documentos", {}, "0", "0", "0", "0", "0", "0"},
    {"débitos maiores que créditos",
     {{sdRegular, "5102", "180.00"}, {sdRegular, "6102", "24.00"}, {sdRegular, "1102", "90.50"}},
     "0", "204.00", "90.50", "113.50", "113.50", "0"},
    {"créditos maiores: credor a transportar",
     {{sdRegular, "5102", "10.00"}, {sdRegular, "2102", "30.25"}, {sdRegular, "3102", "5.00"}},
     "0", "10.00", "35.25", "0", "0", "25.25"},
    {"saldo credor anterior abate o saldo", {{sdRegular, "5102", "100.00"}, {sdRegular, "1102", "20.00"}},
     "30.00", "100.00", "20.00", "50.00", "50.00", "0"},
    {"saldo credor anterior maior que o saldo", {{sdRegular, "5102", "100.00"}}, "150.00", "100.00", "0", "0", "0",
     "50.00"},
    {"documentos cancelados, denegados, inutilizados e extemporâneos ficam fora",
     {{sdRegular, "5102", "18.00"}, {sdCancelado, "5102", "999.00"}, {sdCanceladoExtemp, "5102", "999.00"},
      {sdDoctoDenegado, "5102", "999.00"}, {sdDoctoNumInutilizada, "5102", "999.00"},
      {sdExtempRegular, "1102", "999.00"}, {sdExtempCompl, "5102", "999.00"}, {sdFiscalCompl, "5102", "2.00"},
      {sdRegimeEspecNEsp, "1102", "7.00"}},
     "0", "20.00", "7.00", "13.00", "13.00", "0"},
    {"transferência de saldo: 1605 é débito e 5605 é crédito",
     {{sdRegular, "1605", "40.00"}, {sdRegular, "5605", "15.00"}, {sdRegular, "7101", "1.00"}},
     "0", "41.00", "15.00", "26.00", "26.00", "0"},
    {"centésimos exatos; cada valor como o arquivo o escreve",
     {{sdRegular, "5102", "0.01"}, {sdRegular, "5102", "0.02"}, {sdRegular, "5102", "0.0050"},
      {sdRegular, "5102", "0.0049"}, {sdRegular, "1102", "0.0050"}, {sdRegular, "1102", "0.0050"}},
     "0", "0.04", "0.02", "0.02", "0.02", "0"},
};
} // namespace

TEST(ApuracaoICMS, E110FromTheDocumentsTotals)
{
    for (const TCasoICMS& caso : CasosICMS) {
        TApuracaoICMS a;
        for (const TLinha& l : caso.linhas)
            a.Adiciona(l.COD_SIT, l.CFOP, R(l.VL_ICMS));
        TRegistroE110 r;
        a.Preenche(r, R(caso.saldoAnterior));
        EXPECT_EQ(r.VL_TOT_DEBITOS, R(caso.debitos)) << caso.nome;
        EXPECT_EQ(r.VL_TOT_CREDITOS, R(caso.creditos)) << caso.nome;
        EXPECT_EQ(r.VL_SLD_CREDOR_ANT, R(caso.saldoAnterior)) << caso.nome;
        EXPECT_EQ(r.VL_SLD_APURADO, R(caso.apurado)) << caso.nome;
        EXPECT_EQ(r.VL_ICMS_RECOLHER, R(caso.recolher)) << caso.nome;
        EXPECT_EQ(r.VL_SLD_CREDOR_TRANSPORTAR, R(caso.transportar)) << caso.nome;
        // With no DEB_ESP, the obligations reported in E116 equal the ICMS to pay.
        EXPECT_EQ(ValorObrigacoesE116(r), R(caso.recolher)) << caso.nome;
        // Only document totals are fed, so every adjustment, reversal and deduction field must
        // stay zero.
        for (Currency ajuste : {r.VL_AJ_DEBITOS, r.VL_TOT_AJ_DEBITOS, r.VL_ESTORNOS_CRED, r.VL_AJ_CREDITOS,
                                r.VL_TOT_AJ_CREDITOS, r.VL_ESTORNOS_DEB, r.VL_TOT_DED, r.DEB_ESP})
            EXPECT_EQ(ajuste, Currency()) << caso.nome;
    }
}

TEST(ApuracaoICMS, AdjustmentsAndDeductionsEnterTheBalances)
{
    TRegistroE110 r;
    r.VL_TOT_DEBITOS = R("100");
    r.VL_AJ_DEBITOS = R("5");
    r.VL_TOT_AJ_DEBITOS = R("3");
    r.VL_ESTORNOS_CRED = R("2");
    r.VL_TOT_CREDITOS = R("40");
    r.VL_AJ_CREDITOS = R("4");
    r.VL_TOT_AJ_CREDITOS = R("6");
    r.VL_ESTORNOS_DEB = R("10");
    r.VL_SLD_CREDOR_ANT = R("20");
    r.VL_TOT_DED = R("7");
    r.DEB_ESP = R("1.5");
    // Debit side 100+5+3+2 = 110, credit side 40+4+6+10+20 = 80, so the balance is 30; less the
    // deductions of 7, the ICMS to pay is 23.
    CalculaSaldosE110(r);
    EXPECT_EQ(r.VL_SLD_APURADO, R("30"));
    EXPECT_EQ(r.VL_ICMS_RECOLHER, R("23"));
    EXPECT_EQ(r.VL_SLD_CREDOR_TRANSPORTAR, Currency());
    // The obligations add DEB_ESP to the amount to pay: 23 + 1.5.
    EXPECT_EQ(ValorObrigacoesE116(r), R("24.5"));
}

// Fed document by document (as block C may be written in instalments) or all at once, the totals agree.
TEST(ApuracaoICMS, DocumentsFedOneByOneSkipCancelledOnes)
{
    // Only the output document sets IND_OPER; the cancelled one's 50 must be skipped by its
    // COD_SIT alone.
    TRegistroC100 saida, cancelada, entrada;
    saida.IND_OPER = tpSaidaPrestacao;
    for (auto [cfop, icms] : {std::pair{"5102", "18.00"}, std::pair{"6102", "7.00"}}) {
        TRegistroC190* c = saida.RegistroC190.New();
        c->CFOP = cfop;
        c->VL_ICMS = R(icms);
    }
    cancelada.COD_SIT = sdCancelado;
    cancelada.RegistroC190.New()->CFOP = "5102";
    cancelada.RegistroC190.Last()->VL_ICMS = R("50");
    TRegistroC190* c = entrada.RegistroC190.New();
    c->CFOP = "1102";
    c->VL_ICMS = R("4.00");
    TApuracaoICMS a;
    for (const TRegistroC100* d : {&saida, &cancelada, &entrada})
        a.AdicionaC100(*d);
    // Debits come to 18 + 7 from the output document; the cancelled 50 is left out.
    EXPECT_EQ(a.Debitos(), R("25"));
    EXPECT_EQ(a.Creditos(), R("4"));
}

namespace {
struct TItemIPI {
    std::string CFOP, CST_IPI;
    const char* VL_ITEM;
    const char* VL_BC_IPI;
    const char* VL_IPI;
    TApuracaoIPI IND_APUR = iaMensal;
};

TRegistroC100 DocumentoIPI(TCodSit codSit, const std::vector<TItemIPI>& itens)
{
    TRegistroC100 d;
    d.COD_SIT = codSit;
    for (const TItemIPI& i : itens) {
        TRegistroC170* c = d.RegistroC170.New();
        c->CFOP = i.CFOP;
        c->CST_IPI = i.CST_IPI;
        c->VL_ITEM = R(i.VL_ITEM);
        c->VL_BC_IPI = R(i.VL_BC_IPI);
        c->VL_IPI = R(i.VL_IPI);
        c->IND_APUR = i.IND_APUR;
    }
    return d;
}
} // namespace

TEST(ConsolidacaoIPI, E510ByCfopAndCstAndE520Balances)
{
    TConsolidacaoIPI ipi;
    // Two output items at 5101/50 merge: accounting value 1100 + 550 = 1650, base 1500, IPI 150.
    ipi.AdicionaC100(DocumentoIPI(sdRegular, {{"5101", "50", "1000", "1000", "100"},
                                              {"5101", "50", "500", "500", "50"},
                                              {"5101", "51", "200", "0", "0"}}));
    ipi.AdicionaC100(DocumentoIPI(sdRegular, {{"1101", "00", "300", "300", "30"}}));
    // A cancelled document adds nothing to any group.
    ipi.AdicionaC100(DocumentoIPI(sdCancelado, {{"5101", "50", "900", "900", "90"}}));
    // An item adds its IPI and ST to the accounting value, less its discount.
    TRegistroC100 comDesconto = DocumentoIPI(sdRegular, {{"6101", "50", "100", "100", "10"}});
    comDesconto.RegistroC170.Items(0).VL_DESC = R("20");
    comDesconto.RegistroC170.Items(0).VL_ICMS_ST = R("5");
    // Accounting value 100 + 10 IPI + 5 ST - 20 discount = 95, while the base stays 100.
    ipi.AdicionaC100(comDesconto);

    std::vector<std::string> linhas;
    // The expected list follows ascending CFOP, then CST.
    for (const auto& [chave, v] : ipi.PorCfopCst())
        linhas.push_back(chave.first + " " + chave.second + " " + v.VL_CONT_IPI.ToString() + " " +
                         v.VL_BC_IPI.ToString() + " " + v.VL_IPI.ToString());
    EXPECT_EQ(linhas, (std::vector<std::string>{"1101 00 330.0000 300.0000 30.0000",
                                                "5101 50 1650.0000 1500.0000 150.0000",
                                                "5101 51 200.0000 0.0000 0.0000",
                                                "6101 50 95.0000 100.0000 10.0000"}));
    EXPECT_EQ(ipi.IND_APUR(), iaMensal);

    // Debits are 150 + 10 from outputs and credits 30 from the input: 160 - 30 - 0 = 130 owed, 160
    // - 30 - 100 = 30 owed, and 160 - 30 - 200 = -70, written as a credit of 70.
    struct {
        const char* anterior;
        const char* saldoDevedor;
        const char* saldoCredor;
    } casos[] = {{"0", "130", "0"}, {"100", "30", "0"}, {"200", "0", "70"}};
    for (const auto& caso : casos) {
        TRegistroE520 r;
        ipi.PreencheE520(r, R(caso.anterior));
        EXPECT_EQ(r.VL_SD_ANT_IPI, R(caso.anterior));
        EXPECT_EQ(r.VL_DEB_IPI, R("160"));
        EXPECT_EQ(r.VL_CRED_IPI, R("30"));
        EXPECT_EQ(r.VL_OD_IPI, Currency());
        EXPECT_EQ(r.VL_OC_IPI, Currency());
        EXPECT_EQ(r.VL_SD_IPI, R(caso.saldoDevedor)) << caso.anterior;
        EXPECT_EQ(r.VL_SC_IPI, R(caso.saldoCredor)) << caso.anterior;
    }
}

TEST(ConsolidacaoIPI, PeriodIndicatorAndDocumentsWithoutItems)
{
    TConsolidacaoIPI ipi;
    ipi.AdicionaC100(DocumentoIPI(sdRegular, {{"5101", "50", "10", "10", "1", iaNenhum},
                                              {"5101", "50", "10", "10", "1", iaDecendial}}));
    // Between an item with no indicator and a ten-day one, the consolidation reports ten-day.
    EXPECT_EQ(ipi.IND_APUR(), iaDecendial);
    TRegistroC100 semItens;
    semItens.RegistroC190.New()->VL_IPI = R("12");
    TRegistroC100 semIPI;
    semIPI.RegistroC190.New()->VL_IPI = Currency();
    TRegistroC100 cancelado;
    cancelado.COD_SIT = sdCancelado;
    cancelado.RegistroC190.New()->VL_IPI = R("12");
    for (const TRegistroC100* d : {&semItens, &semIPI, &cancelado})
        ipi.AdicionaC100(*d);
    // Only the active document that has C190 IPI but no C170 items counts; a zero IPI or a
    // cancelled document does not.
    EXPECT_EQ(ipi.DocumentosSemItens(), 1);
}
