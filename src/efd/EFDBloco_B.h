/*
 * Plain data structs that TBloco_B fills and that the descriptors in the block's class file read.
 * Each parent owns its children in a TRegistroList member, so the B001 → B020 → B025 and B001 →
 * B500 → B510 nesting matches the file's. Counts are int with a default of 0; amounts are Currency
 * and dates TDate.
 */
#pragma once
// Registers of block B of the EFD ICMS/IPI file (ISS of the Federal District): documents of
// services (B020, B030) with their totals per service, the ISS accounts of financial institutions
// (B350), the period's totals (B420 to B470) and the professional societies (B500).
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EFDBlocoBase.h"
#include "SpedBase.h"

namespace efd {

// B025 rows live in the RegistroB025 list of the B020 they break down by service.
struct TRegistroB025 {
    Currency VL_CONT_P, VL_BC_ISS_P, ALIQ_ISS, VL_ISS_P, VL_ISNT_ISS_P;
    std::string COD_SERV;
};
using TRegistroB025List = TRegistroList<TRegistroB025>;

struct TRegistroB020 {
    std::string IND_OPER, IND_EMIT, COD_PART, COD_MOD, COD_SIT, SER, NUM_DOC, CHV_NFE;
    TDate DT_DOC;
    std::string COD_MUN_SERV;
    Currency VL_CONT, VL_MAT_TERC, VL_SUB, VL_ISNT_ISS, VL_DED_BC, VL_BC_ISS, VL_BC_ISS_RT, VL_ISS_RT, VL_ISS;
    std::string COD_INF_OBS;
    TRegistroB025List RegistroB025;
};
using TRegistroB020List = TRegistroList<TRegistroB020>;

// Same fields as B025, but these rows sit under B030 instead of B020.
struct TRegistroB035 {
    Currency VL_CONT_P, VL_BC_ISS_P, ALIQ_ISS, VL_ISS_P, VL_ISNT_ISS_P;
    std::string COD_SERV;
};
using TRegistroB035List = TRegistroList<TRegistroB035>;

struct TRegistroB030 {
    std::string COD_MOD, SER, NUM_DOC_INI, NUM_DOC_FIN;
    TDate DT_DOC;
    // Defaults to 0, so an unset count is 0 and not an indeterminate value.
    int QTD_CANC = 0;
    Currency VL_CONT, VL_ISNT_ISS, VL_BC_ISS, VL_ISS;
    std::string COD_INF_OBS;
    TRegistroB035List RegistroB035;
};
using TRegistroB030List = TRegistroList<TRegistroB030>;

struct TRegistroB350 {
    std::string COD_CTD, CTA_ISS, CTA_COSIF;
    // Also defaults to 0.
    int QTD_OCOR = 0;
    std::string COD_SERV;
    Currency VL_CONT, VL_BC_ISS, ALIQ_ISS, VL_ISS;
    std::string COD_INF_OBS;
};
using TRegistroB350List = TRegistroList<TRegistroB350>;

struct TRegistroB420 {
    Currency VL_CONT, VL_BC_ISS, ALIQ_ISS, VL_ISNT_ISS, VL_ISS;
    std::string COD_SERV;
};
using TRegistroB420List = TRegistroList<TRegistroB420>;

struct TRegistroB440 {
    std::string IND_OPER, COD_PART;
    Currency VL_CONT_RT, VL_BC_ISS_RT, VL_ISS_RT;
};
using TRegistroB440List = TRegistroList<TRegistroB440>;

struct TRegistroB460 {
    std::string IND_DED;
    Currency VL_DED;
    std::string NUM_PROC, IND_PROC, PROC, COD_INF_OBS, IND_OBR;
};
using TRegistroB460List = TRegistroList<TRegistroB460>;

struct TRegistroB470 {
    // A single struct of period totals with no child list.
    Currency VL_CONT, VL_MAT_TERC, VL_MAT_PROP, VL_SUB, VL_ISNT, VL_DED_BC, VL_BC_ISS, VL_BC_ISS_RT, VL_ISS,
        VL_ISS_RT, VL_DED, VL_ISS_REC, VL_ISS_ST, VL_ISS_REC_UNI;
};
using TRegistroB470List = TRegistroList<TRegistroB470>;

struct TRegistroB510 {
    std::string IND_PROF, IND_ESC, IND_SOC, CPF, NOME;
};
using TRegistroB510List = TRegistroList<TRegistroB510>;

struct TRegistroB500 {
    Currency VL_REC;
    // Also defaults to 0; B510 rows below it list the professionals one by one.
    int QTD_PROF = 0;
    Currency VL_OR;
    TRegistroB510List RegistroB510;
};
using TRegistroB500List = TRegistroList<TRegistroB500>;

// The opening register: IND_MOV, which TBloco_B sets, comes from TOpenBlocos, and the eight lists
// hold the top-level registers.
struct TRegistroB001 : TOpenBlocos {
    TRegistroB020List RegistroB020;
    TRegistroB030List RegistroB030;
    TRegistroB350List RegistroB350;
    TRegistroB420List RegistroB420;
    TRegistroB440List RegistroB440;
    TRegistroB460List RegistroB460;
    TRegistroB470List RegistroB470;
    TRegistroB500List RegistroB500;
};

struct TRegistroB990 {
    int QTD_LIN_B = 0;
};

} // namespace efd
