/*
 * Judges a state registration: an unknown UF fails first, then "ISENTO" passes, then the lettered
 * SP form, and finally the state's digit rule.
 */
#include "InscricaoEstadual.h"

#include "Digitos.h"
#include "RegrasIE.h"

namespace validacao {

bool IEValida(std::string_view ie, std::string_view uf)
{
    const ie::Regra regra = ie::RegraDaUF(uf);
    if (regra == nullptr)
        return false;
    if (ie == "ISENTO")
        return true;
    // The only registration that carries a letter.
    if (uf == "SP" && ie.starts_with('P'))
        return ie::ProdutorRuralSP(ie.substr(1));
    // The state rules assume digits, so they only run after SoDigitos.
    return digitos::SoDigitos(ie) && regra(ie);
}
} // namespace validacao
