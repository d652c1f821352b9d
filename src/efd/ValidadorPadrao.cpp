/*
 * Returns one registry validator, built on first call and shared by all later calls.
 */
#include "ValidadorPadrao.h"

#include "ValidadorCadastro.h"

namespace efd {

const TValidador& ValidadorPadrao()
{
    static const validacao::TValidadorCadastro validador;
    return validador;
}

} // namespace efd
