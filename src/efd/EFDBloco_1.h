#pragma once
// Registers of block 1 of the EFD ICMS/IPI file (other information).
#include "EFDBlocoBase.h"

namespace efd {

struct TRegistro1001 : TOpenBlocos {};

struct TRegistro1990 {
    int QTD_LIN_1 = 0;
};

} // namespace efd
