/*
 * Checks the block 0 writer: line layout, padding of codes, fields that depend on layout or
 * period, messages of failed checks, factories that require a parent, and searches in register
 * lists. The fixture sets up a writer with a '|' delimiter, trimming, a currency mask and an error
 * callback that collects messages, and fills a minimal 0000 for January 2020. Each test then adds
 * registers and calls Escreve, which writes 0000, 0001 and 0990 in that order and returns the
 * lines held by the writer. Two validator doubles stand in for the real checks: one refuses every
 * value, the other accepts every value and keeps the CEP it was given.
 */
#include "EFDBloco_0_Class.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace efd;

namespace {
// Rejects everything, so every check fires.
class TValidadorRecusa final : public TValidador {
public:
    bool CNPJValido(std::string_view) const override { return false; }
    bool CPFValido(std::string_view) const override { return false; }
    bool UFValida(std::string_view) const override { return false; }
    bool IEValida(std::string_view, std::string_view) const override { return false; }
    bool CEPValido(std::string_view, std::string_view) const override { return false; }
    bool CodMunValido(int) const override { return false; }
};

// Accepts everything and keeps the CEP it was asked about.
class TValidadorAnota final : public TValidador {
public:
    bool CNPJValido(std::string_view) const override { return true; }
    bool CPFValido(std::string_view) const override { return true; }
    bool UFValida(std::string_view) const override { return true; }
    bool IEValida(std::string_view, std::string_view) const override { return true; }
    // CEPValido is const, so the CEP it receives is kept in a mutable member that the test reads
    // afterwards.
    bool CEPValido(std::string_view cep, std::string_view) const override
    {
        Cep = cep;
        return true;
    }
    bool CodMunValido(int) const override { return true; }
    mutable std::string Cep;
};

struct Bloco0 : ::testing::Test {
    TBloco_0 b;
    std::vector<std::string> erros;
    void SetUp() override
    {
        b.SetDelimitador("|");
        b.SetTrimString(true);
        b.SetCurMascara("#0.00");
        // Messages are collected in the order the writer reports them, and
        // ChecksReportTheirMessages compares that order exactly.
        b.SetOnError([this](const std::string& m) { erros.push_back(m); });
        // The period is read only when the lines are written, so a test may change it after
        // filling the registers.
        Periodo(2020, 1);
        TRegistro0000& r = b.Registro0000();
        r.IND_ATIV = atOutros;
        r.UF = "SP";
        r.IE = "110042490114";
        r.COD_MUN = 3550308;
    }
    void Periodo(int ano, int mes) { b.SetDT_INI(TDate::Encode(ano, mes, 1)); }
    // 0001 writes the block's child registers between itself and 0990, whose count includes every
    // block 0 line: three lines give "|0990|3|".
    std::vector<std::string> Escreve()
    {
        b.WriteRegistro0000();
        b.WriteRegistro0001();
        b.WriteRegistro0990();
        return b.Conteudo();
    }
    // A line both starts and ends with the delimiter, so the field count is the number of pipes
    // minus one: "|0001|1|" has three pipes and two fields.
    static size_t Campos(const std::string& linha) { return std::count(linha.begin(), linha.end(), '|') - 1; }
};
} // namespace

TEST_F(Bloco0, WithoutDataIsThreeLines)
{
    b.Registro0001New()->IND_MOV = imSemDados;
    const auto l = Escreve();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], "|0001|1|");
    EXPECT_EQ(l[2], "|0990|3|");
}

TEST_F(Bloco0, IndustrialFrom2020WritesEmpty0002AndReportsIt)
{
    b.Registro0000().IND_ATIV = atIndustrial;
    b.Registro0001().IND_MOV = imSemDados;
    auto l = Escreve();
    ASSERT_EQ(l.size(), 4u);
    // From 2020 an industrial company gets a 0002 even with no data, here with its field empty,
    // and one message prefixed "(0-0002)" is reported.
    EXPECT_EQ(l[2], "|0002||");
    EXPECT_EQ(l[3], "|0990|4|");
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].substr(0, 8), "(0-0002)");

    TBloco_0 antes;
    antes.SetDelimitador("|");
    antes.SetDT_INI(TDate::Encode(2019, 12, 1));
    // A period starting in December 2019 writes no 0002.
    EXPECT_FALSE(antes.Escreve0002());
}

