/*
 * Plain data structs for the registers of block 1, with child registers nested as lists inside
 * their parent: 1100 holds 1105 and then 1110, 1300 holds 1310 and then 1320, and 1900 holds 1910,
 * then 1920, then 1921, 1925 and 1926. TRegistro1001 gathers the top-level lists under the block's
 * opening register, and TRegistro1990 holds its line count. Money fields use Currency, while most
 * quantities and volumes use double with a default of 0. No behavior lives here; these structs
 * only hold what the caller fills.
 */
#pragma once
// Registers of block 1 of the EFD ICMS/IPI file (other information): the questionnaire 1010, the
// values per municipality 1400 and the card receipts per participant 1601 are filled by the run;
// the others are there for the whole layout.
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EFDBlocoBase.h"
#include "SpedBase.h"

namespace efd {

// Which other registers of block 1 the file has: "S" or "N" each.
struct TRegistro1010 {
    // A fresh 1010 has all thirteen flags set to "N", so it declares none of the other registers
    // until the caller sets a flag to "S".
    std::string IND_EXP = "N", IND_CCRF = "N", IND_COMB = "N", IND_USINA = "N", IND_VA = "N", IND_EE = "N",
                IND_CART = "N", IND_FORM = "N", IND_AER = "N", IND_GIAF1 = "N", IND_GIAF3 = "N", IND_GIAF4 = "N",
                IND_REST_RESSARC_COMPL_ICMS = "N";
};
using TRegistro1010List = TRegistroList<TRegistro1010>;

struct TRegistro1400 {
    std::string COD_ITEM;     // written when COD_ITEM_IPM is empty
    std::string COD_ITEM_IPM; // the item code of the state's table
    std::string MUN;
    Currency VALOR;
};
using TRegistro1400List = TRegistroList<TRegistro1400>;

struct TRegistro1601 {
    std::string COD_PART_IP, COD_PART_IT;
    // The three totals are money values for the pair of participant codes above.
    Currency TOT_VS, TOT_ISS, TOT_OUTROS;
};
using TRegistro1601List = TRegistroList<TRegistro1601>;

struct TRegistro1110 {
    std::string COD_PART, COD_MOD, SER, NUM_DOC;
    TDate DT_DOC;
    std::string CHV_NFE, NR_MEMO;
    // A quantity held as double, unlike the Currency money fields.
    double QTD = 0;
    std::string UNID;
};
using TRegistro1110List = TRegistroList<TRegistro1110>;

struct TRegistro1105 {
    std::string COD_MOD, SERIE, NUM_DOC, CHV_NFE;
    TDate DT_DOC;
    std::string COD_ITEM;
    // Each 1105 carries its own 1110 entries.
    TRegistro1110List Registro1110;
};
using TRegistro1105List = TRegistroList<TRegistro1105>;

struct TRegistro1100 {
    std::string IND_DOC, NRO_DE;
    TDate DT_DE;
    std::string NAT_EXP, NRO_RE;
    TDate DT_RE;
    std::string CHC_EMB;
    TDate DT_CHC, DT_AVB;
    std::string TP_CHC, PAIS;
    TRegistro1105List Registro1105;
};
using TRegistro1100List = TRegistroList<TRegistro1100>;

struct TRegistro1210 {
    std::string TIPO_UTIL, NR_DOC;
    Currency VL_CRED_UTIL;
    std::string CHV_DOCE;
};
using TRegistro1210List = TRegistroList<TRegistro1210>;

struct TRegistro1200 {
    std::string COD_AJ_APUR;
    Currency SLD_CRED, CRED_APR, CRED_RECEB, CRED_UTIL, SLD_CRED_FIM;
    // Each 1200 carries its own 1210 entries.
    TRegistro1210List Registro1210;
};
using TRegistro1200List = TRegistroList<TRegistro1200>;

struct TRegistro1255 {
    std::string COD_MOT_REST_COMPL;
    Currency VL_CREDITO_ICMS_OP_MOT, VL_ICMS_ST_REST_MOT, VL_FCP_ST_REST_MOT, VL_ICMS_ST_COMPL_MOT,
        VL_FCP_ST_COMPL_MOT;
};
using TRegistro1255List = TRegistroList<TRegistro1255>;

struct TRegistro1250 {
    Currency VL_CREDITO_ICMS_OP, VL_ICMS_ST_REST, VL_FCP_ST_REST, VL_ICMS_ST_COMPL, VL_FCP_ST_COMPL;
    // Each 1250 carries its own 1255 entries.
    TRegistro1255List Registro1255;
};
using TRegistro1250List = TRegistroList<TRegistro1250>;

struct TRegistro1320 {
    std::string NUM_BICO, NR_INTERV, MOT_INTERV, NOM_INTERV, CNPJ_INTERV, CPF_INTERV;
    double VAL_FECHA = 0;
    double VAL_ABERT = 0;
    double VOL_AFERI = 0;
    double VOL_VENDAS = 0;
};
using TRegistro1320List = TRegistroList<TRegistro1320>;

struct TRegistro1310 {
    std::string NUM_TANQUE;
    double ESTQ_ABERT = 0;
    double VOL_ENTR = 0;
    double VOL_DISP = 0;
    double VOL_SAIDAS = 0;
    double ESTQ_ESCR = 0;
    double VAL_AJ_PERDA = 0;
    double VAL_AJ_GANHO = 0;
    double FECH_FISICO = 0;
    std::string CAP_TANQUE;
    // Each 1310 carries its own 1320 entries.
    TRegistro1320List Registro1320;
};
using TRegistro1310List = TRegistroList<TRegistro1310>;

struct TRegistro1300 {
    std::string COD_ITEM;
    TDate DT_FECH;
    double ESTQ_ABERT = 0;
    double VOL_ENTR = 0;
    double VOL_DISP = 0;
    double VOL_SAIDAS = 0;
    double ESTQ_ESCR = 0;
    double VAL_AJ_PERDA = 0;
    double VAL_AJ_GANHO = 0;
    double FECH_FISICO = 0;
    // Each 1300 carries its own 1310 entries, which carry their 1320 entries in turn.
    TRegistro1310List Registro1310;
};
using TRegistro1300List = TRegistroList<TRegistro1300>;

struct TRegistro1360 {
    std::string NUM_LACRE;
    TDate DT_APLICACAO;
};
using TRegistro1360List = TRegistroList<TRegistro1360>;

struct TRegistro1370 {
    std::string NUM_BICO, COD_ITEM, NUM_TANQUE;
};
using TRegistro1370List = TRegistroList<TRegistro1370>;

struct TRegistro1350 {
    std::string SERIE, FABRICANTE, MODELO, TIPO_MEDICAO;
    TRegistro1360List Registro1360;
    TRegistro1370List Registro1370;
};
using TRegistro1350List = TRegistroList<TRegistro1350>;

struct TRegistro1391 {
    // Held as text rather than TDate, unlike the other dates in this file.
    std::string DT_REGISTRO;
    // These quantities are Currency, unlike the double volumes of 1300 and 1310.
    Currency QTD_MOID, ESTQ_INI, QTD_PRODUZ, ENT_ANID_HID, OUTR_ENTR, PERDA, CONS, SAI_ANI_HID, SAIDAS,
        ESTQ_FIN, ESTQ_INI_MEL, PROD_DIA_MEL, UTIL_MEL, PROD_ALC_MEL;
    std::string OBS, COD_ITEM, TP_RESIDUO;
    Currency QTD_RESIDUO, QTD_RESIDUO_DDG, QTD_RESIDUO_WDG, QTD_RESIDUO_CANA;
};
using TRegistro1391List = TRegistroList<TRegistro1391>;

struct TRegistro1390 {
    std::string COD_PROD;
    TRegistro1391List Registro1391;
};
using TRegistro1390List = TRegistroList<TRegistro1390>;

struct TRegistro1510 {
    std::string NUM_ITEM, COD_ITEM, COD_CLASS;
    double QTD = 0;
    std::string UNID;
    Currency VL_ITEM, VL_DESC;
    std::string CST_ICMS, CFOP;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    std::string IND_REC, COD_PART;
    Currency VL_PIS, VL_COFINS;
    std::string COD_CTA;
};
using TRegistro1510List = TRegistroList<TRegistro1510>;

struct TRegistro1500 {
    std::string IND_OPER, IND_EMIT, COD_PART, COD_MOD, COD_SIT, SER, SUB, COD_CONS, NUM_DOC;
    TDate DT_DOC, DT_E_S;
    Currency VL_DOC, VL_DESC, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST,
        VL_ICMS_ST;
    std::string COD_INF;
    Currency VL_PIS, VL_COFINS;
    std::string TP_LIGACAO, COD_GRUPO_TENSAO;
    TRegistro1510List Registro1510;
};
using TRegistro1500List = TRegistroList<TRegistro1500>;

struct TRegistro1600 {
    std::string COD_PART;
    Currency TOT_CREDITO, TOT_DEBITO;
};
using TRegistro1600List = TRegistroList<TRegistro1600>;

struct TRegistro1710 {
    std::string NUM_DOC_INI, NUM_DOC_FIN;
};
using TRegistro1710List = TRegistroList<TRegistro1710>;

struct TRegistro1700 {
    std::string COD_DISP, COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, NUM_AUT;
    TRegistro1710List Registro1710;
};
using TRegistro1700List = TRegistroList<TRegistro1700>;

struct TRegistro1800 {
    Currency VL_CARGA, VL_PASS, VL_FAT;
    // IND_RAT is a double, while the values around it are Currency.
    double IND_RAT = 0;
    Currency VL_ICMS_ANT, VL_BC_ICMS, VL_ICMS_APUR, VL_BC_ICMS_APUR, VL_DIF;
};
using TRegistro1800List = TRegistroList<TRegistro1800>;

struct TRegistro1922 {
    std::string NUM_DA, NUM_PROC, IND_PROC, PROC, TXT_COMPL;
};
using TRegistro1922List = TRegistroList<TRegistro1922>;

struct TRegistro1923 {
    std::string COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDate DT_DOC;
    std::string COD_ITEM;
    Currency VL_AJ_ITEM;
    std::string CHV_DOCE;
};
using TRegistro1923List = TRegistroList<TRegistro1923>;

struct TRegistro1921 {
    std::string COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    TRegistro1922List Registro1922;
    // Each 1921 carries two child lists, 1922 and 1923.
    TRegistro1923List Registro1923;
};
using TRegistro1921List = TRegistroList<TRegistro1921>;

struct TRegistro1925 {
    std::string COD_INF_ADIC;
    Currency VL_INF_ADIC;
    std::string DESCR_COMPL_AJ;
};
using TRegistro1925List = TRegistroList<TRegistro1925>;

struct TRegistro1926 {
    std::string COD_OR;
    Currency VL_OR;
    TDate DT_VCTO;
    std::string COD_REC, NUM_PROC, IND_PROC, PROC, TXT_COMPL, MES_REF;
};
using TRegistro1926List = TRegistroList<TRegistro1926>;

struct TRegistro1920 {
    Currency VL_TOT_TRANSF_DEBITOS_OA, VL_TOT_AJ_DEBITOS_OA, VL_ESTORNOS_CRED_OA, VL_TOT_TRANSF_CREDITOS_OA,
        VL_TOT_AJ_CREDITOS_OA, VL_ESTORNOS_DEB_OA, VL_SLD_CREDOR_ANT_OA, VL_SLD_APURADO_OA, VL_TOT_DED,
        VL_ICMS_RECOLHER_OA, VL_SLD_CREDOR_TRANSP_OA, DEB_ESP_OA;
    TRegistro1921List Registro1921;
    TRegistro1925List Registro1925;
    // Each 1920 carries three child lists, 1921, 1925 and 1926.
    TRegistro1926List Registro1926;
};
using TRegistro1920List = TRegistroList<TRegistro1920>;

struct TRegistro1910 {
    TDate DT_INI, DT_FIN;
    // Each 1910 carries its own 1920 entries.
    TRegistro1920List Registro1920;
};
using TRegistro1910List = TRegistroList<TRegistro1910>;

struct TRegistro1900 {
    std::string IND_APUR_ICMS, DESCR_COMPL_OUT_APUR;
    TRegistro1910List Registro1910;
};
using TRegistro1900List = TRegistroList<TRegistro1900>;

struct TRegistro1960 {
    std::string IND_AP;
    Currency G1_01, G1_02, G1_03, G1_04, G1_05, G1_06, G1_07, G1_08, G1_09, G1_10, G1_11;
};
using TRegistro1960List = TRegistroList<TRegistro1960>;

struct TRegistro1975 {
    Currency ALIQ_IMP_BASE, G3_10, G3_11, G3_12;
};
using TRegistro1975List = TRegistroList<TRegistro1975>;

struct TRegistro1970 {
    std::string IND_AP;
    Currency G3_01, G3_02, G3_03, G3_04, G3_05, G3_06, G3_07, G3_T, G3_08, G3_09;
    // Each 1970 carries its own 1975 entries.
    TRegistro1975List Registro1975;
};
using TRegistro1970List = TRegistroList<TRegistro1970>;

struct TRegistro1980 {
    std::string IND_AP;
    Currency G4_01, G4_02, G4_03, G4_04, G4_05, G4_06, G4_07, G4_08, G4_09, G4_10, G4_11, G4_12;
};
using TRegistro1980List = TRegistroList<TRegistro1980>;

struct TRegistro1001 : TOpenBlocos {
    TRegistro1100List Registro1100;
    TRegistro1200List Registro1200;
    TRegistro1250List Registro1250;
    TRegistro1300List Registro1300;
    TRegistro1350List Registro1350;
    TRegistro1390List Registro1390;
    TRegistro1500List Registro1500;
    TRegistro1600List Registro1600;
    TRegistro1700List Registro1700;
    TRegistro1800List Registro1800;
    TRegistro1900List Registro1900;
    TRegistro1960List Registro1960;
    TRegistro1970List Registro1970;
    TRegistro1980List Registro1980;
    // 1010, 1400 and 1601 come after the other lists in this struct.
    TRegistro1010List Registro1010;
    TRegistro1400List Registro1400;
    TRegistro1601List Registro1601;
};

struct TRegistro1990 {
    // The line count of block 1.
    int QTD_LIN_1 = 0;
};

} // namespace efd
