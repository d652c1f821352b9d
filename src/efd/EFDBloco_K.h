#pragma once
// Registers of block K of the EFD ICMS/IPI file (production and stock control).
#include "EFDBlocoBase.h"

namespace efd {

struct TRegistroK001 : TOpenBlocos {};

// The kind of stock control the company keeps (layout 017 on).
struct TRegistroK010 {
    TIndTipoLeiaute IND_TIPO_LEIAUTE = itlSimplificado;
};

struct TRegistroK990 {
    int QTD_LIN_K = 0;
};

} // namespace efd
