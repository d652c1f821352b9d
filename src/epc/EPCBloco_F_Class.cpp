/*
 * Describes every record of block F as constexpr tables and drives the block's writer from them.
 * Each record gets a field array (Campo for members taken as stored, Codigo for enumerated codes
 * turned into text by the named ...ToText function), an optional child array of Filho links from a
 * list member to the child's descriptor, and a TDescritorRegistro tying the record code, fields
 * and children together. The tables run leaves first, because a parent's child array names the
 * child's descriptor, which must already be declared. DF001 is the root, and TBloco_F's members
 * hand DF001 and the F001 instance to the generic template walks for writing, sample filling and
 * description gathering.
 */
#include "EPCBloco_F_Class.h"

#include "EscritaRegistro.h"

namespace epc {
namespace {

// The array order is the order of the fields within the F800 record, so moving an entry moves that
// field. The arrays and descriptors are constexpr objects in an unnamed namespace so that they can
// be named as template arguments, as DF001 is below.
constexpr TCampoRegistro<TRegistroF800> CF800[] = {
    Campo<&TRegistroF800::IND_NAT_EVEN>(),
    Campo<&TRegistroF800::DT_EVEN>(),
    Campo<&TRegistroF800::CNPJ_SUCED>(),
    Campo<&TRegistroF800::PA_CONT_CRED>(),
    Campo<&TRegistroF800::COD_CRED>(),
    Campo<&TRegistroF800::VL_CRED_PIS>(),
    Campo<&TRegistroF800::VL_CRED_COFINS>(),
    Campo<&TRegistroF800::PER_CRED_CIS>(),
};
// A descriptor built from only a record code and a field array has no child lists; F800 is a leaf.
constexpr TDescritorRegistro<TRegistroF800> DF800{"F800", CF800};

// All seven F700 fields go through Campo, so the indicator members IND_ORI_DED and IND_NAT_DED are
// output as stored, with no ...ToText mapping.
constexpr TCampoRegistro<TRegistroF700> CF700[] = {
    Campo<&TRegistroF700::IND_ORI_DED>(),
    Campo<&TRegistroF700::IND_NAT_DED>(),
    Campo<&TRegistroF700::VL_DED_PIS>(),
    Campo<&TRegistroF700::VL_DED_COFINS>(),
    Campo<&TRegistroF700::VL_BC_OPER>(),
    Campo<&TRegistroF700::CNPJ>(),
    Campo<&TRegistroF700::INF_COMP>(),
};
constexpr TDescritorRegistro<TRegistroF700> DF700{"F700", CF700};

// F600 is another leaf whose indicators (IND_NAT_RET, IND_NAT_REC, IND_DEC) are plain Campo
// fields.
constexpr TCampoRegistro<TRegistroF600> CF600[] = {
    Campo<&TRegistroF600::IND_NAT_RET>(),
    Campo<&TRegistroF600::DT_RET>(),
    Campo<&TRegistroF600::VL_BC_RET>(),
    Campo<&TRegistroF600::VL_RET>(),
    Campo<&TRegistroF600::COD_REC>(),
    Campo<&TRegistroF600::IND_NAT_REC>(),
    Campo<&TRegistroF600::CNPJ>(),
    Campo<&TRegistroF600::VL_RET_PIS>(),
    Campo<&TRegistroF600::VL_RET_COFINS>(),
    Campo<&TRegistroF600::IND_DEC>(),
};
constexpr TDescritorRegistro<TRegistroF600> DF600{"F600", CF600};

// F569 has the same two-field shape as every process record in this block (F111, F129, F139, F211,
// F509, F519, F559, F569): the process number as stored, then IND_PROC mapped through
// OrigemProcessoToText.
constexpr TCampoRegistro<TRegistroF569> CF569[] = {
    Campo<&TRegistroF569::NUM_PROC>(),
    Codigo<&TRegistroF569::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroF569> DF569{"F569", CF569};

constexpr TCampoRegistro<TRegistroF560> CF560[] = {
    Campo<&TRegistroF560::VL_REC_COMP>(),
    Codigo<&TRegistroF560::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF560::VL_DESC_PIS>(),
    Campo<&TRegistroF560::QUANT_BC_PIS>(),
    Campo<&TRegistroF560::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroF560::VL_PIS>(),
    Codigo<&TRegistroF560::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF560::VL_DESC_COFINS>(),
    Campo<&TRegistroF560::QUANT_BC_COFINS>(),
    Campo<&TRegistroF560::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroF560::VL_COFINS>(),
    Campo<&TRegistroF560::COD_MOD>(),
    Campo<&TRegistroF560::CFOP>(),
    Campo<&TRegistroF560::COD_CTA>(),
    Campo<&TRegistroF560::INFO_COMPL>(),
};
// Each Filho pairs a list member of the parent with the descriptor used for every element of that
// list. F560's only child list is F569.
constexpr TFilhoRegistro<TRegistroF560> FF560[] = {
    Filho<&TRegistroF560::RegistroF569, DF569>(),
};
// The third argument is the child array, so DF569 and FF560 must both be defined above this line.
constexpr TDescritorRegistro<TRegistroF560> DF560{"F560", CF560, FF560};

constexpr TCampoRegistro<TRegistroF559> CF559[] = {
    Campo<&TRegistroF559::NUM_PROC>(),
    Codigo<&TRegistroF559::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroF559> DF559{"F559", CF559};

constexpr TCampoRegistro<TRegistroF550> CF550[] = {
    Campo<&TRegistroF550::VL_REC_COMP>(),
    Codigo<&TRegistroF550::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF550::VL_DESC_PIS>(),
    Campo<&TRegistroF550::VL_BC_PIS>(),
    Campo<&TRegistroF550::ALIQ_PIS>(),
    Campo<&TRegistroF550::VL_PIS>(),
    Codigo<&TRegistroF550::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF550::VL_DESC_COFINS>(),
    Campo<&TRegistroF550::VL_BC_COFINS>(),
    Campo<&TRegistroF550::ALIQ_COFINS>(),
    Campo<&TRegistroF550::VL_COFINS>(),
    Campo<&TRegistroF550::COD_MOD>(),
    Campo<&TRegistroF550::CFOP>(),
    Campo<&TRegistroF550::COD_CTA>(),
    Campo<&TRegistroF550::INFO_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroF550> FF550[] = {
    Filho<&TRegistroF550::RegistroF559, DF559>(),
};
constexpr TDescritorRegistro<TRegistroF550> DF550{"F550", CF550, FF550};

// F525 codes its CST_PIS and CST_COFINS fields like its F5xx neighbours, but it is built with no
// child array and so has no process list.
constexpr TCampoRegistro<TRegistroF525> CF525[] = {
    Campo<&TRegistroF525::VL_REC>(),
    Campo<&TRegistroF525::IND_REC>(),
    Campo<&TRegistroF525::CNPJ_CPF>(),
    Campo<&TRegistroF525::NUM_DOC>(),
    Campo<&TRegistroF525::COD_ITEM>(),
    Campo<&TRegistroF525::VL_REC_DET>(),
    Codigo<&TRegistroF525::CST_PIS, CstPisToText>(),
    Codigo<&TRegistroF525::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF525::INFO_COMPL>(),
    Campo<&TRegistroF525::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroF525> DF525{"F525", CF525};

constexpr TCampoRegistro<TRegistroF519> CF519[] = {
    Campo<&TRegistroF519::NUM_PROC>(),
    Codigo<&TRegistroF519::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroF519> DF519{"F519", CF519};

constexpr TCampoRegistro<TRegistroF510> CF510[] = {
    Campo<&TRegistroF510::VL_REC_CAIXA>(),
    Codigo<&TRegistroF510::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF510::VL_DESC_PIS>(),
    Campo<&TRegistroF510::QUANT_BC_PIS>(),
    Campo<&TRegistroF510::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroF510::VL_PIS>(),
    Codigo<&TRegistroF510::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF510::VL_DESC_COFINS>(),
    Campo<&TRegistroF510::QUANT_BC_COFINS>(),
    Campo<&TRegistroF510::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroF510::VL_COFINS>(),
    Campo<&TRegistroF510::COD_MOD>(),
    Campo<&TRegistroF510::CFOP>(),
    Campo<&TRegistroF510::COD_CTA>(),
    Campo<&TRegistroF510::INFO_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroF510> FF510[] = {
    Filho<&TRegistroF510::RegistroF519, DF519>(),
};
constexpr TDescritorRegistro<TRegistroF510> DF510{"F510", CF510, FF510};

constexpr TCampoRegistro<TRegistroF509> CF509[] = {
    Campo<&TRegistroF509::NUM_PROC>(),
    Codigo<&TRegistroF509::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroF509> DF509{"F509", CF509};

// F500 is the cash-receipt record with a value base. Its process list F509 is declared above it,
// as every child descriptor must be.
constexpr TCampoRegistro<TRegistroF500> CF500[] = {
    Campo<&TRegistroF500::VL_REC_CAIXA>(),
    Codigo<&TRegistroF500::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF500::VL_DESC_PIS>(),
    Campo<&TRegistroF500::VL_BC_PIS>(),
    Campo<&TRegistroF500::ALIQ_PIS>(),
    Campo<&TRegistroF500::VL_PIS>(),
    Codigo<&TRegistroF500::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF500::VL_DESC_COFINS>(),
    Campo<&TRegistroF500::VL_BC_COFINS>(),
    Campo<&TRegistroF500::ALIQ_COFINS>(),
    Campo<&TRegistroF500::VL_COFINS>(),
    Campo<&TRegistroF500::COD_MOD>(),
    Campo<&TRegistroF500::CFOP>(),
    Campo<&TRegistroF500::COD_CTA>(),
    Campo<&TRegistroF500::INFO_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroF500> FF500[] = {
    Filho<&TRegistroF500::RegistroF509, DF509>(),
};
constexpr TDescritorRegistro<TRegistroF500> DF500{"F500", CF500, FF500};

constexpr TCampoRegistro<TRegistroF211> CF211[] = {
    Campo<&TRegistroF211::NUM_PROC>(),
    Codigo<&TRegistroF211::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroF211> DF211{"F211", CF211};

// F210 and F205 are leaves under F200. The only process list in the F200 subtree is F211, which
// hangs from F200 itself.
constexpr TCampoRegistro<TRegistroF210> CF210[] = {
    Campo<&TRegistroF210::VL_CUS_ORC>(),
    Campo<&TRegistroF210::VL_EXC>(),
    Campo<&TRegistroF210::VL_CUS_ORC_AJU>(),
    Campo<&TRegistroF210::VL_BC_CRED>(),
    Codigo<&TRegistroF210::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF210::ALIQ_PIS>(),
    Campo<&TRegistroF210::VL_CRED_PIS_UTIL>(),
    Codigo<&TRegistroF210::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF210::ALIQ_COFINS>(),
    Campo<&TRegistroF210::VL_CRED_COFINS_UTIL>(),
};
constexpr TDescritorRegistro<TRegistroF210> DF210{"F210", CF210};

constexpr TCampoRegistro<TRegistroF205> CF205[] = {
    Campo<&TRegistroF205::VL_CUS_INC_ACUM_ANT>(),
    Campo<&TRegistroF205::VL_CUS_INC_PER_ESC>(),
    Campo<&TRegistroF205::VL_CUS_INC_ACUM>(),
    Campo<&TRegistroF205::VL_EXC_BC_CUS_INC_ACUM>(),
    Campo<&TRegistroF205::VL_BC_CUS_INC>(),
    Codigo<&TRegistroF205::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF205::ALIQ_PIS>(),
    Campo<&TRegistroF205::VL_CRED_PIS_ACUM>(),
    Campo<&TRegistroF205::VL_CRED_PIS_DESC_ANT>(),
    Campo<&TRegistroF205::VL_CRED_PIS_DESC>(),
    Campo<&TRegistroF205::VL_CRED_PIS_DESC_FUT>(),
    Codigo<&TRegistroF205::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF205::ALIQ_COFINS>(),
    Campo<&TRegistroF205::VL_CRED_COFINS_ACUM>(),
    Campo<&TRegistroF205::VL_CRED_COFINS_DESC_ANT>(),
    Campo<&TRegistroF205::VL_CRED_COFINS_DESC>(),
    Campo<&TRegistroF205::VL_CRED_COFINS_DESC_FUT>(),
};
constexpr TDescritorRegistro<TRegistroF205> DF205{"F205", CF205};

constexpr TCampoRegistro<TRegistroF200> CF200[] = {
    Campo<&TRegistroF200::IND_OPER>(),
    Campo<&TRegistroF200::UNID_IMOB>(),
    Campo<&TRegistroF200::IDENT_EMP>(),
    Campo<&TRegistroF200::DESC_UNID_IMOB>(),
    Campo<&TRegistroF200::NUM_CONT>(),
    Campo<&TRegistroF200::CPF_CNPJ_ADQU>(),
    Campo<&TRegistroF200::DT_OPER>(),
    Campo<&TRegistroF200::VL_TOT_VEND>(),
    Campo<&TRegistroF200::VL_REC_ACUM>(),
    Campo<&TRegistroF200::VL_TOT_REC>(),
    Codigo<&TRegistroF200::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF200::VL_BC_PIS>(),
    Campo<&TRegistroF200::ALIQ_PIS>(),
    Campo<&TRegistroF200::VL_PIS>(),
    Codigo<&TRegistroF200::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF200::VL_BC_COFINS>(),
    Campo<&TRegistroF200::ALIQ_COFINS>(),
    Campo<&TRegistroF200::VL_COFINS>(),
    Campo<&TRegistroF200::PERC_REC_RECEB>(),
    Campo<&TRegistroF200::IND_NAT_EMP>(),
    Campo<&TRegistroF200::INF_COMP>(),
};
// F200 is the only record in this block with three child lists. They are taken in the array order
// F205, F210, F211, so reordering these entries reorders the children.
constexpr TFilhoRegistro<TRegistroF200> FF200[] = {
    Filho<&TRegistroF200::RegistroF205, DF205>(),
    Filho<&TRegistroF200::RegistroF210, DF210>(),
    Filho<&TRegistroF200::RegistroF211, DF211>(),
};
constexpr TDescritorRegistro<TRegistroF200> DF200{"F200", CF200, FF200};

// F150 opens with NAT_BC_CRED mapped through NatBcCredToText. Unlike F120 and F130, it is built
// without a child array.
constexpr TCampoRegistro<TRegistroF150> CF150[] = {
    Codigo<&TRegistroF150::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroF150::VL_TOT_EST>(),
    Campo<&TRegistroF150::EST_IMP>(),
    Campo<&TRegistroF150::VL_BC_EST>(),
    Campo<&TRegistroF150::VL_BC_MEN_EST>(),
    Codigo<&TRegistroF150::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF150::ALIQ_PIS>(),
    Campo<&TRegistroF150::VL_CRED_PIS>(),
    Codigo<&TRegistroF150::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF150::ALIQ_COFINS>(),
    Campo<&TRegistroF150::VL_CRED_COFINS>(),
    Campo<&TRegistroF150::DESC_EST>(),
    Campo<&TRegistroF150::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroF150> DF150{"F150", CF150};

constexpr TCampoRegistro<TRegistroF139> CF139[] = {
    Campo<&TRegistroF139::NUM_PROC>(),
    Codigo<&TRegistroF139::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroF139> DF139{"F139", CF139};

// NAT_BC_CRED comes first in F120, F130 and F150 but comes after the COFINS fields in F100. Each
// record's own array position is what counts; there is no order shared between records.
constexpr TCampoRegistro<TRegistroF130> CF130[] = {
    Codigo<&TRegistroF130::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroF130::IDENT_BEM_IMOB>(),
    Campo<&TRegistroF130::IND_ORIG_CRED>(),
    Campo<&TRegistroF130::IND_UTIL_BEM_IMOB>(),
    Campo<&TRegistroF130::MES_OPER_AQUIS>(),
    Campo<&TRegistroF130::VL_OPER_AQUIS>(),
    Campo<&TRegistroF130::PARC_OPER_NAO_BC_CRED>(),
    Campo<&TRegistroF130::VL_BC_CRED>(),
    Campo<&TRegistroF130::IND_NR_PARC>(),
    Codigo<&TRegistroF130::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF130::VL_BC_PIS>(),
    Campo<&TRegistroF130::ALIQ_PIS>(),
    Campo<&TRegistroF130::VL_PIS>(),
    Codigo<&TRegistroF130::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF130::VL_BC_COFINS>(),
    Campo<&TRegistroF130::ALIQ_COFINS>(),
    Campo<&TRegistroF130::VL_COFINS>(),
    Campo<&TRegistroF130::COD_CTA>(),
    Campo<&TRegistroF130::COD_CCUS>(),
    Campo<&TRegistroF130::DESC_BEM_IMOB>(),
};
constexpr TFilhoRegistro<TRegistroF130> FF130[] = {
    Filho<&TRegistroF130::RegistroF139, DF139>(),
};
constexpr TDescritorRegistro<TRegistroF130> DF130{"F130", CF130, FF130};

constexpr TCampoRegistro<TRegistroF129> CF129[] = {
    Campo<&TRegistroF129::NUM_PROC>(),
    Codigo<&TRegistroF129::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroF129> DF129{"F129", CF129};

constexpr TCampoRegistro<TRegistroF120> CF120[] = {
    Codigo<&TRegistroF120::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroF120::IDENT_BEM_IMOB>(),
    Campo<&TRegistroF120::IND_ORIG_CRED>(),
    Campo<&TRegistroF120::IND_UTIL_BEM_IMOB>(),
    Campo<&TRegistroF120::VL_OPER_DEP>(),
    Campo<&TRegistroF120::PARC_OPER_NAO_BC_CRED>(),
    Codigo<&TRegistroF120::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF120::VL_BC_PIS>(),
    Campo<&TRegistroF120::ALIQ_PIS>(),
    Campo<&TRegistroF120::VL_PIS>(),
    Codigo<&TRegistroF120::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF120::VL_BC_COFINS>(),
    Campo<&TRegistroF120::ALIQ_COFINS>(),
    Campo<&TRegistroF120::VL_COFINS>(),
    Campo<&TRegistroF120::COD_CTA>(),
    Campo<&TRegistroF120::COD_CCUS>(),
    Campo<&TRegistroF120::DESC_BEM_IMOB>(),
};
constexpr TFilhoRegistro<TRegistroF120> FF120[] = {
    Filho<&TRegistroF120::RegistroF129, DF129>(),
};
constexpr TDescritorRegistro<TRegistroF120> DF120{"F120", CF120, FF120};

constexpr TCampoRegistro<TRegistroF111> CF111[] = {
    Campo<&TRegistroF111::NUM_PROC>(),
    Codigo<&TRegistroF111::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroF111> DF111{"F111", CF111};

// F100 codes three members (CST_PIS, CST_COFINS and NAT_BC_CRED), each with its own mapping
// function. The rest are written as stored.
constexpr TCampoRegistro<TRegistroF100> CF100[] = {
    Campo<&TRegistroF100::IND_OPER>(),
    Campo<&TRegistroF100::COD_PART>(),
    Campo<&TRegistroF100::COD_ITEM>(),
    Campo<&TRegistroF100::DT_OPER>(),
    Campo<&TRegistroF100::VL_OPER>(),
    Codigo<&TRegistroF100::CST_PIS, CstPisToText>(),
    Campo<&TRegistroF100::VL_BC_PIS>(),
    Campo<&TRegistroF100::ALIQ_PIS>(),
    Campo<&TRegistroF100::VL_PIS>(),
    Codigo<&TRegistroF100::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroF100::VL_BC_COFINS>(),
    Campo<&TRegistroF100::ALIQ_COFINS>(),
    Campo<&TRegistroF100::VL_COFINS>(),
    Codigo<&TRegistroF100::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroF100::IND_ORIG_CRED>(),
    Campo<&TRegistroF100::COD_CTA>(),
    Campo<&TRegistroF100::COD_CCUS>(),
    Campo<&TRegistroF100::DESC_DOC_OPER>(),
};
constexpr TFilhoRegistro<TRegistroF100> FF100[] = {
    Filho<&TRegistroF100::RegistroF111, DF111>(),
};
constexpr TDescritorRegistro<TRegistroF100> DF100{"F100", CF100, FF100};

// F010's own line carries only the CNPJ; everything else in the block hangs beneath it.
constexpr TCampoRegistro<TRegistroF010> CF010[] = {
    Campo<&TRegistroF010::CNPJ>(),
};
// These thirteen Filho entries are every list F010 owns. Their order is the order in which the
// child lists of each F010 are taken.
constexpr TFilhoRegistro<TRegistroF010> FF010[] = {
    Filho<&TRegistroF010::RegistroF100, DF100>(),
    Filho<&TRegistroF010::RegistroF120, DF120>(),
    Filho<&TRegistroF010::RegistroF130, DF130>(),
    Filho<&TRegistroF010::RegistroF150, DF150>(),
    Filho<&TRegistroF010::RegistroF200, DF200>(),
    Filho<&TRegistroF010::RegistroF500, DF500>(),
    Filho<&TRegistroF010::RegistroF510, DF510>(),
    Filho<&TRegistroF010::RegistroF525, DF525>(),
    Filho<&TRegistroF010::RegistroF550, DF550>(),
    Filho<&TRegistroF010::RegistroF560, DF560>(),
    Filho<&TRegistroF010::RegistroF600, DF600>(),
    Filho<&TRegistroF010::RegistroF700, DF700>(),
    Filho<&TRegistroF010::RegistroF800, DF800>(),
};
constexpr TDescritorRegistro<TRegistroF010> DF010{"F010", CF010, FF010, nullptr, AjustaEstabelecimento<TRegistroF010>};

constexpr TFilhoRegistro<TRegistroF001> FF001[] = {
    Filho<&TRegistroF001::RegistroF010, DF010>(),
};
// The root's field list is empty, so DF001 serves only to reach FF001. The block-level calls below
// all start from this descriptor.
constexpr TDescritorRegistro<TRegistroF001> DF001{"F001", {}, FF001};

} // namespace

// MontaRegistros is virtual, but because it is called from the constructor, the call resolves to
// TBloco_F's own version, which delegates to MontaAbertura.
TBloco_F::TBloco_F() { MontaRegistros(); }

// The destructor likewise runs TBloco_F's DescartaRegistros. A base-class destructor can no longer
// reach this override once TBloco_F's part is gone.
TBloco_F::~TBloco_F() { DescartaRegistros(); }

void TBloco_F::MontaRegistros() { MontaAbertura(); }

void TBloco_F::DescartaRegistros() { DescartaAbertura(); }

// The new F550 goes under whichever F010 was added most recently, so an establishment added later
// moves where the next F550 goes. Add the F010 first.
TRegistroF550* TBloco_F::RegistroF550New() { return NovoFilho(UltimoF010(), &TRegistroF010::RegistroF550, "F550"); }

// Returns the last element of F001's F010 list, so the result depends only on the order of
// insertion.
TRegistroF010* TBloco_F::UltimoF010() { return F001->RegistroF010.Last(); }

// Writes the whole tree below F001 by walking DF001's child tables, with this block object passed
// alongside the record.
void TBloco_F::WriteRegistrosFilhos() { EscreveFilhos<DF001>(*this, *F001); }

void TBloco_F::UmDeCada()
{
    // Fills the tree with sample records following the descriptor tree, before the movement flag
    // is set below.
    UmDeCadaFilho<DF001>(*F001);
    // IND_MOV is set only after the tree has been filled, marking the opening record as having
    // data.
    F001->IND_MOV = imComDados;
}

void TBloco_F::Descricoes(TDescricoes& d) const
{
    // Gathers the field descriptions of every record reachable from DF001. TDescricoes must name
    // the same type as the header's vector parameter for this definition to match its declaration.
    ColetaDescricoesFilhos<DF001>(d);
}

} // namespace epc
