#include "EFDBloco_K_Class.h"

#include <stdexcept>

#include "EFDBloco_0_Class.h"
#include "EscritaRegistro.h"

namespace efd {
namespace {

constexpr TCampoRegistro<TRegistroK010> CK010[] = {Posicao<&TRegistroK010::IND_TIPO_LEIAUTE>()};
constexpr TDescritorRegistro<TRegistroK010> DK010{"K010", CK010};

constexpr TCampoRegistro<TRegistroK200> CK200[] = {
    Campo(&TRegistroK200::DT_EST), Campo(&TRegistroK200::COD_ITEM), Campo(&TRegistroK200::QTD),
    Posicao<&TRegistroK200::IND_EST>(), Campo(&TRegistroK200::COD_PART),
};
constexpr TDescritorRegistro<TRegistroK200> DK200{"K200", CK200, {}};

constexpr TCampoRegistro<TRegistroK100> CK100[] = {
    Campo(&TRegistroK100::DT_INI), Campo(&TRegistroK100::DT_FIN),
};
constexpr TFilhoRegistro<TRegistroK100> FK100[] = {
    Filho<&TRegistroK100::RegistroK200, DK200>(),
};
constexpr TDescritorRegistro<TRegistroK100> DK100{"K100", CK100, FK100};

constexpr TFilhoRegistro<TRegistroK001> FK001[] = {
    Filho<&TRegistroK001::RegistroK100, DK100>(),
};
constexpr TDescritorRegistro<TRegistroK001> DK001{"K001", {}, FK001};

bool DeTerceiro(TIndEstoque e) { return e == estPropInformanteTerceiros || e == estPropTerceirosInformante; }

} // namespace

TBloco_K::TBloco_K() { MontaRegistros(); }

TBloco_K::~TBloco_K() { DescartaRegistros(); }

void TBloco_K::MontaRegistros()
{
    MontaAbertura();
    FK010 = std::make_unique<TRegistroK010>();
}

void TBloco_K::DescartaRegistros()
{
    DescartaAbertura();
    FK010.reset();
}

TRegistroK200* TBloco_K::RegistroK200New()
{
    TRegistroK100* pai = F001->RegistroK100.Last();
    if (!pai)
        throw std::runtime_error("O registro K200 deve ser filho do registro K100, e não existe nenhum K100 pai!");
    return pai->RegistroK200.New();
}

// K010 opens every block K with data from layout 017 on (its layout says from when). A K100 outside
// the file's period, a K200 not dated at the end of its K100, or a third party's stock without its
// owner stop the file: they are checked before the first K100 line.
void TBloco_K::WriteRegistrosFilhos()
{
    EscreveUnico<DK010>(*this, *FK010);
    const TDate inicio = Bloco_0() ? Bloco_0()->DT_INI() : DT_INI();
    const TDate fim = Bloco_0() ? Bloco_0()->DT_FIN() : DT_FIN();
    for (const auto& k100 : F001->RegistroK100) {
        if (k100->DT_INI < inicio || k100->DT_INI > fim)
            throw std::runtime_error("A data inicial está fora do periodo do EFD!");
        if (k100->DT_FIN < inicio || k100->DT_FIN > fim)
            throw std::runtime_error("A data final está fora do periodo do EFD!");
        for (const auto& k200 : k100->RegistroK200) {
            if (k200->DT_EST != k100->DT_FIN)
                throw std::runtime_error("A data do estoque deve ser igual à data final do período de apuração – "
                                         "campo DT_FIN do Registro K100");
            if (DeTerceiro(k200->IND_EST) && TrimBrancos(k200->COD_PART).empty())
                throw std::runtime_error("O campo COD_PART será obrigatório conforme informação do campo IND_EST");
        }
    }
    EscreveFilhos<DK001>(*this, *F001);
}

} // namespace efd
