#include "EFDBlocoBase.h"

#include <stdexcept>

#include "EFDBloco_0_Class.h"
#include "LayoutEFD.h"

namespace efd {

size_t TContadoresRegistro::Indice(std::string_view reg) const
{
    for (size_t i = 0; i < FQuantidade; ++i)
        if (FEntradas[i].REG == reg)
            return i;
    throw std::logic_error("registro sem contador: " + std::string(reg));
}

int& TContadoresRegistro::operator[](std::string_view reg) { return FValores[Indice(reg)]; }

int TContadoresRegistro::Valor(std::string_view reg) const { return FValores[Indice(reg)]; }

std::string PaiNoLeiaute(std::string_view reg)
{
    const TRegistroLayout* r = ProcuraLayout(LayoutEFD(), reg);
    return r ? std::string(r->Pai) : std::string();
}

std::span<const TRegistroLayout> TBlocoEFD::TabelaLayout() const { return LayoutEFD(); }

int TBlocoEFD::VersaoLeiaute() const
{
    return FBloco_0 ? CodigoLeiaute(FBloco_0->Registro0000().COD_VER) : 0;
}

} // namespace efd
