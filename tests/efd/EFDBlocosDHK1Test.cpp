// The writers of blocks D, H, K and 1: the lines the registers the run fills give, by layout and
// period, and the hard checks of block K.
#include "EFDBloco_0_Class.h"
#include "EFDBloco_1_Class.h"
#include "EFDBloco_D_Class.h"
#include "EFDBloco_E_Class.h"
#include "EFDBloco_H_Class.h"
#include "EFDBloco_K_Class.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace efd;

namespace {

const std::string Chave = "35250312345678000195570010000030011000000010";

// One block linked to a block 0, in a month of a layout.
template <class TBloco>
struct Escrita {
    TBloco_0 b0;
    TBloco bloco;

    explicit Escrita(int ano, int mes, TVersaoLeiauteSPEDFiscal versao = vl019)
    {
        bloco.SetDelimitador("|");
        bloco.SetTrimString(true);
        bloco.SetCurMascara("#0.00");
        bloco.SetBloco_0(&b0);
        b0.Registro0000().COD_VER = versao;
        b0.Registro0000().UF = "SP";
        const TDate inicio = TDate::Encode(ano, mes, 1);
        // Both objects get the same month, from its first day to EndOfMonth, so the block and
        // block 0 agree on the period.
        for (TSPED* b : {static_cast<TSPED*>(&b0), static_cast<TSPED*>(&bloco)}) {
            b->SetDT_INI(inicio);
            b->SetDT_FIN(inicio.EndOfMonth());
        }
        // Each block starts with data so that its children are written.
        bloco.RegistroX001().IND_MOV = imComDados;
    }
    // Writes the opening register with its tree, then the closing count, and returns all of the
    // block's lines.
    std::vector<std::string> Escreve()
    {
        bloco.WriteRegistroX001();
        bloco.WriteRegistroX990();
        return bloco.Conteudo();
    }
};

// Adds an incoming model 57 D100 with key, dates, account and municipalities. Only the situation
// varies between callers.
TRegistroD100* Conhecimento(TBloco_D& d, TCodSit situacao)
{
    TRegistroD100* r = d.RegistroD100New();
    r->IND_OPER = tpEntradaAquisicao;
    r->IND_EMIT = edTerceiros;
    r->COD_PART = "61";
    r->COD_MOD = "57";
    r->COD_SIT = situacao;
    r->SER = "1";
    r->NUM_DOC = "3001";
    r->CHV_CTE = Chave;
    r->DT_DOC = TDate::Encode(2025, 3, 14);
    r->DT_A_P = TDate::Encode(2025, 3, 14);
    r->TP_CT_e = "0";
    r->IND_FRT = tfPorContaEmitente;
    r->COD_CTA = "1.1.3.01.005";
    r->COD_MUN_ORIG = "3548708";
    r->COD_MUN_DEST = "3550308";
    return r;
}

} // namespace

TEST(BlocoD, D100CancelledKeepsDatesAndEmptiesZeroValuesVoidedHasNoKey)
{
    struct Caso {
        TCodSit situacao;
        int servico;
        std::string linha;
    };
    const std::string inicio = "|D100|0|1|61|57|";
    const std::string fim = "|1.1.3.01.005|3548708|3550308|";
    // A cancelled D100 keeps both dates and the key, leaves zero amounts empty and prints a
    // non-zero service value. Situation 05 drops the key as well. A regular one prints every
    // amount, even 0,00.
    const Caso casos[] = {
        {sdCancelado, 0, inicio + "02|1||3001|" + Chave + "|14032025|14032025|0||||0|||||" + fim},
        {sdCancelado, 75, inicio + "02|1||3001|" + Chave + "|14032025|14032025|0||||0|75,00||||" + fim},
        {sdDoctoNumInutilizada, 0, inicio + "05|1||3001||14032025|14032025|0||||0|||||" + fim},
        {sdRegular, 0, inicio + "00|1||3001|" + Chave + "|14032025|14032025|0||0,00|0,00|0|0,00|0,00|0,00|0,00|" + fim},
    };
    for (const Caso& c : casos) {
        Escrita<TBloco_D> e(2025, 3);
        Conhecimento(e.bloco, c.situacao)->VL_SERV = Currency(c.servico);
        const auto linhas = e.Escreve();
        // The three lines are D001, the D100 and D990.
        ASSERT_EQ(linhas.size(), 3u);
        EXPECT_EQ(linhas[1], c.linha);
    }
}

