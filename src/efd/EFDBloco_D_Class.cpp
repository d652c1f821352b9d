/*
 * Describes every register of the block as constexpr tables: field lists (C...), child lists
 * (F...) and descriptors (D...), which EscreveFilhos, UmDeCadaFilho and ColetaDescricoesFilhos
 * walk from DD001 down. A descriptor must be defined before any Filho entry names it as a template
 * argument, which is why children sit above their parents and DD001 comes last. TBloco_D adds
 * records by attaching them to the last parent in each list, so callers must create a D100 before
 * its D110, D190 or D195, and a D110 before a D120. DD100 is the only descriptor with a line
 * adjustment and a description.
 */
#include "EFDBloco_D_Class.h"

#include "EscritaRegistro.h"

namespace efd {
namespace {

// True for exactly four situations, the ones whose money fields AjustaD100 formats as fmNulo;
// sdRegular and any other value give false.
bool Cancelado(TCodSit s)
{
    return s == sdCancelado || s == sdCanceladoExtemp || s == sdDoctoDenegado || s == sdDoctoNumInutilizada;
}

// A cancelled, denied or voided document keeps its dates and indicators (unlike C100); its values
// are empty when zero, and a voided number has no key.
void AjustaD100(const TRegistroD100& r, TLinhaRegistro& linha, TSPED&)
{
    // Works on the line already built from r, so the record itself is never changed (r is const)
    // and only this line's output differs; for any situation Cancelado rejects, the line is left
    // as built.
    if (!Cancelado(r.COD_SIT))
        return;
    // Every money-typed field is switched, not only the totals: e.g. a cancelled CT-e with VL_DOC
    // 0 and VL_ICMS 0 gets both set to fmNulo, while text and date fields are not touched by this
    // loop.
    for (TValorCampo& v : linha.Campos())
        if (v.Tipo == TTipoValor::Dinheiro)
            v.Formato = fmNulo;
    // Only the voided-number situation clears the key; the other three situations Cancelado
    // accepts keep CHV_CTE as filled.
    if (r.COD_SIT == sdDoctoNumInutilizada)
        linha["CHV_CTE"].DefineTexto("");
}

// Built from two members with fixed text around them, e.g. NUM_DOC "1520" and SER "3" give "CT-e
// 1520, série 3"; empty members still leave the fixed text, as in "CT-e , série ".
std::string DescreveD100(const TRegistroD100& r) { return "CT-e " + r.NUM_DOC + ", série " + r.SER; }

// Eight entries in member order; CFOP is read as stored, so it carries whatever SetCFOP or a
// direct assignment left in the member.
constexpr TCampoRegistro<TRegistroD190> CD190[] = {
    Campo<&TRegistroD190::CST_ICMS>(), Campo<&TRegistroD190::CFOP>(),       Campo<&TRegistroD190::ALIQ_ICMS>(),
    Campo<&TRegistroD190::VL_OPR>(),   Campo<&TRegistroD190::VL_BC_ICMS>(), Campo<&TRegistroD190::VL_ICMS>(),
    Campo<&TRegistroD190::VL_RED_BC>(), Campo<&TRegistroD190::COD_OBS>(),
};
// Passes an explicit empty child list, while DD101 and most other leaves leave it out; neither
// gives a child table.
constexpr TDescritorRegistro<TRegistroD190> DD190{"D190", CD190, {}};

constexpr TCampoRegistro<TRegistroD101> CD101[] = {
    Campo<&TRegistroD101::VL_FCP_UF_DEST>(), Campo<&TRegistroD101::VL_ICMS_UF_DEST>(),
    Campo<&TRegistroD101::VL_ICMS_UF_REM>(),
};
constexpr TDescritorRegistro<TRegistroD101> DD101{"D101", CD101};

constexpr TCampoRegistro<TRegistroD120> CD120[] = {
    Campo<&TRegistroD120::COD_MUN_ORIG>(), Campo<&TRegistroD120::COD_MUN_DEST>(), Campo<&TRegistroD120::VEIC_ID>(),
    Campo<&TRegistroD120::UF_ID>(),
};
constexpr TDescritorRegistro<TRegistroD120> DD120{"D120", CD120};

constexpr TCampoRegistro<TRegistroD110> CD110[] = {
    Campo<&TRegistroD110::NUM_ITEM>(), Campo<&TRegistroD110::COD_ITEM>(), Campo<&TRegistroD110::VL_SERV>(),
    Campo<&TRegistroD110::VL_OUT>(),
};
// Makes D120 a child of D110 in the walk, matching TRegistroD110::RegistroD120, so D120 lines stay
// with their own item rather than with the document.
constexpr TFilhoRegistro<TRegistroD110> FD110[] = {
    Filho<&TRegistroD110::RegistroD120, DD120>(),
};
// DD120 must already be defined here because FD110 names it as a template argument.
constexpr TDescritorRegistro<TRegistroD110> DD110{"D110", CD110, FD110};

constexpr TCampoRegistro<TRegistroD130> CD130[] = {
    Campo<&TRegistroD130::COD_PART_CONSG>(), Campo<&TRegistroD130::COD_PART_RED>(), Campo<&TRegistroD130::IND_FRT_RED>(),
    Campo<&TRegistroD130::COD_MUN_ORIG>(), Campo<&TRegistroD130::COD_MUN_DEST>(), Campo<&TRegistroD130::VEIC_ID>(),
    Campo<&TRegistroD130::VL_LIQ_FRT>(), Campo<&TRegistroD130::VL_SEC_CAT>(), Campo<&TRegistroD130::VL_DESP>(),
    Campo<&TRegistroD130::VL_PEDG>(), Campo<&TRegistroD130::VL_OUT>(), Campo<&TRegistroD130::VL_FRT>(),
    Campo<&TRegistroD130::UF_ID>(),
};
constexpr TDescritorRegistro<TRegistroD130> DD130{"D130", CD130};

constexpr TCampoRegistro<TRegistroD140> CD140[] = {
    Campo<&TRegistroD140::COD_PART_CONSG>(), Campo<&TRegistroD140::COD_MUN_ORIG>(), Campo<&TRegistroD140::COD_MUN_DEST>(),
    Campo<&TRegistroD140::IND_VEIC>(), Campo<&TRegistroD140::VEIC_ID>(), Campo<&TRegistroD140::IND_NAV>(),
    Campo<&TRegistroD140::VIAGEM>(), Campo<&TRegistroD140::VL_FRT_LIQ>(), Campo<&TRegistroD140::VL_DESP_PORT>(),
    Campo<&TRegistroD140::VL_DESP_CAR_DESC>(), Campo<&TRegistroD140::VL_OUT>(), Campo<&TRegistroD140::VL_FRT_BRT>(),
    Campo<&TRegistroD140::VL_FRT_MM>(),
};
constexpr TDescritorRegistro<TRegistroD140> DD140{"D140", CD140};

constexpr TCampoRegistro<TRegistroD150> CD150[] = {
    Campo<&TRegistroD150::COD_MUN_ORIG>(), Campo<&TRegistroD150::COD_MUN_DEST>(), Campo<&TRegistroD150::VEIC_ID>(),
    Campo<&TRegistroD150::VIAGEM>(), Campo<&TRegistroD150::IND_TFA>(), Campo<&TRegistroD150::VL_PESO_TX>(),
    Campo<&TRegistroD150::VL_TX_TERR>(), Campo<&TRegistroD150::VL_TX_RED>(), Campo<&TRegistroD150::VL_OUT>(),
    Campo<&TRegistroD150::VL_TX_ADV>(),
};
constexpr TDescritorRegistro<TRegistroD150> DD150{"D150", CD150};

constexpr TCampoRegistro<TRegistroD161> CD161[] = {
    Campo<&TRegistroD161::IND_CARGA>(), Campo<&TRegistroD161::CNPJ_CPF_COL>(), Campo<&TRegistroD161::IE_COL>(),
    Campo<&TRegistroD161::COD_MUN_COL>(), Campo<&TRegistroD161::CNPJ_CPF_ENTG>(), Campo<&TRegistroD161::IE_ENTG>(),
    Campo<&TRegistroD161::COD_MUN_ENTG>(),
};
constexpr TDescritorRegistro<TRegistroD161> DD161{"D161", CD161};

constexpr TCampoRegistro<TRegistroD162> CD162[] = {
    Campo<&TRegistroD162::COD_MOD>(), Campo<&TRegistroD162::SER>(), Campo<&TRegistroD162::NUM_DOC>(),
    Campo<&TRegistroD162::DT_DOC>(), Campo<&TRegistroD162::VL_DOC>(), Campo<&TRegistroD162::VL_MERC>(),
    Campo<&TRegistroD162::QTD_VOL>(), Campo<&TRegistroD162::PESO_BRT>(), Campo<&TRegistroD162::PESO_LIQ>(),
};
constexpr TDescritorRegistro<TRegistroD162> DD162{"D162", CD162};

constexpr TCampoRegistro<TRegistroD160> CD160[] = {
    Campo<&TRegistroD160::DESPACHO>(), Campo<&TRegistroD160::CNPJ_CPF_REM>(), Campo<&TRegistroD160::IE_REM>(),
    Campo<&TRegistroD160::COD_MUN_ORI>(), Campo<&TRegistroD160::CNPJ_CPF_DEST>(), Campo<&TRegistroD160::IE_DEST>(),
    Campo<&TRegistroD160::COD_MUN_DEST>(),
};
// The two leaves D161 and D162 hang under D160 in this order.
constexpr TFilhoRegistro<TRegistroD160> FD160[] = {
    Filho<&TRegistroD160::RegistroD161, DD161>(),
    Filho<&TRegistroD160::RegistroD162, DD162>(),
};
constexpr TDescritorRegistro<TRegistroD160> DD160{"D160", CD160, FD160};

constexpr TCampoRegistro<TRegistroD170> CD170[] = {
    Campo<&TRegistroD170::COD_PART_CONSG>(), Campo<&TRegistroD170::COD_PART_RED>(), Campo<&TRegistroD170::COD_MUN_ORIG>(),
    Campo<&TRegistroD170::COD_MUN_DEST>(), Campo<&TRegistroD170::OTM>(), Campo<&TRegistroD170::IND_NAT_FRT>(),
    Campo<&TRegistroD170::VL_LIQ_FRT>(), Campo<&TRegistroD170::VL_GRIS>(), Campo<&TRegistroD170::VL_PDG>(),
    Campo<&TRegistroD170::VL_OUT>(), Campo<&TRegistroD170::VL_FRT>(), Campo<&TRegistroD170::VEIC_ID>(),
    Campo<&TRegistroD170::UF_ID>(),
};
// Leaf descriptor: thirteen fields in TRegistroD170 member order and no child table.
constexpr TDescritorRegistro<TRegistroD170> DD170{"D170", CD170};

constexpr TCampoRegistro<TRegistroD180> CD180[] = {
    Campo<&TRegistroD180::NUM_SEQ>(), Campo<&TRegistroD180::IND_EMIT>(), Campo<&TRegistroD180::CNPJ_CPF_EMIT>(),
    Campo<&TRegistroD180::UF_EMIT>(), Campo<&TRegistroD180::IE_EMIT>(), Campo<&TRegistroD180::COD_MUN_ORIG>(),
    Campo<&TRegistroD180::CNPJ_CPF_TOM>(), Campo<&TRegistroD180::UF_TOM>(), Campo<&TRegistroD180::IE_TOM>(),
    Campo<&TRegistroD180::COD_MUN_DEST>(), Campo<&TRegistroD180::COD_MOD>(), Campo<&TRegistroD180::SER>(),
    Campo<&TRegistroD180::SUB>(), Campo<&TRegistroD180::NUM_DOC>(), Campo<&TRegistroD180::DT_DOC>(),
    Campo<&TRegistroD180::VL_DOC>(),
};
constexpr TDescritorRegistro<TRegistroD180> DD180{"D180", CD180};

constexpr TCampoRegistro<TRegistroD197> CD197[] = {
    Campo<&TRegistroD197::COD_AJ>(), Campo<&TRegistroD197::DESCR_COMPL_AJ>(), Campo<&TRegistroD197::COD_ITEM>(),
    Campo<&TRegistroD197::VL_BC_ICMS>(), Campo<&TRegistroD197::ALIQ_ICMS>(), Campo<&TRegistroD197::VL_ICMS>(),
    Campo<&TRegistroD197::VL_OUTROS>(),
};
constexpr TDescritorRegistro<TRegistroD197> DD197{"D197", CD197};

constexpr TCampoRegistro<TRegistroD195> CD195[] = {
    Campo<&TRegistroD195::COD_OBS>(), Campo<&TRegistroD195::TXT_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroD195> FD195[] = {
    Filho<&TRegistroD195::RegistroD197, DD197>(),
};
constexpr TDescritorRegistro<TRegistroD195> DD195{"D195", CD195, FD195};

// Mixes entry kinds: Posicao for the two indicator enums, Codigo with CodSitToStr for COD_SIT,
// CodigoDoPeriodo with IndFrtToStrD100 for IND_FRT, and plain Campo for the rest; the 24 entries
// follow TRegistroD100's member order.
constexpr TCampoRegistro<TRegistroD100> CD100[] = {
    Posicao<&TRegistroD100::IND_OPER>(),
    Posicao<&TRegistroD100::IND_EMIT>(),
    Campo<&TRegistroD100::COD_PART>(),
    Campo<&TRegistroD100::COD_MOD>(),
    Codigo<&TRegistroD100::COD_SIT, CodSitToStr>(),
    Campo<&TRegistroD100::SER>(),
    Campo<&TRegistroD100::SUB>(),
    Campo<&TRegistroD100::NUM_DOC>(),
    Campo<&TRegistroD100::CHV_CTE>(),
    Campo<&TRegistroD100::DT_DOC>(),
    Campo<&TRegistroD100::DT_A_P>(),
    Campo<&TRegistroD100::TP_CT_e>(),
    Campo<&TRegistroD100::CHV_CTE_REF>(),
    Campo<&TRegistroD100::VL_DOC>(),
    Campo<&TRegistroD100::VL_DESC>(),
    CodigoDoPeriodo<&TRegistroD100::IND_FRT, IndFrtToStrD100>(),
    Campo<&TRegistroD100::VL_SERV>(),
    Campo<&TRegistroD100::VL_BC_ICMS>(),
    Campo<&TRegistroD100::VL_ICMS>(),
    Campo<&TRegistroD100::VL_NT>(),
    Campo<&TRegistroD100::COD_INF>(),
    Campo<&TRegistroD100::COD_CTA>(),
    Campo<&TRegistroD100::COD_MUN_ORIG>(),
    Campo<&TRegistroD100::COD_MUN_DEST>(),
};
// Ten entries, one for each child list of TRegistroD100, in declaration order; each DD descriptor
// named here is defined above.
constexpr TFilhoRegistro<TRegistroD100> FD100[] = {
    Filho<&TRegistroD100::RegistroD101, DD101>(), Filho<&TRegistroD100::RegistroD110, DD110>(),
    Filho<&TRegistroD100::RegistroD130, DD130>(), Filho<&TRegistroD100::RegistroD140, DD140>(),
    Filho<&TRegistroD100::RegistroD150, DD150>(), Filho<&TRegistroD100::RegistroD160, DD160>(),
    Filho<&TRegistroD100::RegistroD170, DD170>(), Filho<&TRegistroD100::RegistroD180, DD180>(),
    Filho<&TRegistroD100::RegistroD190, DD190>(), Filho<&TRegistroD100::RegistroD195, DD195>(),
};
// The only descriptor with extra arguments: after fields and children come a nullptr slot, then
// AjustaD100 and DescreveD100.
constexpr TDescritorRegistro<TRegistroD100> DD100{"D100", CD100, FD100, nullptr, AjustaD100, DescreveD100};

constexpr TCampoRegistro<TRegistroD301> CD301[] = {
    Campo<&TRegistroD301::NUM_DOC_CANC>(),
};
constexpr TDescritorRegistro<TRegistroD301> DD301{"D301", CD301};

constexpr TCampoRegistro<TRegistroD310> CD310[] = {
    Campo<&TRegistroD310::COD_MUN_ORIG>(), Campo<&TRegistroD310::VL_SERV>(), Campo<&TRegistroD310::VL_BC_ICMS>(),
    Campo<&TRegistroD310::VL_ICMS>(),
};
constexpr TDescritorRegistro<TRegistroD310> DD310{"D310", CD310};

constexpr TCampoRegistro<TRegistroD300> CD300[] = {
    Campo<&TRegistroD300::COD_MOD>(), Campo<&TRegistroD300::SER>(), Campo<&TRegistroD300::SUB>(),
    Campo<&TRegistroD300::NUM_DOC_INI>(), Campo<&TRegistroD300::NUM_DOC_FIN>(), Campo<&TRegistroD300::CST_ICMS>(),
    Campo<&TRegistroD300::CFOP>(), Campo<&TRegistroD300::ALIQ_ICMS>(), Campo<&TRegistroD300::DT_DOC>(),
    Campo<&TRegistroD300::VL_OPR>(), Campo<&TRegistroD300::VL_DESC>(), Campo<&TRegistroD300::VL_SERV>(),
    Campo<&TRegistroD300::VL_SEG>(), Campo<&TRegistroD300::VL_OUTDESP>(), Campo<&TRegistroD300::VL_BC_ICMS>(),
    Campo<&TRegistroD300::VL_ICMS>(), Campo<&TRegistroD300::VL_RED_BC>(), Campo<&TRegistroD300::COD_OBS>(),
    Campo<&TRegistroD300::COD_CTA>(),
};
// D301 and D310 are leaves, so D300 is a two-level subtree.
constexpr TFilhoRegistro<TRegistroD300> FD300[] = {
    Filho<&TRegistroD300::RegistroD301, DD301>(),
    Filho<&TRegistroD300::RegistroD310, DD310>(),
};
// Its CFOP entry reads a plain string member, with no stripping like SetCFOP.
constexpr TDescritorRegistro<TRegistroD300> DD300{"D300", CD300, FD300};

constexpr TCampoRegistro<TRegistroD360> CD360[] = {
    Campo<&TRegistroD360::VL_PIS>(), Campo<&TRegistroD360::VL_COFINS>(),
};
constexpr TDescritorRegistro<TRegistroD360> DD360{"D360", CD360};

constexpr TCampoRegistro<TRegistroD370> CD370[] = {
    Campo<&TRegistroD370::COD_MUN_ORIG>(), Campo<&TRegistroD370::VL_SERV>(), Campo<&TRegistroD370::QTD_BILH>(),
    Campo<&TRegistroD370::VL_BC_ICMS>(), Campo<&TRegistroD370::VL_ICMS>(),
};
constexpr TDescritorRegistro<TRegistroD370> DD370{"D370", CD370};

constexpr TCampoRegistro<TRegistroD365> CD365[] = {
    Campo<&TRegistroD365::COD_TOT_PAR>(), Campo<&TRegistroD365::VLR_ACUM_TOT>(), Campo<&TRegistroD365::NR_TOT>(),
    Campo<&TRegistroD365::DESCR_NR_TOT>(),
};
constexpr TFilhoRegistro<TRegistroD365> FD365[] = {
    Filho<&TRegistroD365::RegistroD370, DD370>(),
};
// Links D370 under D365; DD365 is then named by FD355, two levels further up.
constexpr TDescritorRegistro<TRegistroD365> DD365{"D365", CD365, FD365};

constexpr TCampoRegistro<TRegistroD390> CD390[] = {
    Campo<&TRegistroD390::CST_ICMS>(), Campo<&TRegistroD390::CFOP>(), Campo<&TRegistroD390::ALIQ_ICMS>(),
    Campo<&TRegistroD390::VL_OPR>(), Campo<&TRegistroD390::VL_BC_ISSQN>(), Campo<&TRegistroD390::ALIQ_ISSQN>(),
    Campo<&TRegistroD390::VL_ISSQN>(), Campo<&TRegistroD390::VL_BC_ICMS>(), Campo<&TRegistroD390::VL_ICMS>(),
    Campo<&TRegistroD390::COD_OBS>(),
};
constexpr TDescritorRegistro<TRegistroD390> DD390{"D390", CD390};

constexpr TCampoRegistro<TRegistroD355> CD355[] = {
    Campo<&TRegistroD355::DT_DOC>(), Campo<&TRegistroD355::CRO>(), Campo<&TRegistroD355::CRZ>(),
    Campo<&TRegistroD355::NUM_COO_FIN>(), Campo<&TRegistroD355::GT_FIN>(), Campo<&TRegistroD355::VL_BRT>(),
};
// Three sibling lists under D355, named in the order D360, D365, D390.
constexpr TFilhoRegistro<TRegistroD355> FD355[] = {
    Filho<&TRegistroD355::RegistroD360, DD360>(),
    Filho<&TRegistroD355::RegistroD365, DD365>(),
    Filho<&TRegistroD355::RegistroD390, DD390>(),
};
constexpr TDescritorRegistro<TRegistroD355> DD355{"D355", CD355, FD355};

constexpr TCampoRegistro<TRegistroD350> CD350[] = {
    Campo<&TRegistroD350::COD_MOD>(), Campo<&TRegistroD350::ECF_MOD>(), Campo<&TRegistroD350::ECF_FAB>(),
    Campo<&TRegistroD350::ECF_CX>(),
};
constexpr TFilhoRegistro<TRegistroD350> FD350[] = {
    Filho<&TRegistroD350::RegistroD355, DD355>(),
};
// Top of the D350 chain; FD001 names it right after DD300.
constexpr TDescritorRegistro<TRegistroD350> DD350{"D350", CD350, FD350};

constexpr TCampoRegistro<TRegistroD411> CD411[] = {
    Campo<&TRegistroD411::NUM_DOC_CANC>(),
};
constexpr TDescritorRegistro<TRegistroD411> DD411{"D411", CD411};

constexpr TCampoRegistro<TRegistroD410> CD410[] = {
    Campo<&TRegistroD410::COD_MOD>(), Campo<&TRegistroD410::SER>(), Campo<&TRegistroD410::SUB>(),
    Campo<&TRegistroD410::NUM_DOC_INI>(), Campo<&TRegistroD410::NUM_DOC_FIN>(), Campo<&TRegistroD410::DT_DOC>(),
    Campo<&TRegistroD410::CST_ICMS>(), Campo<&TRegistroD410::CFOP>(), Campo<&TRegistroD410::ALIQ_ICMS>(),
    Campo<&TRegistroD410::VL_OPR>(), Campo<&TRegistroD410::VL_DESC>(), Campo<&TRegistroD410::VL_SERV>(),
    Campo<&TRegistroD410::VL_BC_ICMS>(), Campo<&TRegistroD410::VL_ICMS>(),
};
constexpr TFilhoRegistro<TRegistroD410> FD410[] = {
    Filho<&TRegistroD410::RegistroD411, DD411>(),
};
// D411 is the only child of D410, which is in turn a child of D400.
constexpr TDescritorRegistro<TRegistroD410> DD410{"D410", CD410, FD410};

constexpr TCampoRegistro<TRegistroD420> CD420[] = {
    Campo<&TRegistroD420::COD_MUN_ORIG>(), Campo<&TRegistroD420::VL_SERV>(), Campo<&TRegistroD420::VL_BC_ICMS>(),
    Campo<&TRegistroD420::VL_ICMS>(),
};
constexpr TDescritorRegistro<TRegistroD420> DD420{"D420", CD420};

// COD_SIT is a plain Campo here, so unlike D100 it gets no code conversion and no cancellation
// adjustment.
constexpr TCampoRegistro<TRegistroD400> CD400[] = {
    Campo<&TRegistroD400::COD_PART>(), Campo<&TRegistroD400::COD_MOD>(), Campo<&TRegistroD400::COD_SIT>(),
    Campo<&TRegistroD400::SER>(), Campo<&TRegistroD400::SUB>(), Campo<&TRegistroD400::NUM_DOC>(),
    Campo<&TRegistroD400::DT_DOC>(), Campo<&TRegistroD400::VL_DOC>(), Campo<&TRegistroD400::VL_DESC>(),
    Campo<&TRegistroD400::VL_SERV>(), Campo<&TRegistroD400::VL_BC_ICMS>(), Campo<&TRegistroD400::VL_ICMS>(),
    Campo<&TRegistroD400::VL_PIS>(), Campo<&TRegistroD400::VL_COFINS>(), Campo<&TRegistroD400::COD_CTA>(),
};
constexpr TFilhoRegistro<TRegistroD400> FD400[] = {
    Filho<&TRegistroD400::RegistroD410, DD410>(),
    Filho<&TRegistroD400::RegistroD420, DD420>(),
};
// D400 has two child lists, D410 (which has D411 below it) and D420.
constexpr TDescritorRegistro<TRegistroD400> DD400{"D400", CD400, FD400};

constexpr TCampoRegistro<TRegistroD510> CD510[] = {
    Campo<&TRegistroD510::NUM_ITEM>(), Campo<&TRegistroD510::COD_ITEM>(), Campo<&TRegistroD510::COD_CLASS>(),
    Campo<&TRegistroD510::QTD>(), Campo<&TRegistroD510::UNID>(), Campo<&TRegistroD510::VL_ITEM>(),
    Campo<&TRegistroD510::VL_DESC>(), Campo<&TRegistroD510::CST_ICMS>(), Campo<&TRegistroD510::CFOP>(),
    Campo<&TRegistroD510::VL_BC_ICMS>(), Campo<&TRegistroD510::ALIQ_ICMS>(), Campo<&TRegistroD510::VL_ICMS>(),
    Campo<&TRegistroD510::VL_BC_ICMS_UF>(), Campo<&TRegistroD510::VL_ICMS_UF>(), Campo<&TRegistroD510::IND_REC>(),
    Campo<&TRegistroD510::COD_PART>(), Campo<&TRegistroD510::VL_PIS>(), Campo<&TRegistroD510::VL_COFINS>(),
    Campo<&TRegistroD510::COD_CTA>(),
};
// Leaf descriptor for D510; the writer also has hooks for D510, returned by HooksDoRegistro.
constexpr TDescritorRegistro<TRegistroD510> DD510{"D510", CD510};

constexpr TCampoRegistro<TRegistroD530> CD530[] = {
    Campo<&TRegistroD530::IND_SERV>(), Campo<&TRegistroD530::DT_INI_SERV>(), Campo<&TRegistroD530::DT_FIN_SERV>(),
    Campo<&TRegistroD530::PER_FISCAL>(), Campo<&TRegistroD530::COD_AREA>(), Campo<&TRegistroD530::TERMINAL>(),
};
constexpr TDescritorRegistro<TRegistroD530> DD530{"D530", CD530};

constexpr TCampoRegistro<TRegistroD590> CD590[] = {
    Campo<&TRegistroD590::CST_ICMS>(), Campo<&TRegistroD590::CFOP>(), Campo<&TRegistroD590::ALIQ_ICMS>(),
    Campo<&TRegistroD590::VL_OPR>(), Campo<&TRegistroD590::VL_BC_ICMS>(), Campo<&TRegistroD590::VL_ICMS>(),
    Campo<&TRegistroD590::VL_BC_ICMS_UF>(), Campo<&TRegistroD590::VL_ICMS_UF>(), Campo<&TRegistroD590::VL_RED_BC>(),
    Campo<&TRegistroD590::COD_OBS>(),
};
constexpr TDescritorRegistro<TRegistroD590> DD590{"D590", CD590};

constexpr TCampoRegistro<TRegistroD500> CD500[] = {
    Campo<&TRegistroD500::IND_OPER>(), Campo<&TRegistroD500::IND_EMIT>(), Campo<&TRegistroD500::COD_PART>(),
    Campo<&TRegistroD500::COD_MOD>(), Campo<&TRegistroD500::COD_SIT>(), Campo<&TRegistroD500::SER>(),
    Campo<&TRegistroD500::SUB>(), Campo<&TRegistroD500::NUM_DOC>(), Campo<&TRegistroD500::DT_DOC>(),
    Campo<&TRegistroD500::DT_A_P>(), Campo<&TRegistroD500::VL_DOC>(), Campo<&TRegistroD500::VL_DESC>(),
    Campo<&TRegistroD500::VL_SERV>(), Campo<&TRegistroD500::VL_SERV_NT>(), Campo<&TRegistroD500::VL_TERC>(),
    Campo<&TRegistroD500::VL_DA>(), Campo<&TRegistroD500::VL_BC_ICMS>(), Campo<&TRegistroD500::VL_ICMS>(),
    Campo<&TRegistroD500::COD_INF>(), Campo<&TRegistroD500::VL_PIS>(), Campo<&TRegistroD500::VL_COFINS>(),
    Campo<&TRegistroD500::COD_CTA>(), Campo<&TRegistroD500::TP_ASSINANTE>(),
};
constexpr TFilhoRegistro<TRegistroD500> FD500[] = {
    Filho<&TRegistroD500::RegistroD510, DD510>(),
    Filho<&TRegistroD500::RegistroD530, DD530>(),
    Filho<&TRegistroD500::RegistroD590, DD590>(),
};
// Three sibling lists under D500, named in the order D510, D530, D590.
constexpr TDescritorRegistro<TRegistroD500> DD500{"D500", CD500, FD500};

constexpr TCampoRegistro<TRegistroD610> CD610[] = {
    Campo<&TRegistroD610::COD_CLASS>(), Campo<&TRegistroD610::COD_ITEM>(), Campo<&TRegistroD610::QTD>(),
    Campo<&TRegistroD610::UNID>(), Campo<&TRegistroD610::VL_ITEM>(), Campo<&TRegistroD610::VL_DESC>(),
    Campo<&TRegistroD610::CST_ICMS>(), Campo<&TRegistroD610::CFOP>(), Campo<&TRegistroD610::ALIQ_ICMS>(),
    Campo<&TRegistroD610::VL_BC_ICMS>(), Campo<&TRegistroD610::VL_ICMS>(), Campo<&TRegistroD610::VL_BC_ICMS_UF>(),
    Campo<&TRegistroD610::VL_ICMS_UF>(), Campo<&TRegistroD610::VL_RED_BC>(), Campo<&TRegistroD610::VL_PIS>(),
    Campo<&TRegistroD610::VL_COFINS>(), Campo<&TRegistroD610::COD_CTA>(),
};
constexpr TDescritorRegistro<TRegistroD610> DD610{"D610", CD610};

constexpr TCampoRegistro<TRegistroD690> CD690[] = {
    Campo<&TRegistroD690::CST_ICMS>(), Campo<&TRegistroD690::CFOP>(), Campo<&TRegistroD690::ALIQ_ICMS>(),
    Campo<&TRegistroD690::VL_OPR>(), Campo<&TRegistroD690::VL_BC_ICMS>(), Campo<&TRegistroD690::VL_ICMS>(),
    Campo<&TRegistroD690::VL_BC_ICMS_UF>(), Campo<&TRegistroD690::VL_ICMS_UF>(), Campo<&TRegistroD690::VL_RED_BC>(),
    Campo<&TRegistroD690::COD_OBS>(),
};
constexpr TDescritorRegistro<TRegistroD690> DD690{"D690", CD690};

constexpr TCampoRegistro<TRegistroD600> CD600[] = {
    Campo<&TRegistroD600::COD_MOD>(), Campo<&TRegistroD600::COD_MUN>(), Campo<&TRegistroD600::SER>(),
    Campo<&TRegistroD600::SUB>(), Campo<&TRegistroD600::COD_CONS>(), Campo<&TRegistroD600::QTD_CONS>(),
    Campo<&TRegistroD600::DT_DOC>(), Campo<&TRegistroD600::VL_DOC>(), Campo<&TRegistroD600::VL_DESC>(),
    Campo<&TRegistroD600::VL_SERV>(), Campo<&TRegistroD600::VL_SERV_NT>(), Campo<&TRegistroD600::VL_TERC>(),
    Campo<&TRegistroD600::VL_DA>(), Campo<&TRegistroD600::VL_BC_ICMS>(), Campo<&TRegistroD600::VL_ICMS>(),
    Campo<&TRegistroD600::VL_PIS>(), Campo<&TRegistroD600::VL_COFINS>(),
};
constexpr TFilhoRegistro<TRegistroD600> FD600[] = {
    Filho<&TRegistroD600::RegistroD610, DD610>(),
    Filho<&TRegistroD600::RegistroD690, DD690>(),
};
// D610 and D690 are both leaves under D600.
constexpr TDescritorRegistro<TRegistroD600> DD600{"D600", CD600, FD600};

constexpr TCampoRegistro<TRegistroD697> CD697[] = {
    Campo<&TRegistroD697::UF>(), Campo<&TRegistroD697::VL_BC_ICMS>(), Campo<&TRegistroD697::VL_ICMS>(),
};
constexpr TDescritorRegistro<TRegistroD697> DD697{"D697", CD697};

constexpr TCampoRegistro<TRegistroD696> CD696[] = {
    Campo<&TRegistroD696::CST_ICMS>(), Campo<&TRegistroD696::CFOP>(), Campo<&TRegistroD696::ALIQ_ICMS>(),
    Campo<&TRegistroD696::VL_OPR>(), Campo<&TRegistroD696::VL_BC_ICMS>(), Campo<&TRegistroD696::VL_ICMS>(),
    Campo<&TRegistroD696::VL_BC_ICMS_UF>(), Campo<&TRegistroD696::VL_ICMS_UF>(), Campo<&TRegistroD696::VL_RED_BC>(),
    Campo<&TRegistroD696::COD_OBS>(),
};
constexpr TFilhoRegistro<TRegistroD696> FD696[] = {
    Filho<&TRegistroD696::RegistroD697, DD697>(),
};
// Middle level of the D695, D696, D697 chain.
constexpr TDescritorRegistro<TRegistroD696> DD696{"D696", CD696, FD696};

constexpr TCampoRegistro<TRegistroD695> CD695[] = {
    Campo<&TRegistroD695::COD_MOD>(), Campo<&TRegistroD695::SER>(), Campo<&TRegistroD695::NRO_ORD_INI>(),
    Campo<&TRegistroD695::NRO_ORD_FIN>(), Campo<&TRegistroD695::DT_DOC_INI>(), Campo<&TRegistroD695::DT_DOC_FIN>(),
    Campo<&TRegistroD695::NOM_MEST>(), Campo<&TRegistroD695::CHV_COD_DIG>(),
};
constexpr TFilhoRegistro<TRegistroD695> FD695[] = {
    Filho<&TRegistroD695::RegistroD696, DD696>(),
};
// Top of that chain; FD001 names it between DD600 and DD700.
constexpr TDescritorRegistro<TRegistroD695> DD695{"D695", CD695, FD695};

constexpr TCampoRegistro<TRegistroD731> CD731[] = {
    Campo<&TRegistroD731::VL_FCP_OP>(),
};
constexpr TDescritorRegistro<TRegistroD731> DD731{"D731", CD731};

constexpr TCampoRegistro<TRegistroD730> CD730[] = {
    Campo<&TRegistroD730::CST_ICMS>(), Campo<&TRegistroD730::CFOP>(), Campo<&TRegistroD730::ALIQ_ICMS>(),
    Campo<&TRegistroD730::VL_OPR>(), Campo<&TRegistroD730::VL_BC_ICMS>(), Campo<&TRegistroD730::VL_ICMS>(),
    Campo<&TRegistroD730::VL_RED_BC>(), Campo<&TRegistroD730::COD_OBS>(),
};
constexpr TFilhoRegistro<TRegistroD730> FD730[] = {
    Filho<&TRegistroD730::RegistroD731, DD731>(),
};
// D731 is the only child of D730.
constexpr TDescritorRegistro<TRegistroD730> DD730{"D730", CD730, FD730};

constexpr TCampoRegistro<TRegistroD737> CD737[] = {
    Campo<&TRegistroD737::COD_AJ>(), Campo<&TRegistroD737::DESCR_COMPL_AJ>(), Campo<&TRegistroD737::COD_ITEM>(),
    Campo<&TRegistroD737::VL_BC_ICMS>(), Campo<&TRegistroD737::ALIQ_ICMS>(), Campo<&TRegistroD737::VL_ICMS>(),
    Campo<&TRegistroD737::VL_OUTROS>(),
};
constexpr TDescritorRegistro<TRegistroD737> DD737{"D737", CD737};

constexpr TCampoRegistro<TRegistroD735> CD735[] = {
    Campo<&TRegistroD735::COD_OBS>(), Campo<&TRegistroD735::TXT_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroD735> FD735[] = {
    Filho<&TRegistroD735::RegistroD737, DD737>(),
};
constexpr TDescritorRegistro<TRegistroD735> DD735{"D735", CD735, FD735};

// 31 entries in TRegistroD700 member order, all plain Campo, even for COD_SIT.
constexpr TCampoRegistro<TRegistroD700> CD700[] = {
    Campo<&TRegistroD700::IND_OPER>(), Campo<&TRegistroD700::IND_EMIT>(), Campo<&TRegistroD700::COD_PART>(),
    Campo<&TRegistroD700::COD_MOD>(), Campo<&TRegistroD700::COD_SIT>(), Campo<&TRegistroD700::SER>(),
    Campo<&TRegistroD700::NUM_DOC>(), Campo<&TRegistroD700::DT_DOC>(),
    Campo<&TRegistroD700::DT_E_S>(), Campo<&TRegistroD700::VL_DOC>(), Campo<&TRegistroD700::VL_DESC>(),
    Campo<&TRegistroD700::VL_SERV>(), Campo<&TRegistroD700::VL_SERV_NT>(), Campo<&TRegistroD700::VL_TERC>(),
    Campo<&TRegistroD700::VL_DA>(), Campo<&TRegistroD700::VL_BC_ICMS>(), Campo<&TRegistroD700::VL_ICMS>(),
    Campo<&TRegistroD700::COD_INF>(), Campo<&TRegistroD700::VL_PIS>(), Campo<&TRegistroD700::VL_COFINS>(),
    Campo<&TRegistroD700::CHV_DOCE>(), Campo<&TRegistroD700::FIN_DOCE>(), Campo<&TRegistroD700::TIP_FAT>(),
    Campo<&TRegistroD700::COD_MOD_DOC_REF>(), Campo<&TRegistroD700::CHV_DOCE_REF>(), Campo<&TRegistroD700::HASH_DOC_REF>(),
    Campo<&TRegistroD700::SER_DOC_REF>(), Campo<&TRegistroD700::NUM_DOC_REF>(), Campo<&TRegistroD700::MES_DOC_REF>(),
    Campo<&TRegistroD700::COD_MUN_DEST>(), Campo<&TRegistroD700::DED>(),
};
constexpr TFilhoRegistro<TRegistroD700> FD700[] = {
    Filho<&TRegistroD700::RegistroD730, DD730>(),
    Filho<&TRegistroD700::RegistroD735, DD735>(),
};
// Two child lists, D730 and D735, each with its own leaf below it.
constexpr TDescritorRegistro<TRegistroD700> DD700{"D700", CD700, FD700};

constexpr TCampoRegistro<TRegistroD761> CD761[] = {
    Campo<&TRegistroD761::VL_FCP_OP>(),
};
constexpr TDescritorRegistro<TRegistroD761> DD761{"D761", CD761};

constexpr TCampoRegistro<TRegistroD760> CD760[] = {
    Campo<&TRegistroD760::CST_ICMS>(), Campo<&TRegistroD760::CFOP>(), Campo<&TRegistroD760::ALIQ_ICMS>(),
    Campo<&TRegistroD760::VL_OPR>(), Campo<&TRegistroD760::VL_BC_ICMS>(), Campo<&TRegistroD760::VL_ICMS>(),
    Campo<&TRegistroD760::VL_RED_BC>(), Campo<&TRegistroD760::COD_OBS>(),
};
constexpr TFilhoRegistro<TRegistroD760> FD760[] = {
    Filho<&TRegistroD760::RegistroD761, DD761>(),
};
// D761 is the only child of D760; RegistroD761New adds to it through the latest D750 and D760.
constexpr TDescritorRegistro<TRegistroD760> DD760{"D760", CD760, FD760};

constexpr TCampoRegistro<TRegistroD750> CD750[] = {
    Campo<&TRegistroD750::COD_MOD>(), Campo<&TRegistroD750::SER>(), Campo<&TRegistroD750::DT_DOC>(),
    Campo<&TRegistroD750::QTD_CONS>(), Campo<&TRegistroD750::IND_PREPAGO>(), Campo<&TRegistroD750::VL_DOC>(),
    Campo<&TRegistroD750::VL_SERV>(), Campo<&TRegistroD750::VL_SERV_NT>(), Campo<&TRegistroD750::VL_TERC>(),
    Campo<&TRegistroD750::VL_DESC>(), Campo<&TRegistroD750::VL_DA>(), Campo<&TRegistroD750::VL_BC_ICMS>(),
    Campo<&TRegistroD750::VL_ICMS>(), Campo<&TRegistroD750::VL_PIS>(), Campo<&TRegistroD750::VL_COFINS>(),
    Campo<&TRegistroD750::DED>(),
};
constexpr TFilhoRegistro<TRegistroD750> FD750[] = {
    Filho<&TRegistroD750::RegistroD760, DD760>(),
};
// Top of the D750, D760, D761 chain and the last entry in FD001.
constexpr TDescritorRegistro<TRegistroD750> DD750{"D750", CD750, FD750};

// Nine top-level lists in TRegistroD001 member order; TRegistroD990 is not among them.
constexpr TFilhoRegistro<TRegistroD001> FD001[] = {
    Filho<&TRegistroD001::RegistroD100, DD100>(), Filho<&TRegistroD001::RegistroD300, DD300>(),
    Filho<&TRegistroD001::RegistroD350, DD350>(), Filho<&TRegistroD001::RegistroD400, DD400>(),
    Filho<&TRegistroD001::RegistroD500, DD500>(), Filho<&TRegistroD001::RegistroD600, DD600>(),
    Filho<&TRegistroD001::RegistroD695, DD695>(), Filho<&TRegistroD001::RegistroD700, DD700>(),
    Filho<&TRegistroD001::RegistroD750, DD750>(),
};
// An empty field table: DD001 contributes only its child list, so the walks from here go straight
// to the nine top-level registers.
constexpr TDescritorRegistro<TRegistroD001> DD001{"D001", {}, FD001};

} // namespace

// Construction and destruction pair the opening helpers, so the opening lasts as long as the
// block; every accessor below dereferences F001 without a check.
TBloco_D::TBloco_D() { MontaRegistros(); }

TBloco_D::~TBloco_D() { DescartaRegistros(); }

void TBloco_D::MontaRegistros() { MontaAbertura(); }

void TBloco_D::DescartaRegistros() { DescartaAbertura(); }

// Uses the same expression UltimoD100 returns, so the D190 lands under whichever D100 was appended
// last; when the list is empty, Last()'s result is passed to NovoFilho unchanged.
TRegistroD190* TBloco_D::RegistroD190New()
{
    return NovoFilho(F001->RegistroD100.Last(), &TRegistroD100::RegistroD190, "D190");
}

// Every Ultimo accessor returns the tail of a list, so "latest" means last appended, not the
// highest number or date.
TRegistroD100* TBloco_D::UltimoD100() const { return F001->RegistroD100.Last(); }

TRegistroD110* TBloco_D::UltimoD110() const
{
    // Two-level lookup: with no D100, pai is null and nullptr is returned instead of dereferencing
    // it; with a D100 but no D110, the result is whatever Last() gives on an empty list.
    TRegistroD100* pai = UltimoD100();
    return pai ? pai->RegistroD110.Last() : nullptr;
}


TRegistroD195* TBloco_D::UltimoD195() const
{
    // Same null guard as UltimoD110, one level down through the D195 list.
    TRegistroD100* pai = UltimoD100();
    return pai ? pai->RegistroD195.Last() : nullptr;
}

TRegistroD300* TBloco_D::UltimoD300() const { return F001->RegistroD300.Last(); }

TRegistroD350* TBloco_D::UltimoD350() const { return F001->RegistroD350.Last(); }





TRegistroD500* TBloco_D::UltimoD500() const { return F001->RegistroD500.Last(); }

TRegistroD600* TBloco_D::UltimoD600() const { return F001->RegistroD600.Last(); }






TRegistroD750* TBloco_D::UltimoD750() const { return F001->RegistroD750.Last(); }

// Reaches D760 only through the latest D750, with the same null guard as UltimoD110.
TRegistroD760* TBloco_D::UltimoD760() const
{
    TRegistroD750* pai = UltimoD750();
    return pai ? pai->RegistroD760.Last() : nullptr;
}

// Each New helper attaches to the latest parent at the right level, so call order sets the
// nesting: D100, D110, D120, D120 puts both D120s under that one D110, and a D110 created later
// starts a new group.
TRegistroD110* TBloco_D::RegistroD110New() { return NovoFilho(UltimoD100(), &TRegistroD100::RegistroD110, "D110"); }
// UltimoD110 may return nullptr when no D100 exists, and that value goes to NovoFilho as is.
TRegistroD120* TBloco_D::RegistroD120New() { return NovoFilho(UltimoD110(), &TRegistroD110::RegistroD120, "D120"); }
TRegistroD195* TBloco_D::RegistroD195New() { return NovoFilho(UltimoD100(), &TRegistroD100::RegistroD195, "D195"); }
// Needs a D195 under the latest D100; a D195 under an earlier D100 is not reached.
TRegistroD197* TBloco_D::RegistroD197New() { return NovoFilho(UltimoD195(), &TRegistroD195::RegistroD197, "D197"); }
// Only D510 has a New helper among D500's three child lists.
TRegistroD510* TBloco_D::RegistroD510New() { return NovoFilho(UltimoD500(), &TRegistroD500::RegistroD510, "D510"); }
TRegistroD761* TBloco_D::RegistroD761New() { return NovoFilho(UltimoD760(), &TRegistroD760::RegistroD761, "D761"); }

// Linear search through a three-entry table built on each call, with exact, case-sensitive
// matching: "D110" gives &FHooksD110, while "d110" or "D190" give nullptr.
const TWriteHooks* TBloco_D::HooksDoRegistro(std::string_view reg) const
{
    const std::pair<std::string_view, const TWriteHooks*> hooks[] = {
        {"D100", &FHooksD100}, {"D110", &FHooksD110}, {"D510", &FHooksD510}};
    for (const auto& [r, h] : hooks)
        if (r == reg)
            return h;
    return nullptr;
}

// Writes the whole tree under F001 by passing DD001 and the root to EscreveFilhos, with *this
// given alongside them.
void TBloco_D::WriteRegistrosFilhos() { EscreveFilhos<DD001>(*this, *F001); }

// Fills children through the descriptor tree first, then sets IND_MOV to imComDados, whatever
// UmDeCadaFilho added.
void TBloco_D::UmDeCada()
{
    UmDeCadaFilho<DD001>(*F001);
    F001->IND_MOV = imComDados;
}

// Walks from DD001; among the descriptors here, only DD100 is given a describing function,
// DescreveD100.
void TBloco_D::Descricoes(TDescricoes& d) const
{
    ColetaDescricoesFilhos<DD001>(d);
}

} // namespace efd
