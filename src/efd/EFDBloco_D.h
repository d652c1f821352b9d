#pragma once
// Registers of block D of the EFD ICMS/IPI file (transport and communication services).
#include "EFDBlocoBase.h"

namespace efd {

struct TRegistroD001 : TOpenBlocos {};

struct TRegistroD990 {
    int QTD_LIN_D = 0;
};

} // namespace efd
