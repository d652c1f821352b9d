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

void TBlocoEFD::AdicionaLinhaRegistro(std::string Linha, const TWriteHooks* Hooks)
{
    AddRegistro(std::move(Linha), Hooks);
    ++QTD_LIN();
}

bool TBlocoEFD::Presente() const
{
    const TRegistroLayout* abertura = ProcuraLayout(TabelaLayout(), std::string(Letra()) + "001");
    return !abertura || abertura->Escrito(0, InicioNumerico());
}

void TBlocoEFD::AddLinha(std::string linha, const TWriteHooks* hooks)
{
    // The code sits between the first two delimiters.
    const size_t d = Delimitador().size();
    const size_t fim = linha.find(Delimitador(), d);
    ++ContadorLinhas(std::string_view(linha).substr(d, fim == std::string::npos ? std::string::npos : fim - d));
    AdicionaLinhaRegistro(std::move(linha), hooks);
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
    ++ContadorLinhas(std::string(Letra()) + "990");
    HookAntes(hooks);
    AddRegistro(LFill(std::string(Letra()) + "990") + LFill(QTD_LIN(), 0), hooks);
    HookDepois(hooks);
}

} // namespace efd
