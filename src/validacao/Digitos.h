#pragma once
// Arithmetic shared by the check digits of the registry numbers. Positions are 1-based, as the rules state them.
#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace validacao::digitos {

constexpr bool EhDigito(char c) { return c >= '0' && c <= '9'; }

constexpr bool SoDigitos(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), EhDigito);
}

// ASCII code minus 48: 0..9 for digits, and the value the alphanumeric CNPJ gives its letters (A = 17).
constexpr int Valor(char c) { return c - '0'; }

constexpr int Digito(std::string_view s, std::size_t posicao) { return Valor(s[posicao - 1]); }

// The digits read as a number; callers keep it within 9 digits.
constexpr int Numero(std::string_view s)
{
    int numero = 0;
    for (const char c : s)
        numero = numero * 10 + Valor(c);
    return numero;
}

// Sum of the first pesos.size() characters times their weights (a weight of 0 leaves the position out).
constexpr int Soma(std::string_view s, std::initializer_list<int> pesos)
{
    int soma = 0;
    std::size_t i = 0;
    for (const int peso : pesos)
        soma += Valor(s[i++]) * peso;
    return soma;
}

// The usual weights n+1, n, ..., 2 over all n characters.
constexpr int SomaDecrescente(std::string_view s)
{
    int soma = 0;
    int peso = static_cast<int>(s.size()) + 1;
    for (const char c : s)
        soma += Valor(c) * peso--;
    return soma;
}

// Remainder 0 or 1 gives 0, otherwise 11 - remainder.
constexpr int Modulo11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// 11 - remainder, dropping the ten when that reaches 10 or 11.
constexpr int Modulo11Menos10(int soma)
{
    const int dv = 11 - soma % 11;
    return dv >= 10 ? dv - 10 : dv;
}

// 10 - remainder, and 0 when the sum is already a multiple of ten.
constexpr int Modulo10(int soma) { return (10 - soma % 10) % 10; }

constexpr bool TodosIguais(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [&](char c) { return c == s.front(); });
}

} // namespace validacao::digitos
