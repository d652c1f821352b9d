/*
 * Plain aggregates, one per register, whose members mirror the fields of each line. A parent owns
 * its children through TRegistroList members named after the child register, so TRegistroD001 is
 * the root of the tree. The writer in EFDBloco_D_Class.cpp reaches these members only through its
 * descriptor tables, so a member added here is not written until a matching entry is added there.
 * The int, double and D100 indicator members have default initialisers, so a fresh record never
 * holds indeterminate values.
 */
#pragma once
// Registers of block D of the EFD ICMS/IPI file (transport and communication services). The
// system fills the transport documents (D100) with their analytical records (D190); the other
// registers are there for the whole layout.
#include <string>
#include <string_view>

#include "Currency.h"
#include "Date.h"
#include "EFDBlocoBase.h"
#include "EFDBlocos.h"
#include "SpedBase.h"

namespace efd {

// Analytical line of a D100 document, reached as an element of TRegistroD100::RegistroD190; CD190
// in the writer lists these eight members in this same order, and this is the only record here
// with a method.
struct TRegistroD190 {
    std::string CST_ICMS;
    // The member is public, so a direct assignment keeps any punctuation; only SetCFOP strips it,
    // e.g. "6-932" becomes "6932" and "5.949/" becomes "5949".
    std::string CFOP; // set through SetCFOP
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    std::string COD_OBS;

