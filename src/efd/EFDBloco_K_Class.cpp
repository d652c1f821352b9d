#include "EFDBloco_K_Class.h"

#include "EscritaRegistro.h"

namespace efd {
namespace {

constexpr TCampoRegistro<TRegistroK010> CK010[] = {Posicao<&TRegistroK010::IND_TIPO_LEIAUTE>()};
constexpr TDescritorRegistro<TRegistroK010> DK010{"K010", CK010};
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

// K010 opens every block K with data from layout 017 on (its layout says from when).
void TBloco_K::WriteRegistrosFilhos() { EscreveUnico<DK010>(*this, *FK010); }

} // namespace efd
