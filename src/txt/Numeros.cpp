/*
 * Formats Currency and double values as decimal text, and reads integers from text. Each value is
 * first turned into a Decimal, its digits as text plus how many of them are decimals, so rounding
 * and padding work on decimal digits and not on binary floating point. Both formatters take the
 * same path, conversion then Arredonda then Escreve, and differ only in how they choose the
 * decimals and the minimum integer and decimal digits.
 */
#include "Numeros.h"

#include <cstdio>
#include <cstdlib>

namespace {
// A decimal number as its digits and how many of them are decimals.
struct Decimal {
    bool negativo = false;
    std::string digitos; // most significant first
    int casas = 0;       // digits after the separator
};

// At least one integer digit, so every decimal place has its digit.
void Normaliza(Decimal& d)
{
    // Example: digits "5" with 4 decimals become "00005", so the integer part is "0" and the
    // decimals "0005".
    if (d.digitos.size() <= static_cast<size_t>(d.casas))
        d.digitos.insert(0, static_cast<size_t>(d.casas) + 1 - d.digitos.size(), '0');
}

Decimal DeCurrency(Currency v)
{
    Decimal d;
    const int64_t raw = v.Raw();
    d.negativo = raw < 0;
    // Negated as unsigned so the most negative raw value still has a magnitude; the sign is kept
    // apart.
    d.digitos = std::to_string(raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw));
    d.casas = 4;
    Normaliza(d);
    return d;
}

Decimal DeDouble(double v)
{
    Decimal d;
    char buf[40];
    // One digit, the point and 17 decimals: 0.5 prints as 5.00000000000000000e-01, giving 18
    // digits with 18 decimals, then "0" in front after Normaliza.
    std::snprintf(buf, sizeof buf, "%.17e", v);
    const char* p = buf;
    if (*p == '-') {
        d.negativo = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digitos += *p;
    const int exp = *p == 'e' ? std::atoi(p + 1) : 0;
    d.casas = 17 - exp; // d.ddd…(17 decimals) × 10^exp
    if (d.casas < 0) {
        d.digitos.append(static_cast<size_t>(-d.casas), '0');
        d.casas = 0;
    }
    Normaliza(d);
    return d;
}

// Rounds half away from zero to `casas` decimals (casas >= 0).
void Arredonda(Decimal& d, int casas)
{
    if (d.casas <= casas) {
        d.digitos.append(static_cast<size_t>(casas - d.casas), '0');
        d.casas = casas;
        return;
    }
    const int corta = d.casas - casas;
    // Only the first dropped digit decides, on the magnitude with the sign kept apart: 1.2350 to
    // two decimals cuts "50", sees '5' and becomes 1.24.
    const bool sobe = d.digitos[d.digitos.size() - corta] >= '5';
    d.digitos.resize(d.digitos.size() - corta);
    d.casas = casas;
    if (sobe) {
        int i = static_cast<int>(d.digitos.size()) - 1;
        // A carry turns trailing 9s into 0s, and a new leading 1 is added when every digit was 9:
        // 9.99 to one decimal becomes 10.0.
        for (; i >= 0 && d.digitos[i] == '9'; --i)
            d.digitos[i] = '0';
        if (i >= 0)
            ++d.digitos[i];
        else
            d.digitos.insert(d.digitos.begin(), '1');
    }
}

bool Zero(const Decimal& d)
{
    return d.digitos.find_first_not_of('0') == std::string::npos;
}

// Integer part with at least `minInteiros` digits, then the decimals.
std::string Escreve(const Decimal& d, int minInteiros, int casasMinimas, char separador)
{
    std::string inteiro = d.digitos.substr(0, d.digitos.size() - d.casas);
    std::string fracao = d.digitos.substr(d.digitos.size() - d.casas);
    const size_t sig = inteiro.find_first_not_of('0');
    inteiro = sig == std::string::npos ? "" : inteiro.substr(sig);
    if (static_cast<int>(inteiro.size()) < minInteiros)
        inteiro.insert(0, static_cast<size_t>(minInteiros) - inteiro.size(), '0');
    while (static_cast<int>(fracao.size()) > casasMinimas && fracao.back() == '0')
        fracao.pop_back();
    // A negative value that rounded to zero loses its sign: -0.001 to two decimals prints 0,00.
    std::string r = d.negativo && !Zero(d) ? "-" : "";
    r += inteiro;
    if (!fracao.empty()) {
        r += separador;
        r += fracao;
    }
    return r;
}

std::string Fixo(Decimal d, int decimais, char separador)
{
    const int casas = decimais > 0 ? decimais : 0;
    Arredonda(d, casas);
    return Escreve(d, 1, casas, separador);
}
} // namespace

std::string FormataFixo(Currency valor, int decimais, char separador)
{
    return Fixo(DeCurrency(valor), decimais, separador);
}

std::string FormataFixo(double valor, int decimais, char separador)
{
    return Fixo(DeDouble(valor), decimais, separador);
}

std::string FormataMascara(Currency valor, std::string_view mascara, char separador)
{
    const size_t ponto = mascara.find('.');
    const std::string_view inteiro = mascara.substr(0, ponto);
    const std::string_view fracao = ponto == std::string_view::npos ? std::string_view{} : mascara.substr(ponto + 1);
    // Only '0' counts in the integer part, so "#0.0##" gives minInteiros 1, casas 3 and
    // casasMinimas 1; a mask without '.' rounds to an integer.
    int minInteiros = 0, casas = 0, casasMinimas = 0;
    for (char c : inteiro)
        minInteiros += c == '0';
    for (size_t i = 0; i < fracao.size(); ++i) {
        if (fracao[i] == '0' || fracao[i] == '#')
            ++casas;
        // casasMinimas marks the last '0', so ".#0" forces two decimals even though the '#' comes
        // first.
        if (fracao[i] == '0')
            casasMinimas = casas;
    }
    Decimal d = DeCurrency(valor);
    Arredonda(d, casas);
    return Escreve(d, minInteiros, casasMinimas, separador);
}

std::optional<int64_t> LeInteiro(std::string_view t)
{
    bool neg = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        neg = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty())
        return std::nullopt;
    constexpr int64_t Limite = 1'000'000'000;
    int64_t v = 0;
    for (const char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Past a billion, digits are still checked but no longer added, so "12345678901" reads as
        // 1234567890 and cannot overflow.
        if (v < Limite)
            v = v * 10 + (c - '0');
    }
    return neg ? -v : v;
}
