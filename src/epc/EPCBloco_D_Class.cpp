/*
 * Describes every block D register as constexpr tables of fields and child lists. The block's
 * writing, sample filling and field descriptions all work by handing the top descriptor DD001 to
 * generic walkers. Each TDescritorRegistro joins a register name, its field list in output order
 * and, where present, its child lists; DD100 also supplies an adjuster and a text label. The
 * tables are declared leaf-first because each parent's TFilhoRegistro entries name the child
 * descriptor, which must already be defined. TBloco_D adds records by appending to the last parent
 * in each list, so the order of New calls decides where each record lands.
 */
#include "EPCBloco_D_Class.h"

#include "EscritaRegistro.h"

namespace epc {
namespace {

// Builds a label for a D100 from its number and series, and DD100 passes it as its describer. For
// example, NUM_DOC "123" and SER "1" give "Conhecimento 123, série 1".
std::string DescreveD100(const TRegistroD100& r) { return "Conhecimento " + r.NUM_DOC + ", série " + r.SER; }

// A transport document of a model this file does not take is reported; a cancelled one has no amounts
// but those it states.
void AjustaD100(const TRegistroD100& r, TLinhaRegistro& linha, TSPED& b)
{
    // The empty test is needed because find of an empty string returns 0 and would pass. A value
    // is accepted when it occurs in the space-separated model list, so "57" passes while "55" is
    // reported with the model in the message.
    b.Check(!r.COD_MOD.empty() && std::string_view("07 08 8B 09 10 11 26 27 57").find(r.COD_MOD) != std::string_view::npos,
            "(D-100) O Modelo do Documento \"%s\" é inválido!", {r.COD_MOD});
    // Documents that DocumentoCancelado does not accept keep every field as filled.
    if (!DocumentoCancelado(r.COD_SIT))
        return;
    // This edits only the line already built, so the record's stored amounts stay unchanged.
    // Fields of other types, such as dates and codes, keep their formats.
    for (TValorCampo& v : linha.Campos())
        if (v.Tipo == TTipoValor::Dinheiro)
            v.Formato = fmNulo;
}

// Field lists give the written order of a register's fields. Campo writes a plain member, and
// Codigo passes an enum member through the named ToText function.
constexpr TCampoRegistro<TRegistroD609> CD609[] = {
    Campo<&TRegistroD609::NUM_PROC>(),
    Codigo<&TRegistroD609::IND_PROC, OrigemProcessoToText>(),
};
// Registers without children, like D609, need only a name and a field list.
constexpr TDescritorRegistro<TRegistroD609> DD609{"D609", CD609};

constexpr TCampoRegistro<TRegistroD605> CD605[] = {
    Campo<&TRegistroD605::COD_CLASS>(),
    Campo<&TRegistroD605::VL_ITEM>(),
    Campo<&TRegistroD605::VL_DESC>(),
    Codigo<&TRegistroD605::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroD605::VL_BC_COFINS>(),
    Campo<&TRegistroD605::ALIQ_COFINS>(),
    Campo<&TRegistroD605::VL_COFINS>(),
    Campo<&TRegistroD605::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroD605> DD605{"D605", CD605};

constexpr TCampoRegistro<TRegistroD601> CD601[] = {
    Campo<&TRegistroD601::COD_CLASS>(),
    Campo<&TRegistroD601::VL_ITEM>(),
    Campo<&TRegistroD601::VL_DESC>(),
    Codigo<&TRegistroD601::CST_PIS, CstPisToText>(),
    Campo<&TRegistroD601::VL_BC_PIS>(),
    Campo<&TRegistroD601::ALIQ_PIS>(),
    Campo<&TRegistroD601::VL_PIS>(),
    Campo<&TRegistroD601::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroD601> DD601{"D601", CD601};

constexpr TCampoRegistro<TRegistroD600> CD600[] = {
    Campo<&TRegistroD600::COD_MOD>(),
    Campo<&TRegistroD600::COD_MUN>(),
    Campo<&TRegistroD600::SER>(),
    Campo<&TRegistroD600::SUB>(),
    Campo<&TRegistroD600::IND_REC>(),
    Campo<&TRegistroD600::QTD_CONS>(),
    Campo<&TRegistroD600::DT_DOC_INI>(),
    Campo<&TRegistroD600::DT_DOC_FIN>(),
    Campo<&TRegistroD600::VL_DOC>(),
    Campo<&TRegistroD600::VL_DESC>(),
    Campo<&TRegistroD600::VL_SERV>(),
    Campo<&TRegistroD600::VL_SERV_NT>(),
    Campo<&TRegistroD600::VL_TERC>(),
    Campo<&TRegistroD600::VL_DA>(),
    Campo<&TRegistroD600::VL_BC_ICMS>(),
    Campo<&TRegistroD600::VL_ICMS>(),
    Campo<&TRegistroD600::VL_PIS>(),
    Campo<&TRegistroD600::VL_COFINS>(),
};
// Child entries pair a list member of D600 with the descriptor for its items. This is how the
// walkers reach D601, D605 and D609 from each D600.
constexpr TFilhoRegistro<TRegistroD600> FD600[] = {
    Filho<&TRegistroD600::RegistroD601, DD601>(),
    Filho<&TRegistroD600::RegistroD605, DD605>(),
    Filho<&TRegistroD600::RegistroD609, DD609>(),
};
constexpr TDescritorRegistro<TRegistroD600> DD600{"D600", CD600, FD600};

constexpr TCampoRegistro<TRegistroD509> CD509[] = {
    Campo<&TRegistroD509::NUM_PROC>(),
    Codigo<&TRegistroD509::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroD509> DD509{"D509", CD509};

constexpr TCampoRegistro<TRegistroD505> CD505[] = {
    Codigo<&TRegistroD505::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroD505::VL_ITEM>(),
    Codigo<&TRegistroD505::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroD505::VL_BC_COFINS>(),
    Campo<&TRegistroD505::ALIQ_COFINS>(),
    Campo<&TRegistroD505::VL_COFINS>(),
    Campo<&TRegistroD505::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroD505> DD505{"D505", CD505};

constexpr TCampoRegistro<TRegistroD501> CD501[] = {
    Codigo<&TRegistroD501::CST_PIS, CstPisToText>(),
    Campo<&TRegistroD501::VL_ITEM>(),
    Codigo<&TRegistroD501::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroD501::VL_BC_PIS>(),
    Campo<&TRegistroD501::ALIQ_PIS>(),
    Campo<&TRegistroD501::VL_PIS>(),
    Campo<&TRegistroD501::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroD501> DD501{"D501", CD501};

// IND_EMIT and COD_SIT are strings in TRegistroD500, so they use Campo where D100 uses Codigo.
constexpr TCampoRegistro<TRegistroD500> CD500[] = {
    Campo<&TRegistroD500::IND_OPER>(),
    Campo<&TRegistroD500::IND_EMIT>(),
    Campo<&TRegistroD500::COD_PART>(),
    Campo<&TRegistroD500::COD_MOD>(),
    Campo<&TRegistroD500::COD_SIT>(),
    Campo<&TRegistroD500::SER>(),
    Campo<&TRegistroD500::SUB>(),
    Campo<&TRegistroD500::NUM_DOC>(),
    Campo<&TRegistroD500::DT_DOC>(),
    Campo<&TRegistroD500::DT_A_P>(),
    Campo<&TRegistroD500::VL_DOC>(),
    Campo<&TRegistroD500::VL_DESC>(),
    Campo<&TRegistroD500::VL_SERV>(),
    Campo<&TRegistroD500::VL_SERV_NT>(),
    Campo<&TRegistroD500::VL_TERC>(),
    Campo<&TRegistroD500::VL_DA>(),
    Campo<&TRegistroD500::VL_BC_ICMS>(),
    Campo<&TRegistroD500::VL_ICMS>(),
    Campo<&TRegistroD500::COD_INF>(),
    Campo<&TRegistroD500::VL_PIS>(),
    Campo<&TRegistroD500::VL_COFINS>(),
};
constexpr TFilhoRegistro<TRegistroD500> FD500[] = {
    Filho<&TRegistroD500::RegistroD501, DD501>(),
    Filho<&TRegistroD500::RegistroD505, DD505>(),
    Filho<&TRegistroD500::RegistroD509, DD509>(),
};
constexpr TDescritorRegistro<TRegistroD500> DD500{"D500", CD500, FD500};

constexpr TCampoRegistro<TRegistroD359> CD359[] = {
    Campo<&TRegistroD359::NUM_PROC>(),
    Codigo<&TRegistroD359::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroD359> DD359{"D359", CD359};

// For both PIS and COFINS the table lists value base, rate, quantity base and per-unit rate before
// the amount, matching the struct's member order.
constexpr TCampoRegistro<TRegistroD350> CD350[] = {
    Campo<&TRegistroD350::COD_MOD>(),
    Campo<&TRegistroD350::ECF_MOD>(),
    Campo<&TRegistroD350::ECF_FAB>(),
    Campo<&TRegistroD350::DT_DOC>(),
    Campo<&TRegistroD350::CRO>(),
    Campo<&TRegistroD350::CRZ>(),
    Campo<&TRegistroD350::NUM_COO_FIN>(),
    Campo<&TRegistroD350::GT_FIN>(),
    Campo<&TRegistroD350::VL_BRT>(),
    Codigo<&TRegistroD350::CST_PIS, CstPisToText>(),
    Campo<&TRegistroD350::VL_BC_PIS>(),
    Campo<&TRegistroD350::ALIQ_PIS>(),
    Campo<&TRegistroD350::QUANT_BC_PIS>(),
    Campo<&TRegistroD350::ALIQ_PIS_QUANT>(),
    Campo<&TRegistroD350::VL_PIS>(),
    Codigo<&TRegistroD350::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroD350::VL_BC_COFINS>(),
    Campo<&TRegistroD350::ALIQ_COFINS>(),
    Campo<&TRegistroD350::QUANT_BC_COFINS>(),
    Campo<&TRegistroD350::ALIQ_COFINS_QUANT>(),
    Campo<&TRegistroD350::VL_COFINS>(),
    Campo<&TRegistroD350::COD_CTA>(),
};
constexpr TFilhoRegistro<TRegistroD350> FD350[] = {
    Filho<&TRegistroD350::RegistroD359, DD359>(),
};
constexpr TDescritorRegistro<TRegistroD350> DD350{"D350", CD350, FD350};

constexpr TCampoRegistro<TRegistroD309> CD309[] = {
    Campo<&TRegistroD309::NUM_PROC>(),
    Codigo<&TRegistroD309::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroD309> DD309{"D309", CD309};

constexpr TCampoRegistro<TRegistroD300> CD300[] = {
    Campo<&TRegistroD300::COD_MOD>(),
    Campo<&TRegistroD300::SER>(),
    Campo<&TRegistroD300::SUB>(),
    Campo<&TRegistroD300::NUM_DOC_INI>(),
    Campo<&TRegistroD300::NUM_DOC_FIN>(),
    Campo<&TRegistroD300::CFOP>(),
    Campo<&TRegistroD300::DT_REF>(),
    Campo<&TRegistroD300::VL_DOC>(),
    Campo<&TRegistroD300::VL_DESC>(),
    Codigo<&TRegistroD300::CST_PIS, CstPisToText>(),
    Campo<&TRegistroD300::VL_BC_PIS>(),
    Campo<&TRegistroD300::ALIQ_PIS>(),
    Campo<&TRegistroD300::VL_PIS>(),
    Codigo<&TRegistroD300::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroD300::VL_BC_COFINS>(),
    Campo<&TRegistroD300::ALIQ_COFINS>(),
    Campo<&TRegistroD300::VL_COFINS>(),
    Campo<&TRegistroD300::COD_CTA>(),
};
// D300 and D350 each descend only into their own process register.
constexpr TFilhoRegistro<TRegistroD300> FD300[] = {
    Filho<&TRegistroD300::RegistroD309, DD309>(),
};
constexpr TDescritorRegistro<TRegistroD300> DD300{"D300", CD300, FD300};

constexpr TCampoRegistro<TRegistroD209> CD209[] = {
    Campo<&TRegistroD209::NUM_PROC>(),
    Codigo<&TRegistroD209::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroD209> DD209{"D209", CD209};

constexpr TCampoRegistro<TRegistroD205> CD205[] = {
    Codigo<&TRegistroD205::CST_COFINS, CstCofinsToText>(),
    Campo<&TRegistroD205::VL_ITEM>(),
    Campo<&TRegistroD205::VL_BC_COFINS>(),
    Campo<&TRegistroD205::ALIQ_COFINS>(),
    Campo<&TRegistroD205::VL_COFINS>(),
    Campo<&TRegistroD205::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroD205> DD205{"D205", CD205};

constexpr TCampoRegistro<TRegistroD201> CD201[] = {
    Codigo<&TRegistroD201::CST_PIS, CstPisToText>(),
    Campo<&TRegistroD201::VL_ITEM>(),
    Campo<&TRegistroD201::VL_BC_PIS>(),
    Campo<&TRegistroD201::ALIQ_PIS>(),
    Campo<&TRegistroD201::VL_PIS>(),
    Campo<&TRegistroD201::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroD201> DD201{"D201", CD201};

// COD_SIT is plain text here, with none of the model check or cancellation handling that D100
// gets.
constexpr TCampoRegistro<TRegistroD200> CD200[] = {
    Campo<&TRegistroD200::COD_MOD>(),
    Campo<&TRegistroD200::COD_SIT>(),
    Campo<&TRegistroD200::SER>(),
    Campo<&TRegistroD200::SUB>(),
    Campo<&TRegistroD200::NUM_DOC_INI>(),
    Campo<&TRegistroD200::NUM_DOC_FIN>(),
    Campo<&TRegistroD200::CFOP>(),
    Campo<&TRegistroD200::DT_REF>(),
    Campo<&TRegistroD200::VL_DOC>(),
    Campo<&TRegistroD200::VL_DESC>(),
};
constexpr TFilhoRegistro<TRegistroD200> FD200[] = {
    Filho<&TRegistroD200::RegistroD201, DD201>(),
    Filho<&TRegistroD200::RegistroD205, DD205>(),
    Filho<&TRegistroD200::RegistroD209, DD209>(),
};
constexpr TDescritorRegistro<TRegistroD200> DD200{"D200", CD200, FD200};

constexpr TCampoRegistro<TRegistroD111> CD111[] = {
    Campo<&TRegistroD111::NUM_PROC>(),
    Codigo<&TRegistroD111::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroD111> DD111{"D111", CD111};

// D101 and D105 open with IND_NAT_FRT, translated by NaturezaFrtToText, and both place NAT_BC_CRED
// after the CST.
constexpr TCampoRegistro<TRegistroD105> CD105[] = {
    Codigo<&TRegistroD105::IND_NAT_FRT, NaturezaFrtToText>(),
    Campo<&TRegistroD105::VL_ITEM>(),
    Codigo<&TRegistroD105::CST_COFINS, CstCofinsToText>(),
    Codigo<&TRegistroD105::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroD105::VL_BC_COFINS>(),
    Campo<&TRegistroD105::ALIQ_COFINS>(),
    Campo<&TRegistroD105::VL_COFINS>(),
    Campo<&TRegistroD105::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroD105> DD105{"D105", CD105};

constexpr TCampoRegistro<TRegistroD101> CD101[] = {
    Codigo<&TRegistroD101::IND_NAT_FRT, NaturezaFrtToText>(),
    Campo<&TRegistroD101::VL_ITEM>(),
    Codigo<&TRegistroD101::CST_PIS, CstPisToText>(),
    Codigo<&TRegistroD101::NAT_BC_CRED, NatBcCredToText>(),
    Campo<&TRegistroD101::VL_BC_PIS>(),
    Campo<&TRegistroD101::ALIQ_PIS>(),
    Campo<&TRegistroD101::VL_PIS>(),
    Campo<&TRegistroD101::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroD101> DD101{"D101", CD101};

// COD_MOD stays a plain string for AjustaD100 to check, while IND_EMIT and COD_SIT are translated.
// IND_FRT alone uses CodigoDoPeriodo with IndFrtDoPeriodoToText instead of Codigo.
constexpr TCampoRegistro<TRegistroD100> CD100[] = {
    Campo<&TRegistroD100::IND_OPER>(),
    Codigo<&TRegistroD100::IND_EMIT, IndEmitToText>(),
    Campo<&TRegistroD100::COD_PART>(),
    Campo<&TRegistroD100::COD_MOD>(),
    Codigo<&TRegistroD100::COD_SIT, CodSitToText>(),
    Campo<&TRegistroD100::SER>(),
    Campo<&TRegistroD100::SUB>(),
    Campo<&TRegistroD100::NUM_DOC>(),
    Campo<&TRegistroD100::CHV_CTE>(),
    Campo<&TRegistroD100::DT_DOC>(),
    Campo<&TRegistroD100::DT_A_P>(),
    Campo<&TRegistroD100::TP_CT_E>(),
    Campo<&TRegistroD100::CHV_CTE_REF>(),
    Campo<&TRegistroD100::VL_DOC>(),
    Campo<&TRegistroD100::VL_DESC>(),
    CodigoDoPeriodo<&TRegistroD100::IND_FRT, IndFrtDoPeriodoToText>(),
    Campo<&TRegistroD100::VL_SERV>(),
    Campo<&TRegistroD100::VL_BC_ICMS>(),
    Campo<&TRegistroD100::VL_ICMS>(),
    Campo<&TRegistroD100::VL_NT>(),
    Campo<&TRegistroD100::COD_INF>(),
    Campo<&TRegistroD100::COD_CTA>(),
};
constexpr TFilhoRegistro<TRegistroD100> FD100[] = {
    Filho<&TRegistroD100::RegistroD101, DD101>(),
    Filho<&TRegistroD100::RegistroD105, DD105>(),
    Filho<&TRegistroD100::RegistroD111, DD111>(),
};
// DD100 and DD010 are the only descriptors in this file that pass more than name, fields and
// children. Here the fourth slot is left nullptr, AjustaD100 is the adjuster and DescreveD100 the
// describer.
constexpr TDescritorRegistro<TRegistroD100> DD100{"D100", CD100, FD100, nullptr, AjustaD100, DescreveD100};

constexpr TCampoRegistro<TRegistroD010> CD010[] = {
    Campo<&TRegistroD010::CNPJ>(),
};
// Six child lists, so every document register of the block, and with it every grandchild, hangs
// from a D010.
constexpr TFilhoRegistro<TRegistroD010> FD010[] = {
    Filho<&TRegistroD010::RegistroD100, DD100>(),
    Filho<&TRegistroD010::RegistroD200, DD200>(),
    Filho<&TRegistroD010::RegistroD300, DD300>(),
    Filho<&TRegistroD010::RegistroD350, DD350>(),
    Filho<&TRegistroD010::RegistroD500, DD500>(),
    Filho<&TRegistroD010::RegistroD600, DD600>(),
};
// Establishment records share the generic AjustaEstabelecimento adjuster, instantiated for
// TRegistroD010.
constexpr TDescritorRegistro<TRegistroD010> DD010{"D010", CD010, FD010, nullptr, AjustaEstabelecimento<TRegistroD010>};

constexpr TFilhoRegistro<TRegistroD001> FD001[] = {
    Filho<&TRegistroD001::RegistroD010, DD010>(),
};
// The field list is empty because D001's own members come from TOpenBlocos, which this table does
// not describe.
constexpr TDescritorRegistro<TRegistroD001> DD001{"D001", {}, FD001};

} // namespace

// The calls to the virtual MontaRegistros and DescartaRegistros in the constructor and destructor
// resolve to TBloco_D's own versions. C++ dispatches to the class under construction or
// destruction.
TBloco_D::TBloco_D() { MontaRegistros(); }

TBloco_D::~TBloco_D() { DescartaRegistros(); }

// Block D adds nothing to the shared opening and closing setup, so building and discarding reduce
// to the base calls.
void TBloco_D::MontaRegistros() { MontaAbertura(); }

void TBloco_D::DescartaRegistros() { DescartaAbertura(); }

// Every D010 child helper appends to the last D010 in F001's list. For example, after two
// RegistroD010New calls, RegistroD100New adds to the second D010. The register name is passed to
// NovoFilho alongside the parent and the list member.
TRegistroD100* TBloco_D::RegistroD100New() { return NovoFilho(UltimoD010(), &TRegistroD010::RegistroD100, "D100"); }
// D101 and D105 go under the last D100 of the last D010. When there is no D010, UltimoD100 yields
// nullptr and NovoFilho receives a null parent.
TRegistroD101* TBloco_D::RegistroD101New() { return NovoFilho(UltimoD100(), &TRegistroD100::RegistroD101, "D101"); }
TRegistroD105* TBloco_D::RegistroD105New() { return NovoFilho(UltimoD100(), &TRegistroD100::RegistroD105, "D105"); }
TRegistroD300* TBloco_D::RegistroD300New() { return NovoFilho(UltimoD010(), &TRegistroD010::RegistroD300, "D300"); }
TRegistroD350* TBloco_D::RegistroD350New() { return NovoFilho(UltimoD010(), &TRegistroD010::RegistroD350, "D350"); }
TRegistroD500* TBloco_D::RegistroD500New() { return NovoFilho(UltimoD010(), &TRegistroD010::RegistroD500, "D500"); }
// D200 and the process registers have no helper here. Their records can be appended by calling
// New() on the list member of a record that another helper returned.
TRegistroD600* TBloco_D::RegistroD600New() { return NovoFilho(UltimoD010(), &TRegistroD010::RegistroD600, "D600"); }

// Dereferences F001 with no check.
TRegistroD010* TBloco_D::UltimoD010() { return F001->RegistroD010.Last(); }
// Each of these calls UltimoD010 twice, once to test for null and once to read the list, and gives
// nullptr when no D010 exists.
TRegistroD100* TBloco_D::UltimoD100() { return UltimoD010() ? UltimoD010()->RegistroD100.Last() : nullptr; }
TRegistroD300* TBloco_D::UltimoD300() { return UltimoD010() ? UltimoD010()->RegistroD300.Last() : nullptr; }
TRegistroD350* TBloco_D::UltimoD350() { return UltimoD010() ? UltimoD010()->RegistroD350.Last() : nullptr; }
TRegistroD500* TBloco_D::UltimoD500() { return UltimoD010() ? UltimoD010()->RegistroD500.Last() : nullptr; }
TRegistroD600* TBloco_D::UltimoD600() { return UltimoD010() ? UltimoD010()->RegistroD600.Last() : nullptr; }

// Writing walks the tree from F001 through DD001, so the child tables above decide which lists are
// reached.
void TBloco_D::WriteRegistrosFilhos() { EscreveFilhos<DD001>(*this, *F001); }

void TBloco_D::UmDeCada()
{
    // Fills the tree from DD001 first, then sets IND_MOV to imComDados whatever the fill added.
    UmDeCadaFilho<DD001>(*F001);
    F001->IND_MOV = imComDados;
}

void TBloco_D::Descricoes(TDescricoes& d) const
{
    // Reads only the static descriptor tables, so the result does not depend on records added to
    // this block.
    ColetaDescricoesFilhos<DD001>(d);
}

} // namespace epc
