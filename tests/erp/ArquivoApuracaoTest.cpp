/*
 * Tests the reading and writing of the tax assessment settings file. Each test gets an empty
 * folder of its own, puts the file's text there (through Grava or EscreveConfigApuracao) and reads
 * it back with LeConfigApuracao. The cases cover a missing file or section, a round trip of the
 * settings, keys written by hand in any case with decimal commas and CRLF line ends, comments
 * after values, and invalid or repeated keys that must raise EConfigApuracao naming the section
 * and the line. A last case checks the due date the settings derive from a period's end.
 */
#include "ArquivoApuracao.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
struct ArquivoApuracaoTeste : ::testing::Test {
    std::filesystem::path pasta;
    void SetUp() override
    {
        // The folder name joins the process id and the running test's name, so two processes
        // running at once, or two tests of one run, do not share a folder.
        pasta = std::filesystem::temp_directory_path() /
                ("zelvar_apuracao_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes whatever an earlier run with the same process id and test name left, so each
        // test starts from an empty folder and a missing file really is missing.
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }
    // Binary mode lets "\r\n" reach the file as written, since some cases test the reader on CRLF
    // line ends.
    void Grava(const std::string& texto) const { std::ofstream(pasta / ArquivoApuracao, std::ios::binary) << texto; }
    TConfigApuracao Le() const { return LeConfigApuracao(pasta.string()); }
};
} // namespace

TEST_F(ArquivoApuracaoTeste, MissingFileOrSectionGivesEmptySettings)
{
    // No Grava has run yet, so this reads a missing file. The file written next holds only another
    // section, and it must read the same way: CompletaE116 stays false and the balance stays at a
    // default Currency.
    EXPECT_FALSE(Le().CompletaE116());
    Grava("[OUTRA]\nCOD_REC=046-2\nDIA_VCTO=20\n");
    const TConfigApuracao c = Le();
    EXPECT_FALSE(c.CompletaE116());
    EXPECT_EQ(c.VL_SLD_CREDOR_ANT, Currency());
}

TEST_F(ArquivoApuracaoTeste, WrittenAndReadBack)
{
    TConfigApuracao c;
    c.COD_REC = "046-2";
    c.DIA_VCTO = 20;
    c.VL_SLD_CREDOR_ANT = Currency::FromString("1234.5");
    c.VL_SD_ANT_IPI = Currency::FromString("0.07");
    c.NAT_REC = {{"06", "999"}, {"04", "A01"}};
    EscreveConfigApuracao(pasta.string(), c);
    const TConfigApuracao l = Le();
    EXPECT_TRUE(l.CompletaE116());
    EXPECT_EQ(l.COD_REC, "046-2");
    EXPECT_EQ(l.DIA_VCTO, 20);
    EXPECT_EQ(l.VL_SLD_CREDOR_ANT, c.VL_SLD_CREDOR_ANT);
    EXPECT_EQ(l.VL_SD_ANT_IPI, c.VL_SD_ANT_IPI);
    EXPECT_EQ(l.NAT_REC, c.NAT_REC);
    // Keys in any case, values with a decimal comma, a section written by hand.
    Grava("; apuração\r\n[apuracao]\r\ncod_rec = 0462\r\nDia_Vcto=5\r\nVL_SLD_CREDOR_ANT=10,25\r\n");
    // The hand-written file replaces the one written above, so every value here comes from it:
    // "0462" as written, 5 from "Dia_Vcto", and "10,25" read as 10.25.
    const TConfigApuracao m = Le();
    EXPECT_EQ(m.COD_REC, "0462");
    EXPECT_EQ(m.DIA_VCTO, 5);
    EXPECT_EQ(m.VL_SLD_CREDOR_ANT, Currency::FromString("10.25"));
}

