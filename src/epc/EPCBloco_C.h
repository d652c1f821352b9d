/*
 * Holds the plain data of block C as a tree of structs with no behaviour. TRegistroC001 owns one
 * TRegistroC010 per CNPJ. Each C010 owns eleven lists of top-level registers: C100, C180, C190,
 * C380, C395, C400, C490, C500, C600, C800 and C860. Each of those owns its own child lists, and
 * only C400 goes a level deeper, through C405 to C481 and C485. TRegistroC990 carries only the
 * line count. Numeric fields come in three types, Currency, double and TVariante, and the same
 * field name does not keep one type across registers. Values moved between registers may therefore
 * need conversion.
 */
#pragma once
// Registers of block C of the EFD Contribuições file.
#include <memory>
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EPCBlocoBase.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace epc {

// Process reference under C860. It has the same shape as C830, C609, C509, C499, C489, C198, C188
// and C111: a NUM_PROC string plus IND_PROC, which starts at opNenhum.
struct TRegistroC890 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroC890List = TRegistroList<TRegistroC890>;

// Differs from C870 in holding QUANT_BC_PIS, ALIQ_PIS_QUANT and the matching COFINS pair, all as
// double. C870 holds a Currency VL_BC_* with a double ALIQ_* in their place.
struct TRegistroC880 {
    std::string COD_ITEM;
    std::string CFOP;
    Currency VL_ITEM;
    Currency VL_DESC;
    TCstPis CST_PIS = stpisNenhum;
    // These doubles start at zero, so a zero here cannot be told apart from a field that was never
    // set.
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC880List = TRegistroList<TRegistroC880>;

// Item line of C860. Its rates are double while its bases and amounts are Currency.
struct TRegistroC870 {
    std::string COD_ITEM;
    std::string CFOP;
    Currency VL_ITEM;
    Currency VL_DESC;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    // ALIQ_PIS is double while VL_BC_PIS and VL_PIS are Currency, so computing VL_PIS from the
    // other two mixes the two types.
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC870List = TRegistroList<TRegistroC870>;

// Owns the three child lists C870, C880 and C890. DOC_INI and DOC_FIM are kept as strings, not
// numbers.
struct TRegistroC860 {
    std::string COD_MOD;
    std::string NR_SAT;
    TDate DT_DOC;
    std::string DOC_INI;
    std::string DOC_FIM;
    TRegistroC870List RegistroC870;
    TRegistroC880List RegistroC880;
    TRegistroC890List RegistroC890;
};
using TRegistroC860List = TRegistroList<TRegistroC860>;

// Last child list of C800, just as C890 is for C860. Both keep IND_PROC at opNenhum until it is
// set.
struct TRegistroC830 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroC830List = TRegistroList<TRegistroC830>;

// Pairs with C810 under C800 the way C880 pairs with C870, but lists CFOP and VL_ITEM before
// COD_ITEM.
struct TRegistroC820 {
    std::string CFOP;
    Currency VL_ITEM;
    std::string COD_ITEM;
    TCstPis CST_PIS = stpisNenhum;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC820List = TRegistroList<TRegistroC820>;

struct TRegistroC810 {
    std::string CFOP;
    Currency VL_ITEM;
    std::string COD_ITEM;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC810List = TRegistroList<TRegistroC810>;

// Document header that owns C810, C820 and C830. All of its amounts are Currency, unlike the
// double rates in its children.
struct TRegistroC800 {
    std::string COD_MOD;
    std::string COD_SIT;
    std::string NUM_CFE;
    TDate DT_DOC;
    Currency VL_CFE;
    Currency VL_PIS;
    Currency VL_COFINS;
    std::string CNPJ_CPF;
    std::string NR_SAT;
    std::string CHV_CFE;
    Currency VL_DESC;
    Currency VL_MERC;
    Currency VL_OUT_DA;
    Currency VL_ICMS;
    Currency VL_PIS_ST;
    Currency VL_COFINS_ST;
    TRegistroC810List RegistroC810;
    TRegistroC820List RegistroC820;
    TRegistroC830List RegistroC830;
};
using TRegistroC800List = TRegistroList<TRegistroC800>;

struct TRegistroC609 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroC609List = TRegistroList<TRegistroC609>;

// COFINS counterpart of C601, with the same member layout and CST first.
struct TRegistroC605 {
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_ITEM;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC605List = TRegistroList<TRegistroC605>;

struct TRegistroC601 {
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_ITEM;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    std::string COD_CTA;
};
using TRegistroC601List = TRegistroList<TRegistroC601>;

// QTD_CONS and QTD_CANC are strings, so any arithmetic on them needs a parse first. The register
// owns C601, C605 and C609.
struct TRegistroC600 {
    std::string COD_MOD;
    std::string COD_MUN;
    std::string SER;
    std::string SUB;
    std::string COD_CONS;
    std::string QTD_CONS;
    std::string QTD_CANC;
    TDate DT_DOC;
    Currency VL_DOC;
    Currency VL_DESC;
    std::string CONS;
    Currency VL_FORN;
    Currency VL_SERV_NT;
    Currency VL_TERC;
    Currency VL_DA;
    Currency VL_BC_ICMS;
    Currency VL_ICMS;
    Currency VL_BC_ICMS_ST;
    Currency VL_ICMS_ST;
    Currency VL_PIS;
    Currency VL_COFINS;
    TRegistroC601List RegistroC601;
    TRegistroC605List RegistroC605;
    TRegistroC609List RegistroC609;
};
using TRegistroC600List = TRegistroList<TRegistroC600>;

struct TRegistroC509 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroC509List = TRegistroList<TRegistroC509>;

// Unlike C605, this carries NAT_BC_CRED, which starts at bccVazio like the same field in C501,
// C396 and A170.
struct TRegistroC505 {
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_ITEM;
    TNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC505List = TRegistroList<TRegistroC505>;

struct TRegistroC501 {
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_ITEM;
    TNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    std::string COD_CTA;
};
using TRegistroC501List = TRegistroList<TRegistroC501>;

// Owns C501, C505 and C509. C600 and C490 use the same three-list pattern: a CST_PIS list, a
// CST_COFINS list and a process list.
struct TRegistroC500 {
    std::string COD_PART;
    std::string COD_MOD;
    std::string COD_SIT;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    TDate DT_DOC;
    TDate DT_ENT;
    Currency VL_DOC;
    Currency VL_ICMS;
    std::string COD_INF;
    Currency VL_PIS;
    Currency VL_COFINS;
    std::string CHV_DOCE;
    TRegistroC501List RegistroC501;
    TRegistroC505List RegistroC505;
    TRegistroC509List RegistroC509;
};
using TRegistroC500List = TRegistroList<TRegistroC500>;

struct TRegistroC499 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroC499List = TRegistroList<TRegistroC499>;

struct TRegistroC495 {
    std::string COD_ITEM;
    TCstCofins CST_COFINS = stcofinsNenhum;
    std::string CFOP;
    Currency VL_ITEM;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC495List = TRegistroList<TRegistroC495>;

// Holds VL_BC_PIS with ALIQ_PIS side by side with QUANT_BC_PIS and ALIQ_PIS_QUANT. Any double left
// unset stays at 0.
struct TRegistroC491 {
    std::string COD_ITEM;
    TCstPis CST_PIS = stpisNenhum;
    std::string CFOP;
    Currency VL_ITEM;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_PIS;
    std::string COD_CTA;
};
using TRegistroC491List = TRegistroList<TRegistroC491>;

// Covers the dates DT_DOC_INI to DT_DOC_FIN. The struct does not check that the start comes before
// the end.
struct TRegistroC490 {
    TDate DT_DOC_INI;
    TDate DT_DOC_FIN;
    std::string COD_MOD;
    TRegistroC491List RegistroC491;
    TRegistroC495List RegistroC495;
    TRegistroC499List RegistroC499;
};
using TRegistroC490List = TRegistroList<TRegistroC490>;

struct TRegistroC489 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroC489List = TRegistroList<TRegistroC489>;

// Places COD_ITEM after the amounts, whereas C385 and C495 list it earlier.
struct TRegistroC485 {
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_ITEM;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_COFINS;
    std::string COD_ITEM;
    std::string COD_CTA;
};
using TRegistroC485List = TRegistroList<TRegistroC485>;

struct TRegistroC481 {
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_ITEM;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_PIS;
    std::string COD_ITEM;
    std::string COD_CTA;
};
using TRegistroC481List = TRegistroList<TRegistroC481>;

// Entry under C400 that owns C481 and C485. This is the only third level of nesting in this block.
struct TRegistroC405 {
    TDate DT_DOC;
    std::string CRO;
    std::string CRZ;
    std::string NUM_COO_FIN;
    Currency GT_FIN;
    Currency VL_BRT;
    TRegistroC481List RegistroC481;
    TRegistroC485List RegistroC485;
};
using TRegistroC405List = TRegistroList<TRegistroC405>;

// Owns the C405 list and, beside it, the C489 process list, so C489 hangs off C400 rather than off
// C405.
struct TRegistroC400 {
    std::string COD_MOD;
    std::string ECF_MOD;
    std::string ECF_FAB;
    std::string ECF_CX;
    TRegistroC405List RegistroC405;
    TRegistroC489List RegistroC489;
};
using TRegistroC400List = TRegistroList<TRegistroC400>;

// The only child of C395. Its bases are Currency and its rates double, and NAT_BC_CRED comes
// before the CST fields.
struct TRegistroC396 {
    std::string COD_ITEM;
    Currency VL_ITEM;
    Currency VL_DESC;
    TNatBcCred NAT_BC_CRED = bccVazio;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC396List = TRegistroList<TRegistroC396>;

struct TRegistroC395 {
    std::string COD_MOD;
    std::string COD_PART;
    std::string SER;
    std::string SUB_SER;
    std::string NUM_DOC;
    TDate DT_DOC;
    Currency VL_DOC;
    TRegistroC396List RegistroC396;
};
using TRegistroC395List = TRegistroList<TRegistroC395>;

struct TRegistroC385 {
    TCstCofins CST_COFINS = stcofinsNenhum;
    std::string COD_ITEM;
    Currency VL_ITEM;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_QUANT = 0;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC385List = TRegistroList<TRegistroC385>;

// Has the same members as C491 without CFOP, ordered with CST_PIS first.
struct TRegistroC381 {
    TCstPis CST_PIS = stpisNenhum;
    std::string COD_ITEM;
    Currency VL_ITEM;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_QUANT = 0;
    Currency VL_PIS;
    std::string COD_CTA;
};
using TRegistroC381List = TRegistroList<TRegistroC381>;

// NUM_DOC_INI and NUM_DOC_FIN are strings, so comparing them without parsing orders them as text.
struct TRegistroC380 {
    std::string COD_MOD;
    TDate DT_DOC_INI;
    TDate DT_DOC_FIN;
    std::string NUM_DOC_INI;
    std::string NUM_DOC_FIN;
    Currency VL_DOC;
    Currency VL_DOC_CANC;
    TRegistroC381List RegistroC381;
    TRegistroC385List RegistroC385;
};
using TRegistroC380List = TRegistroList<TRegistroC380>;

struct TRegistroC199 {
    std::string COD_DOC_IMP;
    std::string NUM_DOC__IMP;
    Currency VL_PIS_IMP;
    Currency VL_COFINS_IMP;
    std::string NUM_ACDRAW;
};
using TRegistroC199List = TRegistroList<TRegistroC199>;

struct TRegistroC198 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroC198List = TRegistroList<TRegistroC198>;

// VL_BC_COFINS is Currency and ALIQ_COFINS is double, but the quantity pair is TVariante here,
// where C485 and C495 use double.
struct TRegistroC195 {
    std::string CNPJ_CPF_PART;
    TCstCofins CST_COFINS = stcofinsNenhum;
    std::string CFOP;
    Currency VL_ITEM;
    Currency VL_DESC;
    Currency VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    TVariante QUANT_BC_COFINS;
    TVariante ALIQ_COFINS_QUANT;
    Currency VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC195List = TRegistroList<TRegistroC195>;

struct TRegistroC191 {
    std::string CNPJ_CPF_PART;
    TCstPis CST_PIS = stpisNenhum;
    std::string CFOP;
    Currency VL_ITEM;
    Currency VL_DESC;
    Currency VL_BC_PIS;
    double ALIQ_PIS = 0;
    TVariante QUANT_BC_PIS;
    TVariante ALIQ_PIS_QUANT;
    Currency VL_PIS;
    std::string COD_CTA;
};
using TRegistroC191List = TRegistroList<TRegistroC191>;

// Owns four child lists, C191, C195, C198 and C199, while C180 owns three and has nothing in the
// place of C199.
struct TRegistroC190 {
    std::string COD_MOD;
    TDate DT_REF_INI;
    TDate DT_REF_FIN;
    std::string COD_ITEM;
    std::string COD_NCM;
    std::string EX_IPI;
    Currency VL_TOT_ITEM;
    TRegistroC191List RegistroC191;
    TRegistroC195List RegistroC195;
    TRegistroC198List RegistroC198;
    TRegistroC199List RegistroC199;
};
using TRegistroC190List = TRegistroList<TRegistroC190>;

struct TRegistroC188 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroC188List = TRegistroList<TRegistroC188>;

// VL_ITEM stays Currency, while the discount, base, quantity pair and COFINS amount are TVariante.
// Only ALIQ_COFINS is double.
struct TRegistroC185 {
    TCstCofins CST_COFINS = stcofinsNenhum;
    std::string CFOP;
    Currency VL_ITEM;
    TVariante VL_DESC;
    TVariante VL_BC_COFINS;
    double ALIQ_COFINS = 0;
    TVariante QUANT_BC_COFINS;
    TVariante ALIQ_COFINS_QUANT;
    TVariante VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC185List = TRegistroList<TRegistroC185>;

struct TRegistroC181 {
    TCstPis CST_PIS = stpisNenhum;
    std::string CFOP;
    Currency VL_ITEM;
    TVariante VL_DESC;
    TVariante VL_BC_PIS;
    double ALIQ_PIS = 0;
    TVariante QUANT_BC_PIS;
    TVariante ALIQ_PIS_QUANT;
    TVariante VL_PIS;
    std::string COD_CTA;
};
using TRegistroC181List = TRegistroList<TRegistroC181>;

// Has the same header fields as C190, except that DT_DOC_INI and DT_DOC_FIN take the place of
// DT_REF_INI and DT_REF_FIN.
struct TRegistroC180 {
    std::string COD_MOD;
    TDate DT_DOC_INI;
    TDate DT_DOC_FIN;
    std::string COD_ITEM;
    std::string COD_NCM;
    std::string EX_IPI;
    Currency VL_TOT_ITEM;
    TRegistroC181List RegistroC181;
    TRegistroC185List RegistroC185;
    TRegistroC188List RegistroC188;
};
using TRegistroC180List = TRegistroList<TRegistroC180>;

// Every numeric field, rates included, is TVariante. Only the two CST enums and the strings have
// other types.
struct TRegistroC175 {
    std::string CFOP;
    TVariante VL_OPR;
    TVariante VL_DESC;
    TCstPis CST_PIS = stpisNenhum;
    TVariante VL_BC_PIS;
    TVariante ALIQ_PIS;
    TVariante QUANT_BC_PIS;
    TVariante ALIQ_PIS_QUANT;
    TVariante VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    TVariante VL_BC_COFINS;
    TVariante ALIQ_COFINS;
    TVariante QUANT_BC_COFINS;
    TVariante ALIQ_COFINS_QUANT;
    TVariante VL_COFINS;
    std::string COD_CTA;
    std::string INFO_COMPL;
};
using TRegistroC175List = TRegistroList<TRegistroC175>;

// Item line of C100 that mixes the numeric types: QTD and the PIS and COFINS figures are
// TVariante, while the ICMS and IPI figures are Currency.
struct TRegistroC170 {
    std::string NUM_ITEM;
    std::string COD_ITEM;
    std::string DESCR_COMPL;
    TVariante QTD;
    std::string UNID;
    Currency VL_ITEM;
    Currency VL_DESC;
    TIndMovFisica IND_MOV = mfSim;
    TCstIcms CST_ICMS = sticmsNenhum;
    std::string CFOP;
    std::string COD_NAT;
    Currency VL_BC_ICMS;
    // The ICMS and IPI rates here are Currency, unlike the double rates in C870 or C491.
    Currency ALIQ_ICMS;
    Currency VL_ICMS;
    Currency VL_BC_ICMS_ST;
    Currency ALIQ_ST;
    Currency VL_ICMS_ST;
    TApuracaoIPI IND_APUR = iaVazio;
    TCstIpi CST_IPI = stipiVazio;
    std::string COD_ENQ;
    Currency VL_BC_IPI;
    Currency ALIQ_IPI;
    Currency VL_IPI;
    TCstPis CST_PIS = stpisNenhum;
    TVariante VL_BC_PIS;
    TVariante ALIQ_PIS;
    TVariante QUANT_BC_PIS;
    TVariante ALIQ_PIS_QUANT;
    TVariante VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    TVariante VL_BC_COFINS;
    TVariante ALIQ_COFINS;
    TVariante QUANT_BC_COFINS;
    TVariante ALIQ_COFINS_QUANT;
    TVariante VL_COFINS;
    std::string COD_CTA;
};
using TRegistroC170List = TRegistroList<TRegistroC170>;

// COD_DOC_IMP starts at diImportacao, so a new line already carries that code before anything is
// assigned to it.
struct TRegistroC120 {
    TDoctoImporta COD_DOC_IMP = diImportacao;
    std::string NUM_DOC_IMP;
    Currency VL_PIS_IMP;
    Currency VL_COFINS_IMP;
    std::string NUM_ACDRAW;
};
using TRegistroC120List = TRegistroList<TRegistroC120>;

struct TRegistroC111 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroC111List = TRegistroList<TRegistroC111>;

struct TRegistroC110 {
    std::string COD_INF;
    std::string TXT_COMPL;
};
using TRegistroC110List = TRegistroList<TRegistroC110>;

// Owns five child lists: C110, C111, C120, C170 and C175.
struct TRegistroC100 {
    // These five enum fields start on concrete codes rather than an empty state. An unset field
    // therefore cannot be told apart from a deliberate choice of that code.
    TIndTipoOper IND_OPER = tpEntradaAquisicao;
    TEmitente IND_EMIT = edEmissaoPropria;
    std::string COD_PART;
    std::string COD_MOD;
    TCodSit COD_SIT = sdfRegular;
    std::string SER;
    std::string NUM_DOC;
    std::string CHV_NFE;
    TDate DT_DOC;
    TDate DT_E_S;
    Currency VL_DOC;
    TIndPgto IND_PGTO = tpVista;
    Currency VL_DESC;
    Currency VL_ABAT_NT;
    Currency VL_MERC;
    TIndFrt IND_FRT = tfSemCobrancaFrete;
    Currency VL_FRT;
    Currency VL_SEG;
    Currency VL_OUT_DA;
    Currency VL_BC_ICMS;
    Currency VL_ICMS;
    Currency VL_BC_ICMS_ST;
    Currency VL_ICMS_ST;
    Currency VL_IPI;
    Currency VL_PIS;
    Currency VL_COFINS;
    Currency VL_PIS_ST;
    Currency VL_COFINS_ST;
    TRegistroC110List RegistroC110;
    TRegistroC111List RegistroC111;
    TRegistroC120List RegistroC120;
    TRegistroC170List RegistroC170;
    TRegistroC175List RegistroC175;
};
using TRegistroC100List = TRegistroList<TRegistroC100>;

// One entry per CNPJ under C001. IND_ESCRI starts at IndEscriIndividualizado and sits beside
// eleven register lists, any of which may stay empty.
struct TRegistroC010 {
    std::string CNPJ;
    TIndEscrituracao IND_ESCRI = IndEscriIndividualizado;
    TRegistroC100List RegistroC100;
    TRegistroC180List RegistroC180;
    TRegistroC190List RegistroC190;
    TRegistroC380List RegistroC380;
    TRegistroC395List RegistroC395;
    TRegistroC400List RegistroC400;
    TRegistroC490List RegistroC490;
    TRegistroC500List RegistroC500;
    TRegistroC600List RegistroC600;
    TRegistroC800List RegistroC800;
    TRegistroC860List RegistroC860;
};
using TRegistroC010List = TRegistroList<TRegistroC010>;

// Inherits TOpenBlocos, the same base as A001 and 9001, which supplies IND_MOV.
struct TRegistroC001 : TOpenBlocos {
    TRegistroC010List RegistroC010;
};

// Line count of block C, the counterpart of QTD_LIN_A, which TBloco_A passes to its base.
struct TRegistroC990 {
    int QTD_LIN_C = 0;
};

} // namespace epc
