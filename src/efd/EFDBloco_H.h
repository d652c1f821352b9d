#pragma once
// Registers of block H of the EFD ICMS/IPI file (inventory): one H005 per inventory date, one
// H010 per item held, and per item its ICMS information (H020).
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EFDBlocoBase.h"
#include "EFDBlocos.h"
#include "SpedBase.h"

namespace efd {

struct TRegistroH020 {
    std::string CST_ICMS;
    Currency BC_ICMS, VL_ICMS;
};
using TRegistroH020List = TRegistroList<TRegistroH020>;

// Values per unit with six decimals, beyond what Currency holds: reals, as VL_UNIT of H010.
struct TRegistroH030 {
    double VL_ICMS_OP = 0, VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0, VL_FCP = 0;
};
using TRegistroH030List = TRegistroList<TRegistroH030>;

struct TRegistroH010 {
    std::string COD_ITEM, UNID;
    double QTD = 0, VL_UNIT = 0;
    Currency VL_ITEM;
    TIndProp IND_PROP = piInformante;
    std::string COD_PART, TXT_COMPL, COD_CTA;
    double VL_ITEM_IR = 0; // written for periods from 2015
    TRegistroH020List RegistroH020;
    TRegistroH030List RegistroH030;
};
using TRegistroH010List = TRegistroList<TRegistroH010>;

struct TRegistroH005 {
    TDate DT_INV;
    Currency VL_INV;
    TMotInv MOT_INV = miFinalPeriodo;
    TRegistroH010List RegistroH010;
};
using TRegistroH005List = TRegistroList<TRegistroH005>;

struct TRegistroH001 : TOpenBlocos {
    TRegistroH005List RegistroH005;
};

struct TRegistroH990 {
    int QTD_LIN_H = 0;
};

} // namespace efd
