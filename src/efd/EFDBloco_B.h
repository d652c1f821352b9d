#pragma once
// Registers of block B of the EFD ICMS/IPI file (ISS of the Federal District).
#include "EFDBlocoBase.h"

namespace efd {

struct TRegistroB001 : TOpenBlocos {};

struct TRegistroB990 {
    int QTD_LIN_B = 0;
};

} // namespace efd
