/*
 * Plain data structs for block P, each holding its child records in a TRegistroList member. P001
 * owns the P010 and P200 lists, P010 owns P100, P100 owns P110 and P199, and P200 owns P210.
 */
#pragma once
// Registers of block P of the EFD Contribuições file.
#include <memory>
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EPCBlocoBase.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace epc {

struct TRegistroP210 {
    std::string IND_AJ;
    Currency VL_AJ;
    std::string COD_AJ;
    std::string NUM_DOC;
    std::string DESCR_AJ;
    TDate DT_REF;
};
using TRegistroP210List = TRegistroList<TRegistroP210>;

struct TRegistroP200 {
    std::string PER_REF;
    Currency VL_TOT_CONT_APU;
    Currency VL_TOT_AJ_REDUC;
    Currency VL_TOT_AJ_ACRES;
    Currency VL_TOT_CONT_DEV;
    std::string COD_REC;
    TRegistroP210List RegistroP210;
};
using TRegistroP200List = TRegistroList<TRegistroP200>;

struct TRegistroP199 {
    std::string NUM_PROC;
    // Starts as opNenhum until the caller sets it.
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroP199List = TRegistroList<TRegistroP199>;

struct TRegistroP110 {
    std::string NUM_CAMPO;
    std::string COD_DET;
    Currency DET_VALOR;
    std::string INF_COMPL;
};
using TRegistroP110List = TRegistroList<TRegistroP110>;

struct TRegistroP100 {
    // The period bounds are held as strings, unlike DT_REF in P210, which is a TDate.
    std::string DT_INI;
    std::string DT_FIN;
    Currency VL_REC_TOT_EST;
    std::string COD_ATIV_ECON;
    Currency VL_REC_ATIV_ESTAB;
    Currency VL_EXC;
    Currency VL_BC_CONT;
    // A plain double that starts at zero, while the money fields use Currency.
    double ALIQ_CONT = 0;
    Currency VL_CONT_APU;
    std::string COD_CTA;
    std::string INFO_COMPL;
    TRegistroP110List RegistroP110;
    TRegistroP199List RegistroP199;
};
using TRegistroP100List = TRegistroList<TRegistroP100>;

struct TRegistroP010 {
    std::string CNPJ;
    TRegistroP100List RegistroP100;
};
using TRegistroP010List = TRegistroList<TRegistroP010>;

// The IND_MOV flag that TBloco_P::UmDeCada sets comes from TOpenBlocos, since this struct declares
// only its two lists.
struct TRegistroP001 : TOpenBlocos {
    TRegistroP010List RegistroP010;
    TRegistroP200List RegistroP200;
};

struct TRegistroP990 {
    int QTD_LIN_P = 0;
};

} // namespace epc