TEST_F(Bloco0, FieldRules)
{
    TRegistro0000& r = b.Registro0000();
    r.COD_MUN = 123;
    r.IND_PERFIL = pfNenhum;
    r.COD_VER = vl016;
    b.Registro0001().IND_MOV = imComDados;
    b.Registro0005New()->CEP = "1234567";
    for (auto pais : {"01058", "1058", "", "00019"}) {
        TRegistro0150* p = b.Registro0150New();
        p->COD_PAIS = pais;
        p->COD_MUN = 3304557;
    }
    TRegistro0200* i = b.Registro0200New();
    i->COD_GEN = "7";
    b.Registro0220New()->FAT_CONV = 0.5;
    b.Registro0200New()->ALIQ_ICMS = TVariante(0.0);
    Periodo(2016, 5);
    auto l = Escreve();
    // COD_MUN 123 is left-padded to seven digits, and pfNenhum writes an empty profile.
    EXPECT_EQ(l[0], "|0000|016|0|01052016|||||SP|110042490114|0000123||||1|");
    // A seven-digit CEP is written with a leading zero to make eight.
    EXPECT_EQ(l[2].substr(0, 16), "|0005||01234567|");
    // The municipality is kept only with COD_PAIS "01058" or "1058"; an empty or any other country
    // code writes 9999999.
    EXPECT_EQ(l[4], "|0150|||01058||||3304557||||||");
    EXPECT_EQ(l[5], "|0150|||1058||||3304557||||||");
    EXPECT_EQ(l[6], "|0150|||||||9999999||||||");
    EXPECT_EQ(l[7], "|0150|||00019||||9999999||||||");
    EXPECT_EQ(l[8], "|0200||||||00|||07|||");
    // Before 2017, 0200 has twelve fields; the gender code is written as two digits.
    EXPECT_EQ(Campos(l[8]), 12u); // no CEST before 2017
    EXPECT_EQ(i->COD_GEN, "7"); // the writer pads the line, not the register
    // FAT_CONV always has six decimals, whatever the currency mask, while ALIQ_ICMS follows the
    // mask.
    EXPECT_EQ(l[9], "|0220||0,500000||");
    EXPECT_EQ(l[10], "|0200||||||00|||||0,00|");
}

TEST_F(Bloco0, VersionDependentFields)
{
    b.Registro0001().IND_MOV = imComDados;
    b.Registro0200New();
    b.Registro0220New()->UNID_CONV = "CX";
    b.Registro0221New()->COD_ITEM_ATOMICO = "A";
    Periodo(2017, 1);
    b.Registro0000().COD_VER = vl015;
    auto l = Escreve();
    // From 2017, 0200 has thirteen fields; with layout 015, 0220 has three fields and no 0221 is
    // written.
    EXPECT_EQ(Campos(l[4]), 13u); // 0200 with CEST from 2017
    EXPECT_EQ(l[5], "|0220|CX|0,000000|");
    EXPECT_EQ(l.size(), 7u); // no 0221 before layout 017

    // LimpaRegistros empties the block, so 0001 and its children must be rebuilt before writing
    // again.
    b.LimpaRegistros();
    b.Registro0001().IND_MOV = imComDados;
    b.Registro0200New();
    b.Registro0220New()->UNID_CONV = "CX";
    b.Registro0221New()->COD_ITEM_ATOMICO = "A";
    b.Registro0000().COD_VER = vl017;
    b.Registro0000().IND_ATIV = atOutros;
    l = Escreve();
    // With layout 017, 0220 gains a fourth, empty field, and 0221 is written with FAT_CONV at
    // zero.
    EXPECT_EQ(l[5], "|0220|CX|0,000000||");
    EXPECT_EQ(l[6], "|0221|A|0,000000|");
    EXPECT_EQ(b.Registro0221Count(), 1);
    EXPECT_EQ(b.Registro0200Count(), 1);
}

