#include "EFDBloco_K_Class.h"

#include "EscritaRegistro.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"K010", "K010", TRegra9900::K010}, {"K100", "K100"}, {"K200", "K200"}, {"K210", "K210"}, {"K215", "K215"},
    {"K220", "K220"}, {"K230", "K230"}, {"K235", "K235"}, {"K250", "K250"}, {"K255", "K255"}, {"K260", "K260"},
    {"K265", "K265"}, {"K270", "K270"}, {"K275", "K275"}, {"K280", "K280"}, {"K290", "K290"}, {"K291", "K291"},
    {"K292", "K292"}, {"K300", "K300"}, {"K301", "K301"}, {"K302", "K302"},
};

constexpr TCampoRegistro<TRegistroK010> CK010[] = {Posicao<&TRegistroK010::IND_TIPO_LEIAUTE>()};
constexpr TDescritorRegistro<TRegistroK010> DK010{"K010", CK010};
} // namespace

TBloco_K::TBloco_K() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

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

// K010 opens every block K with data from layout 017 on (its layout says from when).
void TBloco_K::WriteRegistrosFilhos() { EscreveUnico<DK010>(*this, *FK010); }

} // namespace efd
