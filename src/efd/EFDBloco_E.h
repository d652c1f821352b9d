#pragma once
// Registers of block E of the EFD ICMS/IPI file (tax assessments of ICMS and IPI).
#include "EFDBlocoBase.h"

namespace efd {

struct TRegistroE001 : TOpenBlocos {};

struct TRegistroE990 {
    int QTD_LIN_E = 0;
};

} // namespace efd
