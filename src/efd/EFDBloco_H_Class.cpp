#include "EFDBloco_H_Class.h"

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

} // namespace efd
