#pragma once
// Registers of block C of the EFD ICMS/IPI file (goods documents).
#include "EFDBlocoBase.h"

namespace efd {

struct TRegistroC001 : TOpenBlocos {};

struct TRegistroC990 {
    int QTD_LIN_C = 0;
};

} // namespace efd
