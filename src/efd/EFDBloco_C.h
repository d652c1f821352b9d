/*
 * Declares the in-memory tree of block C registers. Each struct holds one register's fields, and a
 * parent register also holds one TRegistroList per child register type. Each alias names the list
 * that stores that register under its parent. The root TRegistroC001 holds the ten top-level
 * lists, C100 through C860, and TRegistroC990 holds the closing count. TBloco_C's factories fill
 * the tree by appending to the most recent parent. The descriptor tables in EFDBloco_C_Class.cpp
 * write it, and their child arrays, not the member order here, fix the output order.
 */
#pragma once
// Registers and lists of block C of the EFD ICMS/IPI file (goods documents).
// Registers the ERP fills carry the field types of their population step; the others keep the
// published layout's fields as text, dates, money (two decimals) or doubles (other decimals).
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EFDBlocoBase.h"
#include "EFDBlocos.h"
#include "SpedBase.h"

namespace efd {

// Sits directly under C100 and is created with RegistroC101New, which appends to the last C100. It
// has no children and no adjust step, so its three values are written as stored.
struct TRegistroC101 {
    Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;
};
using TRegistroC101List = TRegistroList<TRegistroC101>;

struct TRegistroC105 {
    std::string OPER, UF;
};
using TRegistroC105List = TRegistroList<TRegistroC105>;

// C111 is one of the seven register codes that HooksDoRegistro maps to a hook set,
// THooksBloco_C::RegistroC111, so its writing can be hooked while its siblings C112 to C116
// cannot.
struct TRegistroC111 {
    std::string NUM_PROC, IND_PROC;
};
using TRegistroC111List = TRegistroList<TRegistroC111>;

struct TRegistroC112 {
    std::string COD_DA, UF, NUM_DA, COD_AUT;
    Currency VL_DA;
    TDate DT_VCTO, DT_PGTO;
};
using TRegistroC112List = TRegistroList<TRegistroC112>;

struct TRegistroC113 {
    // IND_OPER and IND_EMIT go through Posicao<> in CC113, not Campo<>, so changing either enum
    // changes the written value. C140's IND_EMIT, by contrast, is plain text.
    TIndOper IND_OPER = tpEntradaAquisicao;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDate DT_DOC;
    std::string CHV_DOCe; // written from layout 011 (vl011) on
};
using TRegistroC113List = TRegistroList<TRegistroC113>;

struct TRegistroC114 {
    std::string COD_MOD, ECF_FAB, ECF_CX, NUM_DOC;
    TDate DT_DOC;
};
using TRegistroC114List = TRegistroList<TRegistroC114>;

struct TRegistroC115 {
    std::string IND_CARGA, CNPJ_COL, IE_COL, CPF_COL, COD_MUN_COL, CNPJ_ENTG, IE_ENTG, CPF_ENTG, COD_MUN_ENTG;
};
using TRegistroC115List = TRegistroList<TRegistroC115>;

struct TRegistroC116 {
    std::string COD_MOD, NR_SAT, CHV_CFE, NUM_CFE;
    TDate DT_DOC;
};
using TRegistroC116List = TRegistroList<TRegistroC116>;

// Its children are reached only through UltimoC110, the last C110 of the last C100. C111 to C116
// must therefore be created after the C110 they belong to and before any new C100 or C110 is
// started.
struct TRegistroC110 {
    std::string COD_INF, TXT_COMPL;
    TRegistroC111List RegistroC111;
    TRegistroC112List RegistroC112;
    TRegistroC113List RegistroC113;
    TRegistroC114List RegistroC114;
    TRegistroC115List RegistroC115;
    TRegistroC116List RegistroC116;
};
using TRegistroC110List = TRegistroList<TRegistroC110>;

struct TRegistroC120 {
    // Written through Posicao<>. The value diDeclaracaoUnica makes AjustaC120 fail a check on
    // layouts before 020. Separately, AjustaC100 fails a check when any C120 sits under a C100
    // whose IND_OPER is tpSaidaPrestacao.
    TDoctoImporta COD_DOC_IMP = diImportacao;
    std::string NUM_DOC__IMP; // two underscores, as the population steps name it
    Currency PIS_IMP, COFINS_IMP;
    std::string NUM_ACDRAW;
};
using TRegistroC120List = TRegistroList<TRegistroC120>;

struct TRegistroC130 {
    Currency VL_SERV_NT, VL_BC_ISSQN, VL_ISSQN, VL_BC_IRRF, VL_IRRF, VL_BC_PREV, VL_PREV;
};
using TRegistroC130List = TRegistroList<TRegistroC130>;

struct TRegistroC141 {
    std::string NUM_PARC;
    TDate DT_VCTO;
    Currency VL_PARC;
};
using TRegistroC141List = TRegistroList<TRegistroC141>;

// IND_EMIT here is text, unlike the enum of C100 and C113. The C141 installments attach through
// UltimoC140, which is the last C140 of the last C100.
struct TRegistroC140 {
    std::string IND_EMIT, IND_TIT, DESC_TIT, NUM_TIT, QTD_PARC;
    Currency VL_TIT;
    TRegistroC141List RegistroC141;
};
using TRegistroC140List = TRegistroList<TRegistroC140>;

struct TRegistroC160 {
    std::string COD_PART, VEIC_ID, QTD_VOL;
    double PESO_BRT = 0, PESO_LIQ = 0;
    std::string UF_ID;
};
using TRegistroC160List = TRegistroList<TRegistroC160>;

// Like C160, this sits directly under C100. Its TEMPER and weights are doubles, not Currency, so
// they keep more than two decimals.
struct TRegistroC165 {
    std::string COD_PART, VEIC_ID, COD_AUT, NR_PASSE, HORA;
    double TEMPER = 0;
    std::string QTD_VOL;
    double PESO_BRT = 0, PESO_LIQ = 0;
    std::string NOM_MOT, CPF, UF_ID;
};
using TRegistroC165List = TRegistroList<TRegistroC165>;

struct TRegistroC171 {
    std::string NUM_TANQUE;
    double QTDE = 0;
};
using TRegistroC171List = TRegistroList<TRegistroC171>;

struct TRegistroC172 {
    Currency VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN;
};
using TRegistroC172List = TRegistroList<TRegistroC172>;

struct TRegistroC173 {
    std::string LOTE_MED;
    double QTD_ITEM = 0;
    TDate DT_FAB, DT_VAL;
    std::string IND_MED, TP_PROD;
    Currency VL_TAB_MAX;
};
using TRegistroC173List = TRegistroList<TRegistroC173>;

struct TRegistroC174 {
    std::string IND_ARM, NUM_ARM, DESCR_COMPL;
};
using TRegistroC174List = TRegistroList<TRegistroC174>;

struct TRegistroC175 {
    std::string IND_VEIC_OPER, CNPJ, UF, CHASSI_VEIC;
};
using TRegistroC175List = TRegistroList<TRegistroC175>;

struct TRegistroC176 {
    std::string COD_MOD_ULT_E, NUM_DOC_ULT_E, SER_ULT_E;
    TDate DT_ULT_E;
    std::string COD_PART_ULT_E;
    double QUANT_ULT_E = 0, VL_UNIT_ULT_E = 0, VL_UNIT_BC_ST = 0;
    std::string CHAVE_NFE_ULT_E, NUM_ITEM_ULT_E;
    Currency VL_UNIT_BC_ICMS_ULT_E, ALIQ_ICMS_ULT_E, VL_UNIT_LIMITE_BC_ICMS_ULT_E;
    double VL_UNIT_ICMS_ULT_E = 0;
    Currency ALIQ_ST_ULT_E;
    double VL_UNIT_RES = 0;
    std::string COD_RESP_RET, COD_MOT_RES, CHAVE_NFE_RET, COD_PART_NFE_RET, SER_NFE_RET, NUM_NFE_RET,
        ITEM_NFE_RET, COD_DA, NUM_DA;
    double VL_UNIT_RES_FCP_ST = 0;
};
using TRegistroC176List = TRegistroList<TRegistroC176>;

// Written only when block 0's 0000 register has UF "PE", because EscreveC177 gates it at write
// time. C177s filled for other states stay in the tree but produce no line.
struct TRegistroC177 {
    std::string COD_INF_ITEM;
};
using TRegistroC177List = TRegistroList<TRegistroC177>;

struct TRegistroC178 {
    std::string CL_ENQ;
    Currency VL_UNID;
    double QUANT_PAD = 0;
};
using TRegistroC178List = TRegistroList<TRegistroC178>;

struct TRegistroC179 {
    Currency BC_ST_ORIG_DEST, ICMS_ST_REP, ICMS_ST_COMPL, BC_RET, ICMS_RET;
};
using TRegistroC179List = TRegistroList<TRegistroC179>;

struct TRegistroC180 {
    std::string COD_RESP_RET;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0, VL_UNIT_BC_ICMS_ST_CONV = 0, VL_UNIT_ICMS_ST_CONV = 0,
        VL_UNIT_FCP_ST_CONV = 0;
    std::string COD_DA, NUM_DA;
};
using TRegistroC180List = TRegistroList<TRegistroC180>;

struct TRegistroC181 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID, COD_MOD_SAIDA, SERIE_SAIDA, ECF_FAB_SAIDA, NUM_DOC_SAIDA, CHV_DFE_SAIDA;
    TDate DT_DOC_SAIDA;
    std::string NUM_ITEM_SAIDA;
    double VL_UNIT_CONV_SAIDA = 0, VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA = 0,
        VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA = 0, VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA = 0,
        VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA = 0, VL_UNIT_ICMS_OP_CONV_SAIDA = 0, VL_UNIT_ICMS_ST_CONV_REST = 0,
        VL_UNIT_FCP_ST_CONV_REST = 0, VL_UNIT_ICMS_ST_CONV_COMPL = 0, VL_UNIT_FCP_ST_CONV_COMPL = 0;
};
using TRegistroC181List = TRegistroList<TRegistroC181>;

