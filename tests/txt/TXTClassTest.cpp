/*
 * Checks TTXTClass field formatting: padding, truncation by characters, masks, implied decimals,
 * dates and variants. Also checks adding lines, reporting failed checks through OnError, and
 * buffered writing to a CRLF, CP1252 file that can be read back and reset.
 */
#include "TXTClass.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
struct TXT : ::testing::Test {
    TTXTClass t;
    // Each case starts from a fresh object with "|" as delimiter, which every field carries in
    // front.
    void SetUp() override { t.SetDelimitador("|"); }
};

std::string LeArquivo(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::filesystem::path ArquivoTemporario(const std::string& nome)
{
    // The name is unique per process and removed first, so a leftover from an earlier run cannot
    // sway the checks.
    auto p = std::filesystem::temp_directory_path() / ("zelvar_txt_" + std::to_string(::getpid()) + "_" + nome);
    std::filesystem::remove(p);
    return p;
}
} // namespace

TEST_F(TXT, TextFields)
{
    // LFill pads on the left to the size and cuts extra characters from the end. With nulo true,
    // an empty value yields only the delimiter.
    EXPECT_EQ(t.LFill("ABC", 5, false, '0'), "|00ABC");
    EXPECT_EQ(t.LFill("ABCDEFG", 5, false, '0'), "|ABCDE");
    EXPECT_EQ(t.LFill("", 2, false, '0'), "|00");
    EXPECT_EQ(t.LFill("", 2, true, '0'), "|");
    EXPECT_EQ(t.LFill("A|B"), "|A|B");
    EXPECT_EQ(t.RFill("A|B"), "|A|B");
    EXPECT_EQ(t.RFill("AB", 4, '?'), "|AB??");
    // RFill pads on the right and also turns the blank inside "A B" into the fill character.
    EXPECT_EQ(t.RFill("A B", 3, '?'), "|A?B");
    EXPECT_EQ(t.RFill("ABCDE", 3), "|ABC");
    // Sizes count characters, not bytes.
    EXPECT_EQ(t.LFill("ÇÃO", 5, false, '0'), "|00ÇÃO");
    EXPECT_EQ(t.LFill("AÇÃOX", 3), "|AÇÃ");
    EXPECT_EQ(t.RFill("É", 3, ' '), "|É  ");
    t.SetReplaceDelimitador(true);
    // ReplaceDelimitador strips the delimiter from LFill values only. RFill keeps it.
    EXPECT_EQ(t.LFill("A|B"), "|AB");
    EXPECT_EQ(t.RFill("A|B"), "|A|B");
    t.SetTrimString(true);
    EXPECT_EQ(t.LFill("  X  "), "|X");
    EXPECT_EQ(t.RFill(" X ", 3), "|X  ");
}

