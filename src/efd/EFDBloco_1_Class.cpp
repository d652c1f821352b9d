#include "EFDBloco_1_Class.h"

namespace efd {

TBloco_1::TBloco_1() { MontaRegistros(); }

TBloco_1::~TBloco_1() { DescartaRegistros(); }

void TBloco_1::MontaRegistros() { MontaAbertura(); }

void TBloco_1::DescartaRegistros() { DescartaAbertura(); }

} // namespace efd
