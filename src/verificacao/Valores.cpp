/*
 * Turns the texts of written fields into values, dates and integers, and back into display text.
 * None of the readers accepts a sign, and each one gives nullopt rather than a partial result.
 */
#include "Valores.h"

#include <algorithm>

#include "Date.h"
#include "Numeros.h"

namespace verificacao {

bool SoAlgarismos(std::string_view s)
{
    return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Currency> LeValor(std::string_view s)
{
    const size_t virgula = s.find(',');
    const std::string_view inteira = s.substr(0, virgula);
    const std::string_view decimais = virgula == std::string_view::npos ? std::string_view() : s.substr(virgula + 1);
    // An integer part longer than 14 digits, an empty integer part, or a comma with nothing after
    // it is refused, so "12," and ",5" both give nullopt.
    if (!SoAlgarismos(inteira) || inteira.size() > 14 || (virgula != std::string_view::npos && !SoAlgarismos(decimais)))
        return std::nullopt;
    int64_t raw = 0;
    for (char c : inteira)
        raw = raw * 10 + (c - '0');
    int64_t fracao = 0;
    // The raw value always carries four decimal places: "1234,5" gives 1234 * Escala + 5000.
    for (size_t i = 0; i < 4; ++i)
        fracao = fracao * 10 + (i < decimais.size() ? decimais[i] - '0' : 0);
    return Currency::FromRaw(raw * Currency::Escala + fracao);
}

Currency ValorOuZero(std::string_view s) { return LeValor(s).value_or(Currency()); }

// Only digits and commas may appear, and at least one nonzero digit is needed: "0,00" is false and
// "0,01" is true.
bool Positivo(std::string_view s)
{
    bool algarismo = false;
    for (char c : s) {
        if (c >= '1' && c <= '9')
            algarismo = true;
        else if (c != '0' && c != ',')
            return false;
    }
    return algarismo;
}

std::optional<int> LeData(std::string_view s)
{
    if (s.size() != 8 || !SoAlgarismos(s))
        return std::nullopt;
    const int dia = (s[0] - '0') * 10 + (s[1] - '0');
    const int mes = (s[2] - '0') * 10 + (s[3] - '0');
    const int ano = (s[4] - '0') * 1000 + (s[5] - '0') * 100 + (s[6] - '0') * 10 + (s[7] - '0');
    // The day is checked against the real length of its month, so 29022023 is refused.
    if (ano < 1900 || mes < 1 || mes > 12 || dia < 1 || dia > DaysInMonth(ano, mes))
        return std::nullopt;
    return ano * 10000 + mes * 100 + dia;
}

std::string DataTexto(std::string_view s)
{
    if (s.size() != 8)
        return std::string(s);
    return std::string(s.substr(0, 2)) + "/" + std::string(s.substr(2, 2)) + "/" + std::string(s.substr(4));
}

std::string ValorTexto(Currency v) { return FormataFixo(v, 2); }

std::optional<long long> LeInteiroCampo(std::string_view s)
{
    if (!SoAlgarismos(s) || s.size() > 18)
        return std::nullopt;
    long long n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace verificacao
