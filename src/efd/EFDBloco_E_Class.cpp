#include "EFDBloco_E_Class.h"

#include "EscritaRegistro.h"

namespace efd {
namespace {

// ---- Register tables: fields in layout order, then the children written below each register ----

constexpr TCampoRegistro<TRegistroE116> CE116[] = {
    Campo(&TRegistroE116::COD_OR), Campo(&TRegistroE116::VL_OR), Campo(&TRegistroE116::DT_VCTO),
    Campo(&TRegistroE116::COD_REC), Campo(&TRegistroE116::NUM_PROC), Campo(&TRegistroE116::IND_PROC),
    Campo(&TRegistroE116::PROC), Campo(&TRegistroE116::TXT_COMPL), Campo(&TRegistroE116::MES_REF),
};
constexpr TDescritorRegistro<TRegistroE116> DE116{"E116", CE116};
constexpr TCampoRegistro<TRegistroE110> CE110[] = {
    Campo(&TRegistroE110::VL_TOT_DEBITOS), Campo(&TRegistroE110::VL_AJ_DEBITOS),
    Campo(&TRegistroE110::VL_TOT_AJ_DEBITOS), Campo(&TRegistroE110::VL_ESTORNOS_CRED),
    Campo(&TRegistroE110::VL_TOT_CREDITOS), Campo(&TRegistroE110::VL_AJ_CREDITOS),
    Campo(&TRegistroE110::VL_TOT_AJ_CREDITOS), Campo(&TRegistroE110::VL_ESTORNOS_DEB),
    Campo(&TRegistroE110::VL_SLD_CREDOR_ANT), Campo(&TRegistroE110::VL_SLD_APURADO),
    Campo(&TRegistroE110::VL_TOT_DED), Campo(&TRegistroE110::VL_ICMS_RECOLHER),
    Campo(&TRegistroE110::VL_SLD_CREDOR_TRANSPORTAR), Campo(&TRegistroE110::DEB_ESP),
};
constexpr TFilhoRegistro<TRegistroE110> FE110[] = {
    Filho<&TRegistroE110::RegistroE116, DE116>(),
};
constexpr TDescritorRegistro<TRegistroE110> DE110{"E110", CE110, FE110};
constexpr TCampoRegistro<TRegistroE100> CE100[] = {
    Campo(&TRegistroE100::DT_INI), Campo(&TRegistroE100::DT_FIN),
};
constexpr TFilhoRegistro<TRegistroE100> FE100[] = {
    Filho<&TRegistroE100::RegistroE110, DE110>(),
};
constexpr TDescritorRegistro<TRegistroE100> DE100{"E100", CE100, FE100};

constexpr TCampoRegistro<TRegistroE510> CE510[] = {
    Campo(&TRegistroE510::CFOP), Campo(&TRegistroE510::CST_IPI), Campo(&TRegistroE510::VL_CONT_IPI),
    Campo(&TRegistroE510::VL_BC_IPI), Campo(&TRegistroE510::VL_IPI),
};
constexpr TDescritorRegistro<TRegistroE510> DE510{"E510", CE510};
constexpr TCampoRegistro<TRegistroE520> CE520[] = {
    Campo(&TRegistroE520::VL_SD_ANT_IPI), Campo(&TRegistroE520::VL_DEB_IPI), Campo(&TRegistroE520::VL_CRED_IPI),
    Campo(&TRegistroE520::VL_OD_IPI),     Campo(&TRegistroE520::VL_OC_IPI),  Campo(&TRegistroE520::VL_SC_IPI),
    Campo(&TRegistroE520::VL_SD_IPI),
};
constexpr TDescritorRegistro<TRegistroE520> DE520{"E520", CE520};
constexpr TCampoRegistro<TRegistroE500> CE500[] = {
    Codigo<&TRegistroE500::IND_APUR, ApuracaoIPIToStr>(), Campo(&TRegistroE500::DT_INI),
    Campo(&TRegistroE500::DT_FIN),
};
constexpr TFilhoRegistro<TRegistroE500> FE500[] = {
    Filho<&TRegistroE500::RegistroE510, DE510>(), Filho<&TRegistroE500::RegistroE520, DE520>(),
};
constexpr TDescritorRegistro<TRegistroE500> DE500{"E500", CE500, FE500};

constexpr TFilhoRegistro<TRegistroE001> FE001[] = {
    Filho<&TRegistroE001::RegistroE100, DE100>(), Filho<&TRegistroE001::RegistroE500, DE500>(),
};
constexpr TDescritorRegistro<TRegistroE001> DE001{"E001", {}, FE001};

} // namespace

TBloco_E::TBloco_E() { MontaRegistros(); }

TBloco_E::~TBloco_E() { DescartaRegistros(); }

void TBloco_E::MontaRegistros() { MontaAbertura(); }

void TBloco_E::DescartaRegistros() { DescartaAbertura(); }

TRegistroE100* TBloco_E::RegistroE100New() { return F001->RegistroE100.New(); }

TRegistroE110* TBloco_E::RegistroE110New()
{
    return NovoFilho(F001->RegistroE100.Last(), &TRegistroE100::RegistroE110, "E110");
}

TRegistroE116* TBloco_E::RegistroE116New()
{
    TRegistroE100* avo = F001->RegistroE100.Last();
    return NovoFilho(avo ? avo->RegistroE110.Last() : nullptr, &TRegistroE110::RegistroE116, "E116");
}

TRegistroE500* TBloco_E::RegistroE500New() { return F001->RegistroE500.New(); }

TRegistroE510* TBloco_E::RegistroE510New()
{
    return NovoFilho(F001->RegistroE500.Last(), &TRegistroE500::RegistroE510, "E510");
}

TRegistroE520* TBloco_E::RegistroE520New()
{
    return NovoFilho(F001->RegistroE500.Last(), &TRegistroE500::RegistroE520, "E520");
}

void TBloco_E::WriteRegistrosFilhos() { EscreveFilhos<DE001>(*this, *F001); }

} // namespace efd
