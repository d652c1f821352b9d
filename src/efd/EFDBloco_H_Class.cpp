#include "EFDBloco_H_Class.h"

namespace efd {

TBloco_H::TBloco_H() { MontaRegistros(); }

TBloco_H::~TBloco_H() { DescartaRegistros(); }

void TBloco_H::MontaRegistros() { MontaAbertura(); }

void TBloco_H::DescartaRegistros() { DescartaAbertura(); }

} // namespace efd