// Item line of a C100. AjustaC170 may replace the masks of the ALIQ_PIS and ALIQ_COFINS fields of
// its line when the period starts before 2012.
struct TRegistroC170 {
    std::string NUM_ITEM, COD_ITEM, DESCR_COMPL;
    double QTD = 0;
    std::string UNID;
    Currency VL_ITEM, VL_DESC;
    // IND_MOV is written through Posicao<>, and IND_APUR below is written through Codigo<> with
    // ApuracaoIPIToStr.
    TIndMovFisica IND_MOV = mfSim;
    std::string CST_ICMS, CFOP, COD_NAT;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    TApuracaoIPI IND_APUR = iaMensal;
    std::string CST_IPI, COD_ENQ;
    Currency VL_BC_IPI, ALIQ_IPI, VL_IPI;
    std::string CST_PIS;
    Currency VL_BC_PIS, ALIQ_PIS_PERC;
    double QUANT_BC_PIS = 0, ALIQ_PIS_R = 0;
    Currency VL_PIS;
    std::string CST_COFINS;
    Currency VL_BC_COFINS, ALIQ_COFINS_PERC;
    double QUANT_BC_COFINS = 0, ALIQ_COFINS_R = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
    Currency VL_ABAT_NT; // written from layout 013 (vl013) on
    // There are eleven child lists, and FC170 writes them under each item in this same order, C171
    // to C181. Their factories attach to UltimoC170, the last item of the last C100.
    TRegistroC171List RegistroC171;
    TRegistroC172List RegistroC172;
    TRegistroC173List RegistroC173;
    TRegistroC174List RegistroC174;
    TRegistroC175List RegistroC175;
    TRegistroC176List RegistroC176;
    TRegistroC177List RegistroC177;
    TRegistroC178List RegistroC178;
    TRegistroC179List RegistroC179;
    TRegistroC180List RegistroC180;
    TRegistroC181List RegistroC181;
};
using TRegistroC170List = TRegistroList<TRegistroC170>;

