#pragma once
#include "Validador.h"

namespace epc {
// The validator the block 0 checks ask unless a caller sets another one.
const TValidador& ValidadorPadrao();
}
