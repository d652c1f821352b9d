/*
 * Defines the in-memory records of block D as plain structs nested by ownership. TRegistroD001
 * holds a list of D010 records, and each D010 carries a CNPJ and one list per document register
 * (D100, D200, D300, D350, D500, D600). Most of those own child lists of PIS, COFINS and process
 * records. Every list is a TRegistroList of the child struct, so a record and all its descendants
 * live inside the parent. Enumerated fields start at a none or default enumerator and rates and
 * quantities at 0, so a freshly appended record is empty until the caller fills it. TRegistroD990
 * holds only the line count for the block's closing register.
 */
#pragma once
// Registers of block D of the EFD Contribuições file.
#include <memory>
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EPCBlocoBase.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace epc {

// Process reference owned by a D600. IND_PROC starts at opNenhum, and the writer turns it to text
// through OrigemProcessoToText.
struct TRegistroD609 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroD609List = TRegistroList<TRegistroD609>;

// COFINS breakdown of a D600. It is laid out exactly like D601, with COFINS fields in place of the
// PIS ones.
struct TRegistroD605 {
    std::string COD_CLASS;
    Currency VL_ITEM;
    Currency VL_DESC;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroD605List = TRegistroList<TRegistroD605>;

struct TRegistroD601 {
    std::string COD_CLASS;
    Currency VL_ITEM;
    Currency VL_DESC;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    std::string COD_CTA;
};
using TRegistroD601List = TRegistroList<TRegistroD601>;

// Consolidated record that carries only summary totals and a date range. The field order of CD600
// in the writer, not the member order here, fixes the written order, though the two match.
struct TRegistroD600 {
    std::string COD_MOD;
    std::string COD_MUN;
    std::string SER;
    std::string SUB;
    std::string IND_REC;
    // QTD_CONS is stored and written as text, not as a number.
    std::string QTD_CONS;
    TDate DT_DOC_INI;
    TDate DT_DOC_FIN;
    Currency VL_DOC;
    Currency VL_DESC;
    Currency VL_SERV;
    Currency VL_SERV_NT;
    Currency VL_TERC;
    Currency VL_DA;
    Currency VL_BC_ICMS;
    Currency VL_ICMS;
    Currency VL_PIS;
    Currency VL_COFINS;
    TRegistroD601List RegistroD601;
    TRegistroD605List RegistroD605;
    TRegistroD609List RegistroD609;
};
using TRegistroD600List = TRegistroList<TRegistroD600>;

struct TRegistroD509 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroD509List = TRegistroList<TRegistroD509>;

struct TRegistroD505 {
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_ITEM;
    TNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroD505List = TRegistroList<TRegistroD505>;

struct TRegistroD501 {
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_ITEM;
    TNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    std::string COD_CTA;
};
using TRegistroD501List = TRegistroList<TRegistroD501>;

// Unlike D100, IND_EMIT and COD_SIT are plain strings here, so the writer emits them as given with
// no enum translation.
struct TRegistroD500 {
    std::string IND_OPER;
    std::string IND_EMIT;
    std::string COD_PART;
    std::string COD_MOD;
    std::string COD_SIT;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    TDate DT_DOC;
    TDate DT_A_P;
    Currency VL_DOC;
    Currency VL_DESC;
    Currency VL_SERV;
    Currency VL_SERV_NT;
    Currency VL_TERC;
    Currency VL_DA;
    Currency VL_BC_ICMS;
    Currency VL_ICMS;
    std::string COD_INF;
    Currency VL_PIS;
    Currency VL_COFINS;
    TRegistroD501List RegistroD501;
    TRegistroD505List RegistroD505;
    TRegistroD509List RegistroD509;
};
using TRegistroD500List = TRegistroList<TRegistroD500>;

struct TRegistroD359 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroD359List = TRegistroList<TRegistroD359>;

// For each of PIS and COFINS it carries both a value base with a percentage rate and a quantity
// base with a per-unit rate, all starting at 0.
struct TRegistroD350 {
    std::string COD_MOD;
    std::string ECF_MOD;
    std::string ECF_FAB;
    TDate DT_DOC;
    std::string CRO;
    std::string CRZ;
    std::string NUM_COO_FIN;
    Currency GT_FIN;
    Currency VL_BRT;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
    TRegistroD359List RegistroD359;
};
using TRegistroD350List = TRegistroList<TRegistroD350>;

struct TRegistroD309 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroD309List = TRegistroList<TRegistroD309>;

struct TRegistroD300 {
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC_INI;
    std::string NUM_DOC_FIN;
    std::string CFOP;
    TDate DT_REF;
    Currency VL_DOC;
    Currency VL_DESC;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
    TRegistroD309List RegistroD309;
};
using TRegistroD300List = TRegistroList<TRegistroD300>;

struct TRegistroD209 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroD209List = TRegistroList<TRegistroD209>;

struct TRegistroD205 {
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_ITEM;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroD205List = TRegistroList<TRegistroD205>;

struct TRegistroD201 {
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_ITEM;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    std::string COD_CTA;
};
using TRegistroD201List = TRegistroList<TRegistroD201>;

// D200 holds only document totals, and its PIS and COFINS amounts live in the D201 and D205
// children. D300, by contrast, keeps them inline and owns only D309.
struct TRegistroD200 {
    std::string COD_MOD;
    std::string COD_SIT;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC_INI;
    std::string NUM_DOC_FIN;
    std::string CFOP;
    TDate DT_REF;
    Currency VL_DOC;
    Currency VL_DESC;
    TRegistroD201List RegistroD201;
    TRegistroD205List RegistroD205;
    TRegistroD209List RegistroD209;
};
using TRegistroD200List = TRegistroList<TRegistroD200>;

struct TRegistroD111 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroD111List = TRegistroList<TRegistroD111>;

struct TRegistroD105 {
    TNaturezaFrtContratado IND_NAT_FRT = nfcOutras;
    Currency VL_ITEM;
    TCstCofins CST_COFINS = stcofinsNenhum;
    TNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroD105List = TRegistroList<TRegistroD105>;

// D101 and D105 share a layout. Each tags one line with IND_NAT_FRT, starting at nfcOutras, and
// NAT_BC_CRED, starting at bccVazio.
struct TRegistroD101 {
    TNaturezaFrtContratado IND_NAT_FRT = nfcOutras;
    Currency VL_ITEM;
    TCstPis CST_PIS = stpisNenhum;
    TNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    std::string COD_CTA;
};
using TRegistroD101List = TRegistroList<TRegistroD101>;

// Transport document whose COD_MOD must be one of the models AjustaD100 accepts. When COD_SIT
// marks it cancelled, its money fields are written with a null format, but the values stored here
// are left as they are.
struct TRegistroD100 {
    std::string IND_OPER;
    // IND_EMIT, COD_SIT and IND_FRT are enums that the writer converts to text. They start at
    // iedfProprio, sdfRegular and tfSemCobrancaFrete.
    TIndEmit IND_EMIT = iedfProprio;
    std::string COD_PART;
    std::string COD_MOD;
    TCodSit COD_SIT = sdfRegular;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    std::string CHV_CTE;
    TDate DT_DOC;
    TDate DT_A_P;
    std::string TP_CT_E;
    std::string CHV_CTE_REF;
    Currency VL_DOC;
    Currency VL_DESC;
    TIndFrt IND_FRT = tfSemCobrancaFrete;
    Currency VL_SERV;
    Currency VL_BC_ICMS;
    Currency VL_ICMS;
    Currency VL_NT;
    std::string COD_INF;
    std::string COD_CTA;
    TRegistroD101List RegistroD101;
    TRegistroD105List RegistroD105;
    TRegistroD111List RegistroD111;
};
using TRegistroD100List = TRegistroList<TRegistroD100>;

// One record per establishment. The block helpers append D100, D300, D350, D500 and D600 records
// to the last D010 in the list, and DD010 names AjustaEstabelecimento as its adjuster.
struct TRegistroD010 {
    std::string CNPJ;
    TRegistroD100List RegistroD100;
    TRegistroD200List RegistroD200;
    TRegistroD300List RegistroD300;
    TRegistroD350List RegistroD350;
    TRegistroD500List RegistroD500;
    TRegistroD600List RegistroD600;
};
using TRegistroD010List = TRegistroList<TRegistroD010>;

// Inherits the opening-register fields from TOpenBlocos, and UmDeCada sets its IND_MOV to
// imComDados.
struct TRegistroD001 : TOpenBlocos {
    TRegistroD010List RegistroD010;
};

// QTD_LIN_D is the member TBloco_D names to its base template as the block's line counter.
struct TRegistroD990 {
    int QTD_LIN_D = 0;
};

} // namespace epc
