/*
 * Describes each block A register as a set of constexpr tables and uses them to build, write, fill
 * and describe the block. Every TDescritorRegistro pairs a register name with a field table. A
 * parent's descriptor also gets a child table, and each entry there links one list member to the
 * child's descriptor. DA001 is the root of the tree DA001 → DA010 → DA100 → DA110, DA111, DA120,
 * DA170. The TBloco_A methods pass that root, or DA010 when writing, to shared templates. A new
 * child register therefore needs its own descriptor and a Filho entry in its parent's table.
 */
#include "EPCBloco_A_Class.h"

#include "EscritaRegistro.h"

namespace epc {
namespace {

// Holds one entry per TRegistroA170 member, in member order. Enum members use Codigo with their
// ToText function instead of Campo.
constexpr TCampoRegistro<TRegistroA170> CA170[] = {
    Campo<&TRegistroA170::NUM_ITEM>(),
    Campo<&TRegistroA170::COD_ITEM>(),
    Campo<&TRegistroA170::DESCR_COMPL>(),
    Campo<&TRegistroA170::VL_ITEM>(),
    Campo<&TRegistroA170::VL_DESC>(),
    Codigo<&TRegistroA170::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroA170::IND_ORIG_CRED>(),
    Codigo<&TRegistroA170::CST_PIS, CstPisToText>(),
    Campo<&TRegistroA170::VL_BC_PIS>(),
    Campo<&TRegistroA170::ALIQ_PIS>(),
    Campo<&TRegistroA170::VL_PIS>(),
    Codigo<&TRegistroA170::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroA170::VL_BC_COFINS>(),
    Campo<&TRegistroA170::ALIQ_COFINS>(),
    Campo<&TRegistroA170::VL_COFINS>(),
    Campo<&TRegistroA170::COD_CTA>(),
    Campo<&TRegistroA170::COD_CCUS>(),
};
constexpr TDescritorRegistro<TRegistroA170> DA170{"A170", CA170};

constexpr TCampoRegistro<TRegistroA120> CA120[] = {
    Campo<&TRegistroA120::VL_TOT_SERV>(),
    Campo<&TRegistroA120::VL_BC_PIS>(),
    Campo<&TRegistroA120::VL_PIS_IMP>(),
    Campo<&TRegistroA120::DT_PAG_PIS>(),
    Campo<&TRegistroA120::VL_BC_COFINS>(),
    Campo<&TRegistroA120::VL_COFINS_IMP>(),
    Campo<&TRegistroA120::DT_PAG_COFINS>(),
    Campo<&TRegistroA120::LOC_EXE_SERV>(),
};
constexpr TDescritorRegistro<TRegistroA120> DA120{"A120", CA120};

constexpr TCampoRegistro<TRegistroA111> CA111[] = {
    Campo<&TRegistroA111::NUM_PROC>(),
    Codigo<&TRegistroA111::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroA111> DA111{"A111", CA111};

constexpr TCampoRegistro<TRegistroA110> CA110[] = {
    Campo<&TRegistroA110::COD_INF>(),
    Campo<&TRegistroA110::TXT_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroA110> DA110{"A110", CA110};

constexpr TCampoRegistro<TRegistroA100> CA100[] = {
    Campo<&TRegistroA100::IND_OPER>(),
    Campo<&TRegistroA100::IND_EMIT>(),
    Campo<&TRegistroA100::COD_PART>(),
    Campo<&TRegistroA100::COD_SIT>(),
    Campo<&TRegistroA100::SER>(),
    Campo<&TRegistroA100::SUB>(),
    Campo<&TRegistroA100::NUM_DOC>(),
    Campo<&TRegistroA100::CHV_NFSE>(),
    Campo<&TRegistroA100::DT_DOC>(),
    Campo<&TRegistroA100::DT_EXE_SERV>(),
    Campo<&TRegistroA100::VL_DOC>(),
    Campo<&TRegistroA100::IND_PGTO>(),
    Campo<&TRegistroA100::VL_DESC>(),
    Campo<&TRegistroA100::VL_BC_PIS>(),
    Campo<&TRegistroA100::VL_PIS>(),
    Campo<&TRegistroA100::VL_BC_COFINS>(),
    Campo<&TRegistroA100::VL_COFINS>(),
    Campo<&TRegistroA100::VL_PIS_RET>(),
    Campo<&TRegistroA100::VL_COFINS_RET>(),
    Campo<&TRegistroA100::VL_ISS>(),
};
constexpr TFilhoRegistro<TRegistroA100> FA100[] = {
    Filho<&TRegistroA100::RegistroA110, DA110>(),
    Filho<&TRegistroA100::RegistroA111, DA111>(),
    Filho<&TRegistroA100::RegistroA120, DA120>(),
    Filho<&TRegistroA100::RegistroA170, DA170>(),
};
constexpr TDescritorRegistro<TRegistroA100> DA100{"A100", CA100, FA100};

constexpr TCampoRegistro<TRegistroA010> CA010[] = {
    Campo<&TRegistroA010::CNPJ>(),
};
constexpr TFilhoRegistro<TRegistroA010> FA010[] = {
    Filho<&TRegistroA010::RegistroA100, DA100>(),
};
// DA010 is the only descriptor here that fills the fourth and fifth slots, with nullptr and
// AjustaEstabelecimento<TRegistroA010>.
constexpr TDescritorRegistro<TRegistroA010> DA010{"A010", CA010, FA010, nullptr, AjustaEstabelecimento<TRegistroA010>};

constexpr TFilhoRegistro<TRegistroA001> FA001[] = {
    Filho<&TRegistroA001::RegistroA010, DA010>(),
};
// The empty field table gives DA001 no fields of its own, only the link to the A010 list.
constexpr TDescritorRegistro<TRegistroA001> DA001{"A001", {}, FA001};

} // namespace

// The virtual call runs TBloco_A::MontaRegistros, because during construction dispatch stops at
// the class being built.
TBloco_A::TBloco_A() { MontaRegistros(); }

TBloco_A::~TBloco_A() { DescartaRegistros(); }

void TBloco_A::MontaRegistros() { MontaAbertura(); }

void TBloco_A::DescartaRegistros() { DescartaAbertura(); }



// Only the A010 list, and whatever DA010 reaches below it, is handed over. A001 and A990 have
// their own write methods in the header.
void TBloco_A::WriteRegistrosFilhos() { EscreveParteDosEstabelecimentos<DA010>(*this, F001->RegistroA010); }

void TBloco_A::UmDeCada()
{
    // UmDeCadaFilho walks the child tables of DA001 over F001. IND_MOV is set after that walk, so
    // it ends as imComDados whatever the walk left there.
    UmDeCadaFilho<DA001>(*F001);
    F001->IND_MOV = imComDados;
}

void TBloco_A::Descricoes(TDescricoes& d) const
{
    ColetaDescricoesFilhos<DA001>(d);
}

} // namespace epc
