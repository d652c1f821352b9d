/*
 * Strips the characters listed in Retirados from a CFOP before it is stored in TRegistroD190.
 */
#include "EFDBloco_D.h"

namespace efd {

void TRegistroD190::SetCFOP(std::string_view valor)
{
    static constexpr std::string_view Retirados = " (),-./";
    std::string limpo;
    for (char c : valor)
        if (Retirados.find(c) == std::string_view::npos)
            limpo += c;
    CFOP = std::move(limpo);
}

} // namespace efd