// C185 and C186 hang on C100 directly, not on C170. A C185 can therefore be created before any
// item of its document exists.
struct TRegistroC185 {
    std::string NUM_ITEM, COD_ITEM, CST_ICMS, CFOP, COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_NA_OPERACAO_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_CONV_REST = 0, VL_UNIT_FCP_ST_CONV_REST = 0,
        VL_UNIT_ICMS_ST_CONV_COMPL = 0, VL_UNIT_FCP_ST_CONV_COMPL = 0;
};
using TRegistroC185List = TRegistroList<TRegistroC185>;

struct TRegistroC186 {
    std::string NUM_ITEM, COD_ITEM, CST_ICMS, CFOP, COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID, COD_MOD_ENTRADA, SERIE_ENTRADA, NUM_DOC_ENTRADA, CHV_DFE_ENTRADA;
    TDate DT_DOC_ENTRADA;
    std::string NUM_ITEM_ENTRADA;
    double VL_UNIT_CONV_ENTRADA = 0, VL_UNIT_ICMS_OP_CONV_ENTRADA = 0, VL_UNIT_BC_ICMS_ST_CONV_ENTRADA = 0,
        VL_UNIT_ICMS_ST_CONV_ENTRADA = 0, VL_UNIT_FCP_ST_CONV_ENTRADA = 0;
};
using TRegistroC186List = TRegistroList<TRegistroC186>;

