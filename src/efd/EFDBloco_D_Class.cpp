#include "EFDBloco_D_Class.h"

namespace efd {

TBloco_D::TBloco_D() { MontaRegistros(); }

TBloco_D::~TBloco_D() { DescartaRegistros(); }

void TBloco_D::MontaRegistros() { MontaAbertura(); }

void TBloco_D::DescartaRegistros() { DescartaAbertura(); }

} // namespace efd
