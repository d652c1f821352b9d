#include "RegrasIE.h"

#include "Digitos.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace validacao::ie {
namespace {
using namespace digitos;
using namespace std::string_view_literals;
using Prefixos = std::span<const std::string_view>;

bool ComPrefixo(std::string_view ie, Prefixos prefixos)
{
    return std::ranges::any_of(prefixos, [ie](std::string_view p) { return ie.starts_with(p); });
}

// The most common form: 9 digits, the last one modulo 11 over the first 8 with weights 9..2.
bool NoveDigitos(std::string_view ie)
{
    return ie.size() == 9 && Digito(ie, 9) == Modulo11(SomaDecrescente(ie.substr(0, 8)));
}

bool NoveDigitosComPrefixo(std::string_view ie, Prefixos prefixos)
{
    return ComPrefixo(ie, prefixos) && NoveDigitos(ie);
}

// AC and DF: 13 digits, two check digits modulo 11.
bool TrezeDigitos(std::string_view ie, Prefixos prefixos)
{
    return ie.size() == 13 && ComPrefixo(ie, prefixos)
        && Digito(ie, 12) == Modulo11(Soma(ie, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))
        && Digito(ie, 13) == Modulo11(Soma(ie, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

constexpr std::array kPrefixoAC = {"01"sv};
constexpr std::array kPrefixoAL = {"24"sv};
constexpr std::array kPrefixoAP = {"03"sv};
// DF numbers start 07; newer ones starting 08 are also seen and pass the same digits.
constexpr std::array kPrefixosDF = {"07"sv, "08"sv};
// Sources differ (10, 11, 15 against 10, 11, 20-29): any of them is accepted.
constexpr std::array kPrefixosGO = {"10"sv, "11"sv, "15"sv, "20"sv, "21"sv, "22"sv, "23"sv,
                                    "24"sv, "25"sv, "26"sv, "27"sv, "28"sv, "29"sv};
constexpr std::array kPrefixoMA = {"12"sv};
constexpr std::array kPrefixoMS = {"28"sv};
// 15 is the classic prefix; 75-79 are seen in newer registrations with the same check digit.
constexpr std::array kPrefixosPA = {"15"sv, "75"sv, "76"sv, "77"sv, "78"sv, "79"sv};
constexpr std::array kPrefixoRN = {"20"sv};
constexpr std::array kPrefixoRR = {"24"sv};
// Old TO numbers carry a type in positions 3-4: rural producer, industry/commerce, rudimentary, old suspended.
constexpr std::array kTiposTO = {"01"sv, "02"sv, "03"sv, "99"sv};

bool AC(std::string_view ie) { return TrezeDigitos(ie, kPrefixoAC); }
bool AL(std::string_view ie) { return NoveDigitosComPrefixo(ie, kPrefixoAL); }
bool DF(std::string_view ie) { return TrezeDigitos(ie, kPrefixosDF); }
bool MA(std::string_view ie) { return NoveDigitosComPrefixo(ie, kPrefixoMA); }
bool MS(std::string_view ie) { return NoveDigitosComPrefixo(ie, kPrefixoMS); }
bool PA(std::string_view ie) { return NoveDigitosComPrefixo(ie, kPrefixosPA); }

// AP adds a constant p to the sum and turns a DV of 11 into d; both depend on the number's range.
struct FaixaAP {
    int ate; // last number (positions 1-8) of the range
    int p;
    int d;
};
constexpr std::array kFaixasAP = {FaixaAP{3017000, 5, 0}, FaixaAP{3019022, 9, 1}, FaixaAP{99999999, 0, 0}};

bool AP(std::string_view ie)
{
    if (ie.size() != 9 || !ComPrefixo(ie, kPrefixoAP))
        return false;
    const int numero = Numero(ie.substr(0, 8));
    const FaixaAP& faixa = *std::ranges::find_if(kFaixasAP, [numero](const FaixaAP& f) { return numero <= f.ate; });
    const int dv = 11 - (faixa.p + SomaDecrescente(ie.substr(0, 8))) % 11;
    const int esperado = dv == 10 ? 0 : dv == 11 ? faixa.d : dv;
    return Digito(ie, 9) == esperado;
}

// BA: 8 or 9 digits, the last two are check digits. A selector digit picks modulo 10 or 11; the last
// digit is computed first, over the base, and the one before it over the base followed by the last.
constexpr std::string_view kSeletoresModulo11 = "679";

bool BA(std::string_view ie)
{
    const std::size_t n = ie.size();
    if (n != 8 && n != 9)
        return false;
    const char seletor = ie[n - 8]; // position 1 of 8 digits, position 2 of 9
    const auto modulo = kSeletoresModulo11.find(seletor) != std::string_view::npos ? Modulo11 : Modulo10;
    std::string base(ie.substr(0, n - 2));
    const int ultimo = modulo(SomaDecrescente(base));
    base += static_cast<char>('0' + ultimo);
    const int penultimo = modulo(SomaDecrescente(base));
    return Digito(ie, n - 1) == penultimo && Digito(ie, n) == ultimo;
}

// GO: remainder 1 gives DV 1 for numbers 10103105..10119997 and 0 elsewhere. Not every published
// version of the rule has that range, so there a DV of 0 is accepted too.
bool GO(std::string_view ie)
{
    if (ie.size() != 9 || !ComPrefixo(ie, kPrefixosGO))
        return false;
    const int resto = SomaDecrescente(ie.substr(0, 8)) % 11;
    const int dv = Digito(ie, 9);
    if (resto == 0)
        return dv == 0;
    if (resto == 1) {
        const int numero = Numero(ie.substr(0, 8));
        return dv == 0 || (dv == 1 && numero >= 10103105 && numero <= 10119997);
    }
    return dv == 11 - resto;
}

// MG: 3 municipality + 6 number + 2 order + 2 DVs. The first DV puts a 0 after the municipality, weighs
// the 12 digits 1,2,1,2... and adds up the digits of the products; the second is modulo 11.
bool MG(std::string_view ie)
{
    if (ie.size() != 13)
        return false;
    const std::string comZero = std::string(ie.substr(0, 3)) + '0' + std::string(ie.substr(3, 8));
    int soma = 0;
    for (std::size_t i = 0; i < comZero.size(); ++i) {
        const int produto = Valor(comZero[i]) * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    return Digito(ie, 12) == Modulo10(soma)
        && Digito(ie, 13) == Modulo11(Soma(ie, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// MT: 11 digits, but the number is often held without its two leading zeros (NN.NNN.NNN-N).
bool MT(std::string_view ie)
{
    if (ie.size() < 9 || ie.size() > 11)
        return false;
    const std::string onze = std::string(11 - ie.size(), '0') + std::string(ie);
    return Digito(onze, 11) == Modulo11(Soma(onze, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// PE: current 9 digits with two DVs, or the old 14-digit CACEPE number.
bool PE(std::string_view ie)
{
    if (ie.size() == 9)
        return Digito(ie, 8) == Modulo11(SomaDecrescente(ie.substr(0, 7)))
            && Digito(ie, 9) == Modulo11(SomaDecrescente(ie.substr(0, 8)));
    return ie.size() == 14
        && Digito(ie, 14) == Modulo11Menos10(Soma(ie, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool PR(std::string_view ie)
{
    return ie.size() == 10
        && Digito(ie, 9) == Modulo11(Soma(ie, {3, 2, 7, 6, 5, 4, 3, 2}))
        && Digito(ie, 10) == Modulo11(Soma(ie, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
}

bool RJ(std::string_view ie)
{
    return ie.size() == 8 && Digito(ie, 8) == Modulo11(Soma(ie, {2, 7, 6, 5, 4, 3, 2}));
}

// RN: 9 or 10 digits, DV = (sum x 10) mod 11, with 10 read as 0.
bool RN(std::string_view ie)
{
    const std::size_t n = ie.size();
    if ((n != 9 && n != 10) || !ComPrefixo(ie, kPrefixoRN))
        return false;
    return Digito(ie, n) == SomaDecrescente(ie.substr(0, n - 1)) * 10 % 11 % 10;
}

// RO: 14 digits since 08/2000; older 9-digit numbers (municipality + company + DV) weigh only the company.
bool RO(std::string_view ie)
{
    if (ie.size() == 14)
        return Digito(ie, 14) == Modulo11Menos10(Soma(ie, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return ie.size() == 9 && Digito(ie, 9) == Modulo11Menos10(SomaDecrescente(ie.substr(3, 5)));
}

bool RR(std::string_view ie)
{
    return ie.size() == 9 && ComPrefixo(ie, kPrefixoRR)
        && Digito(ie, 9) == Soma(ie, {1, 2, 3, 4, 5, 6, 7, 8}) % 9;
}

bool RS(std::string_view ie)
{
    return ie.size() == 10 && Digito(ie, 10) == Modulo11(Soma(ie, {2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// SP: a DV is the last digit of the remainder modulo 11 (10 gives 0).
int DigitoSP(int soma) { return soma % 11 % 10; }

bool DigitoSP9(std::string_view ie) { return Digito(ie, 9) == DigitoSP(Soma(ie, {1, 3, 4, 5, 6, 7, 8, 10})); }

bool SP(std::string_view ie)
{
    return ie.size() == 12 && DigitoSP9(ie)
        && Digito(ie, 12) == DigitoSP(Soma(ie, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// TO: current 9 digits, or old 11 digits whose type code (positions 3-4) stays out of the sum.
bool TO(std::string_view ie)
{
    if (ie.size() == 9)
        return NoveDigitos(ie);
    if (ie.size() != 11 || !ComPrefixo(ie.substr(2), kTiposTO))
        return false;
    const std::string semTipo = std::string(ie.substr(0, 2)) + std::string(ie.substr(4, 6));
    return Digito(ie, 11) == Modulo11(SomaDecrescente(semTipo));
}

struct RegraUF {
    std::string_view uf;
    Regra regra;
};

constexpr std::array kRegras = {
    RegraUF{"AC", AC}, RegraUF{"AL", AL}, RegraUF{"AM", NoveDigitos}, RegraUF{"AP", AP},
    RegraUF{"BA", BA}, RegraUF{"CE", NoveDigitos}, RegraUF{"DF", DF}, RegraUF{"ES", NoveDigitos},
    RegraUF{"GO", GO}, RegraUF{"MA", MA}, RegraUF{"MG", MG}, RegraUF{"MS", MS},
    RegraUF{"MT", MT}, RegraUF{"PA", PA}, RegraUF{"PB", NoveDigitos}, RegraUF{"PE", PE},
    RegraUF{"PI", NoveDigitos}, RegraUF{"PR", PR}, RegraUF{"RJ", RJ}, RegraUF{"RN", RN},
    RegraUF{"RO", RO}, RegraUF{"RR", RR}, RegraUF{"RS", RS}, RegraUF{"SC", NoveDigitos},
    RegraUF{"SE", NoveDigitos}, RegraUF{"SP", SP}, RegraUF{"TO", TO},
};
} // namespace

Regra RegraDaUF(std::string_view uf)
{
    const auto it = std::ranges::find(kRegras, uf, &RegraUF::uf);
    return it == kRegras.end() ? nullptr : it->regra;
}

// P + 0MMMSSSS + DV + 3 digits: only position 9 is a check digit.
bool ProdutorRuralSP(std::string_view digitos)
{
    return digitos.size() == 12 && SoDigitos(digitos) && digitos.front() == '0' && DigitoSP9(digitos);
}
} // namespace validacao::ie
