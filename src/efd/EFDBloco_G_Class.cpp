/*
 * Describes block G's registers as constexpr field and child tables, and runs TBloco_G over them.
 * Each register has a C-table of its fields and, when it has children, an F-table naming each
 * child list together with that child's descriptor. The D-descriptor joins the register code, the
 * fields and the children. Writing, one-of-each filling and description gathering all start from
 * DG001 and walk down through G110, G125, G126, G130 and G140. The constructor builds the block's
 * G001 and G990 through MontaAbertura, and the destructor drops them through DescartaAbertura.
 */
#include "EFDBloco_G_Class.h"

#include "EscritaRegistro.h"

namespace efd {
namespace {

// A descriptor must be declared above every F-table that names it, because these constexpr tables
// refer to it by name. That is why the tables run bottom-up, from G140 to G001.
constexpr TCampoRegistro<TRegistroG140> CG140[] = {
    Campo<&TRegistroG140::NUM_ITEM>(),
    Campo<&TRegistroG140::COD_ITEM>(),
    Campo<&TRegistroG140::QTDE>(),
    Campo<&TRegistroG140::UNID>(),
    Campo<&TRegistroG140::VL_ICMS_OP_APLICADO>(),
    Campo<&TRegistroG140::VL_ICMS_ST_APLICADO>(),
    Campo<&TRegistroG140::VL_ICMS_FRT_APLICADO>(),
    Campo<&TRegistroG140::VL_ICMS_DIF_APLICADO>(),
};
constexpr TDescritorRegistro<TRegistroG140> DG140{"G140", CG140};

constexpr TCampoRegistro<TRegistroG130> CG130[] = {
    Campo<&TRegistroG130::IND_EMIT>(), Campo<&TRegistroG130::COD_PART>(),    Campo<&TRegistroG130::COD_MOD>(),
    Campo<&TRegistroG130::SERIE>(),    Campo<&TRegistroG130::NUM_DOC>(),     Campo<&TRegistroG130::CHV_NFE_CTE>(),
    Campo<&TRegistroG130::DT_DOC>(),   Campo<&TRegistroG130::NUM_DA>(),
};
constexpr TFilhoRegistro<TRegistroG130> FG130[] = {
    Filho<&TRegistroG130::RegistroG140, DG140>(),
};
constexpr TDescritorRegistro<TRegistroG130> DG130{"G130", CG130, FG130};

constexpr TCampoRegistro<TRegistroG126> CG126[] = {
    Campo<&TRegistroG126::DT_INI>(),     Campo<&TRegistroG126::DT_FIM>(),      Campo<&TRegistroG126::NUM_PARC>(),
    Campo<&TRegistroG126::VL_PARC_PASS>(), Campo<&TRegistroG126::VL_TRIB_OC>(), Campo<&TRegistroG126::VL_TOTAL>(),
    Campo<&TRegistroG126::IND_PER_SAI>(), Campo<&TRegistroG126::VL_PARC_APROP>(),
};
constexpr TDescritorRegistro<TRegistroG126> DG126{"G126", CG126};

constexpr TCampoRegistro<TRegistroG125> CG125[] = {
    Campo<&TRegistroG125::COD_IND_BEM>(),      Campo<&TRegistroG125::DT_MOV>(),
    Campo<&TRegistroG125::TIPO_MOV>(),         Campo<&TRegistroG125::VL_IMOB_ICMS_OP>(),
    Campo<&TRegistroG125::VL_IMOB_ICMS_ST>(),  Campo<&TRegistroG125::VL_IMOB_ICMS_FRT>(),
    Campo<&TRegistroG125::VL_IMOB_ICMS_DIF>(), Campo<&TRegistroG125::NUM_PARC>(),
    Campo<&TRegistroG125::VL_PARC_PASS>(),
};
constexpr TFilhoRegistro<TRegistroG125> FG125[] = {
    Filho<&TRegistroG125::RegistroG126, DG126>(),
    Filho<&TRegistroG125::RegistroG130, DG130>(),
};
constexpr TDescritorRegistro<TRegistroG125> DG125{"G125", CG125, FG125};

constexpr TCampoRegistro<TRegistroG110> CG110[] = {
    Campo<&TRegistroG110::DT_INI>(),      Campo<&TRegistroG110::DT_FIN>(),     Campo<&TRegistroG110::SALDO_IN_ICMS>(),
    Campo<&TRegistroG110::SOM_PARC>(),    Campo<&TRegistroG110::VL_TRIB_EXP>(), Campo<&TRegistroG110::VL_TOTAL>(),
    Campo<&TRegistroG110::IND_PER_SAI>(), Campo<&TRegistroG110::ICMS_APROP>(), Campo<&TRegistroG110::SOM_ICMS_OC>(),
};
constexpr TFilhoRegistro<TRegistroG110> FG110[] = {
    Filho<&TRegistroG110::RegistroG125, DG125>(),
};
constexpr TDescritorRegistro<TRegistroG110> DG110{"G110", CG110, FG110};

constexpr TFilhoRegistro<TRegistroG001> FG001[] = {
    Filho<&TRegistroG001::RegistroG110, DG110>(),
};
// G001 has an empty field table; only its G110 list is walked.
constexpr TDescritorRegistro<TRegistroG001> DG001{"G001", {}, FG001};

} // namespace

TBloco_G::TBloco_G() { MontaRegistros(); }

TBloco_G::~TBloco_G() { DescartaRegistros(); }

void TBloco_G::MontaRegistros() { MontaAbertura(); }

void TBloco_G::DescartaRegistros() { DescartaAbertura(); }

void TBloco_G::WriteRegistrosFilhos() { EscreveFilhos<DG001>(*this, *F001); }

void TBloco_G::UmDeCada()
{
    // After the children are filled, IND_MOV is set to imComDados, so G001 reports the block as
    // holding data.
    UmDeCadaFilho<DG001>(*F001);
    F001->IND_MOV = imComDados;
}

void TBloco_G::Descricoes(TDescricoes& d) const
{
    // Descriptions come only from the DG001 tree, the same tree that writing walks.
    ColetaDescricoesFilhos<DG001>(d);
}

} // namespace efd
