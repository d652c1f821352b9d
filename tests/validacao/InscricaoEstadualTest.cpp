/*
 * Checks IEValida, which judges a state registration only by the rule of the UF it is given. Every
 * number in kValidas must pass, every one in kInvalidas must fail, and a number valid in one state
 * must fail in another. The cases cover several check-digit edge cases of the state rules, as
 * their inline notes say. These include remainders read as 0 or 1, a modulus chosen by a selector
 * digit, prefix limits, and SP's rural numbers starting with P. "ISENTO" passes for the states
 * listed.
 */
#include "InscricaoEstadual.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {
// One valid case: the UF and the registration as held, with no punctuation.
struct Caso {
    std::string_view uf;
    std::string_view ie;
};

// Published examples where there are some; the rest built by each state's rule and checked by hand.
constexpr Caso kValidas[] = {
    {"AC", "0102190200165"}, {"AC", "0101296300289"}, {"AC", "0100482300112"}, {"AC", "0152601815938"},
    {"AL", "241065550"}, {"AL", "248429981"}, {"AL", "240830164"},
    {"AM", "042933684"}, {"AM", "041330188"}, {"AM", "050010476"},
    {"AP", "030380340"}, {"AP", "030131818"},
    {"AP", "030175005"}, // middle range: p = 9
    {"AP", "030170071"}, // middle range, DV 11 becomes d = 1
    {"AP", "030000020"}, // first range, DV 11 becomes d = 0
    {"BA", "12345663"}, {"BA", "123456748"}, {"BA", "41902653"}, {"BA", "09874624"},
    {"BA", "61234557"},  // 8 digits, selector 6: modulo 11
    {"BA", "071234500"}, // 9 digits, selector 7: modulo 11
    {"BA", "092345630"}, // 9 digits, selector 9: modulo 11
    {"CE", "063873770"}, {"CE", "060000015"}, {"CE", "462819485"},
    {"DF", "0732709900174"}, {"DF", "0747987900103"},
    {"DF", "0824761500136"}, // prefix 08
    {"ES", "082376123"}, {"ES", "909378657"},
    {"GO", "109876547"}, {"GO", "103450599"},
    {"GO", "101031051"}, // remainder 1 inside 10103105..10119997: DV 1
    {"GO", "101031050"}, // ... or 0, as the other version of the rule says
    {"GO", "102000000"}, // remainder 1 outside the range: DV 0
    {"GO", "150000014"}, {"GO", "203456785"}, // prefixes 15 and 20-29
    {"MA", "121498298"}, {"MA", "120000385"},
    {"MG", "2615950220092"}, {"MG", "0621828520097"}, {"MG", "7574911862558"},
    {"MS", "283370645"}, {"MS", "282760180"},
    {"MT", "00133337413"}, {"MT", "95559797113"},
    {"MT", "133337413"}, // held without the two leading zeros
    {"PA", "151925941"}, {"PA", "154710490"}, {"PA", "751234567"}, {"PA", "791234568"},
    {"PB", "161435947"}, {"PB", "746507526"},
    {"PE", "027693368"}, {"PE", "032141840"}, {"PE", "18100100000049"}, {"PE", "18171203059328"},
    {"PE", "18033224538321"}, // remainder 0: 11 becomes 1
    {"PI", "169609154"}, {"PI", "193016567"}, {"PI", "366712764"},
    {"PR", "1234567850"}, {"PR", "4100161414"}, {"PR", "8426846501"},
    {"RJ", "78890169"}, {"RJ", "63212237"},
    {"RN", "200887890"}, {"RN", "2074337760"}, {"RN", "203079248"},
    {"RN", "200119800"}, // (sum x 10) mod 11 = 10, read as 0
    {"RO", "101625213"}, {"RO", "00000000625213"}, {"RO", "00000001656554"}, {"RO", "40268599528907"},
    {"RR", "240151303"}, {"RR", "240106210"},
    {"RS", "0240130111"}, {"RS", "1240237330"},
    {"SC", "255830696"}, {"SC", "159010926"},
    {"SE", "271126973"}, {"SE", "815901399"},
    {"SP", "692015742119"}, {"SP", "645169551117"}, {"SP", "P045274182118"}, {"SP", "P045098357117"},
    {"SP", "521748880510"}, // both remainders 10: DVs 0
    {"TO", "290021014"}, {"TO", "293799490"}, {"TO", "29010227836"},
    {"TO", "29990227836"}, // the type code stays out of the sum
    {"SP", "ISENTO"}, {"AC", "ISENTO"}, {"TO", "ISENTO"},
};

// motivo only labels the failure message and takes no part in the check.
struct CasoInvalido {
    std::string_view uf;
    std::string_view ie;
    std::string_view motivo;
};

