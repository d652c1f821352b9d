/*
 * Describes block H's registers as constexpr tables and implements TBloco_H: the factories that
 * place H010, H020 and H030 under the newest parent, plus writing, one-of-each filling and
 * description gathering over the tree rooted at DH001. New registers always attach to the last
 * H005 and, below it, to that H005's last H010, so callers must create parents before their
 * children. H005 codes MOT_INV through MotInvToStr, which writes "01" for any motive outside its
 * table.
 */
#include "EFDBloco_H_Class.h"

#include <stdexcept>

#include "EscritaRegistro.h"

namespace efd {
namespace {

// Fields and registers younger than the file (MOT_INV and H020 from July 2012, VL_ITEM_IR from
// 2015) say from when in the layout table.
constexpr TCampoRegistro<TRegistroH020> CH020[] = {
    Campo<&TRegistroH020::CST_ICMS>(), Campo<&TRegistroH020::BC_ICMS>(), Campo<&TRegistroH020::VL_ICMS>(),
};
constexpr TDescritorRegistro<TRegistroH020> DH020{"H020", CH020, {}};

constexpr TCampoRegistro<TRegistroH030> CH030[] = {
    Campo<&TRegistroH030::VL_ICMS_OP>(), Campo<&TRegistroH030::VL_BC_ICMS_ST>(), Campo<&TRegistroH030::VL_ICMS_ST>(),
    Campo<&TRegistroH030::VL_FCP>(),
};
constexpr TDescritorRegistro<TRegistroH030> DH030{"H030", CH030};

constexpr TCampoRegistro<TRegistroH010> CH010[] = {
    Campo<&TRegistroH010::COD_ITEM>(),   Campo<&TRegistroH010::UNID>(),      Campo<&TRegistroH010::QTD>(),
    Campo<&TRegistroH010::VL_UNIT>(),    Campo<&TRegistroH010::VL_ITEM>(),   Posicao<&TRegistroH010::IND_PROP>(),
    Campo<&TRegistroH010::COD_PART>(),   Campo<&TRegistroH010::TXT_COMPL>(), Campo<&TRegistroH010::COD_CTA>(),
    Campo<&TRegistroH010::VL_ITEM_IR>(),
};
constexpr TFilhoRegistro<TRegistroH010> FH010[] = {
    Filho<&TRegistroH010::RegistroH020, DH020>(),
    Filho<&TRegistroH010::RegistroH030, DH030>(),
};
// Label of one H010; for example, COD_ITEM "A1" gives "Item A1".
std::string DescreveH010(const TRegistroH010& r) { return "Item " + r.COD_ITEM; }
constexpr TDescritorRegistro<TRegistroH010> DH010{"H010", CH010, FH010, nullptr, nullptr, DescreveH010};

constexpr TCampoRegistro<TRegistroH005> CH005[] = {
    Campo<&TRegistroH005::DT_INV>(), Campo<&TRegistroH005::VL_INV>(), Codigo<&TRegistroH005::MOT_INV, MotInvToStr>(),
};
constexpr TFilhoRegistro<TRegistroH005> FH005[] = {
    Filho<&TRegistroH005::RegistroH010, DH010>(),
};
constexpr TDescritorRegistro<TRegistroH005> DH005{"H005", CH005, FH005};

constexpr TFilhoRegistro<TRegistroH001> FH001[] = {
    Filho<&TRegistroH001::RegistroH005, DH005>(),
};
constexpr TDescritorRegistro<TRegistroH001> DH001{"H001", {}, FH001};

} // namespace

TBloco_H::TBloco_H() { MontaRegistros(); }

TBloco_H::~TBloco_H() { DescartaRegistros(); }

void TBloco_H::MontaRegistros() { MontaAbertura(); }

void TBloco_H::DescartaRegistros() { DescartaAbertura(); }

TRegistroH010* TBloco_H::RegistroH010New()
{
    // Throws std::runtime_error when no H005 exists yet; otherwise it appends to the last H005
    // only.
    TRegistroH005* pai = F001->RegistroH005.Last();
    if (!pai)
        throw std::runtime_error("O registro H010 deve ser filho do registro H005, e não existe nenhum H005 pai!");
    return pai->RegistroH010.New();
}

TRegistroH020* TBloco_H::RegistroH020New()
{
    // Only the last H005 is searched. If that H005 has no H010 yet, this throws, even when an
    // earlier H005 has items.
    TRegistroH005* avo = F001->RegistroH005.Last();
    TRegistroH010* pai = avo ? avo->RegistroH010.Last() : nullptr;
    if (!pai)
        throw std::runtime_error("O registro H020 deve ser filho do registro H010, e não existe nenhum H010 pai!");
    return pai->RegistroH020.New();
}

TRegistroH030* TBloco_H::RegistroH030New()
{
    TRegistroH005* avo = F001->RegistroH005.Last();
    // Same lookup as for H020, but the missing-parent case is handled by NovoFilho, which is given
    // the code H030.
    return NovoFilho(avo ? avo->RegistroH010.Last() : nullptr, &TRegistroH010::RegistroH030, "H030");
}

void TBloco_H::WriteRegistrosFilhos() { EscreveFilhos<DH001>(*this, *F001); }

void TBloco_H::UmDeCada()
{
    UmDeCadaFilho<DH001>(*F001);
    // IND_MOV is marked imComDados once the tree is filled.
    F001->IND_MOV = imComDados;
}

void TBloco_H::Descricoes(TDescricoes& d) const
{
    ColetaDescricoesFilhos<DH001>(d);
}

} // namespace efd
