/*
 * Tests ConfereCampo on hand-built layout fields for decimals, sign, maximum and exact size and
 * numeric content. Also tests the access-key helpers: check digit, split into parts and UF code.
 */
#include "Formato.h"

#include <gtest/gtest.h>

#include "ChaveDocumento.h"

using namespace verificacao;

TEST(Formato, FieldAgainstItsLayout)
{
    constexpr TCampoLayout Valor{"VL_DOC", 'N', 0, false, 2, "O", "O", 0, 0};
    constexpr TCampoLayout Aliquota{"ALIQ_ICMS", 'N', 6, false, 2, "OC", "OC", 0, 0};
    constexpr TCampoLayout Codigo{"COD_SIT", 'N', 2, true, -1, "O", "O", 0, 0};
    constexpr TCampoLayout Numero{"NUM_DOC", 'N', 9, false, -1, "O", "O", 0, 0};
    constexpr TCampoLayout Texto{"SER", 'C', 3, false, -1, "OC", "OC", 0, 0};
    constexpr TCampoLayout Sigla{"UF", 'C', 2, true, -1, "O", "O", 0, 0};
    struct Caso {
        const TCampoLayout& campo;
        const char* valor;
        TFalhaCampo falha;
    };
    // The expected results show the order of checks. "-5,0" gives Negativo, not Decimais, so the
    // sign is judged before the decimals. "-x,00" gives NaoNumerico, so non-digits win over the
    // sign. "1.000,00" is NaoNumerico because of the thousands dot.
    const Caso casos[] = {
        {Valor, "0,00", TFalhaCampo::Nenhuma},         {Valor, "1234567890,12", TFalhaCampo::Nenhuma},
        {Valor, "100", TFalhaCampo::Decimais},         {Valor, "100,0", TFalhaCampo::Decimais},
        {Valor, "100,000", TFalhaCampo::Decimais},     {Valor, "1.000,00", TFalhaCampo::NaoNumerico},
        {Valor, "-5,00", TFalhaCampo::Negativo},       {Valor, ",00", TFalhaCampo::NaoNumerico},
        {Valor, "-5,0", TFalhaCampo::Negativo},        {Valor, "-x,00", TFalhaCampo::NaoNumerico},
        {Numero, "-1", TFalhaCampo::Negativo},
        {Aliquota, "100,00", TFalhaCampo::Nenhuma},    {Aliquota, "1000,00", TFalhaCampo::Tamanho},
        {Codigo, "00", TFalhaCampo::Nenhuma},          {Codigo, "0", TFalhaCampo::TamanhoExato},
        {Codigo, "0A", TFalhaCampo::NaoNumerico},      {Numero, "123456789", TFalhaCampo::Nenhuma},
        {Numero, "1234567890", TFalhaCampo::Tamanho},  {Numero, "12,5", TFalhaCampo::Decimais},
        {Texto, "U A", TFalhaCampo::Nenhuma},          {Texto, "ABCD", TFalhaCampo::Tamanho},
        {Texto, "\xC7\xC3O", TFalhaCampo::Nenhuma},    // Windows-1252: one byte a character
        {Sigla, "S", TFalhaCampo::TamanhoExato},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConfereCampo(c.campo, c.valor), c.falha) << c.campo.Nome << " = " << c.valor;
}

TEST(ChaveDocumento, CheckDigitAndParts)
{
    const std::string chave = "35250311444777000161550010000001231123456780";
    EXPECT_TRUE(DigitoChaveValido(chave));
    // Every last digit from 1 to 9 is rejected, so 0 is the only one that fits this key.
    for (char d = '1'; d <= '9'; ++d) {
        std::string errada = chave;
        errada.back() = d;
        EXPECT_FALSE(DigitoChaveValido(errada)) << errada;
    }
    // A 43-character key is rejected.
    EXPECT_FALSE(DigitoChaveValido(chave.substr(1)));
    // The remainder is 1 there and 0 here: both give the digit 0.
    EXPECT_TRUE(DigitoChaveValido("35250311444777000161550010000001231123456860"));
    EXPECT_TRUE(DigitoChaveValido("52060433009911002506550120000007800267301615"));
    // The key splits as 35 | 2503 | 11444777000161 | 55 | 001 | 000000123 | 1123456780, giving the
    // UF, CNPJ, model, série and number checked below.
    const TChaveDocumento p = PartesChave(chave);
    EXPECT_EQ(p.UF, "35");
    EXPECT_EQ(p.CNPJ, "11444777000161");
    EXPECT_EQ(p.Modelo, "55");
    EXPECT_EQ(p.Serie, "001");
    EXPECT_EQ(p.Numero, "000000123");
    EXPECT_EQ(CodigoUF("SP"), 35);
    EXPECT_EQ(CodigoUF("DF"), 53);
    // EX has no UF number and maps to 0.
    EXPECT_EQ(CodigoUF("EX"), 0);
}
