/*
 * Supplies what every block shares: the layout table, the layout version read from 0000 of the
 * linked block 0 (0 while none is linked), block 0's validator, and the hand-off of each register
 * line to an optional observer before it is stored.
 */
#include "EPCBlocoBase.h"

#include "EPCBloco_0_Class.h"
#include "LayoutEPC.h"
#include "ValidadorCadastro.h"

namespace epc {

std::span<const TRegistroLayout> TBlocoEPC::TabelaLayout() const { return LayoutEPC(); }

int TBlocoEPC::VersaoLeiaute() const { return FBloco_0 ? CodigoLeiaute(FBloco_0->Registro0000().COD_VER) : 0; }

const TValidador& TBlocoEPC::Validador() const { return FBloco_0->Validador(); }

void TBlocoEPC::AdicionaLinhaRegistro(std::string Linha, const TWriteHooks* Hooks)
{
    if (!FObservaLinha) {
        TBlocoSped::AdicionaLinhaRegistro(std::move(Linha), Hooks);
        return;
    }
    // The hook runs here and the base call gets no hooks, so OnWrite fires once and the observer
    // sees the line as the hook left it; a line of blanks only is stored but not observed.
    if (Hooks && Hooks->OnWrite)
        Hooks->OnWrite(Linha);
    if (!TrimBrancos(Linha).empty())
        FObservaLinha(Linha);
    TBlocoSped::AdicionaLinhaRegistro(std::move(Linha), nullptr);
}

void TBlocoEPC::ConfereCNPJ(std::string_view reg, const std::string& cnpj)
{
    Check(cnpj.empty() || Validador().CNPJValido(cnpj),
          "(" + std::string(reg.substr(0, 1)) + "-" + std::string(reg) + ") ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!",
          {cnpj});
}

} // namespace epc
