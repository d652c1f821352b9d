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

struct TRegistroE112 {
    std::string NUM_DA, NUM_PROC, IND_PROC, PROC, TXT_COMPL;
};
using TRegistroE112List = TRegistroList<TRegistroE112>;

struct TRegistroE113 {
    std::string COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDate DT_DOC;
    std::string COD_ITEM;
    Currency VL_AJ_ITEM;
    std::string CHV_DOCE;
};
using TRegistroE113List = TRegistroList<TRegistroE113>;

// An adjustment of the own operations' apuração, with its processes (E112) and documents (E113).
struct TRegistroE111 {
    std::string COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    TRegistroE112List RegistroE112;
    TRegistroE113List RegistroE113;
};
using TRegistroE111List = TRegistroList<TRegistroE111>;

// Additional information of the own operations' apuração.
struct TRegistroE115 {
    std::string COD_INF_ADIC;
    Currency VL_INF_ADIC;
    std::string DESCR_COMPL_AJ;
};
using TRegistroE115List = TRegistroList<TRegistroE115>;

// The ICMS apuração of the own operations.
struct TRegistroE110 {
    Currency VL_TOT_DEBITOS, VL_AJ_DEBITOS, VL_TOT_AJ_DEBITOS, VL_ESTORNOS_CRED, VL_TOT_CREDITOS, VL_AJ_CREDITOS,
        VL_TOT_AJ_CREDITOS, VL_ESTORNOS_DEB, VL_SLD_CREDOR_ANT, VL_SLD_APURADO, VL_TOT_DED, VL_ICMS_RECOLHER,
        VL_SLD_CREDOR_TRANSPORTAR, DEB_ESP;
    TRegistroE111List RegistroE111;
    TRegistroE115List RegistroE115;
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
struct TRegistroE531 {
    std::string COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDate DT_DOC;
    std::string COD_ITEM;
    Currency VL_AJ_ITEM;
    std::string CHV_NFE;
};
using TRegistroE531List = TRegistroList<TRegistroE531>;

// An adjustment of the IPI apuração, with its documents (E531).
struct TRegistroE530 {
    std::string IND_AJ;
    Currency VL_AJ;
    std::string COD_AJ, IND_DOC, NUM_DOC, DESCR_AJ;
    TRegistroE531List RegistroE531;
};
using TRegistroE530List = TRegistroList<TRegistroE530>;
struct TRegistroE520 {
    Currency VL_SD_ANT_IPI, VL_DEB_IPI, VL_CRED_IPI, VL_OD_IPI, VL_OC_IPI, VL_SC_IPI, VL_SD_IPI;
    TRegistroE530List RegistroE530;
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

struct TRegistroE230 {
    std::string NUM_DA, NUM_PROC, IND_PROC, PROC, TXT_COMPL;
};
using TRegistroE230List = TRegistroList<TRegistroE230>;

struct TRegistroE240 {
    std::string COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDate DT_DOC;
    std::string COD_ITEM;
    Currency VL_AJ_ITEM;
    std::string CHV_DOCE;
};
using TRegistroE240List = TRegistroList<TRegistroE240>;

struct TRegistroE220 {
    std::string COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    TRegistroE230List RegistroE230;
    TRegistroE240List RegistroE240;
};
using TRegistroE220List = TRegistroList<TRegistroE220>;

struct TRegistroE250 {
    std::string COD_OR;
    Currency VL_OR;
    TDate DT_VCTO;
    std::string COD_REC, NUM_PROC, IND_PROC, PROC, TXT_COMPL, MES_REF;
};
using TRegistroE250List = TRegistroList<TRegistroE250>;

// The ICMS-ST apuração of one state.
struct TRegistroE210 {
    std::string IND_MOV_ST;
    Currency VL_SLD_CRED_ANT_ST, VL_DEVOL_ST, VL_RESSARC_ST, VL_OUT_CRED_ST, VL_AJ_CREDITOS_ST, VL_RETENCAO_ST, VL_OUT_DEB_ST, VL_AJ_DEBITOS_ST, VL_SLD_DEV_ANT_ST, VL_DEDUCOES_ST, VL_ICMS_RECOL_ST, VL_SLD_CRED_ST_TRANSPORTAR, DEB_ESP_ST;
    TRegistroE220List RegistroE220;
    TRegistroE250List RegistroE250;
};
using TRegistroE210List = TRegistroList<TRegistroE210>;

// The period of the ICMS-ST apuração of one state.
struct TRegistroE200 {
    std::string UF;
    TDate DT_INI, DT_FIN;
    TRegistroE210List RegistroE210;
};
using TRegistroE200List = TRegistroList<TRegistroE200>;

struct TRegistroE312 {
    std::string NUM_DA, NUM_PROC, IND_PROC, PROC, TXT_COMPL;
};
using TRegistroE312List = TRegistroList<TRegistroE312>;

struct TRegistroE313 {
    std::string COD_PART, COD_MOD, SER, SUB, NUM_DOC, CHV_DOCE;
    TDate DT_DOC;
    std::string COD_ITEM;
    Currency VL_AJ_ITEM;
};
using TRegistroE313List = TRegistroList<TRegistroE313>;

struct TRegistroE311 {
    std::string COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    TRegistroE312List RegistroE312;
    TRegistroE313List RegistroE313;
};
using TRegistroE311List = TRegistroList<TRegistroE311>;

struct TRegistroE316 {
    std::string COD_OR;
    Currency VL_OR;
    TDate DT_VCTO;
    std::string COD_REC, NUM_PROC, IND_PROC, PROC, TXT_COMPL, MES_REF;
};
using TRegistroE316List = TRegistroList<TRegistroE316>;

// The DIFAL/FCP apuração of one state.
struct TRegistroE310 {
    std::string IND_MOV_FCP_DIFAL;
    Currency VL_SLD_CRED_ANT_DIFAL, VL_TOT_DEBITOS_DIFAL, VL_OUT_DEB_DIFAL, VL_TOT_CREDITOS_DIFAL, VL_OUT_CRED_DIFAL, VL_SLD_DEV_ANT_DIFAL, VL_DEDUCOES_DIFAL, VL_RECOL_DIFAL, VL_SLD_CRED_TRANSPORTAR_DIFAL, DEB_ESP_DIFAL, VL_SLD_CRED_ANT_FCP, VL_TOT_DEB_FCP, VL_OUT_DEB_FCP, VL_TOT_CRED_FCP, VL_OUT_CRED_FCP, VL_SLD_DEV_ANT_FCP, VL_DEDUCOES_FCP, VL_RECOL_FCP, VL_SLD_CRED_TRANSPORTAR_FCP, DEB_ESP_FCP;
    TRegistroE311List RegistroE311;
    TRegistroE316List RegistroE316;
};
using TRegistroE310List = TRegistroList<TRegistroE310>;

// The period of the apuração of the destination state's difference and poverty fund (DIFAL/FCP).
struct TRegistroE300 {
    std::string UF;
    TDate DT_INI, DT_FIN;
    TRegistroE310List RegistroE310;
};
using TRegistroE300List = TRegistroList<TRegistroE300>;

struct TRegistroE001 : TOpenBlocos {
    TRegistroE100List RegistroE100;
    TRegistroE200List RegistroE200;
    TRegistroE300List RegistroE300;
    TRegistroE500List RegistroE500;
};

struct TRegistroE990 {
    int QTD_LIN_E = 0;
};

} // namespace efd
