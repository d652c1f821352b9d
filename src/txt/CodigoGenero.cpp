/*
 * Turns a code read from the ERP into its written two-digit form, and checks a written code.
 */
#include "CodigoGenero.h"

#include "TXTClass.h"

std::string CodigoGenero(std::string_view doErp)
{
    std::string genero(TrimBrancos(doErp));
    // "7" becomes "07"; a longer code passes unchanged.
    if (!genero.empty() && genero.size() < 2)
        genero.insert(0, 2 - genero.size(), '0');
    return genero;
}

bool CodigoGeneroValido(std::string_view escrito)
{
    return escrito.empty() ||
           (escrito.size() == 2 && escrito[0] >= '0' && escrito[0] <= '9' && escrito[1] >= '0' && escrito[1] <= '9');
}