TEST_F(ArquivoApuracaoTeste, InvalidValuesNameTheKey)
{
    // Each line fails in its own way: trailing letters, a day above 31 or of zero, a dot mixed
    // with the decimal comma, a negative balance, and a value that is no number.
    for (const char* linha : {"DIA_VCTO=20a", "DIA_VCTO=32", "DIA_VCTO=0", "VL_SLD_CREDOR_ANT=1.234,56",
                              "VL_SD_ANT_IPI=-3", "VL_SLD_CREDOR_ANT=abc"}) {
        Grava(std::string("[APURACAO]\n") + linha + "\n");
        try {
            Le();
            ADD_FAILURE() << linha;
        } catch (const EConfigApuracao& e) {
            // The message must carry the section and the line as written, for instance
            // "[APURACAO], DIA_VCTO=32".
            EXPECT_NE(std::string(e.what()).find(std::string("[APURACAO], ") + linha), std::string::npos)
                << e.what();
        }
    }
    // A nature for a CST that has none (01 pays the contribution), or not a three-character code.
    for (const char* linha : {"01=999", "06=99", "06=9999", "06=9 9"}) {
        // CST 01 is refused a nature. So are codes of two or four characters, and a code with a
        // space.
        Grava(std::string("[NATUREZA_RECEITA]\n") + linha + "\n");
        try {
            Le();
            ADD_FAILURE() << linha;
        } catch (const EConfigApuracao& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("[NATUREZA_RECEITA], ") + linha), std::string::npos)
                << e.what();
        }
    }
}

// The README's example, comments and all, reads as written; a key given twice is named.
TEST_F(ArquivoApuracaoTeste, CommentsAfterTheValueAndARepeatedKey)
{
    // A ';' after blanks or a tab starts a comment, and the blanks before it are not part of the
    // value, so "046-2            ; revenue code" reads as "046-2".
    Grava("[APURACAO]\r\nCOD_REC=046-2            ; revenue code\r\nDIA_VCTO=20\t; due day\r\n"
          "VL_SLD_CREDOR_ANT=1,50 ; credit\r\n[NATUREZA_RECEITA]\r\n06=999 ; outras\r\n");
    const TConfigApuracao c = Le();
    EXPECT_EQ(c.COD_REC, "046-2");
    EXPECT_EQ(c.DIA_VCTO, 20);
    EXPECT_EQ(c.VL_SLD_CREDOR_ANT, Currency::FromString("1.5"));
    EXPECT_EQ(c.NAT_REC.at("06"), "999");
    Grava("[APURACAO]\nCOD_REC=04;6\n"); // a ';' inside a value (as in a password) is no comment
    EXPECT_EQ(Le().COD_REC, "04;6");
    // Keys ignore case, so two spellings of one key count as a repeat; the message names the
    // second spelling as the file has it.
    Grava("[APURACAO]\nDIA_VCTO=20\ndia_vcto=25\n");
    try {
        Le();
        ADD_FAILURE() << "repeated key accepted";
    } catch (const EConfigApuracao& e) {
        EXPECT_NE(std::string(e.what()).find("Chave dia_vcto repetida em "), std::string::npos) << e.what();
    }
}

// The due day falls in the month after the period's end: day 20 after 31/03/2024 gives 20/04/2024.
// Day 31 falls back to the month's last day (29/02/2024 in a leap year, 28/02/2023 otherwise).
// December rolls over into January of the next year, and day 0 gives an empty TDate.
TEST(ConfigApuracao, DueDateInTheMonthAfterThePeriod)
{
    struct {
        int dia;
        TDate fim;
        TDate vencimento;
    } casos[] = {
        {20, TDate::Encode(2024, 3, 31), TDate::Encode(2024, 4, 20)},
        {31, TDate::Encode(2024, 1, 31), TDate::Encode(2024, 2, 29)},
        {31, TDate::Encode(2023, 1, 31), TDate::Encode(2023, 2, 28)},
        {10, TDate::Encode(2024, 12, 31), TDate::Encode(2025, 1, 10)},
        {0, TDate::Encode(2024, 3, 31), TDate()},
    };
    for (const auto& caso : casos) {
        TConfigApuracao c;
        c.DIA_VCTO = caso.dia;
        EXPECT_EQ(c.Vencimento(caso.fim), caso.vencimento) << caso.dia << " " << caso.fim.ToText();
    }
}
