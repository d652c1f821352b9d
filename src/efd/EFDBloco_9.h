#pragma once
// Registers of block 9 of the EFD ICMS/IPI file: those of every SPED file.
#include "Bloco9.h"

namespace efd {
using ::TRegistro9001;
using ::TRegistro9900;
using ::TRegistro9900List;
using ::TRegistro9990;
using ::TRegistro9999;
} // namespace efd
