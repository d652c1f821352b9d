#include "CNPJ.h"
#include "CPF.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {
struct Caso {
    std::string_view numero;
    bool valido;
};

TEST(CNPJ, DigitosVerificadores)
{
    constexpr Caso casos[] = {
        {"11222333000181", true},
        {"33000167000101", true},
        {"60746948000112", true},
        {"12ABC34501DE35", true},      // alphanumeric root
        {"11222333000182", false},     // last digit changed
        {"11222333000191", false},     // first DV changed
        {"21222333000181", false},     // a root digit changed
        {"12ABC34501DF35", false},     // a root letter changed
        {"12abc34501DE35", false},     // lower case is not a CNPJ character
        {"12ABC34501DE3A", false},     // check digits are numeric
        {"00000000000000", false},     // passes the arithmetic, never issued
        {"11111111111111", false},
        {"99999999999999", false},
        {"1122233300018", false},      // 13 characters
        {"112223330001810", false},    // 15
        {"", false},
        {"11.222.333/0001-81", false}, // judged as held: punctuation is not stripped
        {"11222333 00181", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(validacao::CNPJValido(c.numero), c.valido) << c.numero;
}

TEST(CPF, DigitosVerificadores)
{
    constexpr Caso casos[] = {
        {"52998224725", true},
        {"11144477735", true},
        {"12345678909", true},
        {"52998224726", false},    // last digit changed
        {"52998224715", false},    // first DV changed
        {"62998224725", false},    // a base digit changed
        {"00000000000", false},    // all equal: the arithmetic accepts them all
        {"11111111111", false},
        {"99999999999", false},
        {"5299822472", false},     // 10 digits
        {"529982247250", false},   // 12
        {"", false},
        {"529.982.247-25", false},
        {"5299822472A", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(validacao::CPFValido(c.numero), c.valido) << c.numero;
}
} // namespace
