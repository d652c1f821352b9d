#include "EFDBloco_E_Class.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"E100", "E100", TRegra9900::Sempre}, {"E110", "E110", TRegra9900::Sempre}, {"E111", "E111"},
    {"E112", "E112"}, {"E113", "E113"}, {"E115", "E115"}, {"E116", "E116"}, {"E200", "E200"}, {"E210", "E210"},
    {"E220", "E220"}, {"E230", "E230"}, {"E240", "E240"}, {"E250", "E250"}, {"E300", "E300"}, {"E310", "E310"},
    {"E311", "E311"}, {"E312", "E312"}, {"E313", "E313"}, {"E316", "E316"}, {"E500", "E500"}, {"E510", "E510"},
    {"E520", "E520"}, {"E530", "E530"}, {"E531", "E531"},
};
} // namespace

TBloco_E::TBloco_E() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_E::~TBloco_E() { DescartaRegistros(); }

void TBloco_E::MontaRegistros() { MontaAbertura(); }

void TBloco_E::DescartaRegistros() { DescartaAbertura(); }

TRegistroE100* TBloco_E::RegistroE100New() { return F001->RegistroE100.New(); }

TRegistroE110* TBloco_E::RegistroE110New()
{
    TRegistroE100* pai = F001->RegistroE100.Last();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("E110", "E100"));
    return pai->RegistroE110.New();
}

TRegistroE116* TBloco_E::RegistroE116New()
{
    TRegistroE100* avo = F001->RegistroE100.Last();
    TRegistroE110* pai = avo ? avo->RegistroE110.Last() : nullptr;
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("E116", "E110"));
    return pai->RegistroE116.New();
}

TRegistroE500* TBloco_E::RegistroE500New() { return F001->RegistroE500.New(); }

TRegistroE510* TBloco_E::RegistroE510New()
{
    TRegistroE500* pai = F001->RegistroE500.Last();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("E510", "E500"));
    return pai->RegistroE510.New();
}

TRegistroE520* TBloco_E::RegistroE520New()
{
    TRegistroE500* pai = F001->RegistroE500.Last();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("E520", "E500"));
    return pai->RegistroE520.New();
}

void TBloco_E::WriteRegistrosFilhos()
{
    WriteRegistroE100(F001->RegistroE100);
    WriteRegistroE500(F001->RegistroE500);
}

void TBloco_E::WriteRegistroE100(const TRegistroE100List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("E100") + LFill(r->DT_INI) + LFill(r->DT_FIN));
        ++Contadores()["E100"];
        WriteRegistroE110(r->RegistroE110);
    }
}

void TBloco_E::WriteRegistroE110(const TRegistroE110List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("E110") + LFill(r->VL_TOT_DEBITOS) + LFill(r->VL_AJ_DEBITOS) + LFill(r->VL_TOT_AJ_DEBITOS) +
                 LFill(r->VL_ESTORNOS_CRED) + LFill(r->VL_TOT_CREDITOS) + LFill(r->VL_AJ_CREDITOS) +
                 LFill(r->VL_TOT_AJ_CREDITOS) + LFill(r->VL_ESTORNOS_DEB) + LFill(r->VL_SLD_CREDOR_ANT) +
                 LFill(r->VL_SLD_APURADO) + LFill(r->VL_TOT_DED) + LFill(r->VL_ICMS_RECOLHER) +
                 LFill(r->VL_SLD_CREDOR_TRANSPORTAR) + LFill(r->DEB_ESP));
        ++Contadores()["E110"];
        WriteRegistroE116(r->RegistroE116);
    }
}

void TBloco_E::WriteRegistroE116(const TRegistroE116List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("E116") + LFill(r->COD_OR, 3, true) + LFill(r->VL_OR) + LFill(r->DT_VCTO) + LFill(r->COD_REC) +
                 LFill(r->NUM_PROC) + LFill(r->IND_PROC) + LFill(r->PROC) + LFill(r->TXT_COMPL) +
                 LFill(r->MES_REF, 6, true));
        ++Contadores()["E116"];
    }
}

void TBloco_E::WriteRegistroE500(const TRegistroE500List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("E500") + LFill(ApuracaoIPIToStr(r->IND_APUR)) + LFill(r->DT_INI) + LFill(r->DT_FIN));
        ++Contadores()["E500"];
        WriteRegistroE510(r->RegistroE510);
        WriteRegistroE520(r->RegistroE520);
    }
}

void TBloco_E::WriteRegistroE510(const TRegistroE510List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("E510") + LFill(r->CFOP, 4, true) + LFill(r->CST_IPI, 2, true) + LFill(r->VL_CONT_IPI) +
                 LFill(r->VL_BC_IPI) + LFill(r->VL_IPI));
        ++Contadores()["E510"];
    }
}

void TBloco_E::WriteRegistroE520(const TRegistroE520List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("E520") + LFill(r->VL_SD_ANT_IPI) + LFill(r->VL_DEB_IPI) + LFill(r->VL_CRED_IPI) +
                 LFill(r->VL_OD_IPI) + LFill(r->VL_OC_IPI) + LFill(r->VL_SC_IPI) + LFill(r->VL_SD_IPI));
        ++Contadores()["E520"];
    }
}

} // namespace efd
