#include "EFDBloco_H_Class.h"

#include <stdexcept>

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"H005", "H005"}, {"H010", "H010"}, {"H020", "H020"}, {"H030", "H030"},
};
} // namespace

TBloco_H::TBloco_H() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_H::~TBloco_H() { DescartaRegistros(); }

void TBloco_H::MontaRegistros() { MontaAbertura(); }

void TBloco_H::DescartaRegistros() { DescartaAbertura(); }

TRegistroH010* TBloco_H::RegistroH010New()
{
    TRegistroH005* pai = F001->RegistroH005.Last();
    if (!pai)
        throw std::runtime_error("O registro H010 deve ser filho do registro H005, e não existe nenhum H005 pai!");
    return pai->RegistroH010.New();
}

TRegistroH020* TBloco_H::RegistroH020New()
{
    TRegistroH005* avo = F001->RegistroH005.Last();
    TRegistroH010* pai = avo ? avo->RegistroH010.Last() : nullptr;
    if (!pai)
        throw std::runtime_error("O registro H020 deve ser filho do registro H010, e não existe nenhum H010 pai!");
    return pai->RegistroH020.New();
}

// MOT_INV from July 2012 (by the period's end), VL_ITEM_IR from 2015, H020 from July 2012.
void TBloco_H::WriteRegistrosFilhos()
{
    const TDate julho2012 = TDate::Encode(2012, 7, 1);
    const bool motivo = DT_FIN() >= julho2012;
    const bool valorIR = DT_INI() >= TDate::Encode(2015, 1, 1);
    const bool icms = DT_INI() >= julho2012;
    for (const auto& h005 : F001->RegistroH005) {
        AddLinha(LFill("H005") + LFill(h005->DT_INV) + LFill(h005->VL_INV) +
                 (motivo ? LFill(MotInvToStr(h005->MOT_INV)) : std::string()));
        ++Contadores()["H005"];
        for (const auto& h010 : h005->RegistroH010) {
            AddLinha(LFill("H010") + LFill(h010->COD_ITEM) + LFill(h010->UNID) + LFill(h010->QTD, 0, 3, false, '0', "#0.000") +
                     LFill(h010->VL_UNIT, 0, 6, false, '0', "#0.000000") + LFill(h010->VL_ITEM) + LFill(int{h010->IND_PROP}) +
                     LFill(h010->COD_PART) + LFill(h010->TXT_COMPL) + LFill(h010->COD_CTA) +
                     (valorIR ? LFill(h010->VL_ITEM_IR) : std::string()));
            ++Contadores()["H010"];
            if (!icms)
                continue;
            for (const auto& h020 : h010->RegistroH020) {
                AddLinha(LFill("H020") + LFill(h020->CST_ICMS) + LFill(h020->BC_ICMS) + LFill(h020->VL_ICMS));
                ++Contadores()["H020"];
            }
        }
    }
}

} // namespace efd
