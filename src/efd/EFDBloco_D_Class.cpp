#include "EFDBloco_D_Class.h"

#include "EscritaRegistro.h"

namespace efd {
namespace {

bool Cancelado(TCodSit s)
{
    return s == sdCancelado || s == sdCanceladoExtemp || s == sdDoctoDenegado || s == sdDoctoNumInutilizada;
}

// A cancelled, denied or voided document keeps its dates and indicators (unlike C100); its values
// are empty when zero, and a voided number has no key.
void AjustaD100(const TRegistroD100& r, TLinhaRegistro& linha, TSPED&)
{
    if (!Cancelado(r.COD_SIT))
        return;
    for (TValorCampo& v : linha.Campos())
        if (v.Tipo == TTipoValor::Dinheiro)
            v.Formato = fmNulo;
    if (r.COD_SIT == sdDoctoNumInutilizada)
        linha["CHV_CTE"].DefineTexto("");
}

std::string DescreveD100(const TRegistroD100& r) { return "CT-e " + r.NUM_DOC + ", série " + r.SER; }

constexpr TCampoRegistro<TRegistroD190> CD190[] = {
    Campo(&TRegistroD190::CST_ICMS), Campo(&TRegistroD190::CFOP),       Campo(&TRegistroD190::ALIQ_ICMS),
    Campo(&TRegistroD190::VL_OPR),   Campo(&TRegistroD190::VL_BC_ICMS), Campo(&TRegistroD190::VL_ICMS),
    Campo(&TRegistroD190::VL_RED_BC), Campo(&TRegistroD190::COD_OBS),
};
constexpr TDescritorRegistro<TRegistroD190> DD190{"D190", CD190, {}};

constexpr TCampoRegistro<TRegistroD100> CD100[] = {
    Posicao<&TRegistroD100::IND_OPER>(),
    Posicao<&TRegistroD100::IND_EMIT>(),
    Campo(&TRegistroD100::COD_PART),
    Campo(&TRegistroD100::COD_MOD),
    Codigo<&TRegistroD100::COD_SIT, CodSitToStr>(),
    Campo(&TRegistroD100::SER),
    Campo(&TRegistroD100::SUB),
    Campo(&TRegistroD100::NUM_DOC),
    Campo(&TRegistroD100::CHV_CTE),
    Campo(&TRegistroD100::DT_DOC),
    Campo(&TRegistroD100::DT_A_P),
    Campo(&TRegistroD100::TP_CT_e),
    Campo(&TRegistroD100::CHV_CTE_REF),
    Campo(&TRegistroD100::VL_DOC),
    Campo(&TRegistroD100::VL_DESC),
    CodigoDoPeriodo<&TRegistroD100::IND_FRT, IndFrtToStrD100>(),
    Campo(&TRegistroD100::VL_SERV),
    Campo(&TRegistroD100::VL_BC_ICMS),
    Campo(&TRegistroD100::VL_ICMS),
    Campo(&TRegistroD100::VL_NT),
    Campo(&TRegistroD100::COD_INF),
    Campo(&TRegistroD100::COD_CTA),
    Campo(&TRegistroD100::COD_MUN_ORIG),
    Campo(&TRegistroD100::COD_MUN_DEST),
};
constexpr TFilhoRegistro<TRegistroD100> FD100[] = {
    Filho<&TRegistroD100::RegistroD190, DD190>(),
};
constexpr TDescritorRegistro<TRegistroD100> DD100{"D100", CD100, FD100, nullptr, AjustaD100, DescreveD100};

constexpr TFilhoRegistro<TRegistroD001> FD001[] = {
    Filho<&TRegistroD001::RegistroD100, DD100>(),
};
constexpr TDescritorRegistro<TRegistroD001> DD001{"D001", {}, FD001};

} // namespace

TBloco_D::TBloco_D() { MontaRegistros(); }

TBloco_D::~TBloco_D() { DescartaRegistros(); }

void TBloco_D::MontaRegistros() { MontaAbertura(); }

void TBloco_D::DescartaRegistros() { DescartaAbertura(); }

TRegistroD190* TBloco_D::RegistroD190New()
{
    return NovoFilho(F001->RegistroD100.Last(), &TRegistroD100::RegistroD190, "D190");
}

const TWriteHooks* TBloco_D::HooksDoRegistro(std::string_view reg) const
{
    return reg == "D100" ? &FHooksD100 : nullptr;
}

void TBloco_D::WriteRegistrosFilhos() { EscreveFilhos<DD001>(*this, *F001); }

} // namespace efd