TEST(BlocoD, MunicipalitiesFrom2018AndFreightCodeByEra)
{
    Escrita<TBloco_D> em2017(2017, 12);
    Conhecimento(em2017.bloco, sdRegular);
    // Pipes are fields plus one: 24 for 23 fields in December 2017, and 26 for 25 fields from
    // January 2018, which add the two municipality codes.
    EXPECT_EQ(std::ranges::count(em2017.Escreve()[1], '|'), 24) << "23 fields";
    Escrita<TBloco_D> em2018(2018, 1);
    Conhecimento(em2018.bloco, sdRegular);
    EXPECT_EQ(std::ranges::count(em2018.Escreve()[1], '|'), 26) << "25 fields";

    // Under vl005, tfPorContaTerceiros is written as 0 in June 2012 and as 2 in July 2012. The
    // search finds the code between the two zero amounts around it.
    for (auto [mes, codigo] : {std::pair{6, "|0|"}, std::pair{7, "|2|"}}) {
        Escrita<TBloco_D> e(2012, mes, vl005);
        Conhecimento(e.bloco, sdRegular)->IND_FRT = tfPorContaTerceiros;
        const std::string d100 = e.Escreve()[1];
        EXPECT_NE(d100.find("|0,00" + std::string(codigo) + "0,00|"), std::string::npos) << d100;
    }
}

TEST(BlocoD, D190CfopWithoutPunctuationAndCodesUnpadded)
{
    Escrita<TBloco_D> e(2025, 3);
    Conhecimento(e.bloco, sdRegular);
    TRegistroD190* r = e.bloco.RegistroD190New();
    r->CST_ICMS = "0";
    // SetCFOP keeps only the digits: "1.353" becomes 1353 and " (6-353/)," becomes 6353.
    r->SetCFOP("1.353");
    EXPECT_EQ(r->CFOP, "1353");
    r->SetCFOP("1353");
    EXPECT_EQ(r->CFOP, "1353");
    r->SetCFOP(" (6-353/),");
    EXPECT_EQ(r->CFOP, "6353");
    r->ALIQ_ICMS = Currency(12);
    r->VL_OPR = Currency::FromString("75.4");
    const auto linhas = e.Escreve();
    // linhas[1] is taken from the output itself, so only the D190 line and the count are checked.
    // Here CST_ICMS "0" stays unpadded.
    EXPECT_EQ(linhas, (std::vector<std::string>{"|D001|0|", linhas[1], "|D190|0|6353|12,00|75,40|0,00|0,00|0,00||",
                                                 "|D990|4|"}));
    EXPECT_EQ(e.bloco.RegistroD100Count(), 1);
    EXPECT_EQ(e.bloco.RegistroD190Count(), 1);

    TBloco_D vazio;
    // A D190 with no D100 above it throws.
    EXPECT_THROW(vazio.RegistroD190New(), ESPEDFiscalException);
}

