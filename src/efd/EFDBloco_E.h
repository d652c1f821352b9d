#pragma once
// Registers of block E of the EFD ICMS/IPI file (tax assessments of ICMS and IPI).
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EFDBlocoBase.h"
#include "EFDBlocos.h"
#include "SpedBase.h"

namespace efd {

// An ICMS obligation to pay, of the own operations' apuração.
struct TRegistroE116 {
    std::string COD_OR;
    Currency VL_OR;
    TDate DT_VCTO; // empty until the due date is known
    std::string COD_REC, NUM_PROC, IND_PROC, PROC, TXT_COMPL;
    std::string MES_REF; // mmyyyy
};
using TRegistroE116List = TRegistroList<TRegistroE116>;

// The ICMS apuração of the own operations.
struct TRegistroE110 {
    Currency VL_TOT_DEBITOS, VL_AJ_DEBITOS, VL_TOT_AJ_DEBITOS, VL_ESTORNOS_CRED, VL_TOT_CREDITOS, VL_AJ_CREDITOS,
        VL_TOT_AJ_CREDITOS, VL_ESTORNOS_DEB, VL_SLD_CREDOR_ANT, VL_SLD_APURADO, VL_TOT_DED, VL_ICMS_RECOLHER,
        VL_SLD_CREDOR_TRANSPORTAR, DEB_ESP;
    TRegistroE116List RegistroE116;
};
using TRegistroE110List = TRegistroList<TRegistroE110>;

// The period of the ICMS apuração.
struct TRegistroE100 {
    TDate DT_INI, DT_FIN;
    TRegistroE110List RegistroE110;
};
using TRegistroE100List = TRegistroList<TRegistroE100>;

// IPI consolidated by CFOP and IPI tax code.
struct TRegistroE510 {
    std::string CFOP, CST_IPI;
    Currency VL_CONT_IPI, VL_BC_IPI, VL_IPI;
};
using TRegistroE510List = TRegistroList<TRegistroE510>;

// The IPI apuração: balance to pay (VL_SD_IPI) or credit to carry (VL_SC_IPI).
struct TRegistroE520 {
    Currency VL_SD_ANT_IPI, VL_DEB_IPI, VL_CRED_IPI, VL_OD_IPI, VL_OC_IPI, VL_SC_IPI, VL_SD_IPI;
};
using TRegistroE520List = TRegistroList<TRegistroE520>;

// The period of the IPI apuração.
struct TRegistroE500 {
    TApuracaoIPI IND_APUR = iaMensal;
    TDate DT_INI, DT_FIN;
    TRegistroE510List RegistroE510;
    TRegistroE520List RegistroE520;
};
using TRegistroE500List = TRegistroList<TRegistroE500>;

struct TRegistroE001 : TOpenBlocos {
    TRegistroE100List RegistroE100;
    TRegistroE500List RegistroE500;
};

struct TRegistroE990 {
    int QTD_LIN_E = 0;
};

} // namespace efd
