/*
 * Gives the shared block base the EFD layout table and the layout code of 0000's COD_VER.
 */
#include "EFDBlocoBase.h"

#include <stdexcept>

#include "EFDBloco_0_Class.h"
#include "LayoutEFD.h"

namespace efd {

std::span<const TRegistroLayout> TBlocoEFD::TabelaLayout() const { return LayoutEFD(); }

int TBlocoEFD::VersaoLeiaute() const
{
    return FBloco_0 ? CodigoLeiaute(FBloco_0->Registro0000().COD_VER) : 0;
}

} // namespace efd
