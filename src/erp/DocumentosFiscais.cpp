/*
 * Computes the check digits of Brazilian tax numbers, bar codes and access keys; each Completa
 * function appends them to the prefix it is given. The CNPJ, CPF and access key go through the
 * shared modulo-11 routine, while the São Paulo registration and the EAN-13 use their own weight
 * tables. Every character passes through Digito, so anything but '0'-'9' throws
 * std::invalid_argument.
 */
#include "DocumentosFiscais.h"

#include <stdexcept>

namespace {

int Digito(char c)
{
    if (c < '0' || c > '9')
        throw std::invalid_argument(std::string("Dígito inválido: ") + c);
    return c - '0';
}

// Modulo 11 with weights 2..9 cycling from the right; remainders 0 and 1 give 0.
char DigitoModulo11(std::string_view numero, int pesoMaximo = 9)
{
    // Worked example for "12": from the right, 2*2 + 1*3 = 7, 7 % 11 = 7, so the digit is 11 - 7 =
    // 4.
    int soma = 0, peso = 2;
    for (auto it = numero.rbegin(); it != numero.rend(); ++it) {
        soma += Digito(*it) * peso;
        // With pesoMaximo 11, the 9 and 10 digits that CompletaCpf passes never wrap, so the
        // weight simply rises with the position (2..10, then 2..11).
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

} // namespace

std::string Digitos(int64_t numero, int largura)
{
    // A number wider than largura is returned whole, never cut.
    std::string texto = std::to_string(numero);
    if (static_cast<int>(texto.size()) < largura)
        texto.insert(0, largura - texto.size(), '0');
    return texto;
}

std::string CompletaCnpj(std::string_view doze)
{
    std::string cnpj(doze);
    cnpj += DigitoModulo11(cnpj);
    // The second digit is computed over the 13 characters, including the first check digit just
    // appended.
    cnpj += DigitoModulo11(cnpj);
    return cnpj;
}

std::string CompletaCpf(std::string_view nove)
{
    std::string cpf(nove);
    cpf += DigitoModulo11(cpf, 11);
    cpf += DigitoModulo11(cpf, 11);
    return cpf;
}

std::string CompletaInscricaoSP(std::string_view dez)
{
    // Digits 1-8 weigh 1,3,4,5,6,7,8,10 for the 9th; digits 1-11 weigh 3,2,10,9,8,7,6,5,4,3,2 for the 12th.
    static constexpr int pesos1[] = {1, 3, 4, 5, 6, 7, 8, 10};
    static constexpr int pesos2[] = {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    std::string ie(dez.substr(0, 8));
    int soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += Digito(ie[i]) * pesos1[i];
    // Taking % 10 after % 11 turns a remainder of 10 into the digit 0.
    ie += static_cast<char>('0' + (soma % 11) % 10);
    ie += dez.substr(8, 2);
    soma = 0;
    for (int i = 0; i < 11; ++i)
        soma += Digito(ie[i]) * pesos2[i];
    ie += static_cast<char>('0' + (soma % 11) % 10);
    return ie;
}

std::string CompletaEan13(std::string_view doze)
{
    int soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += Digito(doze[i]) * (i % 2 == 0 ? 1 : 3);
    return std::string(doze) + static_cast<char>('0' + (10 - soma % 10) % 10);
}

std::string CompletaChaveAcesso(std::string_view quarentaETres)
{
    return std::string(quarentaETres) + DigitoModulo11(quarentaETres);
}