struct TRegistroC191 {
    Currency VL_FCP_OP, VL_FCP_ST, VL_FCP_RET;
};
using TRegistroC191List = TRegistroList<TRegistroC191>;

// Summary line under C100. Its C191 list is reached through UltimoC190, so a C191 always joins the
// most recently created C190 of the last C100.
struct TRegistroC190 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC, VL_IPI;
    std::string COD_OBS;
    TRegistroC191List RegistroC191;
};
using TRegistroC190List = TRegistroList<TRegistroC190>;

// C197 is reached only through UltimoC195, so a C195 must exist under the current last C100 before
// any C197 is created.
struct TRegistroC197 {
    std::string COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroC197List = TRegistroList<TRegistroC197>;

struct TRegistroC195 {
    std::string COD_OBS, TXT_COMPL;
    TRegistroC197List RegistroC197;
};
using TRegistroC195List = TRegistroList<TRegistroC195>;

// Document register. Its enum fields are written through converters: IND_OPER and IND_EMIT through
// Posicao<>, COD_SIT through Codigo<> with CodSitToStr, and IND_PGTO and IND_FRT through
// CodigoDoPeriodo<> with IndPgtoToStr and IndFrtToStrC100.
struct TRegistroC100 {
    TIndOper IND_OPER = tpEntradaAquisicao;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string COD_PART, COD_MOD;
    // The values sdCancelado, sdCanceladoExtemp, sdDoctoDenegado and sdDoctoNumInutilizada make
    // AjustaC100 blank both dates and both indicators, and switch every money field to fmNulo.
    // sdDoctoNumInutilizada also exempts model 55 from the key check.
    TCodSit COD_SIT = sdRegular;
    // When COD_MOD is "55", a CHV_NFE that is empty after TrimBrancos fails AjustaC100's key
    // check, unless the numbering is voided. When COD_MOD is "65", AjustaC100 switches
    // VL_BC_ICMS_ST, VL_ICMS_ST and VL_IPI to fmNulo.
    std::string SER, NUM_DOC, CHV_NFE;
    TDate DT_DOC, DT_E_S;
    Currency VL_DOC;
    TIndPgto IND_PGTO = tpVista;
    Currency VL_DESC, VL_ABAT_NT, VL_MERC;
    TIndFrt IND_FRT = tfPorContaEmitente;
    Currency VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI, VL_PIS,
        VL_COFINS, VL_PIS_ST, VL_COFINS_ST;
    // There are thirteen child lists, written in FC100's order, which matches this member order.
    // They are written only through their C100's own EscreveRegistro, so a C100 skipped by the
    // check handler takes its whole subtree with it.
    TRegistroC101List RegistroC101;
    TRegistroC105List RegistroC105;
    TRegistroC110List RegistroC110;
    TRegistroC120List RegistroC120;
    TRegistroC130List RegistroC130;
    TRegistroC140List RegistroC140;
    TRegistroC160List RegistroC160;
    TRegistroC165List RegistroC165;
    TRegistroC170List RegistroC170;
    TRegistroC185List RegistroC185;
    TRegistroC186List RegistroC186;
    TRegistroC190List RegistroC190;
    TRegistroC195List RegistroC195;
};
using TRegistroC100List = TRegistroList<TRegistroC100>;

struct TRegistroC310 {
    std::string NUM_DOC_CANC;
};
using TRegistroC310List = TRegistroList<TRegistroC310>;

struct TRegistroC321 {
    std::string COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Currency VL_ITEM, VL_DESC, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
};
using TRegistroC321List = TRegistroList<TRegistroC321>;

struct TRegistroC330 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_NA_OPERACAO_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_CONV_REST = 0, VL_UNIT_FCP_ST_CONV_REST = 0,
        VL_UNIT_ICMS_ST_CONV_COMPL = 0, VL_UNIT_FCP_ST_CONV_COMPL = 0;
};
using TRegistroC330List = TRegistroList<TRegistroC330>;