TEST(BlocoD, ChildrenInLayoutOrderOtherRootsAfterD100AndHooksOfD110AndD510)
{
    Escrita<TBloco_D> e(2025, 3);
    TBloco_D& d = e.bloco;
    Conhecimento(d, sdRegular);
    // Filled out of layout order: written in it.
    d.RegistroD195New()->COD_OBS = "OBS1";
    d.RegistroD197New()->COD_AJ = "SP10090718";
    TRegistroD110* item = d.RegistroD110New();
    item->NUM_ITEM = "1";
    item->COD_ITEM = "FRETE";
    item->VL_SERV = Currency(50);
    TRegistroD120* rota = d.RegistroD120New();
    rota->COD_MUN_ORIG = "3548708";
    rota->COD_MUN_DEST = "3550308";
    TRegistroD500* nota = d.RegistroD500New();
    nota->IND_OPER = "0";
    nota->IND_EMIT = "1";
    nota->COD_PART = "P";
    nota->COD_MOD = "21";
    nota->COD_SIT = "00";
    nota->SER = "1";
    nota->NUM_DOC = "77";
    nota->DT_DOC = TDate::Encode(2025, 3, 14);
    nota->VL_DOC = Currency(10);
    TRegistroD510* servico = d.RegistroD510New();
    servico->NUM_ITEM = "1";
    servico->COD_ITEM = "X";
    servico->COD_CLASS = "0101";
    servico->QTD = 1.5;
    servico->UNID = "UN";
    servico->VL_ITEM = Currency(10);
    int antesD110 = 0;
    // The D110 hook runs once for its single line. The D510 OnWrite appends before the closing
    // pipe, so the line ends in "|FIM|".
    d.HooksD110().OnBeforeWrite = [&](std::string&) { ++antesD110; };
    d.HooksD510().OnWrite = [](std::string& l) { l += "|FIM"; };

    const auto linhas = e.Escreve();
    // D001, D100, D110, D120, D195, D197, D500, D510 and D990: D500 comes after every child of
    // D100.
    ASSERT_EQ(linhas.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + 2, linhas.end()),
              (std::vector<std::string>{
                  "|D110|1|FRETE|50,00|0,00|",
                  "|D120|3548708|3550308|||",
                  "|D195|OBS1||",
                  "|D197|SP10090718|||0,00|0,00|0,00|0,00|",
                  "|D500|0|1|P|21|00|1||77|14032025||10,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||0,00|0,00|||",
                  "|D510|1|X|0101|1,500|UN|10,00|0,00|||0,00|0,00|0,00|0,00|0,00|||0,00|0,00||FIM|",
                  "|D990|9|",
              }));
    EXPECT_EQ(antesD110, 1);
    EXPECT_EQ(d.RegistroD510Count(), 1);

    TBloco_D vazio;
    try {
        vazio.RegistroD120New();
        // Reached only if no exception is thrown.
        FAIL();
    } catch (const ESPEDFiscalException& ex) {
        EXPECT_STREQ(ex.what(), "O registro D120 deve ser filho do registro D110, e não existe nenhum D110 pai!");
    }
    // D761 and D190 also throw on a block with no parent registers.
    EXPECT_THROW(vazio.RegistroD761New(), ESPEDFiscalException);
    EXPECT_THROW(vazio.RegistroD190New(), ESPEDFiscalException);
}

TEST(BlocoH, InventoryLinesByPeriod)
{
    auto inventario = [](int ano, int mes) {
        // Years before 2012 use vl005 and later ones vl019. Escrita is handed out through a
        // unique_ptr so that the block's pointer to its own b0 keeps pointing at the same object.
        auto e = std::make_unique<Escrita<TBloco_H>>(ano, mes, ano < 2012 ? vl005 : vl019);
        TRegistroH005* h005 = e->bloco.RegistroH005New();
        h005->DT_INV = TDate::Encode(ano, mes, 1).EndOfMonth();
        h005->VL_INV = Currency::FromString("3.09");
        TRegistroH010* h010 = e->bloco.RegistroH010New();
        h010->COD_ITEM = "7";
        h010->UNID = "KG";
        h010->QTD = 2.5;
        h010->VL_UNIT = 1.234567;
        h010->VL_ITEM = Currency::FromString("3.09");
        h010->COD_CTA = "3.1.1.01.001";
        TRegistroH020* h020 = e->bloco.RegistroH020New();
        h020->CST_ICMS = "000";
        h020->BC_ICMS = Currency::FromString("10.55");
        // 1.899 prints as 1,90 under the two-decimal mask.
        h020->VL_ICMS = Currency::FromString("1.899");
        return e;
    };
    auto em2020 = inventario(2020, 1);
    // In 2020, H005 carries 01 as its last field and H010 ends with an extra 0,00 field. The
    // quantity gets three decimals and the unit value six.
    EXPECT_EQ(em2020->Escreve(), (std::vector<std::string>{
                                     "|H001|0|", "|H005|31012020|3,09|01|",
                                     "|H010|7|KG|2,500|1,234567|3,09|0|||3.1.1.01.001|0,00|",
                                     "|H020|000|10,55|1,90|", "|H990|5|"}));
    EXPECT_EQ(em2020->bloco.RegistroH020Count(), 1);
    auto em2014 = inventario(2014, 12);
    EXPECT_EQ(em2014->Escreve()[2], "|H010|7|KG|2,500|1,234567|3,09|0|||3.1.1.01.001|") << "10 fields before 2015";
    auto junho2012 = inventario(2012, 6);
    const auto linhas = junho2012->Escreve();
    EXPECT_EQ(linhas[1], "|H005|30062012|3,09|") << "no motive before July 2012";
    EXPECT_EQ(linhas.back(), "|H990|4|") << "no H020 before July 2012";
    EXPECT_EQ(junho2012->bloco.RegistroH020Count(), 0);

    TBloco_H vazio;
    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the exception.
    EXPECT_THROW(
        {
            try {
                vazio.RegistroH010New();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "O registro H010 deve ser filho do registro H005, e não existe nenhum H005 pai!");
                throw;
            }
        },
        std::runtime_error);
}

