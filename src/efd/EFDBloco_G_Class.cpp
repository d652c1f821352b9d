#include "EFDBloco_G_Class.h"

namespace efd {

TBloco_G::TBloco_G() { MontaRegistros(); }

TBloco_G::~TBloco_G() { DescartaRegistros(); }

void TBloco_G::MontaRegistros() { MontaAbertura(); }

void TBloco_G::DescartaRegistros() { DescartaAbertura(); }

} // namespace efd