struct TRegistroC320 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    std::string COD_OBS;
    TRegistroC321List RegistroC321;
    TRegistroC330List RegistroC330;
};
using TRegistroC320List = TRegistroList<TRegistroC320>;

// C300 holds C310 and C320. C321 and C330 attach to the last C320 of the last C300 through
// UltimoC320.
struct TRegistroC300 {
    std::string COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    TDate DT_DOC;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    std::string COD_CTA;
    TRegistroC310List RegistroC310;
    TRegistroC320List RegistroC320;
};
using TRegistroC300List = TRegistroList<TRegistroC300>;

struct TRegistroC380 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_NA_OPERACAO_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_CONV_REST = 0, VL_UNIT_FCP_ST_CONV_REST = 0,
        VL_UNIT_ICMS_ST_CONV_COMPL = 0, VL_UNIT_FCP_ST_CONV_COMPL = 0;
    std::string CST_ICMS, CFOP;
};
using TRegistroC380List = TRegistroList<TRegistroC380>;

struct TRegistroC370 {
    std::string NUM_ITEM, COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Currency VL_ITEM, VL_DESC;
    TRegistroC380List RegistroC380;
};
using TRegistroC370List = TRegistroList<TRegistroC370>;

struct TRegistroC390 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    std::string COD_OBS;
};
using TRegistroC390List = TRegistroList<TRegistroC390>;

// C370 items and C390 summaries sit side by side under C350. C380 attaches to the last C370 of the
// last C350, and C390 attaches to the last C350 directly.
struct TRegistroC350 {
    std::string SER, SUB_SER, NUM_DOC;
    TDate DT_DOC;
    std::string CNPJ_CPF;
    Currency VL_MERC, VL_DOC, VL_DESC, VL_PIS, VL_COFINS;
    std::string COD_CTA;
    TRegistroC370List RegistroC370;
    TRegistroC390List RegistroC390;
};
using TRegistroC350List = TRegistroList<TRegistroC350>;

struct TRegistroC410 {
    Currency VL_PIS, VL_COFINS;
};
using TRegistroC410List = TRegistroList<TRegistroC410>;