TEST(BlocoK, K010ByLayoutAndStockLines)
{
    // K010 is written under vl017 but not under vl016.
    for (auto [versao, k010] : {std::pair{vl016, false}, std::pair{vl017, true}}) {
        Escrita<TBloco_K> e(2025, 3, versao);
        TRegistroK100* k100 = e.bloco.RegistroK100New();
        k100->DT_INI = TDate::Encode(2025, 3, 1);
        k100->DT_FIN = TDate::Encode(2025, 3, 31);
        TRegistroK200* k200 = e.bloco.RegistroK200New();
        k200->DT_EST = k100->DT_FIN;
        k200->COD_ITEM = "7";
        k200->QTD = 767;
        std::vector<std::string> esperadas = {"|K001|0|", "|K100|01032025|31032025|", "|K200|31032025|7|767,000|0||"};
        if (k010)
            esperadas.insert(esperadas.begin() + 1, "|K010|0|");
        // K990 counts the lines already expected plus itself: 4 or 5.
        esperadas.push_back("|K990|" + std::to_string(esperadas.size() + 1) + "|");
        EXPECT_EQ(e.Escreve(), esperadas);
    }
}

TEST(BlocosHK, ChildrenInLayoutOrderH030AndProductionRegisters)
{
    Escrita<TBloco_H> h(2025, 3);
    TRegistroH005* h005 = h.bloco.RegistroH005New();
    h005->DT_INV = TDate::Encode(2025, 3, 31);
    h.bloco.RegistroH010New()->COD_ITEM = "7";
    // Filled out of layout order: written in it.
    h.bloco.RegistroH030New()->VL_ICMS_OP = 0.123456;
    h.bloco.RegistroH020New()->CST_ICMS = "000";
    const auto inventario = h.Escreve();
    ASSERT_EQ(inventario.size(), 6u);
    // H030 prints its values with six decimals, so 0.123456 stays 0,123456.
    EXPECT_EQ(std::vector<std::string>(inventario.begin() + 3, inventario.end()),
              (std::vector<std::string>{"|H020|000|0,00|0,00|", "|H030|0,123456|0,000000|0,000000|0,000000|", "|H990|6|"}));
    // H030 on an empty block throws.
    EXPECT_THROW(TBloco_H().RegistroH030New(), ESPEDFiscalException);

    Escrita<TBloco_K> k(2025, 3);
    TRegistroK100* k100 = k.bloco.RegistroK100New();
    k100->DT_INI = TDate::Encode(2025, 3, 1);
    k100->DT_FIN = TDate::Encode(2025, 3, 31);
    TRegistroK220* troca = k.bloco.RegistroK220New();
    troca->DT_MOV = TDate::Encode(2025, 3, 10);
    troca->COD_ITEM_ORI = "A";
    troca->COD_ITEM_DEST = "B";
    troca->QTD_ORI = 1;
    troca->QTD_DEST = 1;
    TRegistroK210* ordem = k.bloco.RegistroK210New();
    ordem->COD_DOC_OS = "OS1";
    ordem->COD_ITEM_ORI = "A";
    ordem->QTD_ORI = 2;
    TRegistroK215* destino = k.bloco.RegistroK215New();
    destino->COD_ITEM_DES = "B";
    destino->QTD_DES = 1.5;
    // K210 and K215 come before K220 although they were created after it, and their quantities use
    // six decimals.
    EXPECT_EQ(k.Escreve(), (std::vector<std::string>{"|K001|0|", "|K010|0|", "|K100|01032025|31032025|",
                                                     "|K210|||OS1|A|2,000000|", "|K215|B|1,500000|",
                                                     "|K220|10032025|A|B|1,000000|1,000000|", "|K990|7|"}));
    EXPECT_EQ(k.bloco.RegistroK215Count(), 1);
    try {
        TBloco_K().RegistroK302New();
        FAIL();
    } catch (const ESPEDFiscalException& ex) {
        EXPECT_STREQ(ex.what(), "O registro K302 deve ser filho do registro K300, e não existe nenhum K300 pai!");
    }
}

