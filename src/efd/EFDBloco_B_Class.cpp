#include "EFDBloco_B_Class.h"

namespace efd {

TBloco_B::TBloco_B() { MontaRegistros(); }

TBloco_B::~TBloco_B() { DescartaRegistros(); }

void TBloco_B::MontaRegistros() { MontaAbertura(); }

void TBloco_B::DescartaRegistros() { DescartaAbertura(); }

} // namespace efd
