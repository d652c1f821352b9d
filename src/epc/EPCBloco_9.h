#pragma once
// Registers of block 9 of the EFD Contribuições file: the register totals and the line count of the file.
#include <string>

#include "EPCBlocoBase.h"

namespace epc {

struct TRegistro9001 : TOpenBlocos {
    TRegistro9001() { IND_MOV = imComDados; }
};

struct TRegistro9900 {
    std::string REG_BLC;
    int QTD_REG_BLC = 0;
};
using TRegistro9900List = TRegistroList<TRegistro9900>;

struct TRegistro9990 {
    int QTD_LIN_9 = 0;
};

struct TRegistro9999 {
    int QTD_LIN = 0;
};

} // namespace epc
