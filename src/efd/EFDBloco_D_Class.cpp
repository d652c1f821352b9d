#include "EFDBloco_D_Class.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"D100", "D100"}, {"D101", "D101"}, {"D110", "D110"}, {"D120", "D120"}, {"D130", "D130"}, {"D140", "D140"},
    {"D150", "D150"}, {"D160", "D160"}, {"D161", "D161"}, {"D162", "D162"}, {"D170", "D170"}, {"D180", "D180"},
    {"D190", "D190"}, {"D195", "D195"}, {"D197", "D197"}, {"D300", "D300"}, {"D301", "D301"}, {"D310", "D310"},
    {"D350", "D350"}, {"D355", "D355"}, {"D360", "D360"}, {"D365", "D365"}, {"D370", "D370"}, {"D390", "D390"},
    {"D400", "D400"}, {"D410", "D410"}, {"D411", "D411"}, {"D420", "D420"}, {"D500", "D500"}, {"D510", "D510"},
    {"D530", "D530"}, {"D590", "D590"}, {"D600", "D600"}, {"D610", "D610"}, {"D690", "D690"}, {"D695", "D695"},
    {"D696", "D696"}, {"D697", "D697"}, {"D700", "D700"}, {"D730", "D730"}, {"D731", "D731"}, {"D735", "D735"},
    {"D737", "D737"}, {"D750", "D750"}, {"D760", "D760"}, {"D761", "D761"},
};
} // namespace

TBloco_D::TBloco_D() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_D::~TBloco_D() { DescartaRegistros(); }

void TBloco_D::MontaRegistros() { MontaAbertura(); }

void TBloco_D::DescartaRegistros() { DescartaAbertura(); }

TRegistroD190* TBloco_D::RegistroD190New()
{
    TRegistroD100* pai = F001->RegistroD100.Last();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("D190", "D100"));
    return pai->RegistroD190.New();
}

void TBloco_D::WriteRegistrosFilhos() { WriteRegistroD100(F001->RegistroD100); }

// A cancelled or voided document keeps its dates and indicators; its values are empty when zero and
// a voided number has no key.
void TBloco_D::WriteRegistroD100(const TRegistroD100List& lista)
{
    const bool municipios = DT_INI() >= TDate::Encode(2018, 1, 1);
    for (const auto& r : lista) {
        const std::string_view situacao = CodSitToStr(r->COD_SIT);
        const bool cancelado = situacao == "02" || situacao == "03" || situacao == "04" || situacao == "05";
        auto valor = [&](Currency v) { return LFill(v, 0, 2, cancelado); };
        std::string linha = LFill("D100") + LFill(int{r->IND_OPER}) + LFill(int{r->IND_EMIT}) + LFill(r->COD_PART) +
                            LFill(r->COD_MOD) + LFill(situacao) + LFill(r->SER) + LFill(r->SUB) + LFill(r->NUM_DOC) +
                            LFill(situacao == "05" ? std::string_view() : std::string_view(r->CHV_CTE)) +
                            LFill(r->DT_DOC) + LFill(r->DT_A_P) + LFill(r->TP_CT_e) + LFill(r->CHV_CTE_REF) +
                            valor(r->VL_DOC) + valor(r->VL_DESC) + LFill(IndFrtToStrD100(r->IND_FRT, DT_INI())) +
                            valor(r->VL_SERV) + valor(r->VL_BC_ICMS) + valor(r->VL_ICMS) + valor(r->VL_NT) +
                            LFill(r->COD_INF) + LFill(r->COD_CTA);
        if (municipios)
            linha += LFill(r->COD_MUN_ORIG) + LFill(r->COD_MUN_DEST);
        AddLinha(std::move(linha));
        ++Contadores()["D100"];
        WriteRegistroD190(r->RegistroD190);
    }
}

void TBloco_D::WriteRegistroD190(const TRegistroD190List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("D190") + LFill(r->CST_ICMS) + LFill(r->CFOP) + LFill(r->ALIQ_ICMS) + LFill(r->VL_OPR) +
                 LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_RED_BC) + LFill(r->COD_OBS));
        ++Contadores()["D190"];
    }
}

} // namespace efd
