/*
 * Plain data structs for block G, nested as the registers nest: G001 owns a list of G110, each
 * G110 a list of G125, each G125 lists of G126 and G130, and each G130 a list of G140. G990 only
 * carries the block's line count. The int and double fields start at zero, and each list type is
 * TRegistroList over its struct.
 */
#pragma once
// Registers of block G of the EFD ICMS/IPI file (ICMS credits on fixed assets (CIAP)).
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EFDBlocoBase.h"
#include "SpedBase.h"

namespace efd {

struct TRegistroG140 {
    std::string NUM_ITEM, COD_ITEM;
    double QTDE = 0;
    std::string UNID;
    Currency VL_ICMS_OP_APLICADO, VL_ICMS_ST_APLICADO, VL_ICMS_FRT_APLICADO, VL_ICMS_DIF_APLICADO;
};
using TRegistroG140List = TRegistroList<TRegistroG140>;

struct TRegistroG130 {
    std::string IND_EMIT, COD_PART, COD_MOD, SERIE, NUM_DOC, CHV_NFE_CTE;
    TDate DT_DOC;
    std::string NUM_DA;
    TRegistroG140List RegistroG140;
};
using TRegistroG130List = TRegistroList<TRegistroG130>;

struct TRegistroG126 {
    TDate DT_INI, DT_FIM;
    int NUM_PARC = 0;
    Currency VL_PARC_PASS, VL_TRIB_OC, VL_TOTAL;
    double IND_PER_SAI = 0;
    Currency VL_PARC_APROP;
};
using TRegistroG126List = TRegistroList<TRegistroG126>;

struct TRegistroG125 {
    std::string COD_IND_BEM;
    TDate DT_MOV;
    std::string TIPO_MOV;
    Currency VL_IMOB_ICMS_OP, VL_IMOB_ICMS_ST, VL_IMOB_ICMS_FRT, VL_IMOB_ICMS_DIF;
    int NUM_PARC = 0;
    Currency VL_PARC_PASS;
    TRegistroG126List RegistroG126;
    TRegistroG130List RegistroG130;
};
using TRegistroG125List = TRegistroList<TRegistroG125>;

struct TRegistroG110 {
    TDate DT_INI, DT_FIN;
    Currency SALDO_IN_ICMS, SOM_PARC, VL_TRIB_EXP, VL_TOTAL;
    double IND_PER_SAI = 0;
    Currency ICMS_APROP, SOM_ICMS_OC;
    TRegistroG125List RegistroG125;
};
using TRegistroG110List = TRegistroList<TRegistroG110>;

struct TRegistroG001 : TOpenBlocos {
    TRegistroG110List RegistroG110;
};

// QTD_LIN_G is the member that TBloco_G passes to TBlocoComAbertura as the block's line-count
// field.
struct TRegistroG990 {
    int QTD_LIN_G = 0;
};

} // namespace efd
