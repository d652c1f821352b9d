/*
 * Defines the in-memory records of block F as plain structs owned through TRegistroList members.
 * TRegistroF001 holds a list of F010 establishments, and each F010 carries a CNPJ and thirteen
 * lists of operation registers. Of those, F100, F120, F130, F500, F510, F550 and F560 each own one
 * process child list, while F200 owns F205, F210 and F211. Enumerated fields start at a none or
 * default enumerator and numeric ones at 0, so a new record is empty until filled. TRegistroF990
 * holds only the block's line count.
 */
#pragma once
// Registers of block F of the EFD Contribuições file.
#include <memory>
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EPCBlocoBase.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace epc {

// F600, F700 and F800 have no child lists and hang directly from an F010.
struct TRegistroF800 {
    std::string IND_NAT_EVEN;
    TDate DT_EVEN;
    std::string CNPJ_SUCED;
    std::string PA_CONT_CRED;
    std::string COD_CRED;
    Currency VL_CRED_PIS;
    Currency VL_CRED_COFINS;
    Currency PER_CRED_CIS;
};
using TRegistroF800List = TRegistroList<TRegistroF800>;

struct TRegistroF700 {
    std::string IND_ORI_DED;
    std::string IND_NAT_DED;
    Currency VL_DED_PIS;
    Currency VL_DED_COFINS;
    Currency VL_BC_OPER;
    std::string CNPJ;
    std::string INF_COMP;
};
using TRegistroF700List = TRegistroList<TRegistroF700>;

struct TRegistroF600 {
    std::string IND_NAT_RET;
    TDate DT_RET;
    double VL_BC_RET = 0;
    Currency VL_RET;
    std::string COD_REC;
    std::string IND_NAT_REC;
    std::string CNPJ;
    Currency VL_RET_PIS;
    Currency VL_RET_COFINS;
    std::string IND_DEC;
};
using TRegistroF600List = TRegistroList<TRegistroF600>;

// Every block F process register shares this layout: a NUM_PROC text and an IND_PROC starting at
// opNenhum.
struct TRegistroF569 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroF569List = TRegistroList<TRegistroF569>;

// Quantity-based counterpart of F550. Each tax has a quantity base and a per-unit rate instead of
// a value base and a percentage rate.
struct TRegistroF560 {
    Currency VL_REC_COMP;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_DESC_PIS;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_DESC_COFINS;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_COFINS;
    std::string COD_MOD;
    std::string CFOP;
    std::string COD_CTA;
    std::string INFO_COMPL;
    TRegistroF569List RegistroF569;
};
using TRegistroF560List = TRegistroList<TRegistroF560>;

struct TRegistroF559 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroF559List = TRegistroList<TRegistroF559>;

// Works like F500 but on VL_REC_COMP, with a value base and a percentage rate per tax.
struct TRegistroF550 {
    Currency VL_REC_COMP;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_DESC_PIS;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_DESC_COFINS;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_MOD;
    int CFOP = 0;
    std::string COD_CTA;
    std::string INFO_COMPL;
    TRegistroF559List RegistroF559;
};
using TRegistroF550List = TRegistroList<TRegistroF550>;

// Carries CSTs for PIS and COFINS but no base, rate or tax amount, and has no child list.
struct TRegistroF525 {
    Currency VL_REC;
    std::string IND_REC;
    std::string CNPJ_CPF;
    std::string NUM_DOC;
    std::string COD_ITEM;
    Currency VL_REC_DET;
    TCstPis CST_PIS = stpisNenhum;
    TCstCofins CST_COFINS = stcofinsNenhum;
    std::string INFO_COMPL;
    std::string COD_CTA;
};
using TRegistroF525List = TRegistroList<TRegistroF525>;

struct TRegistroF519 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroF519List = TRegistroList<TRegistroF519>;

// Quantity-based counterpart of F500 on VL_REC_CAIXA. QUANT_BC and the _QUANT rates take the place
// of the value base and percentage rate.
struct TRegistroF510 {
    Currency VL_REC_CAIXA;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_DESC_PIS;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_DESC_COFINS;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_COFINS;
    std::string COD_MOD;
    std::string CFOP;
    std::string COD_CTA;
    std::string INFO_COMPL;
    TRegistroF519List RegistroF519;
};
using TRegistroF510List = TRegistroList<TRegistroF510>;

struct TRegistroF509 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroF509List = TRegistroList<TRegistroF509>;

// Value-based register on VL_REC_CAIXA. Each tax has a VL_DESC, a base, a rate and an amount, and
// F509 holds its process references.
struct TRegistroF500 {
    Currency VL_REC_CAIXA;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_DESC_PIS;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_DESC_COFINS;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_MOD;
    std::string CFOP;
    std::string COD_CTA;
    std::string INFO_COMPL;
    TRegistroF509List RegistroF509;
};
using TRegistroF500List = TRegistroList<TRegistroF500>;

struct TRegistroF211 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroF211List = TRegistroList<TRegistroF211>;

// Holds one CST and rate per tax but only a VL_CRED_..._UTIL amount for each. The single
// VL_BC_CRED is shared by both taxes.
struct TRegistroF210 {
    Currency VL_CUS_ORC;
    Currency VL_EXC;
    Currency VL_CUS_ORC_AJU;
    Currency VL_BC_CRED;
    TCstPis CST_PIS = stpisNenhum;
    double ALIQ_PIS = 0;
    Currency VL_CRED_PIS_UTIL;
    TCstCofins CST_COFINS = stcofinsNenhum;
    double ALIQ_COFINS = 0;
    Currency VL_CRED_COFINS_UTIL;
};
using TRegistroF210List = TRegistroList<TRegistroF210>;

// Five shared cost amounts come first, followed by one PIS and one COFINS group, each made of a
// CST, a rate and four credit amounts.
struct TRegistroF205 {
    Currency VL_CUS_INC_ACUM_ANT;
    Currency VL_CUS_INC_PER_ESC;
    Currency VL_CUS_INC_ACUM;
    Currency VL_EXC_BC_CUS_INC_ACUM;
    Currency VL_BC_CUS_INC;
    TCstPis CST_PIS = stpisNenhum;
    double ALIQ_PIS = 0;
    Currency VL_CRED_PIS_ACUM;
    Currency VL_CRED_PIS_DESC_ANT;
    Currency VL_CRED_PIS_DESC;
    Currency VL_CRED_PIS_DESC_FUT;
    TCstCofins CST_COFINS = stcofinsNenhum;
    double ALIQ_COFINS = 0;
    Currency VL_CRED_COFINS_ACUM;
    Currency VL_CRED_COFINS_DESC_ANT;
    Currency VL_CRED_COFINS_DESC;
    Currency VL_CRED_COFINS_DESC_FUT;
};
using TRegistroF205List = TRegistroList<TRegistroF205>;

// Record with its own PIS and COFINS base, rate and amount, plus three child lists: F205, F210 and
// F211.
struct TRegistroF200 {
    std::string IND_OPER;
    std::string UNID_IMOB;
    std::string IDENT_EMP;
    std::string DESC_UNID_IMOB;
    std::string NUM_CONT;
    std::string CPF_CNPJ_ADQU;
    TDate DT_OPER;
    Currency VL_TOT_VEND;
    Currency VL_REC_ACUM;
    Currency VL_TOT_REC;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    Currency PERC_REC_RECEB;
    std::string IND_NAT_EMP;
    std::string INF_COMP;
    TRegistroF205List RegistroF205;
    TRegistroF210List RegistroF210;
    TRegistroF211List RegistroF211;
};
using TRegistroF200List = TRegistroList<TRegistroF200>;

// Has no child list. Unlike F120 and F130, it carries a credit amount per tax rather than a base
// and a tax amount.
struct TRegistroF150 {
    TNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_TOT_EST;
    Currency EST_IMP;
    Currency VL_BC_EST;
    Currency VL_BC_MEN_EST;
    TCstPis CST_PIS = stpisNenhum;
    double ALIQ_PIS = 0;
    Currency VL_CRED_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    double ALIQ_COFINS = 0;
    Currency VL_CRED_COFINS;
    std::string DESC_EST;
    std::string COD_CTA;
};
using TRegistroF150List = TRegistroList<TRegistroF150>;

struct TRegistroF139 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroF139List = TRegistroList<TRegistroF139>;

// Shares F120's layout and adds MES_OPER_AQUIS, VL_OPER_AQUIS, VL_BC_CRED and IND_NR_PARC. F120's
// VL_OPER_DEP has no counterpart here.
struct TRegistroF130 {
    TNatBcCred NAT_BC_CRED = bccVazio;
    std::string IDENT_BEM_IMOB;
    std::string IND_ORIG_CRED;
    std::string IND_UTIL_BEM_IMOB;
    std::string MES_OPER_AQUIS;
    Currency VL_OPER_AQUIS;
    Currency PARC_OPER_NAO_BC_CRED;
    Currency VL_BC_CRED;
    std::string IND_NR_PARC;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
    std::string COD_CCUS;
    std::string DESC_BEM_IMOB;
    TRegistroF139List RegistroF139;
};
using TRegistroF130List = TRegistroList<TRegistroF130>;

struct TRegistroF129 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroF129List = TRegistroList<TRegistroF129>;

struct TRegistroF120 {
    TNatBcCred NAT_BC_CRED = bccVazio;
    std::string IDENT_BEM_IMOB;
    std::string IND_ORIG_CRED;
    std::string IND_UTIL_BEM_IMOB;
    Currency VL_OPER_DEP;
    Currency PARC_OPER_NAO_BC_CRED;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
    std::string COD_CCUS;
    std::string DESC_BEM_IMOB;
    TRegistroF129List RegistroF129;
};
using TRegistroF120List = TRegistroList<TRegistroF120>;

struct TRegistroF111 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroF111List = TRegistroList<TRegistroF111>;

// The bases VL_BC_PIS and VL_BC_COFINS are double here, while F120 and F130 keep theirs as
// Currency.
struct TRegistroF100 {
    std::string IND_OPER;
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
    TNatBcCred NAT_BC_CRED = bccVazio;
    std::string IND_ORIG_CRED;
    std::string COD_CTA;
    std::string COD_CCUS;
    std::string DESC_DOC_OPER;
    TRegistroF111List RegistroF111;
};
using TRegistroF100List = TRegistroList<TRegistroF100>;

// One record per establishment. Its thirteen lists are independent, so an F010 may hold any mix of
// them.
struct TRegistroF010 {
    std::string CNPJ;
    TRegistroF100List RegistroF100;
    TRegistroF120List RegistroF120;
    TRegistroF130List RegistroF130;
    TRegistroF150List RegistroF150;
    TRegistroF200List RegistroF200;
    TRegistroF500List RegistroF500;
    TRegistroF510List RegistroF510;
    TRegistroF525List RegistroF525;
    TRegistroF550List RegistroF550;
    TRegistroF560List RegistroF560;
    TRegistroF600List RegistroF600;
    TRegistroF700List RegistroF700;
    TRegistroF800List RegistroF800;
};
using TRegistroF010List = TRegistroList<TRegistroF010>;

// Opening-register fields come from TOpenBlocos, and the only addition is the F010 list.
struct TRegistroF001 : TOpenBlocos {
    TRegistroF010List RegistroF010;
};

// QTD_LIN_F is the block's line count, in the same shape as QTD_LIN_D in block D.
struct TRegistroF990 {
    int QTD_LIN_F = 0;
};

} // namespace epc