struct TRegistroC430 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_NA_OPERACAO_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_CONV_REST = 0, VL_UNIT_FCP_ST_CONV_REST = 0,
        VL_UNIT_ICMS_ST_CONV_COMPL = 0, VL_UNIT_FCP_ST_CONV_COMPL = 0;
    std::string CST_ICMS, CFOP;
};
using TRegistroC430List = TRegistroList<TRegistroC430>;

struct TRegistroC425 {
    std::string COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Currency VL_ITEM, VL_PIS, VL_COFINS;
    TRegistroC430List RegistroC430;
};
using TRegistroC425List = TRegistroList<TRegistroC425>;

struct TRegistroC420 {
    std::string COD_TOT_PAR;
    Currency VLR_ACUM_TOT;
    std::string NR_TOT, DESCR_NR_TOT;
    TRegistroC425List RegistroC425;
};
using TRegistroC420List = TRegistroList<TRegistroC420>;

struct TRegistroC465 {
    std::string CHV_CFE, NUM_CCF;
};
using TRegistroC465List = TRegistroList<TRegistroC465>;

struct TRegistroC480 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_NA_OPERACAO_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_CONV_REST = 0, VL_UNIT_FCP_ST_CONV_REST = 0,
        VL_UNIT_ICMS_ST_CONV_COMPL = 0, VL_UNIT_FCP_ST_CONV_COMPL = 0;
    std::string CST_ICMS, CFOP;
};
using TRegistroC480List = TRegistroList<TRegistroC480>;

struct TRegistroC470 {
    std::string COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    std::string UNID;
    Currency VL_ITEM;
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_PIS, VL_COFINS;
    TRegistroC480List RegistroC480;
};
using TRegistroC470List = TRegistroList<TRegistroC470>;

// COD_SIT is text here, unlike C100's TCodSit. C460, C465 and C470 are all among the hooked
// registers.
struct TRegistroC460 {
    std::string COD_MOD, COD_SIT, NUM_DOC;
    TDate DT_DOC;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    std::string CPF_CNPJ, NOM_ADQ;
    TRegistroC465List RegistroC465;
    TRegistroC470List RegistroC470;
};
using TRegistroC460List = TRegistroList<TRegistroC460>;

struct TRegistroC490 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    std::string COD_OBS;
};
using TRegistroC490List = TRegistroList<TRegistroC490>;

// The four lists of C405 share it as parent. RegistroC410New, RegistroC420New, RegistroC460New and
// RegistroC490New all go through UltimoC405, the last C405 of the last C400.
struct TRegistroC405 {
    TDate DT_DOC;
    std::string CRO, CRZ, NUM_COO_FIN;
    Currency GT_FIN, VL_BRT;
    TRegistroC410List RegistroC410;
    TRegistroC420List RegistroC420;
    TRegistroC460List RegistroC460;
    TRegistroC490List RegistroC490;
};
using TRegistroC405List = TRegistroList<TRegistroC405>;

// This is the top of the deepest chain. C430 and C480 are four factory levels below C001, so each
// level's parent must be created before its children.
struct TRegistroC400 {
    std::string COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    TRegistroC405List RegistroC405;
};
using TRegistroC400List = TRegistroList<TRegistroC400>;

// Top-level under C001 with no parent and no children, so RegistroC495New depends on no earlier
// call.
struct TRegistroC495 {
    Currency ALIQ_ICMS;
    std::string COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    std::string UNID;
    Currency VL_ITEM, VL_DESC, VL_CANC, VL_ACMO, VL_BC_ICMS, VL_ICMS, VL_ISEN, VL_NT, VL_ICMS_ST;
};
using TRegistroC495List = TRegistroList<TRegistroC495>;

