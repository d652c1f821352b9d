/*
 * Holds the data of block 1: one plain struct per record, with its fields in order and, for each
 * record that owns children, a TRegistroList of every child type. TRegistro1001 is the root and
 * holds eleven lists, from 1010 to 1900. Below them, 1011 sits under 1010, 1101 under 1100 and
 * 1102 under 1101, 1210 and 1220 under 1200, 1501 under 1500 and 1502 under 1501, 1610 and 1620
 * under 1600, and 1809 under 1800. Enumerated fields start at a none, empty or regular value, and
 * ints and doubles start at zero, so a record left untouched keeps those values. TRegistro1990
 * closes the block with its line count.
 */
#pragma once
// Registers of block 1 of the EFD Contribuições file.
#include <memory>
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EPCBlocoBase.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace epc {

// Record 1900 has no child lists. Its COD_SIT starts as csffRegular, the only enumerated default
// in this file that is not a none or empty value.
struct TRegistro1900 {
    std::string CNPJ;
    std::string COD_MOD;
    std::string SER;
    std::string SUB_SER;
    TCodSitF COD_SIT = csffRegular;
    Currency VL_TOT_REC;
    int QUANT_DOC = 0;
    TCstPis CST_PIS = stpisNenhum;
    TCstCofins CST_COFINS = stcofinsNenhum;
    // CFOP is an int here, while 1101 and 1501 keep CFOP as a std::string, so the same name needs
    // different handling in the two places.
    int CFOP = 0;
    std::string INF_COMPL;
    std::string COD_CTA;
};
using TRegistro1900List = TRegistroList<TRegistro1900>;

// 1809 appears only under 1800, through TRegistro1800::Registro1809. IND_PROC starts as opNenhum
// until a caller sets it.
struct TRegistro1809 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistro1809List = TRegistroList<TRegistro1809>;

// ALIQ_RET is a Currency here, unlike the rates of 1011, 1101, 1210, 1501 and 1610, which are
// doubles.
struct TRegistro1800 {
    std::string INC_IMOB;
    Currency REC_RECEB_RET;
    Currency REC_FIN_RET;
    Currency BC_RET;
    Currency ALIQ_RET;
    Currency VL_REC_UNI;
    TDate DT_REC_UNI;
    std::string COD_REC;
    TRegistro1809List Registro1809;
};
using TRegistro1800List = TRegistroList<TRegistro1800>;

// 1700 has the same seven fields, in the same order, as 1300. They are separate types, so a change
// made to one is not picked up by the other.
struct TRegistro1700 {
    std::string IND_NAT_RET;
    std::string PR_REC_RET;
    Currency VL_RET_APU;
    Currency VL_RET_DED;
    Currency VL_RET_PER;
    Currency VL_RET_DCOMP;
    Currency SLD_RET;
};
using TRegistro1700List = TRegistroList<TRegistro1700>;

// 1620 mirrors 1220 field for field. It hangs under 1600 in the same way that 1220 hangs under
// 1200.
struct TRegistro1620 {
    std::string PER_APU_CRED;
    std::string ORIG_CRED;
    std::string COD_CRED;
    Currency VL_CRED;
};
using TRegistro1620List = TRegistroList<TRegistro1620>;

// CST_COFINS starts as stcofinsNenhum. The base and the rate below are doubles, while the
// operation value and the tax value are Currency. The same split holds in 1210, 1101, 1501 and
// 1011.
struct TRegistro1610 {
    std::string CNPJ;
    TCstCofins CST_COFINS = stcofinsNenhum;
    std::string COD_PART;
    TDate DT_OPER;
    Currency VL_OPER;
    double VL_BC_COFINS = 0;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
    std::string DESC_COMPL;
};
using TRegistro1610List = TRegistroList<TRegistro1610>;

// 1600 owns two child lists, 1610 and 1620. This matches the 1210 and 1220 pair of 1200, with
// COFINS-named fields where 1200 has PIS-named ones.
struct TRegistro1600 {
    std::string PER_APUR_ANT;
    std::string NAT_CONT_REC;
    Currency VL_CONT_APUR;
    Currency VL_CRED_COFINS_DESC;
    Currency VL_CONT_DEV;
    Currency VL_OUT_DED;
    Currency VL_CONT_EXT;
    Currency VL_MUL;
    Currency VL_JUR;
    TDate DT_RECOL;
    TRegistro1610List Registro1610;
    TRegistro1620List Registro1620;
};
using TRegistro1600List = TRegistroList<TRegistro1600>;

// 1502 carries only three Currency values, has no children of its own and lives under 1501. 1102
// plays the same role under 1101.
struct TRegistro1502 {
    Currency VL_CRED_COFINS_TRIB_MI;
    Currency VL_CRED_COFINS_NT_MI;
    Currency VL_CRED_COFINS_EXP;
};
using TRegistro1502List = TRegistroList<TRegistro1502>;

// 1501 repeats 1101 field for field, with COFINS fields where 1101 has PIS ones. NAT_BC_CRED
// starts as bccVazio and CST_COFINS as stcofinsNenhum.
struct TRegistro1501 {
    std::string COD_PART;
    std::string COD_ITEM;
    std::string COD_MOD;
    std::string SER;
    std::string SUB_SER;
    std::string NUM_DOC;
    TDate DT_OPER;
    std::string CHV_NFE;
    Currency VL_OPER;
    std::string CFOP;
    TNatBcCred NAT_BC_CRED = bccVazio;
    std::string IND_ORIG_CRED;
    TCstCofins CST_COFINS = stcofinsNenhum;
    double VL_BC_COFINS = 0;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
    std::string COD_CCUS;
    std::string DESC_COMPL;
    std::string PER_ESCRIT;
    std::string CNPJ;
    TRegistro1502List Registro1502;
};
using TRegistro1501List = TRegistroList<TRegistro1501>;

// 1500 and 1100 share the same seventeen fields. 1500 owns the 1501 list where 1100 owns the 1101
// list.
struct TRegistro1500 {
    std::string PER_APU_CRED;
    std::string ORIG_CRED;
    std::string CNPJ_SUC;
    std::string COD_CRED;
    Currency VL_CRED_APU;
    Currency VL_CRED_EXT_APU;
    Currency VL_TOT_CRED_APU;
    Currency VL_CRED_DESC_PA_ANT;
    Currency VL_CRED_PER_PA_ANT;
    Currency VL_CRED_DCOMP_PA_ANT;
    Currency SD_CRED_DISP_EFD;
    Currency VL_CRED_DESC_EFD;
    Currency VL_CRED_PER_EFD;
    Currency VL_CRED_DCOMP_EFD;
    Currency VL_CRED_TRANS;
    Currency VL_CRED_OUT;
    Currency SLD_CRED_FIM;
    TRegistro1501List Registro1501;
};
using TRegistro1500List = TRegistroList<TRegistro1500>;

// 1300 is shaped like 1700. Its values are Currency, and its two leading fields are strings.
struct TRegistro1300 {
    std::string IND_NAT_RET;
    std::string PR_REC_RET;
    Currency VL_RET_APU;
    Currency VL_RET_DED;
    Currency VL_RET_PER;
    Currency VL_RET_DCOMP;
    Currency SLD_RET;
};
using TRegistro1300List = TRegistroList<TRegistro1300>;

struct TRegistro1220 {
    std::string PER_APU_CRED;
    std::string ORIG_CRED;
    std::string COD_CRED;
    Currency VL_CRED;
};
using TRegistro1220List = TRegistroList<TRegistro1220>;

// CST_PIS starts as stpisNenhum. The fields otherwise match 1610 one for one.
struct TRegistro1210 {
    std::string CNPJ;
    TCstPis CST_PIS = stpisNenhum;
    std::string COD_PART;
    TDate DT_OPER;
    Currency VL_OPER;
    double VL_BC_PIS = 0;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    std::string COD_CTA;
    std::string DESC_COMPL;
};
using TRegistro1210List = TRegistroList<TRegistro1210>;

// 1200 owns the 1210 and 1220 lists, in that member order.
struct TRegistro1200 {
    std::string PER_APUR_ANT;
    std::string NAT_CONT_REC;
    Currency VL_CONT_APUR;
    Currency VL_CRED_PIS_DESC;
    Currency VL_CONT_DEV;
    Currency VL_OUT_DED;
    Currency VL_CONT_EXT;
    Currency VL_MUL;
    Currency VL_JUR;
    TDate DT_RECOL;
    TRegistro1210List Registro1210;
    TRegistro1220List Registro1220;
};
using TRegistro1200List = TRegistroList<TRegistro1200>;

struct TRegistro1102 {
    Currency VL_CRED_PIS_TRIB_MI;
    Currency VL_CRED_PIS_NT_MI;
    Currency VL_CRED_PIS_EXP;
};
using TRegistro1102List = TRegistroList<TRegistro1102>;

struct TRegistro1101 {
    std::string COD_PART;
    std::string COD_ITEM;
    std::string COD_MOD;
    std::string SER;
    std::string SUB_SER;
    std::string NUM_DOC;
    TDate DT_OPER;
    std::string CHV_NFE;
    Currency VL_OPER;
    std::string CFOP;
    TNatBcCred NAT_BC_CRED = bccVazio;
    std::string IND_ORIG_CRED;
    TCstPis CST_PIS = stpisNenhum;
    double VL_BC_PIS = 0;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    std::string COD_CTA;
    std::string COD_CCUS;
    std::string DESC_COMPL;
    std::string PER_ESCRIT;
    std::string CNPJ;
    TRegistro1102List Registro1102;
};
using TRegistro1101List = TRegistroList<TRegistro1101>;

struct TRegistro1100 {
    std::string PER_APU_CRED;
    std::string ORIG_CRED;
    std::string CNPJ_SUC;
    std::string COD_CRED;
    Currency VL_CRED_APU;
    Currency VL_CRED_EXT_APU;
    Currency VL_TOT_CRED_APU;
    Currency VL_CRED_DESC_PA_ANT;
    Currency VL_CRED_PER_PA_ANT;
    Currency VL_CRED_DCOMP_PA_ANT;
    Currency SD_CRED_DISP_EFD;
    Currency VL_CRED_DESC_EFD;
    Currency VL_CRED_PER_EFD;
    Currency VL_CRED_DCOMP_EFD;
    Currency VL_CRED_TRANS;
    Currency VL_CRED_OUT;
    Currency SLD_CRED_FIM;
    TRegistro1101List Registro1101;
};
using TRegistro1100List = TRegistroList<TRegistro1100>;

// 1050 keeps one adjustment value per listed CST code, from 01 to 09 plus 49 and 99, next to the
// total VL_AJ_TOT. Nothing here ties the total to the parts.
struct TRegistro1050 {
    TDate DT_REF;
    std::string IND_AJ_BC;
    std::string CNPJ;
    Currency VL_AJ_TOT;
    Currency VL_AJ_CST01;
    Currency VL_AJ_CST02;
    Currency VL_AJ_CST03;
    Currency VL_AJ_CST04;
    Currency VL_AJ_CST05;
    Currency VL_AJ_CST06;
    Currency VL_AJ_CST07;
    Currency VL_AJ_CST08;
    Currency VL_AJ_CST09;
    Currency VL_AJ_CST49;
    Currency VL_AJ_CST99;
    std::string IND_APROP;
    std::string NUM_REC;
    std::string INFO_COMPL;
};
using TRegistro1050List = TRegistroList<TRegistro1050>;

struct TRegistro1020 {
    std::string NUM_PROC;
    std::string IND_NAT_ACAO;
    TDate DT_DEC_ADM;
};
using TRegistro1020List = TRegistroList<TRegistro1020>;

// 1011 holds both the PIS values and the COFINS values in one record. The two suspended CSTs are
// plain strings, while CST_PIS and CST_COFINS use the enum types with none defaults.
struct TRegistro1011 {
    std::string REG_REF;
    std::string CHAVE_DOC;
    std::string COD_PART;
    std::string COD_ITEM;
    TDate DT_OPER;
    Currency VL_OPER;
    TCstPis CST_PIS = stpisNenhum;
    double VL_BC_PIS = 0;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    double VL_BC_COFINS = 0;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string CST_PIS_SUSP;
    double VL_BC_PIS_SUSP = 0;
    double ALIQ_PIS_SUSP = 0;
    Currency VL_PIS_SUSP;
    std::string CST_COFINS_SUSP;
    double VL_BC_COFINS_SUSP = 0;
    double ALIQ_COFINS_SUSP = 0;
    Currency VL_COFINS_SUSP;
    std::string COD_CTA;
    std::string COD_CCUS;
    std::string DESC_DOC_OPER;
};
using TRegistro1011List = TRegistroList<TRegistro1011>;

// 1010 owns the 1011 list. All of its own fields are text except DT_SENT_JUD.
struct TRegistro1010 {
    std::string NUM_PROC;
    std::string ID_SEC_JUD;
    std::string ID_VARA;
    std::string IND_NAT_ACAO;
    std::string DESC_DEC_JUD;
    TDate DT_SENT_JUD;
    TRegistro1011List Registro1011;
};
using TRegistro1010List = TRegistroList<TRegistro1010>;

// Root of the block. Beyond what TOpenBlocos supplies, it holds only one list per top-level record
// type, in numeric order from 1010 to 1900.
struct TRegistro1001 : TOpenBlocos {
    TRegistro1010List Registro1010;
    TRegistro1020List Registro1020;
    TRegistro1050List Registro1050;
    TRegistro1100List Registro1100;
    TRegistro1200List Registro1200;
    TRegistro1300List Registro1300;
    TRegistro1500List Registro1500;
    TRegistro1600List Registro1600;
    TRegistro1700List Registro1700;
    TRegistro1800List Registro1800;
    TRegistro1900List Registro1900;
};

// QTD_LIN_1 starts at zero and is the only field of the closing record.
struct TRegistro1990 {
    int QTD_LIN_1 = 0;
};

} // namespace epc