    // The ERP writes the CFOP with punctuation ("1.353"): stored without blanks, "(", ")", ",", "-",
    // "." and "/".
    void SetCFOP(std::string_view valor);
};
using TRegistroD190List = TRegistroList<TRegistroD190>;

// Child of D100 with three money values and no children of its own.
struct TRegistroD101 {
    Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;
};
using TRegistroD101List = TRegistroList<TRegistroD101>;

struct TRegistroD120 {
    std::string COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, UF_ID;
};
using TRegistroD120List = TRegistroList<TRegistroD120>;

// Item line of a D100 that owns its own D120 list, so a D120 belongs to one item, not to the
// document; RegistroD120New attaches it to the latest D110 of the latest D100.
struct TRegistroD110 {
    std::string NUM_ITEM, COD_ITEM;
    Currency VL_SERV, VL_OUT;
    TRegistroD120List RegistroD120;
};
using TRegistroD110List = TRegistroList<TRegistroD110>;

struct TRegistroD130 {
    std::string COD_PART_CONSG, COD_PART_RED, IND_FRT_RED, COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID;
    Currency VL_LIQ_FRT, VL_SEC_CAT, VL_DESP, VL_PEDG, VL_OUT, VL_FRT;
    std::string UF_ID;
};
using TRegistroD130List = TRegistroList<TRegistroD130>;

struct TRegistroD140 {
    std::string COD_PART_CONSG, COD_MUN_ORIG, COD_MUN_DEST, IND_VEIC, VEIC_ID, IND_NAV, VIAGEM;
    Currency VL_FRT_LIQ, VL_DESP_PORT, VL_DESP_CAR_DESC, VL_OUT, VL_FRT_BRT, VL_FRT_MM;
};
using TRegistroD140List = TRegistroList<TRegistroD140>;

struct TRegistroD150 {
    std::string COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, VIAGEM, IND_TFA;
    Currency VL_PESO_TX, VL_TX_TERR, VL_TX_RED, VL_OUT, VL_TX_ADV;
};
using TRegistroD150List = TRegistroList<TRegistroD150>;

struct TRegistroD161 {
    std::string IND_CARGA, CNPJ_CPF_COL, IE_COL, COD_MUN_COL, CNPJ_CPF_ENTG, IE_ENTG, COD_MUN_ENTG;
};
using TRegistroD161List = TRegistroList<TRegistroD161>;

// Child of D160, together with D161; both are leaves.
struct TRegistroD162 {
    std::string COD_MOD, SER, NUM_DOC;
    TDate DT_DOC;
    Currency VL_DOC, VL_MERC;
    // A whole-number count starting at 0, while the weights beside it are Currency values.
    int QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
};
using TRegistroD162List = TRegistroList<TRegistroD162>;

// Owns two child lists, and FD160 names D161 before D162.
struct TRegistroD160 {
    std::string DESPACHO, CNPJ_CPF_REM, IE_REM, COD_MUN_ORI, CNPJ_CPF_DEST, IE_DEST, COD_MUN_DEST;
    TRegistroD161List RegistroD161;
    TRegistroD162List RegistroD162;
};
using TRegistroD160List = TRegistroList<TRegistroD160>;

struct TRegistroD170 {
    std::string COD_PART_CONSG, COD_PART_RED, COD_MUN_ORIG, COD_MUN_DEST, OTM, IND_NAT_FRT;
    Currency VL_LIQ_FRT, VL_GRIS, VL_PDG, VL_OUT, VL_FRT;
    std::string VEIC_ID, UF_ID;
};
using TRegistroD170List = TRegistroList<TRegistroD170>;

struct TRegistroD180 {
    std::string NUM_SEQ, IND_EMIT, CNPJ_CPF_EMIT, UF_EMIT, IE_EMIT, COD_MUN_ORIG, CNPJ_CPF_TOM, UF_TOM, IE_TOM,
        COD_MUN_DEST, COD_MOD, SER, SUB, NUM_DOC;
    TDate DT_DOC;
    Currency VL_DOC;
};
using TRegistroD180List = TRegistroList<TRegistroD180>;

// Leaf under D195, reached only through TRegistroD195::RegistroD197.
struct TRegistroD197 {
    std::string COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroD197List = TRegistroList<TRegistroD197>;

// RegistroD197New attaches under the latest D195 of the latest D100, so a D195 must exist before
// its D197s.
struct TRegistroD195 {
    std::string COD_OBS, TXT_COMPL;
    TRegistroD197List RegistroD197;
};
using TRegistroD195List = TRegistroList<TRegistroD195>;

// Only record in this block whose situation is an enum (TCodSit) rather than text, which is what
// lets AjustaD100 test it for cancellation; its ten child lists match FD100 entry for entry.
struct TRegistroD100 {
    TIndOper IND_OPER = tpEntradaAquisicao;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string COD_PART, COD_MOD;
    // Starting at sdRegular, which Cancelado treats as not cancelled, so a record whose situation
    // is never set keeps its money fields formatted normally.
    TCodSit COD_SIT = sdRegular;
    std::string SER, SUB, NUM_DOC, CHV_CTE;
    TDate DT_DOC, DT_A_P;
    std::string TP_CT_e, CHV_CTE_REF;
    Currency VL_DOC, VL_DESC;
    // Written through CodigoDoPeriodo with IndFrtToStrD100 instead of a plain field entry, unlike
    // the other members.
    TIndFrt IND_FRT = tfNenhum;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS, VL_NT;
    std::string COD_INF, COD_CTA;
    std::string COD_MUN_ORIG, COD_MUN_DEST; // written for periods from 2018
    TRegistroD101List RegistroD101;
    TRegistroD110List RegistroD110;
    TRegistroD130List RegistroD130;
    TRegistroD140List RegistroD140;
    TRegistroD150List RegistroD150;
    TRegistroD160List RegistroD160;
    TRegistroD170List RegistroD170;
    TRegistroD180List RegistroD180;
    TRegistroD190List RegistroD190;
    TRegistroD195List RegistroD195;
};
using TRegistroD100List = TRegistroList<TRegistroD100>;

struct TRegistroD301 {
    std::string NUM_DOC_CANC;
};
using TRegistroD301List = TRegistroList<TRegistroD301>;

struct TRegistroD310 {
    std::string COD_MUN_ORIG;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS;
};
using TRegistroD310List = TRegistroList<TRegistroD310>;

// Unlike TRegistroD190, the CFOP members of D300, D390, D410, D510, D590, D610, D690, D696, D730
// and D760 are plain strings with no stripping helper, so they are stored exactly as assigned.
struct TRegistroD300 {
    std::string COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, CST_ICMS, CFOP;
    Currency ALIQ_ICMS;
    TDate DT_DOC;
    Currency VL_OPR, VL_DESC, VL_SERV, VL_SEG, VL_OUTDESP, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    std::string COD_OBS, COD_CTA;
    TRegistroD301List RegistroD301;
    TRegistroD310List RegistroD310;
};
using TRegistroD300List = TRegistroList<TRegistroD300>;

struct TRegistroD360 {
    Currency VL_PIS, VL_COFINS;
};
using TRegistroD360List = TRegistroList<TRegistroD360>;

struct TRegistroD370 {
    std::string COD_MUN_ORIG;
    Currency VL_SERV;
    int QTD_BILH = 0;
    Currency VL_BC_ICMS, VL_ICMS;
};
using TRegistroD370List = TRegistroList<TRegistroD370>;

// Owns D370, making D370 the third level below D350 (D350, D355, D365, D370).
struct TRegistroD365 {
    std::string COD_TOT_PAR;
    Currency VLR_ACUM_TOT;
    std::string NR_TOT, DESCR_NR_TOT;
    TRegistroD370List RegistroD370;
};
using TRegistroD365List = TRegistroList<TRegistroD365>;

struct TRegistroD390 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN, VL_BC_ICMS, VL_ICMS;
    std::string COD_OBS;
};
using TRegistroD390List = TRegistroList<TRegistroD390>;

// Owns three child lists at once; FD355 names them in the order D360, D365, D390.
struct TRegistroD355 {
    TDate DT_DOC;
    std::string CRO, CRZ, NUM_COO_FIN;
    Currency GT_FIN, VL_BRT;
    TRegistroD360List RegistroD360;
    TRegistroD365List RegistroD365;
    TRegistroD390List RegistroD390;
};
using TRegistroD355List = TRegistroList<TRegistroD355>;

// Top-level record whose only child list is D355; all its deeper records hang below that list.
struct TRegistroD350 {
    std::string COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    TRegistroD355List RegistroD355;
};
using TRegistroD350List = TRegistroList<TRegistroD350>;

struct TRegistroD411 {
    std::string NUM_DOC_CANC;
};
using TRegistroD411List = TRegistroList<TRegistroD411>;

struct TRegistroD410 {
    std::string COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    TDate DT_DOC;
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS;
    TRegistroD411List RegistroD411;
};
using TRegistroD410List = TRegistroList<TRegistroD410>;

struct TRegistroD420 {
    std::string COD_MUN_ORIG;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS;
};
using TRegistroD420List = TRegistroList<TRegistroD420>;

// COD_SIT is text here, unlike TRegistroD100, so no cancellation adjustment reads it.
struct TRegistroD400 {
    std::string COD_PART, COD_MOD, COD_SIT, SER, SUB, NUM_DOC;
    TDate DT_DOC;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    std::string COD_CTA;
    TRegistroD410List RegistroD410;
    TRegistroD420List RegistroD420;
};
using TRegistroD400List = TRegistroList<TRegistroD400>;

struct TRegistroD510 {
    std::string NUM_ITEM, COD_ITEM, COD_CLASS;
    // A double rather than Currency, so fractional quantities fit; starts at 0.
    double QTD = 0;
    std::string UNID;
    Currency VL_ITEM, VL_DESC;
    std::string CST_ICMS, CFOP;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF;
    std::string IND_REC, COD_PART;
    Currency VL_PIS, VL_COFINS;
    std::string COD_CTA;
};
using TRegistroD510List = TRegistroList<TRegistroD510>;

struct TRegistroD530 {
    std::string IND_SERV;
    TDate DT_INI_SERV, DT_FIN_SERV;
    std::string PER_FISCAL, COD_AREA, TERMINAL;
};
using TRegistroD530List = TRegistroList<TRegistroD530>;

struct TRegistroD590 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC;
    std::string COD_OBS;
};
using TRegistroD590List = TRegistroList<TRegistroD590>;