struct TRegistroC510 {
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
using TRegistroC510List = TRegistroList<TRegistroC510>;

struct TRegistroC591 {
    Currency VL_FCP_OP, VL_FCP_ST;
};
using TRegistroC591List = TRegistroList<TRegistroC591>;

struct TRegistroC590 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
    std::string COD_OBS;
    TRegistroC591List RegistroC591;
};
using TRegistroC590List = TRegistroList<TRegistroC590>;

struct TRegistroC597 {
    std::string COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroC597List = TRegistroList<TRegistroC597>;

struct TRegistroC595 {
    std::string COD_OBS, TXT_COMPL;
    TRegistroC597List RegistroC597;
};
using TRegistroC595List = TRegistroList<TRegistroC595>;

// Every indicator here, from IND_OPER to IND_DEST, is text, so no converter applies. CC500 writes
// the fields in its own array order, which must follow the layout.
struct TRegistroC500 {
    std::string IND_OPER, IND_EMIT, COD_PART, COD_MOD, COD_SIT, SER, SUB, COD_CONS, NUM_DOC;
    TDate DT_DOC, DT_E_S;
    Currency VL_DOC, VL_DESC, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST,
        VL_ICMS_ST;
    std::string COD_INF;
    Currency VL_PIS, VL_COFINS;
    std::string TP_LIGACAO, COD_GRUPO_TENSAO, CHV_DOCe, FIN_DOCe, CHV_DOCe_REF, IND_DEST, COD_MUN_DEST, COD_CTA,
        COD_MOD_DOC_REF, HASH_DOC_REF, SER_DOC_REF, NUM_DOC_REF, MES_DOC_REF;
    Currency ENER_INJET, OUTRAS_DED;
    TRegistroC510List RegistroC510;
    TRegistroC590List RegistroC590;
    TRegistroC595List RegistroC595;
};
using TRegistroC500List = TRegistroList<TRegistroC500>;

struct TRegistroC601 {
    std::string NUM_DOC_CANC;
};
using TRegistroC601List = TRegistroList<TRegistroC601>;

struct TRegistroC610 {
    std::string COD_CLASS, COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Currency VL_ITEM, VL_DESC;
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC610List = TRegistroList<TRegistroC610>;

struct TRegistroC690 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC, VL_BC_ICMS_ST, VL_ICMS_ST;
    std::string COD_OBS;
};
using TRegistroC690List = TRegistroList<TRegistroC690>;

// C600 holds C601, C610 and C690, all created through UltimoC600 on the last C600.
struct TRegistroC600 {
    std::string COD_MOD, COD_MUN, SER, SUB, COD_CONS, QTD_CONS, QTD_CANC;
    TDate DT_DOC;
    Currency VL_DOC, VL_DESC;
    std::string CONS;
    Currency VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS,
        VL_COFINS;
    TRegistroC601List RegistroC601;
    TRegistroC610List RegistroC610;
    TRegistroC690List RegistroC690;
};
using TRegistroC600List = TRegistroList<TRegistroC600>;

struct TRegistroC791 {
    std::string UF;
    Currency VL_BC_ICMS_ST, VL_ICMS_ST;
};
using TRegistroC791List = TRegistroList<TRegistroC791>;

struct TRegistroC790 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
    std::string COD_OBS;
    TRegistroC791List RegistroC791;
};
using TRegistroC790List = TRegistroList<TRegistroC790>;

// C700 holds only C790. C791 attaches to the last C790 of the last C700.
struct TRegistroC700 {
    std::string COD_MOD, SER, NRO_ORD_INI, NRO_ORD_FIN;
    TDate DT_DOC_INI, DT_DOC_FIN;
    std::string NOM_MEST, CHV_COD_DIG;
    TRegistroC790List RegistroC790;
};
using TRegistroC700List = TRegistroList<TRegistroC700>;

struct TRegistroC815 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_NA_OPERACAO_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_CONV_REST = 0, VL_UNIT_FCP_ST_CONV_REST = 0,
        VL_UNIT_ICMS_ST_CONV_COMPL = 0, VL_UNIT_FCP_ST_CONV_COMPL = 0;
};
using TRegistroC815List = TRegistroList<TRegistroC815>;

