/*
 * Holds block M as plain nested structs. M001 owns nine top-level lists, in the order M100, M200,
 * M300, M350, M400, M500, M600, M700, M800, and each record owns its own child lists. The records
 * come in twins: M100–M115, M200–M230, M300 and M400–M410 carry PIS members, while M500–M515,
 * M600–M630, M700 and M800–M810 carry the matching COFINS members; M350 has no twin. Amounts are
 * Currency, all quantities and most rates are double set to 0, and enumerated codes start at their
 * Nenhum or bccVazio value.
 */
#pragma once
// Registers of block M of the EFD Contribuições file.
#include <memory>
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EPCBlocoBase.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace epc {

// Leaf under M800 with the same four members as its PIS twin M410. NAT_REC is kept as a plain
// string.
struct TRegistroM810 {
    std::string NAT_REC;
    Currency VL_REC;
    std::string COD_CTA;
    std::string DESC_COMPL;
};
using TRegistroM810List = TRegistroList<TRegistroM810>;

// CST_COFINS defaults to stcofinsNenhum, so a record whose code is never set still holds a defined
// enum value.
struct TRegistroM800 {
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_TOT_REC;
    std::string COD_CTA;
    std::string DESC_COMPL;
    TRegistroM810List RegistroM810;
};
using TRegistroM800List = TRegistroList<TRegistroM800>;

// COFINS twin of M300, with the same members. PER_APUR is a string, while DT_RECEB is a TDate.
struct TRegistroM700 {
    std::string COD_CONT;
    Currency VL_CONT_APUR_DIFER;
    std::string NAT_CRED_DESC;
    Currency VL_CRED_DESC_DIFER;
    Currency VL_CONT_DIFER_ANT;
    std::string PER_APUR;
    TDate DT_RECEB;
};
using TRegistroM700List = TRegistroList<TRegistroM700>;

// Leaf under M610 with the same members as M230, its PIS twin under M210.
struct TRegistroM630 {
    std::string CNPJ;
    Currency VL_VEND;
    Currency VL_NAO_RECEB;
    Currency VL_CONT_DIF;
    Currency VL_CRED_DIF;
    std::string COD_CRED;
};
using TRegistroM630List = TRegistroList<TRegistroM630>;

// The adjustment value is Currency, but DET_BC_CRED and DET_ALIQ are doubles. M225, M515 and M115
// use the same split.
struct TRegistroM625 {
    Currency DET_VALOR_AJ;
    TCstCofins CST_COFINS = stcofinsNenhum;
    double DET_BC_CRED = 0;
    double DET_ALIQ = 0;
    TDate DT_OPER_AJ;
    std::string DESC_AJ;
    std::string COD_CTA;
    std::string INFO_COMPL;
};
using TRegistroM625List = TRegistroList<TRegistroM625>;

// Each M620 adjustment owns its own list of M625 details.
struct TRegistroM620 {
    std::string IND_AJ;
    Currency VL_AJ;
    std::string COD_AJ;
    std::string NUM_DOC;
    std::string DESCR_AJ;
    TDate DT_REF;
    TRegistroM625List RegistroM625;
};
using TRegistroM620List = TRegistroList<TRegistroM620>;

// M615 is a leaf with nine members; it mirrors M215.
struct TRegistroM615 {
    std::string IND_AJ_BC;
    Currency VL_AJ_BC;
    std::string COD_AJ_BC;
    std::string NUM_DOC;
    std::string DESCR_AJ_BC;
    TDate DT_REF;
    std::string COD_CTA;
    std::string CNPJ;
    std::string INFO_COMPL;
};
using TRegistroM615List = TRegistroList<TRegistroM615>;

struct TRegistroM611 {
    std::string IND_TIP_COOP;
    Currency VL_BC_CONT_ANT_EXC_COOP;
    Currency VL_EXC_COOP_GER;
    Currency VL_EXC_ESP_COOP;
    Currency VL_BC_CONT;
};
using TRegistroM611List = TRegistroList<TRegistroM611>;

// M610 owns four child lists (M611, M615, M620, M630), like M210. The struct only stores the
// amounts: VL_CONT_PER and the other totals are not derived from the members here.
struct TRegistroM610 {
    std::string COD_CONT;
    Currency VL_REC_BRT;
    Currency VL_BC_CONT;
    Currency VL_AJUS_ACRES_BC_COFINS;
    Currency VL_AJUS_REDUC_BC_COFINS;
    Currency VL_BC_CONT_AJUS;
    double ALIQ_COFINS = 0;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_CONT_APUR;
    Currency VL_AJUS_ACRES;
    Currency VL_AJUS_REDUC;
    Currency VL_CONT_DIFER;
    Currency VL_CONT_DIFER_ANT;
    Currency VL_CONT_PER;
    TRegistroM611List RegistroM611;
    TRegistroM615List RegistroM615;
    TRegistroM620List RegistroM620;
    TRegistroM630List RegistroM630;
};
using TRegistroM610List = TRegistroList<TRegistroM610>;

struct TRegistroM605 {
    std::string NUM_CAMPO;
    std::string COD_REC;
    Currency VL_DEBITO;
};
using TRegistroM605List = TRegistroList<TRegistroM605>;

// Twelve Currency totals followed by two lists, M605 then M610, matching the layout of M200.
struct TRegistroM600 {
    Currency VL_TOT_CONT_NC_PER;
    Currency VL_TOT_CRED_DESC;
    Currency VL_TOT_CRED_DESC_ANT;
    Currency VL_TOT_CONT_NC_DEV;
    Currency VL_RET_NC;
    Currency VL_OUT_DED_NC;
    Currency VL_CONT_NC_REC;
    Currency VL_TOT_CONT_CUM_PER;
    Currency VL_RET_CUM;
    Currency VL_OUT_DED_CUM;
    Currency VL_CONT_CUM_REC;
    Currency VL_TOT_CONT_REC;
    TRegistroM605List RegistroM605;
    TRegistroM610List RegistroM610;
};
using TRegistroM600List = TRegistroList<TRegistroM600>;

// Its members match M625 one for one; M515 sits under M510, whereas M625 sits under M620.
struct TRegistroM515 {
    Currency DET_VALOR_AJ;
    TCstCofins CST_COFINS = stcofinsNenhum;
    double DET_BC_CRED = 0;
    double DET_ALIQ = 0;
    TDate DT_OPER_AJ;
    std::string DESC_AJ;
    std::string COD_CTA;
    std::string INFO_COMPL;
};
using TRegistroM515List = TRegistroList<TRegistroM515>;

struct TRegistroM510 {
    std::string IND_AJ;
    Currency VL_AJ;
    std::string COD_AJ;
    std::string NUM_DOC;
    std::string DESCR_AJ;
    TDate DT_REF;
    TRegistroM515List RegistroM515;
};
using TRegistroM510List = TRegistroList<TRegistroM510>;

// NAT_BC_CRED defaults to bccVazio and CST_COFINS to stcofinsNenhum; both stay at these values
// until they are set.
struct TRegistroM505 {
    TNatBcCred NAT_BC_CRED = bccVazio;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS_TOT;
    Currency VL_BC_COFINS_CUM;
    Currency VL_BC_COFINS_NC;
    Currency VL_BC_COFINS;
    double QUANT_BC_COFINS_TOT = 0;
    double QUANT_BC_COFINS = 0;
    std::string DESC_CRED;
};
using TRegistroM505List = TRegistroList<TRegistroM505>;

// This differs from M100 by more than the PIS/COFINS swap: the deferred-credit member is
// VL_CRED_DIFER here but VL_CRED_DIF in M100.
struct TRegistroM500 {
    std::string COD_CRED;
    std::string IND_CRED_ORI;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_CRED;
    Currency VL_AJUS_ACRES;
    Currency VL_AJUS_REDUC;
    Currency VL_CRED_DIFER;
    Currency VL_CRED_DISP;
    std::string IND_DESC_CRED;
    Currency VL_CRED_DESC;
    Currency SLD_CRED;
    TRegistroM505List RegistroM505;
    TRegistroM510List RegistroM510;
};
using TRegistroM500List = TRegistroList<TRegistroM500>;

struct TRegistroM410 {
    std::string NAT_REC;
    Currency VL_REC;
    std::string COD_CTA;
    std::string DESC_COMPL;
};
using TRegistroM410List = TRegistroList<TRegistroM410>;

// CST_PIS defaults to stpisNenhum. Each M400 owns its M410 detail list.
struct TRegistroM400 {
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_TOT_REC;
    std::string COD_CTA;
    std::string DESC_COMPL;
    TRegistroM410List RegistroM410;
};
using TRegistroM400List = TRegistroList<TRegistroM400>;

// Leaf with no COFINS twin. Its rate ALIQ_PIS_FOL is Currency, unlike the double rates in the
// other M records.
struct TRegistroM350 {
    Currency VL_TOT_FOL;
    Currency VL_EXC_BC;
    Currency VL_TOT_BC;
    Currency ALIQ_PIS_FOL;
    Currency VL_TOT_CONT_FOL;
};
using TRegistroM350List = TRegistroList<TRegistroM350>;

// Leaf with no child lists; it mirrors M700.
struct TRegistroM300 {
    std::string COD_CONT;
    Currency VL_CONT_APUR_DIFER;
    std::string NAT_CRED_DESC;
    Currency VL_CRED_DESC_DIFER;
    Currency VL_CONT_DIFER_ANT;
    std::string PER_APUR;
    TDate DT_RECEB;
};
using TRegistroM300List = TRegistroList<TRegistroM300>;

struct TRegistroM230 {
    std::string CNPJ;
    Currency VL_VEND;
    Currency VL_NAO_RECEB;
    Currency VL_CONT_DIF;
    Currency VL_CRED_DIF;
    std::string COD_CRED;
};
using TRegistroM230List = TRegistroList<TRegistroM230>;

struct TRegistroM225 {
    Currency DET_VALOR_AJ;
    TCstPis CST_PIS = stpisNenhum;
    double DET_BC_CRED = 0;
    double DET_ALIQ = 0;
    TDate DT_OPER_AJ;
    std::string DESC_AJ;
    std::string COD_CTA;
    std::string INFO_COMPL;
};
using TRegistroM225List = TRegistroList<TRegistroM225>;

// M220 holds one adjustment and owns its M225 details.
struct TRegistroM220 {
    std::string IND_AJ;
    Currency VL_AJ;
    std::string COD_AJ;
    std::string NUM_DOC;
    std::string DESCR_AJ;
    TDate DT_REF;
    TRegistroM225List RegistroM225;
};
using TRegistroM220List = TRegistroList<TRegistroM220>;

struct TRegistroM215 {
    std::string IND_AJ_BC;
    Currency VL_AJ_BC;
    std::string COD_AJ_BC;
    std::string NUM_DOC;
    std::string DESCR_AJ_BC;
    TDate DT_REF;
    std::string COD_CTA;
    std::string CNPJ;
    std::string INFO_COMPL;
};
using TRegistroM215List = TRegistroList<TRegistroM215>;

// M211 has only one string member, IND_TIP_COOP; the rest are Currency.
struct TRegistroM211 {
    std::string IND_TIP_COOP;
    Currency VL_BC_CONT_ANT_EXC_COOP;
    Currency VL_EXC_COOP_GER;
    Currency VL_EXC_ESP_COOP;
    Currency VL_BC_CONT;
};
using TRegistroM211List = TRegistroList<TRegistroM211>;

// M210 owns four child lists, in the order M211, M215, M220, M230. ALIQ_PIS, QUANT_BC_PIS and
// ALIQ_PIS_QUANT are doubles starting at 0.
struct TRegistroM210 {
    std::string COD_CONT;
    Currency VL_REC_BRT;
    Currency VL_BC_CONT;
    Currency VL_AJUS_ACRES_BC_PIS;
    Currency VL_AJUS_REDUC_BC_PIS;
    Currency VL_BC_CONT_AJUS;
    double ALIQ_PIS = 0;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_CONT_APUR;
    Currency VL_AJUS_ACRES;
    Currency VL_AJUS_REDUC;
    Currency VL_CONT_DIFER;
    Currency VL_CONT_DIFER_ANT;
    Currency VL_CONT_PER;
    TRegistroM211List RegistroM211;
    TRegistroM215List RegistroM215;
    TRegistroM220List RegistroM220;
    TRegistroM230List RegistroM230;
};
using TRegistroM210List = TRegistroList<TRegistroM210>;

struct TRegistroM205 {
    std::string NUM_CAMPO;
    std::string COD_REC;
    Currency VL_DEBITO;
};
using TRegistroM205List = TRegistroList<TRegistroM205>;

// No member is derived from another here. VL_TOT_CONT_REC and the other totals keep whatever the
// caller stores.
struct TRegistroM200 {
    Currency VL_TOT_CONT_NC_PER;
    Currency VL_TOT_CRED_DESC;
    Currency VL_TOT_CRED_DESC_ANT;
    Currency VL_TOT_CONT_NC_DEV;
    Currency VL_RET_NC;
    Currency VL_OUT_DED_NC;
    Currency VL_CONT_NC_REC;
    Currency VL_TOT_CONT_CUM_PER;
    Currency VL_RET_CUM;
    Currency VL_OUT_DED_CUM;
    Currency VL_CONT_CUM_REC;
    Currency VL_TOT_CONT_REC;
    TRegistroM205List RegistroM205;
    TRegistroM210List RegistroM210;
};
using TRegistroM200List = TRegistroList<TRegistroM200>;

struct TRegistroM115 {
    Currency DET_VALOR_AJ;
    TCstPis CST_PIS = stpisNenhum;
    double DET_BC_CRED = 0;
    double DET_ALIQ = 0;
    TDate DT_OPER_AJ;
    std::string DESC_AJ;
    std::string COD_CTA;
    std::string INFO_COMPL;
};
using TRegistroM115List = TRegistroList<TRegistroM115>;

struct TRegistroM110 {
    std::string IND_AJ;
    Currency VL_AJ;
    std::string COD_AJ;
    std::string NUM_DOC;
    std::string DESCR_AJ;
    TDate DT_REF;
    TRegistroM115List RegistroM115;
};
using TRegistroM110List = TRegistroList<TRegistroM110>;

// PIS twin of M505, with the same bccVazio and Nenhum defaults.
struct TRegistroM105 {
    TNatBcCred NAT_BC_CRED = bccVazio;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS_TOT;
    Currency VL_BC_PIS_CUM;
    Currency VL_BC_PIS_NC;
    Currency VL_BC_PIS;
    double QUANT_BC_PIS_TOT = 0;
    double QUANT_BC_PIS = 0;
    std::string DESC_CRED;
};
using TRegistroM105List = TRegistroList<TRegistroM105>;

// M100 owns the M105 base details and the M110 adjustments, in that member order.
struct TRegistroM100 {
    std::string COD_CRED;
    std::string IND_CRED_ORI;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_CRED;
    Currency VL_AJUS_ACRES;
    Currency VL_AJUS_REDUC;
    Currency VL_CRED_DIF;
    Currency VL_CRED_DISP;
    std::string IND_DESC_CRED;
    Currency VL_CRED_DESC;
    Currency SLD_CRED;
    TRegistroM105List RegistroM105;
    TRegistroM110List RegistroM110;
};
using TRegistroM100List = TRegistroList<TRegistroM100>;

// The list members are declared in the code order M100 to M800, with M350 placed between M300 and
// M400.
struct TRegistroM001 : TOpenBlocos {
    TRegistroM100List RegistroM100;
    TRegistroM200List RegistroM200;
    TRegistroM300List RegistroM300;
    TRegistroM350List RegistroM350;
    TRegistroM400List RegistroM400;
    TRegistroM500List RegistroM500;
    TRegistroM600List RegistroM600;
    TRegistroM700List RegistroM700;
    TRegistroM800List RegistroM800;
};

struct TRegistroM990 {
    // Starts at 0 and plays the same line-counter role as QTD_LIN_F and QTD_LIN_I do in their
    // blocks' base templates.
    int QTD_LIN_M = 0;
};

} // namespace epc
