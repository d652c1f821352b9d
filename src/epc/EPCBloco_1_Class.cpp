/*
 * Describes every block 1 record as constexpr tables and drives TBloco_1 from them. For each
 * record, a C table lists its fields in struct member order, an F table, where one exists, lists
 * its child lists, and a D descriptor binds the register code text to both. D1001 at the root ties
 * the eleven top-level lists together. Writing the children, UmDeCada and collecting descriptions
 * all hand D1001 to templates that walk this tree, so a new record needs its own tables plus a
 * Filho entry in its parent. The tables are defined leaf first because each Filho names a
 * descriptor that must already be declared.
 */
#include "EPCBloco_1_Class.h"

#include "EscritaRegistro.h"

namespace epc {
namespace {

// Enumerated members go through Codigo with their matching ToText function. Strings, ints,
// doubles, dates and Currency use Campo. 1900 has three Codigo entries: COD_SIT, CST_PIS and
// CST_COFINS.
constexpr TCampoRegistro<TRegistro1900> C1900[] = {
    Campo<&TRegistro1900::CNPJ>(),
    Campo<&TRegistro1900::COD_MOD>(),
    Campo<&TRegistro1900::SER>(),
    Campo<&TRegistro1900::SUB_SER>(),
    Codigo<&TRegistro1900::COD_SIT, CodSitFToText>(),
    Campo<&TRegistro1900::VL_TOT_REC>(),
    Campo<&TRegistro1900::QUANT_DOC>(),
    Codigo<&TRegistro1900::CST_PIS, CstPisToText>(),
    Codigo<&TRegistro1900::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistro1900::CFOP>(),
    Campo<&TRegistro1900::INF_COMPL>(),
    Campo<&TRegistro1900::COD_CTA>(),
};
// 1900 has no F table, so its descriptor takes only the code and the fields.
constexpr TDescritorRegistro<TRegistro1900> D1900{"1900", C1900};

constexpr TCampoRegistro<TRegistro1809> C1809[] = {
    Campo<&TRegistro1809::NUM_PROC>(),
    Codigo<&TRegistro1809::IND_PROC, OrigemProcessoToText>(),
};
// D1809 must come before C1800 and F1800, because F1800 refers to it.
constexpr TDescritorRegistro<TRegistro1809> D1809{"1809", C1809};

constexpr TCampoRegistro<TRegistro1800> C1800[] = {
    Campo<&TRegistro1800::INC_IMOB>(),
    Campo<&TRegistro1800::REC_RECEB_RET>(),
    Campo<&TRegistro1800::REC_FIN_RET>(),
    Campo<&TRegistro1800::BC_RET>(),
    Campo<&TRegistro1800::ALIQ_RET>(),
    Campo<&TRegistro1800::VL_REC_UNI>(),
    Campo<&TRegistro1800::DT_REC_UNI>(),
    Campo<&TRegistro1800::COD_REC>(),
};
// Links the Registro1809 member to D1809. A record with children passes a table like this as the
// third descriptor argument.
constexpr TFilhoRegistro<TRegistro1800> F1800[] = {
    Filho<&TRegistro1800::Registro1809, D1809>(),
};
constexpr TDescritorRegistro<TRegistro1800> D1800{"1800", C1800, F1800};

// Same field sequence as C1300. It is kept as its own table because it is typed on TRegistro1700.
constexpr TCampoRegistro<TRegistro1700> C1700[] = {
    Campo<&TRegistro1700::IND_NAT_RET>(),
    Campo<&TRegistro1700::PR_REC_RET>(),
    Campo<&TRegistro1700::VL_RET_APU>(),
    Campo<&TRegistro1700::VL_RET_DED>(),
    Campo<&TRegistro1700::VL_RET_PER>(),
    Campo<&TRegistro1700::VL_RET_DCOMP>(),
    Campo<&TRegistro1700::SLD_RET>(),
};
constexpr TDescritorRegistro<TRegistro1700> D1700{"1700", C1700};

// Defined before D1600, which lists it as a child.
constexpr TCampoRegistro<TRegistro1620> C1620[] = {
    Campo<&TRegistro1620::PER_APU_CRED>(),
    Campo<&TRegistro1620::ORIG_CRED>(),
    Campo<&TRegistro1620::COD_CRED>(),
    Campo<&TRegistro1620::VL_CRED>(),
};
constexpr TDescritorRegistro<TRegistro1620> D1620{"1620", C1620};

// CST_COFINS is the only Codigo in this table. The doubles VL_BC_COFINS and ALIQ_COFINS use Campo,
// like the Currency values.
constexpr TCampoRegistro<TRegistro1610> C1610[] = {
    Campo<&TRegistro1610::CNPJ>(),
    Codigo<&TRegistro1610::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistro1610::COD_PART>(),
    Campo<&TRegistro1610::DT_OPER>(),
    Campo<&TRegistro1610::VL_OPER>(),
    Campo<&TRegistro1610::VL_BC_COFINS>(),
    Campo<&TRegistro1610::ALIQ_COFINS>(),
    Campo<&TRegistro1610::VL_COFINS>(),
    Campo<&TRegistro1610::COD_CTA>(),
    Campo<&TRegistro1610::DESC_COMPL>(),
};
constexpr TDescritorRegistro<TRegistro1610> D1610{"1610", C1610};

constexpr TCampoRegistro<TRegistro1600> C1600[] = {
    Campo<&TRegistro1600::PER_APUR_ANT>(),
    Campo<&TRegistro1600::NAT_CONT_REC>(),
    Campo<&TRegistro1600::VL_CONT_APUR>(),
    Campo<&TRegistro1600::VL_CRED_COFINS_DESC>(),
    Campo<&TRegistro1600::VL_CONT_DEV>(),
    Campo<&TRegistro1600::VL_OUT_DED>(),
    Campo<&TRegistro1600::VL_CONT_EXT>(),
    Campo<&TRegistro1600::VL_MUL>(),
    Campo<&TRegistro1600::VL_JUR>(),
    Campo<&TRegistro1600::DT_RECOL>(),
};
// Two children of 1600: the 1610 list first and then the 1620 list, following the member order of
// TRegistro1600.
constexpr TFilhoRegistro<TRegistro1600> F1600[] = {
    Filho<&TRegistro1600::Registro1610, D1610>(),
    Filho<&TRegistro1600::Registro1620, D1620>(),
};
constexpr TDescritorRegistro<TRegistro1600> D1600{"1600", C1600, F1600};

// A leaf with three Currency fields. It must precede F1501, which refers to D1502.
constexpr TCampoRegistro<TRegistro1502> C1502[] = {
    Campo<&TRegistro1502::VL_CRED_COFINS_TRIB_MI>(),
    Campo<&TRegistro1502::VL_CRED_COFINS_NT_MI>(),
    Campo<&TRegistro1502::VL_CRED_COFINS_EXP>(),
};
constexpr TDescritorRegistro<TRegistro1502> D1502{"1502", C1502};

// Two members need conversion, NAT_BC_CRED and CST_COFINS. CFOP is a string in this struct and so
// goes through Campo.
constexpr TCampoRegistro<TRegistro1501> C1501[] = {
    Campo<&TRegistro1501::COD_PART>(),
    Campo<&TRegistro1501::COD_ITEM>(),
    Campo<&TRegistro1501::COD_MOD>(),
    Campo<&TRegistro1501::SER>(),
    Campo<&TRegistro1501::SUB_SER>(),
    Campo<&TRegistro1501::NUM_DOC>(),
    Campo<&TRegistro1501::DT_OPER>(),
    Campo<&TRegistro1501::CHV_NFE>(),
    Campo<&TRegistro1501::VL_OPER>(),
    Campo<&TRegistro1501::CFOP>(),
    Codigo<&TRegistro1501::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistro1501::IND_ORIG_CRED>(),
    Codigo<&TRegistro1501::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistro1501::VL_BC_COFINS>(),
    Campo<&TRegistro1501::ALIQ_COFINS>(),
    Campo<&TRegistro1501::VL_COFINS>(),
    Campo<&TRegistro1501::COD_CTA>(),
    Campo<&TRegistro1501::COD_CCUS>(),
    Campo<&TRegistro1501::DESC_COMPL>(),
    Campo<&TRegistro1501::PER_ESCRIT>(),
    Campo<&TRegistro1501::CNPJ>(),
};
// 1501's only child list is 1502. The chain D1502, D1501, D1500 has to keep this leaf-first order.
constexpr TFilhoRegistro<TRegistro1501> F1501[] = {
    Filho<&TRegistro1501::Registro1502, D1502>(),
};
constexpr TDescritorRegistro<TRegistro1501> D1501{"1501", C1501, F1501};

// All seventeen entries are Campo, because TRegistro1500 has no enumerated members.
constexpr TCampoRegistro<TRegistro1500> C1500[] = {
    Campo<&TRegistro1500::PER_APU_CRED>(),
    Campo<&TRegistro1500::ORIG_CRED>(),
    Campo<&TRegistro1500::CNPJ_SUC>(),
    Campo<&TRegistro1500::COD_CRED>(),
    Campo<&TRegistro1500::VL_CRED_APU>(),
    Campo<&TRegistro1500::VL_CRED_EXT_APU>(),
    Campo<&TRegistro1500::VL_TOT_CRED_APU>(),
    Campo<&TRegistro1500::VL_CRED_DESC_PA_ANT>(),
    Campo<&TRegistro1500::VL_CRED_PER_PA_ANT>(),
    Campo<&TRegistro1500::VL_CRED_DCOMP_PA_ANT>(),
    Campo<&TRegistro1500::SD_CRED_DISP_EFD>(),
    Campo<&TRegistro1500::VL_CRED_DESC_EFD>(),
    Campo<&TRegistro1500::VL_CRED_PER_EFD>(),
    Campo<&TRegistro1500::VL_CRED_DCOMP_EFD>(),
    Campo<&TRegistro1500::VL_CRED_TRANS>(),
    Campo<&TRegistro1500::VL_CRED_OUT>(),
    Campo<&TRegistro1500::SLD_CRED_FIM>(),
};
// 1500 owns only the 1501 list.
constexpr TFilhoRegistro<TRegistro1500> F1500[] = {
    Filho<&TRegistro1500::Registro1501, D1501>(),
};
constexpr TDescritorRegistro<TRegistro1500> D1500{"1500", C1500, F1500};

constexpr TCampoRegistro<TRegistro1300> C1300[] = {
    Campo<&TRegistro1300::IND_NAT_RET>(),
    Campo<&TRegistro1300::PR_REC_RET>(),
    Campo<&TRegistro1300::VL_RET_APU>(),
    Campo<&TRegistro1300::VL_RET_DED>(),
    Campo<&TRegistro1300::VL_RET_PER>(),
    Campo<&TRegistro1300::VL_RET_DCOMP>(),
    Campo<&TRegistro1300::SLD_RET>(),
};
// Same shape as D1700, declared separately for TRegistro1300.
constexpr TDescritorRegistro<TRegistro1300> D1300{"1300", C1300};

constexpr TCampoRegistro<TRegistro1220> C1220[] = {
    Campo<&TRegistro1220::PER_APU_CRED>(),
    Campo<&TRegistro1220::ORIG_CRED>(),
    Campo<&TRegistro1220::COD_CRED>(),
    Campo<&TRegistro1220::VL_CRED>(),
};
constexpr TDescritorRegistro<TRegistro1220> D1220{"1220", C1220};

// CST_PIS is the only Codigo here. Otherwise this table mirrors C1610 entry for entry.
constexpr TCampoRegistro<TRegistro1210> C1210[] = {
    Campo<&TRegistro1210::CNPJ>(),
    Codigo<&TRegistro1210::CST_PIS, CstPisToText>(),
    Campo<&TRegistro1210::COD_PART>(),
    Campo<&TRegistro1210::DT_OPER>(),
    Campo<&TRegistro1210::VL_OPER>(),
    Campo<&TRegistro1210::VL_BC_PIS>(),
    Campo<&TRegistro1210::ALIQ_PIS>(),
    Campo<&TRegistro1210::VL_PIS>(),
    Campo<&TRegistro1210::COD_CTA>(),
    Campo<&TRegistro1210::DESC_COMPL>(),
};
constexpr TDescritorRegistro<TRegistro1210> D1210{"1210", C1210};

constexpr TCampoRegistro<TRegistro1200> C1200[] = {
    Campo<&TRegistro1200::PER_APUR_ANT>(),
    Campo<&TRegistro1200::NAT_CONT_REC>(),
    Campo<&TRegistro1200::VL_CONT_APUR>(),
    Campo<&TRegistro1200::VL_CRED_PIS_DESC>(),
    Campo<&TRegistro1200::VL_CONT_DEV>(),
    Campo<&TRegistro1200::VL_OUT_DED>(),
    Campo<&TRegistro1200::VL_CONT_EXT>(),
    Campo<&TRegistro1200::VL_MUL>(),
    Campo<&TRegistro1200::VL_JUR>(),
    Campo<&TRegistro1200::DT_RECOL>(),
};
// 1200 lists 1210 before 1220, just as F1600 lists 1610 before 1620.
constexpr TFilhoRegistro<TRegistro1200> F1200[] = {
    Filho<&TRegistro1200::Registro1210, D1210>(),
    Filho<&TRegistro1200::Registro1220, D1220>(),
};
constexpr TDescritorRegistro<TRegistro1200> D1200{"1200", C1200, F1200};

constexpr TCampoRegistro<TRegistro1102> C1102[] = {
    Campo<&TRegistro1102::VL_CRED_PIS_TRIB_MI>(),
    Campo<&TRegistro1102::VL_CRED_PIS_NT_MI>(),
    Campo<&TRegistro1102::VL_CRED_PIS_EXP>(),
};
constexpr TDescritorRegistro<TRegistro1102> D1102{"1102", C1102};

// Differs from C1501 only in converting CST_PIS, with CstPisToText, where C1501 converts
// CST_COFINS.
constexpr TCampoRegistro<TRegistro1101> C1101[] = {
    Campo<&TRegistro1101::COD_PART>(),
    Campo<&TRegistro1101::COD_ITEM>(),
    Campo<&TRegistro1101::COD_MOD>(),
    Campo<&TRegistro1101::SER>(),
    Campo<&TRegistro1101::SUB_SER>(),
    Campo<&TRegistro1101::NUM_DOC>(),
    Campo<&TRegistro1101::DT_OPER>(),
    Campo<&TRegistro1101::CHV_NFE>(),
    Campo<&TRegistro1101::VL_OPER>(),
    Campo<&TRegistro1101::CFOP>(),
    Codigo<&TRegistro1101::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistro1101::IND_ORIG_CRED>(),
    Codigo<&TRegistro1101::CST_PIS, CstPisToText>(),
    Campo<&TRegistro1101::VL_BC_PIS>(),
    Campo<&TRegistro1101::ALIQ_PIS>(),
    Campo<&TRegistro1101::VL_PIS>(),
    Campo<&TRegistro1101::COD_CTA>(),
    Campo<&TRegistro1101::COD_CCUS>(),
    Campo<&TRegistro1101::DESC_COMPL>(),
    Campo<&TRegistro1101::PER_ESCRIT>(),
    Campo<&TRegistro1101::CNPJ>(),
};
// 1101 owns the 1102 list. D1102 is defined just above for that reason.
constexpr TFilhoRegistro<TRegistro1101> F1101[] = {
    Filho<&TRegistro1101::Registro1102, D1102>(),
};
constexpr TDescritorRegistro<TRegistro1101> D1101{"1101", C1101, F1101};

constexpr TCampoRegistro<TRegistro1100> C1100[] = {
    Campo<&TRegistro1100::PER_APU_CRED>(),
    Campo<&TRegistro1100::ORIG_CRED>(),
    Campo<&TRegistro1100::CNPJ_SUC>(),
    Campo<&TRegistro1100::COD_CRED>(),
    Campo<&TRegistro1100::VL_CRED_APU>(),
    Campo<&TRegistro1100::VL_CRED_EXT_APU>(),
    Campo<&TRegistro1100::VL_TOT_CRED_APU>(),
    Campo<&TRegistro1100::VL_CRED_DESC_PA_ANT>(),
    Campo<&TRegistro1100::VL_CRED_PER_PA_ANT>(),
    Campo<&TRegistro1100::VL_CRED_DCOMP_PA_ANT>(),
    Campo<&TRegistro1100::SD_CRED_DISP_EFD>(),
    Campo<&TRegistro1100::VL_CRED_DESC_EFD>(),
    Campo<&TRegistro1100::VL_CRED_PER_EFD>(),
    Campo<&TRegistro1100::VL_CRED_DCOMP_EFD>(),
    Campo<&TRegistro1100::VL_CRED_TRANS>(),
    Campo<&TRegistro1100::VL_CRED_OUT>(),
    Campo<&TRegistro1100::SLD_CRED_FIM>(),
};
// 1100 owns only the 1101 list, which in turn owns 1102, three levels in all.
constexpr TFilhoRegistro<TRegistro1100> F1100[] = {
    Filho<&TRegistro1100::Registro1101, D1101>(),
};
constexpr TDescritorRegistro<TRegistro1100> D1100{"1100", C1100, F1100};

// All eighteen entries are Campo, DT_REF included, since TRegistro1050 has no enumerated members.
constexpr TCampoRegistro<TRegistro1050> C1050[] = {
    Campo<&TRegistro1050::DT_REF>(),
    Campo<&TRegistro1050::IND_AJ_BC>(),
    Campo<&TRegistro1050::CNPJ>(),
    Campo<&TRegistro1050::VL_AJ_TOT>(),
    Campo<&TRegistro1050::VL_AJ_CST01>(),
    Campo<&TRegistro1050::VL_AJ_CST02>(),
    Campo<&TRegistro1050::VL_AJ_CST03>(),
    Campo<&TRegistro1050::VL_AJ_CST04>(),
    Campo<&TRegistro1050::VL_AJ_CST05>(),
    Campo<&TRegistro1050::VL_AJ_CST06>(),
    Campo<&TRegistro1050::VL_AJ_CST07>(),
    Campo<&TRegistro1050::VL_AJ_CST08>(),
    Campo<&TRegistro1050::VL_AJ_CST09>(),
    Campo<&TRegistro1050::VL_AJ_CST49>(),
    Campo<&TRegistro1050::VL_AJ_CST99>(),
    Campo<&TRegistro1050::IND_APROP>(),
    Campo<&TRegistro1050::NUM_REC>(),
    Campo<&TRegistro1050::INFO_COMPL>(),
};
constexpr TDescritorRegistro<TRegistro1050> D1050{"1050", C1050};

// A short leaf: two strings and the DT_DEC_ADM date.
constexpr TCampoRegistro<TRegistro1020> C1020[] = {
    Campo<&TRegistro1020::NUM_PROC>(),
    Campo<&TRegistro1020::IND_NAT_ACAO>(),
    Campo<&TRegistro1020::DT_DEC_ADM>(),
};
constexpr TDescritorRegistro<TRegistro1020> D1020{"1020", C1020};

// Twenty-five entries. Only CST_PIS and CST_COFINS use Codigo, because the suspended CSTs are
// stored as strings and pass through Campo.
constexpr TCampoRegistro<TRegistro1011> C1011[] = {
    Campo<&TRegistro1011::REG_REF>(),
    Campo<&TRegistro1011::CHAVE_DOC>(),
    Campo<&TRegistro1011::COD_PART>(),
    Campo<&TRegistro1011::COD_ITEM>(),
    Campo<&TRegistro1011::DT_OPER>(),
    Campo<&TRegistro1011::VL_OPER>(),
    Codigo<&TRegistro1011::CST_PIS, CstPisToText>(),
    Campo<&TRegistro1011::VL_BC_PIS>(),
    Campo<&TRegistro1011::ALIQ_PIS>(),
    Campo<&TRegistro1011::VL_PIS>(),
    Codigo<&TRegistro1011::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistro1011::VL_BC_COFINS>(),
    Campo<&TRegistro1011::ALIQ_COFINS>(),
    Campo<&TRegistro1011::VL_COFINS>(),
    Campo<&TRegistro1011::CST_PIS_SUSP>(),
    Campo<&TRegistro1011::VL_BC_PIS_SUSP>(),
    Campo<&TRegistro1011::ALIQ_PIS_SUSP>(),
    Campo<&TRegistro1011::VL_PIS_SUSP>(),
    Campo<&TRegistro1011::CST_COFINS_SUSP>(),
    Campo<&TRegistro1011::VL_BC_COFINS_SUSP>(),
    Campo<&TRegistro1011::ALIQ_COFINS_SUSP>(),
    Campo<&TRegistro1011::VL_COFINS_SUSP>(),
    Campo<&TRegistro1011::COD_CTA>(),
    Campo<&TRegistro1011::COD_CCUS>(),
    Campo<&TRegistro1011::DESC_DOC_OPER>(),
};
constexpr TDescritorRegistro<TRegistro1011> D1011{"1011", C1011};

constexpr TCampoRegistro<TRegistro1010> C1010[] = {
    Campo<&TRegistro1010::NUM_PROC>(),
    Campo<&TRegistro1010::ID_SEC_JUD>(),
    Campo<&TRegistro1010::ID_VARA>(),
    Campo<&TRegistro1010::IND_NAT_ACAO>(),
    Campo<&TRegistro1010::DESC_DEC_JUD>(),
    Campo<&TRegistro1010::DT_SENT_JUD>(),
};
// 1010 owns the 1011 list, so D1011 is defined above it.
constexpr TFilhoRegistro<TRegistro1010> F1010[] = {
    Filho<&TRegistro1010::Registro1011, D1011>(),
};
constexpr TDescritorRegistro<TRegistro1010> D1010{"1010", C1010, F1010};

// The root child table, in the same order as the members of TRegistro1001. Each entry pairs a list
// with the descriptor defined above it, so this table has to come after all of them.
constexpr TFilhoRegistro<TRegistro1001> F1001[] = {
    Filho<&TRegistro1001::Registro1010, D1010>(),
    Filho<&TRegistro1001::Registro1020, D1020>(),
    Filho<&TRegistro1001::Registro1050, D1050>(),
    Filho<&TRegistro1001::Registro1100, D1100>(),
    Filho<&TRegistro1001::Registro1200, D1200>(),
    Filho<&TRegistro1001::Registro1300, D1300>(),
    Filho<&TRegistro1001::Registro1500, D1500>(),
    Filho<&TRegistro1001::Registro1600, D1600>(),
    Filho<&TRegistro1001::Registro1700, D1700>(),
    Filho<&TRegistro1001::Registro1800, D1800>(),
    Filho<&TRegistro1001::Registro1900, D1900>(),
};
// The field table is empty: 1001 contributes no fields through this descriptor, only its eleven
// child lists.
constexpr TDescritorRegistro<TRegistro1001> D1001{"1001", {}, F1001};

} // namespace

// A virtual call made during construction binds to TBloco_1's own MontaRegistros, so the opening
// records exist before any other member is used.
TBloco_1::TBloco_1() { MontaRegistros(); }

// During destruction the call likewise resolves to TBloco_1::DescartaRegistros, which releases
// what MontaAbertura built.
TBloco_1::~TBloco_1() { DescartaRegistros(); }

// Block 1 builds only its opening records. Every other record lives in the lists held by F001.
void TBloco_1::MontaRegistros() { MontaAbertura(); }

void TBloco_1::DescartaRegistros() { DescartaAbertura(); }


// Each of these three returns Last() of the matching F001 list and reads through F001, which
// MontaRegistros sets up in the constructor. What they yield for an empty list is whatever
// TRegistroList::Last gives.
TRegistro1100* TBloco_1::Ultimo1100() { return F001->Registro1100.Last(); }
TRegistro1200* TBloco_1::Ultimo1200() { return F001->Registro1200.Last(); }
TRegistro1500* TBloco_1::Ultimo1500() { return F001->Registro1500.Last(); }

// Hands this block and F001 to the template, which walks the child tree rooted at D1001. A record
// missing from those tables is never written.
void TBloco_1::WriteRegistrosFilhos() { EscreveFilhos<D1001>(*this, *F001); }

void TBloco_1::UmDeCada()
{
    // Fills F001 through the same D1001 tree that is used for writing, so the two stay in step.
    UmDeCadaFilho<D1001>(*F001);
    // Set after the children are filled, whatever UmDeCadaFilho added, so the opening record
    // always reports imComDados after UmDeCada.
    F001->IND_MOV = imComDados;
}

void TBloco_1::Descricoes(TDescricoes& d) const
{
    // Only D1001 is passed, not F001, so the descriptions come from the tables alone and need no
    // records to exist.
    ColetaDescricoesFilhos<D1001>(d);
}

} // namespace epc
