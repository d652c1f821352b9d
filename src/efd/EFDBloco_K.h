#pragma once
// Registers of block K of the EFD ICMS/IPI file (production and stock control). The system fills
// the stock position at the end of the period: one K100 with one K200 per item and owner.
#include <string>

#include "Date.h"
#include "EFDBlocoBase.h"
#include "EFDBlocos.h"
#include "SpedBase.h"

namespace efd {

struct TRegistroK200 {
    TDate DT_EST; // the K100's DT_FIN
    std::string COD_ITEM;
    double QTD = 0;
    TIndEstoque IND_EST = estPropInformantePoder;
    std::string COD_PART; // required when the stock is held by or for a third party
};
using TRegistroK200List = TRegistroList<TRegistroK200>;

struct TRegistroK100 {
    TDate DT_INI, DT_FIN; // within the file's period
    TRegistroK200List RegistroK200;
};
using TRegistroK100List = TRegistroList<TRegistroK100>;

struct TRegistroK001 : TOpenBlocos {
    TRegistroK100List RegistroK100;
};

// The kind of stock control the company keeps (layout 017 on).
struct TRegistroK010 {
    TIndTipoLeiaute IND_TIPO_LEIAUTE = itlSimplificado;
};

struct TRegistroK990 {
    int QTD_LIN_K = 0;
};

} // namespace efd
