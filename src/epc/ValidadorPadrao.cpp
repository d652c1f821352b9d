/*
 * Hands out one shared registration validator, built on first use.
 */
#include "ValidadorPadrao.h"

#include "ValidadorCadastro.h"

namespace epc {

const TValidador& ValidadorPadrao()
{
    static const validacao::TValidadorCadastro validador;
    return validador;
}

} // namespace epc
