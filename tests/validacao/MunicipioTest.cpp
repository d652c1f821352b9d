#include "TabelaMunicipios.h"

#include <gtest/gtest.h>

TEST(Municipio, CodigosDaTabelaIBGE)
{
    struct Caso {
        int codigo;
        bool valido;
    };
    constexpr Caso casos[] = {
        {3550308, true},  // São Paulo
        {5300108, true},  // Brasília, the only DF code
        {1100015, true},  // first row
        {5101837, true},  // installed in 2025
        {2201919, true},  // real code whose seventh digit is not the usual check digit
        {5203962, true},  // another one
        {3550309, false}, // São Paulo with the last digit changed
        {3550316, false}, // right check digit, but no such municipality
        {0, false},
        {-3550308, false},
        {35503080, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(validacao::CodMunValido(c.codigo), c.valido) << c.codigo;
}
