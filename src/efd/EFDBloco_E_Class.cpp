/*
 * Writes block E from static descriptor tables. Each register type gets an array of its fields in
 * layout order (Campo, or Codigo with a converter for an enum field) and an optional array of
 * child lists (Filho). A TDescritorRegistro ties the code, the fields and the children together.
 * The tables nest from the leaves up to DE001, so the generic EscreveFilhos, UmDeCadaFilho and
 * ColetaDescricoesFilhos reach every register from that one root. The class only opens and closes
 * the block and offers New methods that append a register under the most recent parent.
 */
#include "EFDBloco_E_Class.h"

#include "EscritaRegistro.h"

namespace efd {
namespace {

// ---- Register tables: fields in layout order, then the children written below each register ----

constexpr TCampoRegistro<TRegistroE116> CE116[] = {
    Campo<&TRegistroE116::COD_OR>(), Campo<&TRegistroE116::VL_OR>(), Campo<&TRegistroE116::DT_VCTO>(),
    Campo<&TRegistroE116::COD_REC>(), Campo<&TRegistroE116::NUM_PROC>(), Campo<&TRegistroE116::IND_PROC>(),
    Campo<&TRegistroE116::PROC>(), Campo<&TRegistroE116::TXT_COMPL>(), Campo<&TRegistroE116::MES_REF>(),
};
// No child table is passed, so E116 is a leaf of the tree.
constexpr TDescritorRegistro<TRegistroE116> DE116{"E116", CE116};
constexpr TCampoRegistro<TRegistroE112> CE112[] = {
    Campo<&TRegistroE112::NUM_DA>(), Campo<&TRegistroE112::NUM_PROC>(), Campo<&TRegistroE112::IND_PROC>(),
    Campo<&TRegistroE112::PROC>(), Campo<&TRegistroE112::TXT_COMPL>(),
};
// Each descriptor must be defined before any Filho that names it, because Filho takes the child
// descriptor as a template argument; that is why the tables run from leaves to root.
constexpr TDescritorRegistro<TRegistroE112> DE112{"E112", CE112};

constexpr TCampoRegistro<TRegistroE113> CE113[] = {
    Campo<&TRegistroE113::COD_PART>(), Campo<&TRegistroE113::COD_MOD>(), Campo<&TRegistroE113::SER>(),
    Campo<&TRegistroE113::SUB>(), Campo<&TRegistroE113::NUM_DOC>(), Campo<&TRegistroE113::DT_DOC>(),
    Campo<&TRegistroE113::COD_ITEM>(), Campo<&TRegistroE113::VL_AJ_ITEM>(), Campo<&TRegistroE113::CHV_DOCE>(),
};
// E113 ends with CHV_DOCE, after the value field, as in the struct.
constexpr TDescritorRegistro<TRegistroE113> DE113{"E113", CE113};

constexpr TCampoRegistro<TRegistroE111> CE111[] = {
    Campo<&TRegistroE111::COD_AJ_APUR>(), Campo<&TRegistroE111::DESCR_COMPL_AJ>(), Campo<&TRegistroE111::VL_AJ_APUR>(),
};
// E111 owns two child lists, and both reach the writer only through this array. A list left out
// here would still be filled by callers but never written.
constexpr TFilhoRegistro<TRegistroE111> FE111[] = {
    Filho<&TRegistroE111::RegistroE112, DE112>(), Filho<&TRegistroE111::RegistroE113, DE113>(),
};
// The three-argument form links the fields of E111 with its children.
constexpr TDescritorRegistro<TRegistroE111> DE111{"E111", CE111, FE111};

constexpr TCampoRegistro<TRegistroE115> CE115[] = {
    Campo<&TRegistroE115::COD_INF_ADIC>(), Campo<&TRegistroE115::VL_INF_ADIC>(), Campo<&TRegistroE115::DESCR_COMPL_AJ>(),
};
constexpr TDescritorRegistro<TRegistroE115> DE115{"E115", CE115};

constexpr TCampoRegistro<TRegistroE110> CE110[] = {
    Campo<&TRegistroE110::VL_TOT_DEBITOS>(), Campo<&TRegistroE110::VL_AJ_DEBITOS>(),
    Campo<&TRegistroE110::VL_TOT_AJ_DEBITOS>(), Campo<&TRegistroE110::VL_ESTORNOS_CRED>(),
    Campo<&TRegistroE110::VL_TOT_CREDITOS>(), Campo<&TRegistroE110::VL_AJ_CREDITOS>(),
    Campo<&TRegistroE110::VL_TOT_AJ_CREDITOS>(), Campo<&TRegistroE110::VL_ESTORNOS_DEB>(),
    Campo<&TRegistroE110::VL_SLD_CREDOR_ANT>(), Campo<&TRegistroE110::VL_SLD_APURADO>(),
    Campo<&TRegistroE110::VL_TOT_DED>(), Campo<&TRegistroE110::VL_ICMS_RECOLHER>(),
    Campo<&TRegistroE110::VL_SLD_CREDOR_TRANSPORTAR>(), Campo<&TRegistroE110::DEB_ESP>(),
};
// All three E110 child lists are listed here, so the E111, E115 and E116 registers of one apuração
// are reached through this E110.
constexpr TFilhoRegistro<TRegistroE110> FE110[] = {
    Filho<&TRegistroE110::RegistroE111, DE111>(),
    Filho<&TRegistroE110::RegistroE115, DE115>(),
    Filho<&TRegistroE110::RegistroE116, DE116>(),
};
// DE110 is referenced only from FE100, so E110 registers are reached only through an E100.
constexpr TDescritorRegistro<TRegistroE110> DE110{"E110", CE110, FE110};
constexpr TCampoRegistro<TRegistroE100> CE100[] = {
    Campo<&TRegistroE100::DT_INI>(), Campo<&TRegistroE100::DT_FIN>(),
};
// E100 has a single child list, E110.
constexpr TFilhoRegistro<TRegistroE100> FE100[] = {
    Filho<&TRegistroE100::RegistroE110, DE110>(),
};
constexpr TDescritorRegistro<TRegistroE100> DE100{"E100", CE100, FE100};

constexpr TCampoRegistro<TRegistroE510> CE510[] = {
    Campo<&TRegistroE510::CFOP>(), Campo<&TRegistroE510::CST_IPI>(), Campo<&TRegistroE510::VL_CONT_IPI>(),
    Campo<&TRegistroE510::VL_BC_IPI>(), Campo<&TRegistroE510::VL_IPI>(),
};
// E510 is a leaf; it and E520 both hang directly under E500.
constexpr TDescritorRegistro<TRegistroE510> DE510{"E510", CE510};
constexpr TCampoRegistro<TRegistroE531> CE531[] = {
    Campo<&TRegistroE531::COD_PART>(), Campo<&TRegistroE531::COD_MOD>(), Campo<&TRegistroE531::SER>(),
    Campo<&TRegistroE531::SUB>(), Campo<&TRegistroE531::NUM_DOC>(), Campo<&TRegistroE531::DT_DOC>(),
    Campo<&TRegistroE531::COD_ITEM>(), Campo<&TRegistroE531::VL_AJ_ITEM>(), Campo<&TRegistroE531::CHV_NFE>(),
};
// E531 uses CHV_NFE where the other document-list registers use CHV_DOCE; the table names the
// struct member as it stands.
constexpr TDescritorRegistro<TRegistroE531> DE531{"E531", CE531};

constexpr TCampoRegistro<TRegistroE530> CE530[] = {
    Campo<&TRegistroE530::IND_AJ>(), Campo<&TRegistroE530::VL_AJ>(), Campo<&TRegistroE530::COD_AJ>(),
    Campo<&TRegistroE530::IND_DOC>(), Campo<&TRegistroE530::NUM_DOC>(), Campo<&TRegistroE530::DESCR_AJ>(),
};
constexpr TFilhoRegistro<TRegistroE530> FE530[] = {
    Filho<&TRegistroE530::RegistroE531, DE531>(),
};
// DE530 must exist before FE520, which is the only place it is linked into the tree.
constexpr TDescritorRegistro<TRegistroE530> DE530{"E530", CE530, FE530};
constexpr TCampoRegistro<TRegistroE520> CE520[] = {
    Campo<&TRegistroE520::VL_SD_ANT_IPI>(), Campo<&TRegistroE520::VL_DEB_IPI>(), Campo<&TRegistroE520::VL_CRED_IPI>(),
    Campo<&TRegistroE520::VL_OD_IPI>(),     Campo<&TRegistroE520::VL_OC_IPI>(),  Campo<&TRegistroE520::VL_SC_IPI>(),
    Campo<&TRegistroE520::VL_SD_IPI>(),
};
constexpr TFilhoRegistro<TRegistroE520> FE520[] = {
    Filho<&TRegistroE520::RegistroE530, DE530>(),
};
constexpr TDescritorRegistro<TRegistroE520> DE520{"E520", CE520, FE520};
// IND_APUR is an enum, so Codigo passes it through ApuracaoIPIToStr instead of writing the raw
// value; a new E500 starts as iaMensal.
constexpr TCampoRegistro<TRegistroE500> CE500[] = {
    Codigo<&TRegistroE500::IND_APUR, ApuracaoIPIToStr>(), Campo<&TRegistroE500::DT_INI>(),
    Campo<&TRegistroE500::DT_FIN>(),
};
// E510 is listed before E520 in the child array of E500.
constexpr TFilhoRegistro<TRegistroE500> FE500[] = {
    Filho<&TRegistroE500::RegistroE510, DE510>(), Filho<&TRegistroE500::RegistroE520, DE520>(),
};
constexpr TDescritorRegistro<TRegistroE500> DE500{"E500", CE500, FE500};

constexpr TCampoRegistro<TRegistroE230> CE230[] = {
    Campo<&TRegistroE230::NUM_DA>(), Campo<&TRegistroE230::NUM_PROC>(), Campo<&TRegistroE230::IND_PROC>(),
    Campo<&TRegistroE230::PROC>(), Campo<&TRegistroE230::TXT_COMPL>(),
};
// E230 has the same fields as E112, but it needs its own descriptor because it is a different
// struct type with its own code.
constexpr TDescritorRegistro<TRegistroE230> DE230{"E230", CE230};

constexpr TCampoRegistro<TRegistroE240> CE240[] = {
    Campo<&TRegistroE240::COD_PART>(), Campo<&TRegistroE240::COD_MOD>(), Campo<&TRegistroE240::SER>(),
    Campo<&TRegistroE240::SUB>(), Campo<&TRegistroE240::NUM_DOC>(), Campo<&TRegistroE240::DT_DOC>(),
    Campo<&TRegistroE240::COD_ITEM>(), Campo<&TRegistroE240::VL_AJ_ITEM>(), Campo<&TRegistroE240::CHV_DOCE>(),
};
constexpr TDescritorRegistro<TRegistroE240> DE240{"E240", CE240};

constexpr TCampoRegistro<TRegistroE220> CE220[] = {
    Campo<&TRegistroE220::COD_AJ_APUR>(), Campo<&TRegistroE220::DESCR_COMPL_AJ>(), Campo<&TRegistroE220::VL_AJ_APUR>(),
};
constexpr TFilhoRegistro<TRegistroE220> FE220[] = {
    Filho<&TRegistroE220::RegistroE230, DE230>(), Filho<&TRegistroE220::RegistroE240, DE240>(),
};
// E220 mirrors E111 on the ICMS-ST side, with E230 and E240 as its two child lists.
constexpr TDescritorRegistro<TRegistroE220> DE220{"E220", CE220, FE220};

constexpr TCampoRegistro<TRegistroE250> CE250[] = {
    Campo<&TRegistroE250::COD_OR>(), Campo<&TRegistroE250::VL_OR>(), Campo<&TRegistroE250::DT_VCTO>(),
    Campo<&TRegistroE250::COD_REC>(), Campo<&TRegistroE250::NUM_PROC>(), Campo<&TRegistroE250::IND_PROC>(),
    Campo<&TRegistroE250::PROC>(), Campo<&TRegistroE250::TXT_COMPL>(), Campo<&TRegistroE250::MES_REF>(),
};
// E250 has the same fields in the same order as E116.
constexpr TDescritorRegistro<TRegistroE250> DE250{"E250", CE250};

constexpr TCampoRegistro<TRegistroE210> CE210[] = {
    Campo<&TRegistroE210::IND_MOV_ST>(), Campo<&TRegistroE210::VL_SLD_CRED_ANT_ST>(),
    Campo<&TRegistroE210::VL_DEVOL_ST>(), Campo<&TRegistroE210::VL_RESSARC_ST>(), Campo<&TRegistroE210::VL_OUT_CRED_ST>(),
    Campo<&TRegistroE210::VL_AJ_CREDITOS_ST>(), Campo<&TRegistroE210::VL_RETENCAO_ST>(),
    Campo<&TRegistroE210::VL_OUT_DEB_ST>(), Campo<&TRegistroE210::VL_AJ_DEBITOS_ST>(),
    Campo<&TRegistroE210::VL_SLD_DEV_ANT_ST>(), Campo<&TRegistroE210::VL_DEDUCOES_ST>(),
    Campo<&TRegistroE210::VL_ICMS_RECOL_ST>(), Campo<&TRegistroE210::VL_SLD_CRED_ST_TRANSPORTAR>(),
    Campo<&TRegistroE210::DEB_ESP_ST>(),
};
// E210 owns two child lists, E220 and E250.
constexpr TFilhoRegistro<TRegistroE210> FE210[] = {
    Filho<&TRegistroE210::RegistroE220, DE220>(), Filho<&TRegistroE210::RegistroE250, DE250>(),
};
constexpr TDescritorRegistro<TRegistroE210> DE210{"E210", CE210, FE210};

constexpr TCampoRegistro<TRegistroE200> CE200[] = {
    Campo<&TRegistroE200::UF>(), Campo<&TRegistroE200::DT_INI>(), Campo<&TRegistroE200::DT_FIN>(),
};
// E200 holds one state's period, UF first, and its single child list E210.
constexpr TFilhoRegistro<TRegistroE200> FE200[] = {
    Filho<&TRegistroE200::RegistroE210, DE210>(),
};
constexpr TDescritorRegistro<TRegistroE200> DE200{"E200", CE200, FE200};

constexpr TCampoRegistro<TRegistroE312> CE312[] = {
    Campo<&TRegistroE312::NUM_DA>(), Campo<&TRegistroE312::NUM_PROC>(), Campo<&TRegistroE312::IND_PROC>(),
    Campo<&TRegistroE312::PROC>(), Campo<&TRegistroE312::TXT_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroE312> DE312{"E312", CE312};

// Unlike E113 and E240, this table puts CHV_DOCE right after NUM_DOC and before DT_DOC; the table,
// not the struct, fixes the written order.
constexpr TCampoRegistro<TRegistroE313> CE313[] = {
    Campo<&TRegistroE313::COD_PART>(), Campo<&TRegistroE313::COD_MOD>(), Campo<&TRegistroE313::SER>(),
    Campo<&TRegistroE313::SUB>(), Campo<&TRegistroE313::NUM_DOC>(), Campo<&TRegistroE313::CHV_DOCE>(),
    Campo<&TRegistroE313::DT_DOC>(), Campo<&TRegistroE313::COD_ITEM>(), Campo<&TRegistroE313::VL_AJ_ITEM>(),
};
constexpr TDescritorRegistro<TRegistroE313> DE313{"E313", CE313};

constexpr TCampoRegistro<TRegistroE311> CE311[] = {
    Campo<&TRegistroE311::COD_AJ_APUR>(), Campo<&TRegistroE311::DESCR_COMPL_AJ>(), Campo<&TRegistroE311::VL_AJ_APUR>(),
};
constexpr TFilhoRegistro<TRegistroE311> FE311[] = {
    Filho<&TRegistroE311::RegistroE312, DE312>(), Filho<&TRegistroE311::RegistroE313, DE313>(),
};
// E311 mirrors E111 and E220 for DIFAL/FCP, with E312 and E313 below it.
constexpr TDescritorRegistro<TRegistroE311> DE311{"E311", CE311, FE311};

constexpr TCampoRegistro<TRegistroE316> CE316[] = {
    Campo<&TRegistroE316::COD_OR>(), Campo<&TRegistroE316::VL_OR>(), Campo<&TRegistroE316::DT_VCTO>(),
    Campo<&TRegistroE316::COD_REC>(), Campo<&TRegistroE316::NUM_PROC>(), Campo<&TRegistroE316::IND_PROC>(),
    Campo<&TRegistroE316::PROC>(), Campo<&TRegistroE316::TXT_COMPL>(), Campo<&TRegistroE316::MES_REF>(),
};
constexpr TDescritorRegistro<TRegistroE316> DE316{"E316", CE316};

// The 21 fields are the DIFAL group (IND_MOV_FCP_DIFAL plus ten values) followed by ten FCP
// values; a member left out of this array is never written.
constexpr TCampoRegistro<TRegistroE310> CE310[] = {
    Campo<&TRegistroE310::IND_MOV_FCP_DIFAL>(), Campo<&TRegistroE310::VL_SLD_CRED_ANT_DIFAL>(),
    Campo<&TRegistroE310::VL_TOT_DEBITOS_DIFAL>(), Campo<&TRegistroE310::VL_OUT_DEB_DIFAL>(),
    Campo<&TRegistroE310::VL_TOT_CREDITOS_DIFAL>(), Campo<&TRegistroE310::VL_OUT_CRED_DIFAL>(),
    Campo<&TRegistroE310::VL_SLD_DEV_ANT_DIFAL>(), Campo<&TRegistroE310::VL_DEDUCOES_DIFAL>(),
    Campo<&TRegistroE310::VL_RECOL_DIFAL>(), Campo<&TRegistroE310::VL_SLD_CRED_TRANSPORTAR_DIFAL>(),
    Campo<&TRegistroE310::DEB_ESP_DIFAL>(), Campo<&TRegistroE310::VL_SLD_CRED_ANT_FCP>(),
    Campo<&TRegistroE310::VL_TOT_DEB_FCP>(), Campo<&TRegistroE310::VL_OUT_DEB_FCP>(),
    Campo<&TRegistroE310::VL_TOT_CRED_FCP>(), Campo<&TRegistroE310::VL_OUT_CRED_FCP>(),
    Campo<&TRegistroE310::VL_SLD_DEV_ANT_FCP>(), Campo<&TRegistroE310::VL_DEDUCOES_FCP>(),
    Campo<&TRegistroE310::VL_RECOL_FCP>(), Campo<&TRegistroE310::VL_SLD_CRED_TRANSPORTAR_FCP>(),
    Campo<&TRegistroE310::DEB_ESP_FCP>(),
};
// E311 is listed before E316 in the child array of E310.
constexpr TFilhoRegistro<TRegistroE310> FE310[] = {
    Filho<&TRegistroE310::RegistroE311, DE311>(), Filho<&TRegistroE310::RegistroE316, DE316>(),
};
constexpr TDescritorRegistro<TRegistroE310> DE310{"E310", CE310, FE310};

constexpr TCampoRegistro<TRegistroE300> CE300[] = {
    Campo<&TRegistroE300::UF>(), Campo<&TRegistroE300::DT_INI>(), Campo<&TRegistroE300::DT_FIN>(),
};
constexpr TFilhoRegistro<TRegistroE300> FE300[] = {
    Filho<&TRegistroE300::RegistroE310, DE310>(),
};
// E300 sits at the same level as E100, E200 and E500 directly under E001.
constexpr TDescritorRegistro<TRegistroE300> DE300{"E300", CE300, FE300};

// The root array lists the four top-level groups in the order E100, E200, E300, E500.
constexpr TFilhoRegistro<TRegistroE001> FE001[] = {
    Filho<&TRegistroE001::RegistroE100, DE100>(), Filho<&TRegistroE001::RegistroE200, DE200>(),
    Filho<&TRegistroE001::RegistroE300, DE300>(), Filho<&TRegistroE001::RegistroE500, DE500>(),
};
// E001 passes an empty field table, so this descriptor serves only as the root of the child tree
// for the generic walkers below.
constexpr TDescritorRegistro<TRegistroE001> DE001{"E001", {}, FE001};

} // namespace

// The constructor builds the opening register so that F001 exists before any New method
// dereferences it. A virtual call made from a constructor or destructor runs this class's own
// version.
TBloco_E::TBloco_E() { MontaRegistros(); }

// The destructor calls DescartaRegistros, which releases the opening register through
// DescartaAbertura.
TBloco_E::~TBloco_E() { DescartaRegistros(); }

void TBloco_E::MontaRegistros() { MontaAbertura(); }

void TBloco_E::DescartaRegistros() { DescartaAbertura(); }

// E100 is appended directly under E001; this is the only E100 entry point here.
TRegistroE100* TBloco_E::RegistroE100New() { return F001->RegistroE100.New(); }

TRegistroE110* TBloco_E::RegistroE110New()
{
    // Appends to the E110 list of the most recent E100. For example, after two calls to
    // RegistroE100New, the new E110 goes under the second one. The pointer from Last() may be
    // null, and the code "E110" goes with it.
    return NovoFilho(F001->RegistroE100.Last(), &TRegistroE100::RegistroE110, "E110");
}

TRegistroE116* TBloco_E::RegistroE116New()
{
    // The E100 pointer is checked before reaching into it, so with no E100 the call gets nullptr
    // instead of dereferencing it.
    TRegistroE100* avo = F001->RegistroE100.Last();
    // E116 goes under the last E110 of the last E100; an E110 of an earlier E100 is never chosen.
    return NovoFilho(avo ? avo->RegistroE110.Last() : nullptr, &TRegistroE110::RegistroE116, "E116");
}

// E500 is appended directly under E001, like E100.
TRegistroE500* TBloco_E::RegistroE500New() { return F001->RegistroE500.New(); }

TRegistroE510* TBloco_E::RegistroE510New()
{
    // E510 and E520 both attach to the same last E500, so an E500 must be created before either of
    // them.
    return NovoFilho(F001->RegistroE500.Last(), &TRegistroE500::RegistroE510, "E510");
}

TRegistroE520* TBloco_E::RegistroE520New()
{
    return NovoFilho(F001->RegistroE500.Last(), &TRegistroE500::RegistroE520, "E520");
}

// All of block E below E001 is written by walking the tree from DE001; registers missing from the
// tables are never emitted.
void TBloco_E::WriteRegistrosFilhos() { EscreveFilhos<DE001>(*this, *F001); }

void TBloco_E::UmDeCada()
{
    // The whole tree from DE001 is processed, and then IND_MOV is set to imComDados, so the
    // opening register reports data.
    UmDeCadaFilho<DE001>(*F001);
    F001->IND_MOV = imComDados;
}

void TBloco_E::Descricoes(TDescricoes& d) const
{
    // Descriptions are gathered by the same walk from DE001, so they cover exactly the registers
    // linked into the tables.
    ColetaDescricoesFilhos<DE001>(d);
}

} // namespace efd
