#include "EFDBlocoBase.h"

#include <stdexcept>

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

void TBlocoEFD::AddLinha(std::string linha, const TWriteHooks* hooks)
{
    AddRegistro(std::move(linha), hooks);
    ++QTD_LIN();
}

void TBlocoEFD::WriteRegistroX001()
{
    // A block written in instalments opens only once, with its first lines.
    if (QTD_LIN() == 0)
        AddLinha(LFill(std::string(Letra()) + "001") + LFill(static_cast<int>(RegistroX001().IND_MOV), 0));
    if (RegistroX001().IND_MOV == imComDados)
        WriteRegistrosFilhos();
}

void TBlocoEFD::WriteRegistroX990(const TWriteHooks* hooks)
{
    ++QTD_LIN();
    HookAntes(hooks);
    AddRegistro(LFill(std::string(Letra()) + "990") + LFill(QTD_LIN(), 0), hooks);
    HookDepois(hooks);
}

} // namespace efd
