/*
 * Tests the block E writer. PreencheApuracao builds an ICMS apuração (E100, E110, E116) and an IPI
 * one (E500, E510, E520), each child hung below the latest parent created before it. The BlocoE
 * tests write through WriteRegistroE001 and WriteRegistroE990 and compare the lines with the
 * expected text and their field counts with LayoutEFD. Other tests check the exceptions for a
 * missing parent, and the ArquivoBlocoE test checks the 9900 totals of a file written through
 * TSPEDFiscal, which empties the block after saving.
 */
#include "EFDBloco_E_Class.h"
#include "LayoutEFD.h"
#include "SpedFiscal.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "ArquivoTeste.h"
#include "TotaisArquivo.h"

using namespace efd;
using namespace efd_teste;

namespace {
// Reads amounts written with a decimal point: "1234.5" is later printed as 1234,50.
Currency R(const char* v) { return Currency::FromString(v); }

// Fills a whole apuração: ICMS to pay with its obligation, and IPI.
void PreencheApuracao(TBloco_E& e)
{
    e.RegistroE001New()->IND_MOV = imComDados;
    TRegistroE100* e100 = e.RegistroE100New();
    e100->DT_INI = TDate::Encode(2024, 3, 1);
    e100->DT_FIN = TDate::Encode(2024, 3, 31);
    TRegistroE110* e110 = e.RegistroE110New();
    e110->VL_TOT_DEBITOS = R("1234.5");
    e110->VL_TOT_CREDITOS = R("234.56");
    e110->VL_SLD_CREDOR_ANT = R("0.01");
    // 1234.50 − 234.56 − 0.01 = 999.93, so the balance matches debits, credits and the earlier
    // credit balance.
    e110->VL_SLD_APURADO = R("999.93");
    e110->VL_ICMS_RECOLHER = R("999.93");
    TRegistroE116* e116 = e.RegistroE116New();
    e116->COD_OR = "000";
    e116->VL_OR = R("999.93");
    e116->DT_VCTO = TDate::Encode(2024, 4, 20);
    e116->COD_REC = "046-2";
    e116->MES_REF = "032024";
    TRegistroE500* e500 = e.RegistroE500New();
    e500->IND_APUR = iaMensal;
    e500->DT_INI = TDate::Encode(2024, 3, 1);
    e500->DT_FIN = TDate::Encode(2024, 3, 31);
    TRegistroE510* e510 = e.RegistroE510New();
    e510->CFOP = "5101";
    e510->CST_IPI = "50";
    e510->VL_CONT_IPI = R("1100");
    e510->VL_BC_IPI = R("1000");
    e510->VL_IPI = R("100");
    TRegistroE520* e520 = e.RegistroE520New();
    e520->VL_DEB_IPI = R("100");
    // With no credits, the IPI balance equals the 100 debit.
    e520->VL_SD_IPI = R("100");
}

struct BlocoE : ::testing::Test {
    TBloco_E e;
    void SetUp() override
    {
        e.SetDelimitador("|");
        e.SetTrimString(true);
        e.SetCurMascara("#0.00");
    }
};
} // namespace

TEST_F(BlocoE, LinesInLayoutOrder)
{
    PreencheApuracao(e);
    e.WriteRegistroE001();
    e.WriteRegistroE990();
    // Unset E110 and E520 amounts print 0,00, while unset E116 text fields stay blank. E990 counts
    // all eight lines, itself included.
    EXPECT_EQ(e.Conteudo(), (std::vector<std::string>{
                                "|E001|0|",
                                "|E100|01032024|31032024|",
                                "|E110|1234,50|0,00|0,00|0,00|234,56|0,00|0,00|0,00|0,01|999,93|0,00|999,93|0,00|0,00|",
                                "|E116|000|999,93|20042024|046-2|||||032024|",
                                "|E500|0|01032024|31032024|",
                                "|E510|5101|50|1100,00|1000,00|100,00|",
                                "|E520|0,00|100,00|0,00|0,00|0,00|0,00|100,00|",
                                "|E990|8|",
                            }));
    // Field counts as the published layout has them.
    for (const std::string& l : e.Conteudo()) {
        // The code is the four characters after the first pipe, and the number of pipes minus one
        // is the field count with the code: "|E100|a|b|" has four pipes and three fields.
        const TRegistroLayout* layout = ProcuraLayout(LayoutEFD(), l.substr(1, 4));
        ASSERT_NE(layout, nullptr) << l;
        EXPECT_EQ(static_cast<size_t>(std::count(l.begin(), l.end(), '|') - 1), layout->Campos.size()) << l;
    }
    EXPECT_EQ(e.RegistroE100Count(), 1);
    EXPECT_EQ(e.RegistroE110Count(), 1);
    EXPECT_EQ(e.RegistroE116Count(), 1);
    EXPECT_EQ(e.RegistroE500Count(), 1);
    EXPECT_EQ(e.RegistroE510Count(), 1);
    EXPECT_EQ(e.RegistroE520Count(), 1);
}

