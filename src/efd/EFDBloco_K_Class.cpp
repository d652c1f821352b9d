#include "EFDBloco_K_Class.h"

#include <stdexcept>

#include "EFDBloco_0_Class.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"K010", "K010", TRegra9900::K010}, {"K100", "K100"}, {"K200", "K200"}, {"K210", "K210"}, {"K215", "K215"},
    {"K220", "K220"}, {"K230", "K230"}, {"K235", "K235"}, {"K250", "K250"}, {"K255", "K255"}, {"K260", "K260"},
    {"K265", "K265"}, {"K270", "K270"}, {"K275", "K275"}, {"K280", "K280"}, {"K290", "K290"}, {"K291", "K291"},
    {"K292", "K292"}, {"K300", "K300"}, {"K301", "K301"}, {"K302", "K302"},
};
} // namespace

TBloco_K::TBloco_K() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_K::~TBloco_K() { DescartaRegistros(); }

void TBloco_K::MontaRegistros() { MontaAbertura(); }

void TBloco_K::DescartaRegistros() { DescartaAbertura(); }

TRegistroK200* TBloco_K::RegistroK200New()
{
    TRegistroK100* pai = F001->RegistroK100.Last();
    if (!pai)
        throw std::runtime_error("O registro K200 deve ser filho do registro K100, e não existe nenhum K100 pai!");
    return pai->RegistroK200.New();
}

// K010 from layout 017 on; a K100 outside the file's period, a K200 not dated at the end of its
// K100 or a third party's stock without its owner stop the file.
void TBloco_K::WriteRegistrosFilhos()
{
    if (Bloco_0() && Bloco_0()->Registro0000().COD_VER >= vlVersao116) {
        AddLinha(LFill("K010") + LFill(int{F001->RegistroK010.IND_TIPO_LEIAUTE}));
        ++Contadores()["K010"];
    }
    const TDate inicio = Bloco_0() ? Bloco_0()->DT_INI() : DT_INI();
    const TDate fim = Bloco_0() ? Bloco_0()->DT_FIN() : DT_FIN();
    for (const auto& k100 : F001->RegistroK100) {
        if (k100->DT_INI < inicio || k100->DT_INI > fim)
            throw std::runtime_error("A data inicial está fora do periodo do EFD!");
        if (k100->DT_FIN < inicio || k100->DT_FIN > fim)
            throw std::runtime_error("A data final está fora do periodo do EFD!");
        AddLinha(LFill("K100") + LFill(k100->DT_INI) + LFill(k100->DT_FIN));
        ++Contadores()["K100"];
        for (const auto& k200 : k100->RegistroK200) {
            if (k200->DT_EST != k100->DT_FIN)
                throw std::runtime_error("A data do estoque deve ser igual à data final do período de apuração – "
                                         "campo DT_FIN do Registro K100");
            if ((k200->IND_EST == estPropInformanteTerceiros || k200->IND_EST == estPropTerceirosInformante) &&
                TrimBrancos(k200->COD_PART).empty())
                throw std::runtime_error("O campo COD_PART será obrigatório conforme informação do campo IND_EST");
            AddLinha(LFill("K200") + LFill(k200->DT_EST) + LFill(k200->COD_ITEM) + LFill(k200->QTD, 0, 3, false, '0', "#0.000") +
                     LFill(int{k200->IND_EST}) + LFill(k200->COD_PART));
            ++Contadores()["K200"];
        }
    }
}

} // namespace efd
