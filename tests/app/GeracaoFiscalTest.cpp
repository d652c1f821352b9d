/*
 * Checks two static helpers of TGeracaoFiscal: the file name built from the period's dates, and
 * the unit conversion factor read from a unit text, with the exact message raised for malformed
 * text.
 */
#include "GeracaoFiscal.h"

#include <gtest/gtest.h>

TEST(GeracaoFiscal, FileNameFromThePeriod)
{
    EXPECT_EQ(TGeracaoFiscal::NomeArquivo(TDate::Encode(2025, 3, 1), TDate::Encode(2025, 3, 31)),
              "ZelvarSpedFiscal (01.03.2025 - 31.03.2025).txt");
}

TEST(GeracaoFiscal, ConversionFactor)
{
    struct Caso { const char* texto; double fator; };
    // A comma is the decimal mark, "1/6" yields 6 rather than its inverse, empty text yields 0,
    // and "KG(1/0,33333)" expects 0.3333.
    const Caso casos[] = {{"CX (UN * 12)", 12}, {"FD(1/6)", 6}, {"CX(12)", 12}, {"", 0},
                          {"PC (UN * 2,5)", 2.5}, {"KG(1/0,33333)", 0.3333}, {"CX (1/ 10 )", 10}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(TGeracaoFiscal::FatorConversao(c.texto, "7"), c.fator) << c.texto;
    for (const char* invalido : {"CX 12", "CX (UN * )", "CX(abc)", "CX(12", "CX (1.5)"}) {
        try {
            TGeracaoFiscal::FatorConversao(invalido, "7");
            // Reached only when no exception was thrown.
            ADD_FAILURE() << invalido;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Fator de conversão inválido no item 7: \"" + std::string(invalido) +
                          "\" (esperado, por exemplo, \"CX (UN * 12)\").");
        }
    }
}