// Owns three child lists, but only D510 has a New helper and write hooks in TBloco_D.
struct TRegistroD500 {
    std::string IND_OPER, IND_EMIT, COD_PART, COD_MOD, COD_SIT, SER, SUB, NUM_DOC;
    TDate DT_DOC, DT_A_P;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    std::string COD_INF;
    Currency VL_PIS, VL_COFINS;
    std::string COD_CTA, TP_ASSINANTE;
    TRegistroD510List RegistroD510;
    TRegistroD530List RegistroD530;
    TRegistroD590List RegistroD590;
};
using TRegistroD500List = TRegistroList<TRegistroD500>;

struct TRegistroD610 {
    std::string COD_CLASS, COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Currency VL_ITEM, VL_DESC;
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC, VL_PIS, VL_COFINS;
    std::string COD_CTA;
};
using TRegistroD610List = TRegistroList<TRegistroD610>;

struct TRegistroD690 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC;
    std::string COD_OBS;
};
using TRegistroD690List = TRegistroList<TRegistroD690>;

// QTD_CONS is a plain int count starting at 0.
struct TRegistroD600 {
    std::string COD_MOD, COD_MUN, SER, SUB, COD_CONS;
    int QTD_CONS = 0;
    TDate DT_DOC;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    TRegistroD610List RegistroD610;
    TRegistroD690List RegistroD690;
};
using TRegistroD600List = TRegistroList<TRegistroD600>;