TEST(BlocoK, HardChecksStopTheBlockWithTheirMessages)
{
    struct Caso {
        const char* mensagem;
        // A plain function pointer is enough because none of the lambdas capture anything.
        void (*prepara)(TRegistroK100&, TRegistroK200&);
    };
    // Each case breaks one field of an otherwise valid K100 and K200 and expects the matching
    // message. K100 must fall within March 2025, DT_EST must equal K100's DT_FIN, and IND_EST set
    // to estPropTerceirosInformante requires COD_PART.
    const Caso casos[] = {
        {"A data inicial está fora do periodo do EFD!", [](TRegistroK100& k, TRegistroK200&) { k.DT_INI = TDate::Encode(2025, 2, 28); }},
        {"A data final está fora do periodo do EFD!", [](TRegistroK100& k, TRegistroK200& e) {
             k.DT_FIN = TDate::Encode(2025, 4, 1);
             // DT_EST follows DT_FIN, so only the period check fails.
             e.DT_EST = k.DT_FIN;
         }},
        {"A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN do Registro K100",
         [](TRegistroK100&, TRegistroK200& e) { e.DT_EST = TDate::Encode(2025, 3, 30); }},
        {"O campo COD_PART será obrigatório conforme informação do campo IND_EST",
         [](TRegistroK100&, TRegistroK200& e) { e.IND_EST = estPropTerceirosInformante; }},
        {nullptr, [](TRegistroK100&, TRegistroK200&) {}}, // the company's own stock needs no owner
    };
    for (const Caso& c : casos) {
        Escrita<TBloco_K> e(2025, 3);
        TRegistroK100* k100 = e.bloco.RegistroK100New();
        k100->DT_INI = TDate::Encode(2025, 3, 1);
        k100->DT_FIN = TDate::Encode(2025, 3, 31);
        TRegistroK200* k200 = e.bloco.RegistroK200New();
        k200->DT_EST = k100->DT_FIN;
        k200->COD_ITEM = "7";
        c.prepara(*k100, *k200);
        // The last case has no message and must write without throwing.
        if (!c.mensagem) {
            EXPECT_NO_THROW(e.Escreve());
            continue;
        }
        try {
            e.Escreve();
            ADD_FAILURE() << "no exception for: " << c.mensagem;
        } catch (const std::runtime_error& erro) {
            EXPECT_STREQ(erro.what(), c.mensagem);
        }
    }
}

TEST(Bloco1, QuestionnaireItemCodeAndCards)
{
    Escrita<TBloco_1> e(2025, 3);
    TRegistro1010* q = e.bloco.Registro1010New();
    q->IND_VA = "S";
    q->IND_CART = "S";
    TRegistro1400* ipm = e.bloco.Registro1400New();
    ipm->COD_ITEM = "ABC";
    ipm->COD_ITEM_IPM = " X1 ";
    ipm->MUN = "3550308";
    ipm->VALOR = Currency(7);
    TRegistro1400* proprio = e.bloco.Registro1400New();
    proprio->COD_ITEM = "ABC";
    proprio->MUN = " 3550308 ";
    TRegistro1601* cartao = e.bloco.Registro1601New();
    cartao->COD_PART_IP = "64";
    cartao->TOT_VS = Currency::FromString("440206.37");
    // The 1010 shows S in just the two flags that were set. A trimmed COD_ITEM_IPM is written in
    // place of COD_ITEM, and without it COD_ITEM ABC is written. The municipality is trimmed too.
    EXPECT_EQ(e.Escreve(), (std::vector<std::string>{"|1001|0|", "|1010|N|N|N|N|S|N|S|N|N|N|N|N|N|",
                                                     "|1400|X1|3550308|7,00|", "|1400|ABC|3550308|0,00|",
                                                     "|1601|64||440206,37|0,00|0,00|", "|1990|6|"}));

    Escrita<TBloco_1> semDados(2025, 3);
    // Without data the 1010 is discarded, leaving only 1001 and 1990.
    semDados.bloco.Registro1001().IND_MOV = imSemDados;
    semDados.bloco.Registro1010New();
    EXPECT_EQ(semDados.Escreve(), (std::vector<std::string>{"|1001|1|", "|1990|2|"}));
}

