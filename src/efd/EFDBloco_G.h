#pragma once
// Registers of block G of the EFD ICMS/IPI file (ICMS credits on fixed assets (CIAP)).
#include "EFDBlocoBase.h"

namespace efd {

struct TRegistroG001 : TOpenBlocos {};

struct TRegistroG990 {
    int QTD_LIN_G = 0;
};

} // namespace efd