// Without its due date and revenue code an E116 keeps those fields empty, to be completed by hand.
TEST_F(BlocoE, IncompleteE116LeavesItsFieldsEmpty)
{
    e.RegistroE001New()->IND_MOV = imComDados;
    e.RegistroE100New();
    e.RegistroE110New();
    TRegistroE116* e116 = e.RegistroE116New();
    e116->COD_OR = "000";
    e116->VL_OR = R("5");
    e116->MES_REF = "122024";
    e.WriteRegistroE001();
    // Index 3 comes after E001, E100 and E110. The unset date and codes are written as blanks
    // instead of raising an error.
    EXPECT_EQ(e.Conteudo().at(3), "|E116|000|5,00|||||||122024|");
}

TEST_F(BlocoE, ParentMissingMessages)
{
    auto mensagem = [](auto&& f) {
        try {
            f();
        } catch (const ESPEDFiscalException& ex) {
            return std::string(ex.what());
        }
        return std::string("sem exceção");
    };
    EXPECT_EQ(mensagem([&] { e.RegistroE110New(); }),
              "O registro E110 deve ser filho do registro E100, e não existe nenhum E100 pai!");
    EXPECT_EQ(mensagem([&] { e.RegistroE116New(); }),
              "O registro E116 deve ser filho do registro E110, e não existe nenhum E110 pai!");
    EXPECT_EQ(mensagem([&] { e.RegistroE510New(); }),
              "O registro E510 deve ser filho do registro E500, e não existe nenhum E500 pai!");
    EXPECT_EQ(mensagem([&] { e.RegistroE520New(); }),
              "O registro E520 deve ser filho do registro E500, e não existe nenhum E500 pai!");
    // An E100 alone is not enough for E116, whose parent is E110.
    e.RegistroE100New();
    EXPECT_EQ(mensagem([&] { e.RegistroE116New(); }),
              "O registro E116 deve ser filho do registro E110, e não existe nenhum E110 pai!");
}

TEST(ArquivoBlocoE, WholeFileTotalsAndCleanUp)
{
    const auto pasta = PastaTemporaria("bloco_e");
    TSPEDFiscal s;
    s.SetPath(pasta.string());
    s.SetArquivo("efd.txt");
    s.SetDT_INI(TDate::Encode(2024, 3, 1));
    s.SetDT_FIN(TDate::Encode(2024, 3, 31));
    TRegistro0000& r = *s.Bloco_0().Registro0000New();
    // Layout vl018, unlike the vl014 used in the block C tests.
    r.COD_VER = vl018;
    r.UF = "SP";
    PreencheApuracao(s.Bloco_E());
    s.SaveFileTXT();
    const auto linhas = LeLinhas(pasta / "efd.txt");
    ConfereTotais(linhas);
    for (const char* l : {"|9900|E100|1|", "|9900|E110|1|", "|9900|E116|1|", "|9900|E500|1|", "|9900|E510|1|",
                          "|9900|E520|1|", "|E990|8|"})
        EXPECT_NE(std::ranges::find(linhas, std::string(l)), linhas.end()) << l;
    // The save empties the block: the next run starts without the apuração.
    EXPECT_TRUE(s.Bloco_E().RegistroE001().RegistroE100.Empty());
    EXPECT_TRUE(s.Bloco_E().RegistroE001().RegistroE500.Empty());
    // Removed by hand because this test has no fixture with a TearDown.
    std::filesystem::remove_all(pasta);
}