TEST(Bloco1, ChildrenInLayoutOrderAndPernambucoRegistersFromLayout013)
{
    struct Caso {
        const char* uf;
        TVersaoLeiauteSPEDFiscal versao;
        bool pernambuco;
    };
    // Registers 1960 to 1980 are written for PE under vl013 and later; they are dropped under
    // vl012 and for SP.
    const Caso casos[] = {{"PE", vl019, true}, {"PE", vl013, true}, {"PE", vl012, false},
                          {"SP", vl019, false}};
    for (const Caso& c : casos) {
        Escrita<TBloco_1> e(2025, 3, c.versao);
        e.b0.Registro0000().UF = c.uf;
        TBloco_1& b = e.bloco;
        // Filled out of layout order: written in it.
        b.Registro1980New()->IND_AP = "01";
        b.Registro1970New()->IND_AP = "01";
        b.Registro1975New()->ALIQ_IMP_BASE = Currency(17);
        b.Registro1960New()->IND_AP = "01";
        TRegistro1100* exportacao = b.Registro1100New();
        exportacao->IND_DOC = "0";
        exportacao->NRO_DE = "123";
        TRegistro1105* nota = b.Registro1105New();
        nota->COD_MOD = "55";
        nota->NUM_DOC = "77";
        nota->COD_ITEM = "X";
        // The 1100 ends with nine empty fields, and the 1105 keeps only model, number and item.
        std::vector<std::string> esperado = {"|1001|0|", "|1100|0|123|" + std::string(9, '|'), "|1105|55||77|||X|"};
        // n copies of "0,00|", the unset amounts of the PE registers.
        auto zeros = [](int n) {
            std::string t;
            for (int i = 0; i < n; ++i)
                t += "0,00|";
            return t;
        };
        if (c.pernambuco)
            esperado.insert(esperado.end(), {"|1960|01|" + zeros(11), "|1970|01|" + zeros(10),
                                             "|1975|17,00|" + zeros(3), "|1980|01|" + zeros(12)});
        // 1990 counts the lines expected so far plus itself.
        esperado.push_back("|1990|" + std::to_string(esperado.size() + 1) + "|");
        EXPECT_EQ(e.Escreve(), esperado) << c.uf << " " << CodVerToStr(c.versao);
    }

    TBloco_1 vazio;
    try {
        vazio.Registro1110New();
        FAIL();
    } catch (const ESPEDFiscalException& ex) {
        EXPECT_STREQ(ex.what(), "O registro 1110 deve ser filho do registro 1105, e não existe nenhum 1105 pai!");
    }
    // 1975 on an empty block throws as well.
    EXPECT_THROW(vazio.Registro1975New(), ESPEDFiscalException);
}

TEST(BlocosDE, WriteHooksOfD100AndE990)
{
    Escrita<TBloco_D> d(2025, 3);
    Conhecimento(d.bloco, sdRegular);
    int antes = 0, depois = 0;
    d.bloco.HooksD100().OnBeforeWrite = [&](std::string&) { ++antes; };
    // OnWrite can rewrite the register code itself; the before and after hooks run once each.
    d.bloco.HooksD100().OnWrite = [](std::string& l) { l.replace(1, 4, "D1XX"); };
    d.bloco.HooksD100().OnAfterWrite = [&](std::string&) { ++depois; };
    EXPECT_TRUE(d.Escreve().at(1).starts_with("|D1XX|0|1|61|"));
    EXPECT_EQ(antes, 1);
    EXPECT_EQ(depois, 1);

    Escrita<TBloco_E> e(2025, 3);
    e.bloco.HooksE990().OnWrite = [](std::string& l) { l += "|FIM"; };
    e.bloco.WriteRegistroE001();
    e.bloco.WriteRegistroE990();
    // E990 still counts 2, and the hook's text goes before the closing pipe.
    EXPECT_EQ(e.bloco.Conteudo(), (std::vector<std::string>{"|E001|0|", "|E990|2|FIM|"}));
}
