#include "EFDBloco_G_Class.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"G110", "G110"}, {"G125", "G125"}, {"G126", "G126"}, {"G130", "G130"}, {"G140", "G140"},
};
} // namespace

TBloco_G::TBloco_G() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_G::~TBloco_G() { DescartaRegistros(); }

void TBloco_G::MontaRegistros() { MontaAbertura(); }

void TBloco_G::DescartaRegistros() { DescartaAbertura(); }

} // namespace efd
