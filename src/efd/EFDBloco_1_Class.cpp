#include "EFDBloco_1_Class.h"

#include "EFDBloco_0_Class.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"1010", "1010"}, {"1100", "1100"}, {"1105", "1105"}, {"1110", "1110"}, {"1200", "1200"}, {"1210", "1210"},
    {"1250", "1250"}, {"1255", "1255"}, {"1300", "1300"}, {"1310", "1310"}, {"1320", "1320"}, {"1350", "1350"},
    {"1360", "1360"}, {"1370", "1370"}, {"1390", "1390"}, {"1391", "1391"}, {"1400", "1400"}, {"1500", "1500"},
    {"1510", "1510"}, {"1600", "1600"}, {"1601", "1601"}, {"1700", "1700"}, {"1710", "1710"}, {"1800", "1800"},
    {"1900", "1900"}, {"1910", "1910"}, {"1920", "1920"}, {"1921", "1921"}, {"1922", "1922"}, {"1923", "1923"},
    {"1925", "1925"}, {"1926", "1926"}, {"1960", "1960"}, {"1970", "1970"}, {"1975", "1975"}, {"1980", "1980"},
};
} // namespace

TBloco_1::TBloco_1() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_1::~TBloco_1() { DescartaRegistros(); }

void TBloco_1::MontaRegistros() { MontaAbertura(); }

void TBloco_1::DescartaRegistros() { DescartaAbertura(); }

// 1010 by layout; 1400 under the state's item code, or the item's own when it has none.
void TBloco_1::WriteRegistrosFilhos()
{
    const TVersaoLeiauteSPEDFiscal versao = Bloco_0() ? Bloco_0()->Registro0000().COD_VER : vlVersao118;
    for (const auto& r : F001->Registro1010) {
        std::string linha = LFill("1010") + LFill(r->IND_EXP) + LFill(r->IND_CCRF) + LFill(r->IND_COMB) +
                            LFill(r->IND_USINA) + LFill(r->IND_VA) + LFill(r->IND_EE) + LFill(r->IND_CART) +
                            LFill(r->IND_FORM) + LFill(r->IND_AER);
        if (versao >= vlVersao112)
            linha += LFill(r->IND_GIAF1) + LFill(r->IND_GIAF3) + LFill(r->IND_GIAF4);
        if (versao >= vlVersao113)
            linha += LFill(r->IND_REST_RESSARC_COMPL_ICMS);
        AddLinha(std::move(linha));
        ++Contadores()["1010"];
    }
    for (const auto& r : F001->Registro1400) {
        const std::string_view ipm = TrimBrancos(r->COD_ITEM_IPM);
        AddLinha(LFill("1400") + LFill(ipm.empty() ? TrimBrancos(r->COD_ITEM) : ipm) + LFill(TrimBrancos(r->MUN)) +
                 LFill(r->VALOR));
        ++Contadores()["1400"];
    }
    for (const auto& r : F001->Registro1601) {
        AddLinha(LFill("1601") + LFill(r->COD_PART_IP) + LFill(r->COD_PART_IT) + LFill(r->TOT_VS) + LFill(r->TOT_ISS) +
                 LFill(r->TOT_OUTROS));
        ++Contadores()["1601"];
    }
}

} // namespace efd
