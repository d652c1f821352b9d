/*
 * Checks and splits the 44-digit access key and maps a state abbreviation to its numeric code.
 * DigitoChaveValido runs the format check first, so it returns false for a key of the wrong
 * length. PartesChave does no check of its own and relies on its caller having passed
 * FormatoChave.
 */
#include "ChaveDocumento.h"

#include <algorithm>

#include "Valores.h"

namespace verificacao {

bool FormatoChave(std::string_view chave) { return chave.size() == 44 && SoAlgarismos(chave); }

bool DigitoChaveValido(std::string_view chave)
{
    if (!FormatoChave(chave))
        return false;
    int soma = 0;
    int peso = 2;
    // The weights are applied from position 42 leftwards: position 42 gets 2, position 35 gets 9,
    // and position 34 starts again at 2.
    for (int i = 42; i >= 0; --i) {
        soma += (chave[i] - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // A remainder of 5 gives 6. Remainders 0 and 1 give 0, so the digit never becomes 10 or 11.
    const int dv = resto < 2 ? 0 : 11 - resto;
    return chave[43] - '0' == dv;
}

TChaveDocumento PartesChave(std::string_view chave)
{
    return {chave.substr(0, 2), chave.substr(2, 4), chave.substr(6, 14), chave.substr(20, 2), chave.substr(22, 3),
            chave.substr(25, 9)};
}

int CodigoUF(std::string_view uf)
{
    struct TUF {
        std::string_view Sigla;
        int Codigo;
    };
    static constexpr TUF UFs[] = {
        {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
        {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
        {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
        {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53},
    };
    const auto it = std::ranges::find(UFs, uf, &TUF::Sigla);
    return it == std::end(UFs) ? 0 : it->Codigo;
}

} // namespace verificacao
