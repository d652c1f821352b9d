#include "EFDBloco_B_Class.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"B020", "B020"}, {"B025", "B025"}, {"B030", "B030"}, {"B035", "B035"}, {"B350", "B350"}, {"B420", "B420"},
    {"B440", "B440"}, {"B460", "B460"}, {"B470", "B470"}, {"B500", "B500"}, {"B510", "B510"},
};
} // namespace

TBloco_B::TBloco_B() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_B::~TBloco_B() { DescartaRegistros(); }

void TBloco_B::MontaRegistros() { MontaAbertura(); }

void TBloco_B::DescartaRegistros() { DescartaAbertura(); }

} // namespace efd
