// The contributions file's cross-record rules of the file check: a small month written by the writer has
// no finding; the same file with one line changed breaks one rule and shows that rule's finding. Block I is
// kept whatever the caller does.
#include <gtest/gtest.h>

#include <algorithm>

#include "ArquivoEPC.h"
#include "Verificador.h"

using namespace epc;
using namespace epc_teste;

namespace {

// A 44-digit key with its check digit (modulo 11, weights 2 to 9 from the right).
std::string Chave(std::string_view modelo, std::string_view numero9, std::string_view cnpj = "11222333000181")
{
    std::string c = "352503" + std::string(cnpj) + std::string(modelo) + "001" + std::string(numero9) + "1" + "12345678";
    int soma = 0, peso = 2;
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return c + std::to_string(resto < 2 ? 0 : 11 - resto);
}

void Item(TSPEDPisCofins& s, const char* cfop, const char* cst, double valor)
{
    TRegistroC170& r = *s.Bloco_C().RegistroC170New();
    r.NUM_ITEM = "1";
    r.COD_ITEM = "P1";
    r.QTD = 2;
    r.UNID = "UN";
    r.VL_ITEM = Currency::FromDouble(valor);
    r.CFOP = cfop;
    r.CST_PIS = TextToCstPis(cst);
    r.VL_BC_PIS = valor;
    r.ALIQ_PIS = 1.65;
    r.VL_PIS = valor * 0.0165;
    r.CST_COFINS = TextToCstCofins(cst);
    r.VL_BC_COFINS = valor;
    r.ALIQ_COFINS = 7.6;
    r.VL_COFINS = valor * 0.076;
    r.COD_CTA = "3.1";
}

// An NF-e with F1 of the value given, its key issued by `emitente` (the company's CNPJ for its own).
TRegistroC100& Nota(TSPEDPisCofins& s, TIndTipoOper operacao, TEmitente emissao, const char* numero, double valor,
                    std::string_view emitente = "11222333000181")
{
    TRegistroC100& n = *s.Bloco_C().RegistroC100New();
    n.IND_OPER = operacao;
    n.IND_EMIT = emissao;
    n.COD_PART = "F1";
    n.COD_MOD = "55";
    n.SER = "1";
    n.NUM_DOC = numero;
    n.CHV_NFE = Chave("55", std::string(9 - std::string_view(numero).size(), '0') + numero, emitente);
    n.VL_DOC = n.VL_MERC = valor;
    return n;
}

// A sale of the company's own NF-e on a day of March 2025.
void Venda(TSPEDPisCofins& s, const char* numero, int dia, double valor)
{
    TRegistroC100& venda = Nota(s, tpSaidaPrestacao, edEmissaoPropria, numero, valor);
    venda.DT_DOC = venda.DT_E_S = TDate::Encode(2025, 3, dia);
    venda.IND_PGTO = tpVista;
}

// March 2025, non-cumulative: one sale, one sale at zero rate, one purchase for resale and one freight on
// it; with an import of its own issue beside, at the same rate as the domestic purchase.
std::vector<std::string> MesLimpo(bool comImportacao = false)
{
    const auto pasta = efd_teste::PastaTemporaria("epc_regras");
    TSPEDPisCofins s;
    s.SetPath(pasta.string());
    s.SetArquivo("a.txt");
    PreencheEmpresa(s, TDate::Encode(2025, 3, 1), vl006);
    TRegistro0110& regime = *s.Bloco_0().Registro0110New();
    regime.COD_INC_TRIB = codEscrOpIncNaoCumulativo;
    TRegistro0500& conta = *s.Bloco_0().Registro0500New();
    conta.DT_ALT = TDate::Encode(2020, 1, 1);
    conta.COD_NAT_CC = ncgResultado;
    conta.NIVEL = "2";
    conta.COD_CTA = "3.1";
    conta.NOME_CTA = "RECEITAS E CUSTOS";
    TRegistro0150& p = *s.Bloco_0().Registro0150New();
    p.COD_PART = "F1";
    p.NOME = "FORNECEDOR";
    p.COD_PAIS = "01058";
    p.CNPJ = "11444777000161";
    p.COD_MUN = 3550308;
    TRegistro0190& u = *s.Bloco_0().Registro0190New();
    u.UNID = "UN";
    u.DESCR = "UNIDADE";
    TRegistro0200& i = *s.Bloco_0().Registro0200New();
    i.COD_ITEM = "P1";
    i.DESCR_ITEM = "PRODUTO";
    i.UNID_INV = "UN";

    s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
    s.Bloco_C().RegistroC010New()->CNPJ = "11222333000181";
    Venda(s, "1", 10, 1000);
    Item(s, "5102", "01", 1000);
    // Revenue without contribution: M400/M410 with the nature the settings give.
    s.SetNaturezasReceita({{"06", "123"}});
    Venda(s, "3", 12, 300);
    TRegistroC170& zero = *s.Bloco_C().RegistroC170New();
    zero.NUM_ITEM = "1";
    zero.COD_ITEM = "P1";
    zero.QTD = 1;
    zero.UNID = "UN";
    zero.VL_ITEM = 300;
    zero.CFOP = "5102";
    zero.CST_PIS = TextToCstPis("06");
    zero.CST_COFINS = TextToCstCofins("06");
    zero.COD_CTA = "3.1";
    TRegistroC100& compra = Nota(s, tpEntradaAquisicao, edTerceiros, "7", 400, "11444777000161");
    compra.DT_DOC = TDate::Encode(2025, 2, 27);
    compra.DT_E_S = TDate::Encode(2025, 3, 3);
    Item(s, "1102", "50", 400);
    if (comImportacao) {
        TRegistroC100& importacao = Nota(s, tpEntradaAquisicao, edEmissaoPropria, "2", 200);
        importacao.DT_DOC = importacao.DT_E_S = TDate::Encode(2025, 3, 5);
        Item(s, "3102", "50", 200);
    }

    s.Bloco_D().RegistroD001New()->IND_MOV = imComDados;
    s.Bloco_D().RegistroD010New()->CNPJ = "11222333000181";
    TRegistroD100& ct = *s.Bloco_D().RegistroD100New();
    ct.IND_OPER = "0";
    ct.IND_EMIT = iedfTerceiro;
    ct.COD_PART = "F1";
    ct.COD_MOD = "57";
    ct.SER = "1";
    ct.NUM_DOC = "9";
    ct.CHV_CTE = Chave("57", "000000009", "11444777000161");
    ct.DT_DOC = ct.DT_A_P = TDate::Encode(2025, 3, 3);
    ct.VL_DOC = ct.VL_SERV = ct.VL_BC_ICMS = 100;
    TRegistroD101& dp = *s.Bloco_D().RegistroD101New();
    dp.IND_NAT_FRT = nfcCompraGeraCred;
    dp.VL_ITEM = 100;
    dp.CST_PIS = stpisOperCredExcRecTribMercInt;
    dp.NAT_BC_CRED = bccAqServUtiComoInsumo;
    dp.VL_BC_PIS = 100;
    dp.ALIQ_PIS = 1.65;
    dp.VL_PIS = Currency::FromDouble(1.65);
    dp.COD_CTA = "3.1";
    TRegistroD105& dc = *s.Bloco_D().RegistroD105New();
    dc.IND_NAT_FRT = nfcCompraGeraCred;
    dc.VL_ITEM = 100;
    dc.CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    dc.NAT_BC_CRED = bccAqServUtiComoInsumo;
    dc.VL_BC_COFINS = 100;
    dc.ALIQ_COFINS = 7.6;
    dc.VL_COFINS = Currency::FromDouble(7.6);
    dc.COD_CTA = "3.1";
    s.SaveFileTXT();
    auto linhas = efd_teste::LeLinhas(pasta / "a.txt");
    std::filesystem::remove_all(pasta);
    return linhas;
}

std::vector<verificacao::TProblema> Verifica(const std::vector<std::string>& linhas)
{
    std::vector<std::string_view> v(linhas.begin(), linhas.end());
    return verificacao::Verifica(v, verificacao::TArquivo::Contribuicoes);
}

std::string Lista(const std::vector<verificacao::TProblema>& ps)
{
    std::string t;
    for (const auto& p : ps)
        t += std::to_string(p.Linha) + " " + p.Registro + " " + p.Regra + ": " + p.Texto + "\n";
    return t;
}

TEST(RegrasContribuicoes, TheMonthAsWrittenHasNoFinding)
{
    const auto linhas = MesLimpo();
    EXPECT_EQ(Lista(Verifica(linhas)), "");
    // Its block M is the documents' own: credit on 400,00 and 100,00, contribution on 1.000,00.
    EXPECT_NE(std::ranges::find(linhas, "|M100|101|0|500,00|1,6500|||8,25|0,00|0,00|0,00|8,25|0|8,25|0,00|"),
              linhas.end());
}

// An import and a domestic purchase at the same rate are two credits (108 and 101) of one group: each is
// held against its own M100, not the first of its group.
TEST(RegrasContribuicoes, AnImportBesideADomesticPurchaseIsItsOwnCredit)
{
    const auto linhas = MesLimpo(true);
    EXPECT_EQ(Lista(Verifica(linhas)), "");
    EXPECT_TRUE(std::ranges::any_of(linhas, [](const std::string& l) { return l.starts_with("|M100|108|0|200,00|"); }));
}

struct TCaso {
    const char* Regra;
    const char* Antes; // a piece of one line of the clean month
    const char* Depois;
};
constexpr TCaso Casos[] = {
    {"0000.periodo", "|01032025|31032025|", "|01032025|30032025|"},
    {"0000.retificadora", "|0000|006|0|||", "|0000|006|0||123|"},
    {"0110.regime", "|0110|1|1|1||", "|0110|1||1||"},
    {"0140.cnpj", "|0140||EMPRESA EXEMPLO LTDA|11222333000181|", "|0140||EMPRESA EXEMPLO LTDA|11222333000182|"},
    {"0150.documento", "|01058|11444777000161||", "|01058|11444777000161|52998224725|"},
    {"ref.inexistente", "|1|P1||2,00000|UN|", "|1|P1||2,00000|KG|"},
    {"ref.sem_uso", "|0190|UN|", "|0190|CX|"},
    {"doc.emitente_operacao", "|C100|1|0|", "|C100|1|1|"},
    {"doc.data", "|10032025|10032025|", "|10032025|10042025|"},
    {"chave", "|C100|1|0|F1|55|00|1|1|3525", "|C100|1|0|F1|55|00|1|2|3525"},
    {"c100.vl_merc", "|1000,00|0|0,00|0,00|1000,00|", "|1000,00|0|0,00|0,00|999,00|"},
    {"cfop.direcao", "|5102|", "|1102|"},
    {"c170.qtd", "|1|P1||2,00000|", "|1|P1||0,00000|"},
    {"cst.direcao", "|01|1000,00|1,6500|", "|50|1000,00|1,6500|"},
    {"cst.valor", "|16,50|", "|16,60|"},
    {"cst.nat_bc_cred", "|D101|2|100,00|50|03|", "|D101|2|100,00|50||"},
    {"d100.vl_bc_icms", "|100,00|100,00|0,00|0,00|||", "|100,00|90,00|0,00|0,00|||"},
    {"m210.documentos", "|M210|01|1000,00|1000,00|", "|M210|01|1000,00|1100,00|"},
    {"m210.soma", "|M210|01|1000,00|1000,00|0,00|0,00|1000,00|1,6500|||16,50|",
     "|M210|01|1000,00|1000,00|0,00|0,00|1000,00|1,6500|||16,60|"},
    {"m100.documentos", "|M105|01|50|400,00|", "|M105|01|50|300,00|"},
    {"m100.soma", "|M100|101|0|500,00|1,6500|||8,25|", "|M100|101|0|500,00|1,6500|||8,35|"},
    {"m105", "|M105|01|50|400,00||400,00|", "|M105|01|50|400,00||300,00|"},
    {"m200.soma", "|M200|16,50|", "|M200|16,40|"},
    {"m205", "|M205|08|691201|8,25|", "|M205|08|691201|8,20|"},
    {"m400.soma", "|M410|123|300,00|", "|M410|123|200,00|"},
    {"m400.documentos", "|M800|06|300,00|", "|M800|06|200,00|"},
    {"registro.periodo", "|M990|", "|M990|"}, // replaced below by a P001 of 2025
};

class RegraQuebrada : public testing::TestWithParam<TCaso> {};

TEST_P(RegraQuebrada, ShowsItsFinding)
{
    const TCaso& caso = GetParam();
    auto linhas = MesLimpo();
    bool trocada = false;
    if (std::string_view(caso.Regra) == "registro.periodo") {
        // Block P is no longer booked from 2025: a P001 in March 2025 is out of its period.
        for (auto& l : linhas)
            if (l == "|1001|1|" || l == "|1001|0|") {
                l = "|P001|1|";
                trocada = true;
                break;
            }
    } else {
        for (auto& l : linhas)
            if (const size_t p = l.find(caso.Antes); p != std::string::npos) {
                l.replace(p, std::string_view(caso.Antes).size(), caso.Depois);
                trocada = true;
                break;
            }
    }
    ASSERT_TRUE(trocada) << caso.Antes;
    const auto problemas = Verifica(linhas);
    EXPECT_TRUE(std::ranges::any_of(problemas, [&](const auto& p) { return p.Regra == caso.Regra; }))
        << Lista(problemas);
}
INSTANTIATE_TEST_SUITE_P(Contribuicoes, RegraQuebrada, testing::ValuesIn(Casos), [](const auto& info) {
    std::string n = info.param.Regra;
    std::ranges::replace_if(n, [](char c) { return c == '.'; }, '_');
    return n;
});

// Block I is written in every period from July 2013, whatever the caller set or wrote first.
TEST(ArquivoEPC, BlockIIsKeptWhateverTheCallerDoes)
{
    const auto pasta = efd_teste::PastaTemporaria("epc_bloco_i");
    for (const bool parcelas : {false, true}) {
        TSPEDPisCofins s;
        s.SetPath(pasta.string());
        s.SetArquivo("a.txt");
        PreencheEmpresa(s, TDate::Encode(2013, 7, 1), vl003);
        // Marked as having data, with nothing in it.
        s.Bloco_I().RegistroI001New()->IND_MOV = imComDados;
        if (parcelas) {
            // The blocks written one by one, block M asked for before block I.
            s.IniciaGeracao();
            s.WriteBloco_C(false);
            s.WriteBloco_F();
            s.WriteBloco_M();
        }
        s.SaveFileTXT();
        const auto linhas = Confere(pasta / "a.txt");
        EXPECT_EQ(Linhas(linhas, "I001"), std::vector<std::string>{"|I001|1|"});
        EXPECT_EQ(Linhas(linhas, "I990"), std::vector<std::string>{"|I990|2|"});
        const auto i = std::ranges::find(linhas, "|I001|1|"), m = std::ranges::find(linhas, "|M001|0|");
        EXPECT_LT(i, m);
    }
    std::filesystem::remove_all(pasta);
}

} // namespace