struct TRegistroD697 {
    std::string UF;
    Currency VL_BC_ICMS, VL_ICMS;
};
using TRegistroD697List = TRegistroList<TRegistroD697>;

struct TRegistroD696 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC;
    std::string COD_OBS;
    TRegistroD697List RegistroD697;
};
using TRegistroD696List = TRegistroList<TRegistroD696>;

// Head of a three-level chain: D695 owns D696, which owns D697.
struct TRegistroD695 {
    std::string COD_MOD, SER, NRO_ORD_INI, NRO_ORD_FIN;
    TDate DT_DOC_INI, DT_DOC_FIN;
    std::string NOM_MEST, CHV_COD_DIG;
    TRegistroD696List RegistroD696;
};
using TRegistroD695List = TRegistroList<TRegistroD695>;

struct TRegistroD731 {
    Currency VL_FCP_OP;
};
using TRegistroD731List = TRegistroList<TRegistroD731>;

struct TRegistroD730 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    std::string COD_OBS;
    TRegistroD731List RegistroD731;
};
using TRegistroD730List = TRegistroList<TRegistroD730>;

struct TRegistroD737 {
    std::string COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroD737List = TRegistroList<TRegistroD737>;

struct TRegistroD735 {
    std::string COD_OBS, TXT_COMPL;
    TRegistroD737List RegistroD737;
};
using TRegistroD735List = TRegistroList<TRegistroD735>;

// Owns D730 (which owns D731) and D735 (which owns D737).
struct TRegistroD700 {
    std::string IND_OPER, IND_EMIT, COD_PART, COD_MOD, COD_SIT, SER, NUM_DOC;
    TDate DT_DOC, DT_E_S;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    std::string COD_INF;
    Currency VL_PIS, VL_COFINS;
    std::string CHV_DOCE, FIN_DOCE, TIP_FAT, COD_MOD_DOC_REF, CHV_DOCE_REF, HASH_DOC_REF, SER_DOC_REF,
        NUM_DOC_REF, MES_DOC_REF, COD_MUN_DEST;
    Currency DED;
    TRegistroD730List RegistroD730;
    TRegistroD735List RegistroD735;
};
using TRegistroD700List = TRegistroList<TRegistroD700>;

struct TRegistroD761 {
    Currency VL_FCP_OP;
};
using TRegistroD761List = TRegistroList<TRegistroD761>;

struct TRegistroD760 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    std::string COD_OBS;
    TRegistroD761List RegistroD761;
};
using TRegistroD760List = TRegistroList<TRegistroD760>;

// UltimoD760 reaches a D760 only through the latest D750, and RegistroD761New goes one level
// further down.
struct TRegistroD750 {
    std::string COD_MOD, SER;
    TDate DT_DOC;
    int QTD_CONS = 0;
    std::string IND_PREPAGO;
    Currency VL_DOC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DESC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS, DED;
    TRegistroD760List RegistroD760;
};
using TRegistroD750List = TRegistroList<TRegistroD750>;

// Root of the block holding the nine top-level lists in the same order FD001 names them; IND_MOV,
// which UmDeCada sets through F001, is not declared here and comes from the base.
struct TRegistroD001 : TOpenBlocos {
    TRegistroD100List RegistroD100;
    TRegistroD300List RegistroD300;
    TRegistroD350List RegistroD350;
    TRegistroD400List RegistroD400;
    TRegistroD500List RegistroD500;
    TRegistroD600List RegistroD600;
    TRegistroD695List RegistroD695;
    TRegistroD700List RegistroD700;
    TRegistroD750List RegistroD750;
};

// Kept outside TRegistroD001, so the descriptor walk that starts at DD001 never reaches it;
// QTD_LIN_D starts at 0.
struct TRegistroD990 {
    int QTD_LIN_D = 0;
};

} // namespace efd
