/*
 * Checks CEPValido against each state's postal ranges: the first and last code of every range,
 * then a neighbour that must fail. Then checks the format: exactly eight digits, a known
 * upper-case UF, and for EX the format alone. For states with two ranges, it checks the gap
 * between them too.
 */
#include "FaixasCEP.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {
// One expectation: the UF, the code as text, and whether it must be accepted.
struct Caso {
    std::string_view uf;
    std::string_view cep;
    bool valido;
};

TEST(CEP, FaixasDeCadaEstado)
{
    // Most rejected codes lie just past a range end, inside the next state's range. A border code
    // must belong to one state only: RO takes 76800000 while GO refuses it.
    constexpr Caso casos[] = {
        {"SP", "01000000", true},  {"SP", "19999999", true},  {"SP", "00999999", false}, {"SP", "20000000", false},
        {"RJ", "20000000", true},  {"RJ", "28999999", true},  {"RJ", "29000000", false},
        {"ES", "29000000", true},  {"ES", "29999999", true},  {"ES", "30000000", false},
        {"MG", "30000000", true},  {"MG", "39999999", true},  {"MG", "29999999", false},
        {"BA", "40000000", true},  {"BA", "48999999", true},  {"BA", "49000000", false},
        {"SE", "49000000", true},  {"SE", "49999999", true},  {"SE", "48999999", false},
        {"PE", "50000000", true},  {"PE", "56999999", true},  {"PE", "57000000", false},
        {"AL", "57000000", true},  {"AL", "57999999", true},  {"AL", "58000000", false},
        {"PB", "58000000", true},  {"PB", "58999999", true},  {"PB", "59000000", false},
        {"RN", "59000000", true},  {"RN", "59999999", true},  {"RN", "58999999", false},
        {"CE", "60000000", true},  {"CE", "63999999", true},  {"CE", "64000000", false},
        {"PI", "64000000", true},  {"PI", "64999999", true},  {"PI", "65000000", false},
        {"MA", "65000000", true},  {"MA", "65999999", true},  {"MA", "66000000", false},
        {"PA", "66000000", true},  {"PA", "68899999", true},  {"PA", "68900000", false},
        {"AP", "68900000", true},  {"AP", "68999999", true},  {"AP", "68899999", false},
        {"RR", "69300000", true},  {"RR", "69399999", true},  {"RR", "69400000", false},
        {"AC", "69900000", true},  {"AC", "69999999", true},  {"AC", "69899999", false},
        {"RO", "76800000", true},  {"RO", "76999999", true},  {"RO", "77000000", false},
        {"RO", "78900000", true},  {"RO", "78999999", true}, // legacy range, still on old registrations
        {"TO", "77000000", true},  {"TO", "77999999", true},  {"TO", "78000000", false},
        {"MT", "78000000", true},  {"MT", "78899999", true},  {"MT", "78900000", false},
        {"MS", "79000000", true},  {"MS", "79999999", true},  {"MS", "78999999", false},
        {"PR", "80000000", true},  {"PR", "87999999", true},  {"PR", "88000000", false},
        {"SC", "88000000", true},  {"SC", "89999999", true},  {"SC", "90000000", false},
        {"RS", "90000000", true},  {"RS", "99999999", true},  {"RS", "89999999", false},
        // States with two ranges: both ends of each, and the gap between them.
        {"AM", "69000000", true},  {"AM", "69299999", true},  {"AM", "69400000", true},  {"AM", "69899999", true},
        {"AM", "69300000", false}, {"AM", "69900000", false},
        {"DF", "70000000", true},  {"DF", "72799999", true},  {"DF", "73000000", true},  {"DF", "73699999", true},
        {"DF", "72800000", false}, {"DF", "73700000", false},
        {"GO", "72800000", true},  {"GO", "72999999", true},  {"GO", "73700000", true},  {"GO", "76799999", true},
        {"GO", "73000000", false}, {"GO", "76800000", false}, {"GO", "72799999", false},
    };
    // The CEP is the first argument and the UF the second. A failure prints both.
    for (const Caso& c : casos)
        EXPECT_EQ(validacao::CEPValido(c.cep, c.uf), c.valido) << c.uf << " " << c.cep;
}

TEST(CEP, FormatoUFDesconhecidaEExterior)
{
    // Length must be exactly eight with no hyphen or letters. The UF is matched case-sensitively,
    // and EX skips every range.
    constexpr Caso casos[] = {
        {"SP", "1310010", false},   // 7 digits
        {"SP", "013100100", false}, // 9
        {"SP", "01310-100", false}, // punctuation
        {"SP", "0131010A", false},
        {"SP", "", false},
        {"XX", "01310100", false},  // unknown UF
        {"sp", "01310100", false},
        {"EX", "01310100", true},   // abroad: no Brazilian range applies, only the format
        {"EX", "99999999", true},
        {"EX", "SW1A1AA", false},
    };
    // Same loop as above, over the format cases.
    for (const Caso& c : casos)
        EXPECT_EQ(validacao::CEPValido(c.cep, c.uf), c.valido) << c.uf << " " << c.cep;
}
} // namespace