TEST_F(TXT, MaskedNumbers)
{
    t.SetCurMascara("#0.00");
    struct Caso { double valor; const char* mascara; bool nulo; const char* esperado; };
    // An empty mask falls back to CurMascara, and the decimal point prints as a comma. Halves
    // round away from zero, so 0.125 gives 0,13 and -0.125 gives -0,13. -0.001 rounds to 0,00 with
    // no sign.
    const Caso casos[] = {
        {0, "", false, "|0,00"},         {0, "", true, "|"},
        {1234.5, "", false, "|1234,50"}, {-3.2, "", false, "|-3,20"},
        {0.125, "", false, "|0,13"},     {-0.125, "", false, "|-0,13"},
        {1.5, "", false, "|1,50"},       {0.123456, "#0.00000", false, "|0,12350"},
        {2.5, "#0.000000", false, "|2,500000"}, {1234567.891, "#0.000", false, "|1234567,891"},
        {0.00005, "#0.0000", false, "|0,0001"}, {-0.001, "", false, "|0,00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(t.LFill(c.valor, 0, 6, c.nulo, '0', c.mascara), c.esperado) << c.valor << " " << c.mascara;
    EXPECT_EQ(t.LFill(Currency::FromString("18"), 0, 2), "|18,00");
    EXPECT_EQ(t.LFill(Currency::FromString("0.005"), 0, 2), "|0,01");
}

TEST_F(TXT, ImpliedDecimals)
{
    t.SetCurMascara("#");
    // Mask "#" drops the separator and scales by the decimals, so 12.5 with 2 becomes 1250. A size
    // of 6 zero-fills it to 001250.
    EXPECT_EQ(t.LFill(12.5, 0, 2), "|1250");
    EXPECT_EQ(t.LFill(12.5, 6, 2, false, '0'), "|001250");
    // 0.001 rounds to zero. With nulo it prints empty, otherwise it is zero-filled to 4.
    EXPECT_EQ(t.LFill(0.001, 4, 2, true, '0'), "|");
    EXPECT_EQ(t.LFill(0.001, 4, 2, false, '0'), "|0000");
    EXPECT_EQ(t.LFill(2.5, 0, 0), "|3");
    EXPECT_EQ(t.LFill(Currency::FromString("7.125"), 0, 2), "|713");
}

TEST_F(TXT, IntegersDatesAndDecimals)
{
    // The fill goes in front of the sign, so -5 in size 3 becomes 0-5.
    EXPECT_EQ(t.LFill(int64_t{-5}, 3), "|0-5");
    EXPECT_EQ(t.LFill(123, 7), "|0000123");
    EXPECT_EQ(t.LFill(0, 0, true), "|");
    EXPECT_EQ(t.LFill(TDate::Encode(2020, 3, 15)), "|15032020");
    EXPECT_EQ(t.LFill(TDate(), "ddmmyyyy", true), "|");
    // The default TDate is serial 0, so unless nulo it prints 30121899.
    EXPECT_EQ(t.LFill(TDate(), "ddmmyyyy", false), "|30121899");
    // DFill rounds halves away from zero: 2.5 gives 3 and -0.5 gives -1.
    EXPECT_EQ(t.DFill(2.5, 0), "|3");
    EXPECT_EQ(t.DFill(1234.5678, 3), "|1234,568");
    EXPECT_EQ(t.DFill(1234567.5, 2), "|1234567,50");
    EXPECT_EQ(t.DFill(0.0, 2, true), "|");
    EXPECT_EQ(t.DFill(1.005, 2), "|1,00"); // 1.005 is below the tie in binary
    EXPECT_EQ(t.DFill(-0.5, 0), "|-1");
}

TEST_F(TXT, VariantFields)
{
    t.SetCurMascara("#0.00");
    EXPECT_EQ(t.VDFill(TVariante()), "|");
    EXPECT_EQ(t.VDFill(TVariante::Nulo()), "|");
    EXPECT_EQ(t.VDFill(TVariante(1.5), 3), "|1,500");
    EXPECT_EQ(t.VLFill(TVariante::Nulo()), "|");
    EXPECT_EQ(t.VLFill(TVariante(18.0)), "|18,00");
    try {
        // A text variant has no numeric value, so VLFill throws instead of printing it.
        t.VLFill(TVariante::Texto("abc"));
        FAIL();
    } catch (const ETXTClassErro& e) {
        EXPECT_STREQ(e.what(), "Parâmetro \"Value\" não possui um valor numérico.");
    }
}

TEST_F(TXT, AddAndChecks)
{
    // Add returns the new line's index. It returns -1 for empty text, or for blank text while
    // trimming. A false second argument skips the closing delimiter.
    EXPECT_EQ(t.Add(""), -1);
    EXPECT_EQ(t.Add("|0000"), 0);
    EXPECT_EQ(t.Conteudo().back(), "|0000|");
    t.SetTrimString(true);
    EXPECT_EQ(t.Add("   "), -1);
    EXPECT_EQ(t.Add("|X", false), 1);
    EXPECT_EQ(t.Conteudo().back(), "|X");

    t.Check(false, "sem handler"); // nothing happens
    std::vector<std::string> msgs;
    t.SetOnError([&](const std::string& m) { msgs.push_back(m); });
    t.Check(true, "ok");
    t.Check(false, "falhou");
    // Only failed checks reach OnError, so there are two messages. %s takes the arguments in
    // order, and %% prints one percent sign.
    t.Check(false, "O CNPJ \"%s\" de %s, 100%%", {"123", "X"});
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[1], "O CNPJ \"123\" de X, 100%");

    // A negative buffer size is clamped to 0.
    t.SetLinhasBuffer(-5);
    EXPECT_EQ(t.LinhasBuffer(), 0);
}

TEST_F(TXT, BufferedWritingAppendsWithCrLfAndCp1252)
{
    const auto p = ArquivoTemporario("buffer.txt");
    t.SetNomeArquivo(p.string());
    // With a buffer of 3 nothing reaches the disk until the third line. Then all three lines are
    // appended and the in-memory list is emptied.
    t.SetLinhasBuffer(3);
    t.Add("|A");
    t.Add("|B");
    EXPECT_FALSE(std::filesystem::exists(p));
    t.Add("|Ç€✓");
    EXPECT_TRUE(t.Conteudo().empty());
    // Each line ends in CRLF. Ç and € become single CP1252 bytes, and ✓ has no CP1252 form, so it
    // becomes "?".
    EXPECT_EQ(LeArquivo(p), "|A|\r\n|B|\r\n|\xC7\x80?|\r\n");
    t.Add("|D");
    t.WriteBuffer();
    EXPECT_EQ(LeArquivo(p), "|A|\r\n|B|\r\n|\xC7\x80?|\r\n|D|\r\n");

    // Reading back converts the text to UTF-8 again, and the "?" stays.
    t.LoadFromFile();
    ASSERT_EQ(t.Conteudo().size(), 4u);
    EXPECT_EQ(t.Conteudo()[2], "|Ç€?|");

    // Reset empties the lines and deletes the file.
    t.Reset();
    EXPECT_TRUE(t.Conteudo().empty());
    EXPECT_FALSE(std::filesystem::exists(p));
}

TEST_F(TXT, UnbufferedKeepsLinesAndMissingNameFails)
{
    t.Add("|A");
    // Without a name, WriteBuffer, SaveToFile and LoadFromFile all throw. LoadFromFile uses a
    // different message.
    try {
        t.WriteBuffer();
        FAIL();
    } catch (const ETXTClassErro& e) {
        EXPECT_STREQ(e.what(), "\"NomeArquivo\" não especificado");
    }
    EXPECT_THROW(t.SaveToFile(), ETXTClassErro);
    try {
        t.LoadFromFile();
        FAIL();
    } catch (const ETXTClassErro& e) {
        EXPECT_STREQ(e.what(), "\"Nome do Arquivo\" não especificado");
    }
    const auto p = ArquivoTemporario("semBuffer.txt");
    t.SetNomeArquivo(p.string());
    t.WriteBuffer();
    EXPECT_EQ(t.Conteudo().size(), 1u); // with LinhasBuffer 0 the lines stay
    EXPECT_EQ(LeArquivo(p), "|A|\r\n");
    std::filesystem::remove(p);
}
