/*
 * Checks that UFValida accepts the 27 unit codes plus EX and rejects empty, unknown, lowercase,
 * mixed-case and wrong-length codes, and that UFBrasileira rejects EX.
 */
#include "UF.h"

#include <gtest/gtest.h>

TEST(UF, As27UnidadesEExterior)
{
    for (const char* uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "EX"})
        EXPECT_TRUE(validacao::UFValida(uf)) << uf;
    for (const char* uf : {"", "XX", "BR", "sp", "Sp", "SPA", "S", "FN"})
        EXPECT_FALSE(validacao::UFValida(uf)) << uf;
    EXPECT_FALSE(validacao::UFBrasileira("EX"));
}
