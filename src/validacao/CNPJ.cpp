/*
 * Checks a CNPJ: 14 characters, not all alike, digits or capitals in the 12-character root, and
 * two modulo-11 check digits, the second also weighing the first.
 */
#include "CNPJ.h"

#include "Digitos.h"

#include <algorithm>

namespace validacao {
namespace {
constexpr bool CaractereDaRaiz(char c) { return digitos::EhDigito(c) || (c >= 'A' && c <= 'Z'); }
} // namespace

bool CNPJValido(std::string_view cnpj)
{
    using namespace digitos;
    if (cnpj.size() != 14 || TodosIguais(cnpj))
        return false;
    const std::string_view raiz = cnpj.substr(0, 12);
    if (!std::all_of(raiz.begin(), raiz.end(), CaractereDaRaiz) || !SoDigitos(cnpj.substr(12)))
        return false;
    // Letters weigh their Valor, so an 'A' in the root counts 17.
    return Digito(cnpj, 13) == Modulo11(Soma(cnpj, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))
        && Digito(cnpj, 14) == Modulo11(Soma(cnpj, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}
} // namespace validacao