struct TRegistroC810 {
    std::string NUM_ITEM, COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Currency VL_ITEM;
    std::string CST_ICMS, CFOP;
    TRegistroC815List RegistroC815;
};
using TRegistroC810List = TRegistroList<TRegistroC810>;

struct TRegistroC850 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    std::string COD_OBS;
};
using TRegistroC850List = TRegistroList<TRegistroC850>;

struct TRegistroC857 {
    std::string COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroC857List = TRegistroList<TRegistroC857>;

struct TRegistroC855 {
    std::string COD_OBS, TXT_COMPL;
    TRegistroC857List RegistroC857;
};
using TRegistroC855List = TRegistroList<TRegistroC855>;

// C800 holds C810, C850 and C855. C815 and C857 go one level further down, through UltimoC810 and
// UltimoC855.
struct TRegistroC800 {
    std::string COD_MOD, COD_SIT, NUM_CFE;
    TDate DT_DOC;
    Currency VL_CFE, VL_PIS, VL_COFINS;
    std::string CNPJ_CPF, NR_SAT, CHV_CFE;
    Currency VL_DESC, VL_MERC, VL_OUT_DA, VL_ICMS, VL_PIS_ST, VL_COFINS_ST;
    TRegistroC810List RegistroC810;
    TRegistroC850List RegistroC850;
    TRegistroC855List RegistroC855;
};
using TRegistroC800List = TRegistroList<TRegistroC800>;

struct TRegistroC880 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_NA_OPERACAO_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_CONV_REST = 0, VL_UNIT_FCP_ST_CONV_REST = 0,
        VL_UNIT_ICMS_ST_CONV_COMPL = 0, VL_UNIT_FCP_ST_CONV_COMPL = 0;
};
using TRegistroC880List = TRegistroList<TRegistroC880>;

struct TRegistroC870 {
    std::string COD_ITEM;
    double QTD = 0;
    std::string UNID, CST_ICMS, CFOP;
    TRegistroC880List RegistroC880;
};
using TRegistroC870List = TRegistroList<TRegistroC870>;

struct TRegistroC890 {
    std::string CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    std::string COD_OBS;
};
using TRegistroC890List = TRegistroList<TRegistroC890>;

struct TRegistroC897 {
    std::string COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroC897List = TRegistroList<TRegistroC897>;

struct TRegistroC895 {
    std::string COD_OBS, TXT_COMPL;
    TRegistroC897List RegistroC897;
};
using TRegistroC895List = TRegistroList<TRegistroC895>;

// C860 holds C870, C890 and C895. C880 and C897 hang one level below, through UltimoC870 and
// UltimoC895.
struct TRegistroC860 {
    std::string COD_MOD, NR_SAT;
    TDate DT_DOC;
    std::string DOC_INI, DOC_FIM;
    TRegistroC870List RegistroC870;
    TRegistroC890List RegistroC890;
    TRegistroC895List RegistroC895;
};
using TRegistroC860List = TRegistroList<TRegistroC860>;

// Root of the block, with one list per top-level register. FC001 writes them in the same order.
// The base TOpenBlocos supplies IND_MOV, which UmDeCada sets to imComDados.
struct TRegistroC001 : TOpenBlocos {
    TRegistroC100List RegistroC100;
    TRegistroC300List RegistroC300;
    TRegistroC350List RegistroC350;
    TRegistroC400List RegistroC400;
    TRegistroC495List RegistroC495;
    TRegistroC500List RegistroC500;
    TRegistroC600List RegistroC600;
    TRegistroC700List RegistroC700;
    TRegistroC800List RegistroC800;
    TRegistroC860List RegistroC860;
};

// Closing register. QTD_LIN_C starts at zero, and nothing in this document assigns it.
struct TRegistroC990 {
    int QTD_LIN_C = 0;
};

} // namespace efd
