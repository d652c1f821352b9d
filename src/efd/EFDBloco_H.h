#pragma once
// Registers of block H of the EFD ICMS/IPI file (inventory).
#include "EFDBlocoBase.h"

namespace efd {

struct TRegistroH001 : TOpenBlocos {};

struct TRegistroH990 {
    int QTD_LIN_H = 0;
};

} // namespace efd