// Most cases either change one check digit of a valid number, or keep the check digits right under
// a prefix the state refuses. The latter show the prefix or length rule rejecting what the
// arithmetic would accept. The last cases refuse lower-case text, EX, an unknown UF and an empty
// or lower-case UF.
constexpr CasoInvalido kInvalidas[] = {
    {"AC", "0102190200161", "DV"}, {"AC", "01006620001310", "14 digits"},
    {"AC", "0202190200137", "prefix 02, DVs right"},
    {"AL", "241065551", "DV"}, {"AL", "251065553", "prefix 25, DV right"},
    {"AM", "042933681", "DV"}, {"AM", "04293368", "8 digits"},
    {"AP", "030380341", "DV"}, {"AP", "040380343", "prefix 04, DV right"},
    {"AP", "030175003", "middle range computed with p = 0"},
    {"BA", "41902652", "DV"}, {"BA", "098746250", "DVs"},
    {"BA", "61234518", "selector 6 computed modulo 10"}, {"BA", "071234571", "selector 7 computed modulo 10"},
    {"BA", "092345647", "selector 9 computed modulo 10"},
    {"CE", "063873771", "DV"}, {"CE", "06.000001-5", "punctuation"},
    {"DF", "0732709900171", "DV"}, {"DF", "0932709900118", "prefix 09, DVs right"},
    {"ES", "082376121", "DV"}, {"ES", "0823761230", "10 digits"},
    {"GO", "103450591", "DV"}, {"GO", "102000001", "remainder 1 outside the range"},
    {"GO", "123456789", "prefix 12, DV right"},
    {"MA", "121498291", "DV"}, {"MA", "131498290", "prefix 13, DV right"},
    {"MG", "2615950220091", "D2"}, {"MG", "2615950220082", "D1"},
    {"MS", "283370641", "DV"}, {"MS", "293370648", "prefix 29, DV right"},
    {"MT", "00133337411", "DV"}, {"MT", "13333741", "8 digits"},
    {"PA", "151925940", "DV"}, {"PA", "801234565", "prefix 80"}, {"PA", "741234564", "prefix 74"},
    {"PB", "161435941", "DV"}, {"PB", "16143594", "8 digits"},
    {"PE", "027693361", "DV2"}, {"PE", "027693358", "DV1"}, {"PE", "18171203059321", "14-digit DV"},
    {"PI", "169609151", "DV"}, {"PI", "19.301.656-7", "punctuation"},
    {"PR", "4100161411", "DV2"}, {"PR", "4100161404", "DV1"},
    {"RJ", "78890161", "DV"}, {"RJ", "788901690", "9 digits"},
    {"RN", "200887891", "DV"}, {"RN", "210887893", "prefix 21, DV right"},
    {"RO", "00000001656551", "DV"}, {"RO", "101625214", "9-digit DV"},
    {"RR", "240151301", "DV"}, {"RR", "250151305", "prefix 25, DV right"},
    {"RS", "0240130110", "DV"}, {"RS", "024013011", "9 digits"},
    {"SC", "255830691", "DV"}, {"SC", "2558306961", "10 digits"},
    {"SE", "271126971", "DV"}, {"SE", "27112697", "8 digits"},
    {"SP", "692015742111", "DV2"}, {"SP", "692015752119", "DV1"},
    {"SP", "P645098352111", "rural not P0"}, {"SP", "P0450983521110", "rural with 13 digits"},
    {"SP", "P045274183118", "rural DV"}, {"SP", "p045274182118", "lower-case p"},
    {"RJ", "P045274182118", "P is only for SP"},
    {"TO", "290921014", "DV"}, {"TO", "990655293", "DV"},
    {"TO", "29050227836", "type code 05"}, {"TO", "29010227835", "11-digit DV"},
    {"SP", "", "empty"}, {"SP", "isento", "lower case"},
    {"XX", "ISENTO", "unknown UF"}, {"EX", "ISENTO", "no registration abroad"},
    {"", "241065550", "no UF"}, {"al", "241065550", "lower-case UF"},
};

TEST(InscricaoEstadual, AceitaAsValidasDeCadaEstado)
{
    // Each failure prints the UF and the number, so a broken state rule shows the case that
    // exposed it.
    for (const Caso& c : kValidas)
        EXPECT_TRUE(validacao::IEValida(c.ie, c.uf)) << c.uf << " " << c.ie;
}

TEST(InscricaoEstadual, RecusaAsInvalidas)
{
    // The reason is printed in parentheses after the number.
    for (const CasoInvalido& c : kInvalidas)
        EXPECT_FALSE(validacao::IEValida(c.ie, c.uf)) << c.uf << " " << c.ie << " (" << c.motivo << ")";
}

// A number is judged by its own state's rule only.
TEST(InscricaoEstadual, ValidaNumEstadoNaoValeNoutro)
{
    // The same digits are accepted for AC but refused for DF, and likewise SP against MG and RR
    // against AL. The UF picks the single rule applied.
    EXPECT_TRUE(validacao::IEValida("0102190200165", "AC"));
    EXPECT_FALSE(validacao::IEValida("0102190200165", "DF"));
    EXPECT_TRUE(validacao::IEValida("692015742119", "SP"));
    EXPECT_FALSE(validacao::IEValida("692015742119", "MG"));
    EXPECT_TRUE(validacao::IEValida("240151303", "RR"));
    EXPECT_FALSE(validacao::IEValida("240151303", "AL"));
}
} // namespace
