#pragma once
// Registers of block D of the EFD ICMS/IPI file (transport and communication services). The
// system fills the transport documents (D100) with their analytical records (D190).
#include <string>
#include <string_view>

#include "Currency.h"
#include "Date.h"
#include "EFDBlocoBase.h"
#include "EFDBlocos.h"
#include "SpedBase.h"

namespace efd {

struct TRegistroD190 {
    std::string CST_ICMS;
    std::string CFOP; // set through SetCFOP
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    std::string COD_OBS;

    // The ERP writes the CFOP with punctuation ("1.353"): stored without blanks, "(", ")", ",", "-",
    // "." and "/".
    void SetCFOP(std::string_view valor);
};
using TRegistroD190List = TRegistroList<TRegistroD190>;

struct TRegistroD100 {
    TIndOper IND_OPER = tpEntradaAquisicao;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string COD_PART, COD_MOD;
    TCodSit COD_SIT = sdRegular;
    std::string SER, SUB, NUM_DOC, CHV_CTE;
    TDate DT_DOC, DT_A_P;
    std::string TP_CT_e, CHV_CTE_REF;
    Currency VL_DOC, VL_DESC;
    TIndFrt IND_FRT = tfNenhum;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS, VL_NT;
    std::string COD_INF, COD_CTA;
    std::string COD_MUN_ORIG, COD_MUN_DEST; // written for periods from 2018
    TRegistroD190List RegistroD190;
};
using TRegistroD100List = TRegistroList<TRegistroD100>;

struct TRegistroD001 : TOpenBlocos {
    TRegistroD100List RegistroD100;
};

struct TRegistroD990 {
    int QTD_LIN_D = 0;
};

} // namespace efd