TEST_F(Bloco0, ChecksReportTheirMessages)
{
    const TValidadorRecusa recusa;
    b.SetValidador(&recusa);
    TRegistro0000& r = b.Registro0000();
    r.CNPJ = "1";
    r.CPF = "2";
    r.UF = "XX";
    r.IE = "3";
    r.COD_MUN = 4;
    b.Registro0001().IND_MOV = imComDados;
    TRegistro0005* e = b.Registro0005New();
    e->FANTASIA = "F";
    e->CEP = "5";
    TRegistro0100* c = b.Registro0100New();
    c->NOME = "N";
    c->CPF = "6";
    c->CNPJ = "7";
    c->COD_MUN = 8;
    TRegistro0150* p = b.Registro0150New();
    p->COD_PART = "P";
    p->CNPJ = "9";
    // Every refused value yields one message, in register order.
    b.Registro0150New()->COD_PART = "Q"; // empty CNPJ/CPF are not checked
    b.Registro0200New()->COD_GEN = "1A";
    Escreve();
    // Each text, including its prefix, must match exactly, so any change in wording breaks this
    // list.
    const std::vector<std::string> esperado = {
        "(0-0000) ENTIDADE: O CNPJ \"1\" digitado é inválido!",
        "(0-0000) ENTIDADE: O CPF \"2\" digitado é inválido!",
        "(0-0000) ENTIDADE: A UF \"XX\" digitada é inválido!",
        "(0-0000) ENTIDADE: A inscrição estadual \"3\" digitada é inválida!",
        "(0-0000) ENTIDADE: O código do município \"4\" digitado é inválido!",
        "(0-0005) COMPLEMENTO DA ENTIDADE \"F\": O CEP \"5\" digitada é inválido para a unidade de federação \"XX\"!",
        "(0-0100) CONTADOR: N, o CPF \"6\" digitado é inválido!",
        "(0-0100) CONTADOR: N, o CNPJ \"7\" digitado é inválido!",
        "(0-0100) CONTADOR: N, o código do município \"8\" digitado é inválido!",
        "(0-0150) P-, o CNPJ \"9\" digitado é inválido!",
        "(0-0150) O nome do participante com CPF/CNPJ 9 é obrigatório!",
        "(0-150) O Endereço do participante \"P -  - CPF/CNPJ 9\" é obrigatório!",
        "(0-0150) O nome do participante com CPF/CNPJ  é obrigatório!",
        "(0-150) O Endereço do participante \"Q -  - CPF/CNPJ \" é obrigatório!",
        "(0-0200) O código do gênero \"1A\" digitado é inválido! Produto  ",
    };
    EXPECT_EQ(erros, esperado);
}

TEST_F(Bloco0, FactoriesAndSearches)
{
    try {
        b.Registro0220New();
        // A child factory with no parent register throws instead of creating an orphan.
        FAIL();
    } catch (const ESPEDFiscalException& e) {
        EXPECT_STREQ(e.what(), "O registro 0220 deve ser filho do registro 0200, e não existe nenhum 0200 pai!");
    }
    EXPECT_THROW(b.Registro0175New(), ESPEDFiscalException);
    EXPECT_THROW(b.Registro0305New(), ESPEDFiscalException);
    // 0005 exists only once: a second call returns the same register.
    EXPECT_EQ(b.Registro0005New(), b.Registro0005New());

    TRegistro0150* p = b.Registro0150New();
    p->COD_PART = "12345678901"; // 11 characters: searched as a CPF only
    p->CNPJ = "11222333000181";
    auto& l0150 = b.Registro0001().Registro0150;
    EXPECT_TRUE(l0150.LocalizaRegistro("11222333000181"));
    // The 0150 search matches CNPJ or CPF, not COD_PART.
    EXPECT_FALSE(l0150.LocalizaRegistro("12345678901"));
    p->CPF = "12345678901";
    EXPECT_TRUE(l0150.LocalizaRegistro("12345678901"));

    b.Registro0450New()->COD_INF = "A";
    TRegistro0450* t = b.Registro0450New();
    t->COD_INF = "B";
    t->TXT = "TEXTO";
    auto& l0450 = b.Registro0001().Registro0450;
    EXPECT_TRUE(l0450.LocalizaRegistro("B"));
    // With two arguments, the search returns text: "2" for the TXT of the second 0450, "1" for the
    // COD_INF of the first, and an empty string when nothing matches.
    EXPECT_EQ(l0450.LocalizaRegistro("TEXTO", true), "2");
    EXPECT_EQ(l0450.LocalizaRegistro("A", false), "1");
    EXPECT_EQ(l0450.LocalizaRegistro("Z", false), "");
    b.Registro0200New()->COD_ITEM = "I";
    EXPECT_TRUE(b.Registro0001().Registro0200.LocalizaRegistro("I"));
}

TEST_F(Bloco0, CodesAreJudgedAsWritten)
{
    const TValidadorAnota anota;
    b.SetValidador(&anota);
    b.Registro0001().IND_MOV = imComDados;
    b.Registro0005New()->CEP = "1310100"; // seven digits: written and judged with its leading zero
    TRegistro0200* i = b.Registro0200New();
    i->COD_GEN = "7 "; // a CHAR(2) column
    b.Registro0100New()->NOME = "N";
    const auto l = Escreve();
    // The validator is given the CEP as written, padded to eight digits, not as stored.
    EXPECT_EQ(anota.Cep, "01310100");
    EXPECT_EQ(l[2].substr(0, 16), "|0005||01310100|");
    EXPECT_EQ(l[3], "|0100|N|||||||||||||"); // empty CEP and municipality stay empty
    // The trailing space of "7 " is trimmed before the code is padded to "07".
    EXPECT_EQ(l[4], "|0200||||||00|||07||||");
    EXPECT_TRUE(erros.empty()) << erros.front();
    // Padding and trimming happen only in the written line; the register keeps "7 ".
    EXPECT_EQ(i->COD_GEN, "7 ");
}
