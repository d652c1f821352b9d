#include "EFDBloco_C_Class.h"

#include <algorithm>
#include <array>

#include "EFDBloco_0_Class.h"

namespace efd {
namespace {
// 9900 order of the registers below C001. C330, C380, C430 and C480 are written like the other
// registers, so they need their entries too; C815 and C880 are totalled by their own lines.
constexpr TEntrada9900 Entradas9900[] = {
    {"C100", "C100"}, {"C101", "C101"}, {"C105", "C105"}, {"C110", "C110"}, {"C111", "C111"}, {"C112", "C112"},
    {"C113", "C113"}, {"C114", "C114"}, {"C115", "C115"}, {"C116", "C116"}, {"C120", "C120"}, {"C130", "C130"},
    {"C140", "C140"}, {"C141", "C141"}, {"C160", "C160"}, {"C165", "C165"}, {"C170", "C170"}, {"C171", "C171"},
    {"C172", "C172"}, {"C173", "C173"}, {"C174", "C174"}, {"C175", "C175"}, {"C176", "C176"}, {"C177", "C177"},
    {"C178", "C178"}, {"C179", "C179"}, {"C180", "C180"}, {"C181", "C181"}, {"C185", "C185"}, {"C186", "C186"},
    {"C190", "C190"}, {"C191", "C191"}, {"C195", "C195"}, {"C197", "C197"}, {"C300", "C300"}, {"C310", "C310"},
    {"C320", "C320"}, {"C321", "C321"}, {"C330", "C330"}, {"C350", "C350"}, {"C370", "C370"}, {"C380", "C380"},
    {"C390", "C390"}, {"C400", "C400"}, {"C405", "C405"}, {"C410", "C410"}, {"C420", "C420"}, {"C425", "C425"},
    {"C430", "C430"}, {"C460", "C460"}, {"C465", "C465"}, {"C470", "C470"}, {"C480", "C480"}, {"C490", "C490"},
    {"C495", "C495"}, {"C500", "C500"}, {"C510", "C510"}, {"C590", "C590"}, {"C591", "C591"}, {"C595", "C595"},
    {"C597", "C597"}, {"C600", "C600"}, {"C601", "C601"}, {"C610", "C610"}, {"C690", "C690"}, {"C700", "C700"},
    {"C790", "C790"}, {"C791", "C791"}, {"C800", "C800"}, {"C810", "C810"}, {"C815", "C815"}, {"C850", "C850"},
    {"C855", "C855"}, {"C857", "C857"}, {"C860", "C860"}, {"C870", "C870"}, {"C880", "C880"}, {"C890", "C890"},
    {"C895", "C895"}, {"C897", "C897"},
};

// COD_SIT codes of cancelled, late-cancelled, denied and voided documents: no dates, no payment
// or freight indicator, and value fields left empty when zero.
constexpr std::array<std::string_view, 4> CodSitCancelados = {"02", "03", "04", "05"};

bool Cancelado(std::string_view codSit)
{
    return std::ranges::find(CodSitCancelados, codSit) != CodSitCancelados.end();
}

constexpr std::string_view MensagemC100 =
    "(C-C100) Nota: %s\r\n         Série: %s\r\n         Emitida no dia: %s\r\n         Modelo: %s\r\n"
    "         ChaveNF: %s\r\n";
constexpr std::string_view MensagemC120 =
    "O RegistroC120, não deve ser gerado em movimentações de saída, no %s e no %s, conforme ATO COTEPE 09/08";

// The percentage rates of PIS and COFINS gained two decimals in 2012.
std::string_view MascaraPercentual(TDate dtIni)
{
    return dtIni < TDate::Encode(2012, 1, 1) ? "#0.00" : "#0.0000";
}

// A block not linked to a block 0 (only in isolation) writes as for an empty 0000.
const TRegistro0000& Registro0000Vazio()
{
    static const TRegistro0000 vazio;
    return vazio;
}
} // namespace

TBloco_C::TBloco_C() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_C::~TBloco_C() { DescartaRegistros(); }

void TBloco_C::MontaRegistros() { MontaAbertura(); }

void TBloco_C::DescartaRegistros() { DescartaAbertura(); }

const TRegistro0000& TBloco_C::Registro0000() const
{
    return Bloco_0() ? Bloco_0()->Registro0000() : Registro0000Vazio();
}

const std::string& TBloco_C::UF() const { return Registro0000().UF; }

void TBloco_C::WriteRegistrosFilhos()
{
    TRegistroC001& c = *F001;
    WriteRegistroC100(c.RegistroC100);
    c.RegistroC100.Clear();
    WriteRegistroC300(c.RegistroC300);
    c.RegistroC300.Clear();
    WriteRegistroC350(c.RegistroC350);
    c.RegistroC350.Clear();
    WriteRegistroC400(c.RegistroC400);
    c.RegistroC400.Clear();
    WriteRegistroC495(c.RegistroC495);
    c.RegistroC495.Clear();
    WriteRegistroC500(c.RegistroC500);
    c.RegistroC500.Clear();
    // Emptied like the others: kept, a partial write would write its documents again.
    WriteRegistroC600(c.RegistroC600);
    c.RegistroC600.Clear();
    WriteRegistroC700(c.RegistroC700);
    c.RegistroC700.Clear();
    WriteRegistroC800(c.RegistroC800);
    c.RegistroC800.Clear();
    WriteRegistroC860(c.RegistroC860);
    c.RegistroC860.Clear();
}

void TBloco_C::WriteRegistroC100(const TRegistroC100List& lista)
{
    // The abort flag lives for one call and keeps whatever the handler leaves in it.
    bool abortar = false;
    for (const auto& r : lista) {
        if (FChecks && FChecks->OnCheckRegistroC100)
            FChecks->OnCheckRegistroC100(*r, abortar);
        if (!abortar)
            WriteDocumentoC100(*r);
    }
}

void TBloco_C::CheckRegistroC100(const TRegistroC100& r) const
{
    const bool semChave =
        r.COD_MOD == "55" && r.COD_SIT != sdDoctoNumInutilizada && TrimBrancos(r.CHV_NFE).empty();
    Check(!semChave, MensagemC100, {r.NUM_DOC, r.SER, r.DT_DOC.ToText(), r.COD_MOD, r.CHV_NFE});
}

void TBloco_C::WriteDocumentoC100(TRegistroC100& r)
{
    CheckRegistroC100(r);
    const std::string_view codSit = CodSitToStr(r.COD_SIT);
    const bool cancelado = Cancelado(codSit);
    if (cancelado) {
        r.DT_DOC = TDate();
        r.DT_E_S = TDate();
        r.IND_FRT = tfNenhum;
        r.IND_PGTO = tpNenhum;
    }
    // NFC-e (model 65) leaves ST and IPI empty when zero; a cancelled document leaves every value empty.
    const bool nuloStIpi = cancelado || r.COD_MOD == "65";
    AddLinha(LFill("C100") + LFill(static_cast<int>(r.IND_OPER), 0) + LFill(static_cast<int>(r.IND_EMIT), 0) +
             LFill(r.COD_PART) + LFill(r.COD_MOD) + LFill(codSit) + LFill(r.SER) + LFill(r.NUM_DOC) +
             LFill(r.CHV_NFE) + LFill(r.DT_DOC) + LFill(r.DT_E_S) + LFill(r.VL_DOC, 0, 2, cancelado) +
             LFill(IndPgtoToStr(r.IND_PGTO, DT_INI())) + LFill(r.VL_DESC, 0, 2, cancelado) +
             LFill(r.VL_ABAT_NT, 0, 2, cancelado) + LFill(r.VL_MERC, 0, 2, cancelado) +
             LFill(IndFrtToStrC100(r.IND_FRT, DT_INI())) + LFill(r.VL_FRT, 0, 2, cancelado) +
             LFill(r.VL_SEG, 0, 2, cancelado) + LFill(r.VL_OUT_DA, 0, 2, cancelado) +
             LFill(r.VL_BC_ICMS, 0, 2, cancelado) + LFill(r.VL_ICMS, 0, 2, cancelado) +
             LFill(r.VL_BC_ICMS_ST, 0, 2, nuloStIpi) + LFill(r.VL_ICMS_ST, 0, 2, nuloStIpi) +
             LFill(r.VL_IPI, 0, 2, nuloStIpi) + LFill(r.VL_PIS, 0, 2, true) + LFill(r.VL_COFINS, 0, 2, true) +
             LFill(r.VL_PIS_ST, 0, 2, true) + LFill(r.VL_COFINS_ST, 0, 2, true));
    ++Contadores()["C100"];
    WriteFilhosC100(r);
}

void TBloco_C::WriteFilhosC100(const TRegistroC100& r)
{
    WriteRegistroC101(r.RegistroC101);
    WriteRegistroC105(r.RegistroC105);
    WriteRegistroC110(r.RegistroC110);
    WriteRegistroC120(r);
    WriteRegistroC130(r.RegistroC130);
    WriteRegistroC140(r.RegistroC140);
    WriteRegistroC160(r.RegistroC160);
    WriteRegistroC165(r.RegistroC165);
    WriteRegistroC170(r.RegistroC170);
    WriteRegistroC185(r.RegistroC185);
    WriteRegistroC186(r.RegistroC186);
    WriteRegistroC190(r.RegistroC190);
    WriteRegistroC195(r.RegistroC195);
}

void TBloco_C::WriteRegistroC110(const TRegistroC110List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C110") + LFill(r->COD_INF) + LFill(r->TXT_COMPL));
        ++Contadores()["C110"];
        WriteRegistroC111(r->RegistroC111);
        WriteRegistroC112(r->RegistroC112);
        WriteRegistroC113(r->RegistroC113);
        WriteRegistroC114(r->RegistroC114);
        WriteRegistroC115(r->RegistroC115);
        WriteRegistroC116(r->RegistroC116);
    }
}

void TBloco_C::WriteRegistroC113(const TRegistroC113List& lista)
{
    const bool comChave = Registro0000().COD_VER >= vlVersao110;
    for (const auto& r : lista) {
        std::string linha = LFill("C113") + LFill(static_cast<int>(r->IND_OPER), 0) +
                            LFill(static_cast<int>(r->IND_EMIT), 0) + LFill(r->COD_PART) + LFill(r->COD_MOD) +
                            LFill(r->SER) + LFill(r->SUB) + LFill(r->NUM_DOC) + LFill(r->DT_DOC);
        if (comChave)
            linha += LFill(r->CHV_DOCe);
        AddLinha(std::move(linha));
        ++Contadores()["C113"];
    }
}

void TBloco_C::WriteRegistroC120(const TRegistroC100& pai)
{
    const TRegistroC120List& lista = pai.RegistroC120;
    Check(lista.Empty() || pai.IND_OPER != tpSaidaPrestacao, MensagemC120, {"PerfilA", "PerfilB"});
    HookAntes(&FHooks.RegistroC120);
    for (const auto& r : lista) {
        AddLinha(LFill("C120") + LFill(static_cast<int>(r->COD_DOC_IMP), 0) + LFill(r->NUM_DOC__IMP) +
                     LFill(r->PIS_IMP, 0, 2, true) + LFill(r->COFINS_IMP, 0, 2, true) + LFill(r->NUM_ACDRAW),
                 &FHooks.RegistroC120);
        ++Contadores()["C120"];
    }
    HookDepois(&FHooks.RegistroC120);
}

void TBloco_C::WriteRegistroC170(const TRegistroC170List& lista)
{
    HookAntes(&FHooks.RegistroC170);
    const std::string_view perc = MascaraPercentual(DT_INI());
    const bool comAbatimento = Registro0000().COD_VER >= vlVersao112;
    for (const auto& p : lista) {
        const TRegistroC170& r = *p;
        std::string linha =
            LFill("C170") + LFill(r.NUM_ITEM) + LFill(r.COD_ITEM) + LFill(r.DESCR_COMPL) +
            LFill(r.QTD, 0, 2, false, '0', "#0.00000") + LFill(r.UNID) + LFill(r.VL_ITEM) + LFill(r.VL_DESC) +
            LFill(static_cast<int>(r.IND_MOV), 0) + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + LFill(r.COD_NAT) +
            LFill(r.VL_BC_ICMS) + LFill(r.ALIQ_ICMS) + LFill(r.VL_ICMS) + LFill(r.VL_BC_ICMS_ST) +
            LFill(r.ALIQ_ST) + LFill(r.VL_ICMS_ST) + LFill(ApuracaoIPIToStr(r.IND_APUR)) +
            LFill(r.CST_IPI, 2, true) + LFill(r.COD_ENQ) + LFill(r.VL_BC_IPI) + LFill(r.ALIQ_IPI) + LFill(r.VL_IPI) +
            LFill(r.CST_PIS, 2, true) + LFill(r.VL_BC_PIS, 0, 2, true) +
            LFill(r.ALIQ_PIS_PERC, 0, 2, true, '0', perc) + LFill(r.QUANT_BC_PIS, 0, 3, true, '0', "#0.000") +
            LFill(r.ALIQ_PIS_R, 0, 4, true, '0', "#0.0000") + LFill(r.VL_PIS, 0, 2, true) +
            LFill(r.CST_COFINS, 2, true) + LFill(r.VL_BC_COFINS, 0, 2, true) +
            LFill(r.ALIQ_COFINS_PERC, 0, 2, true, '0', perc) + LFill(r.QUANT_BC_COFINS, 0, 3, true, '0', "#0.000") +
            LFill(r.ALIQ_COFINS_R, 0, 4, true, '0', "#0.0000") + LFill(r.VL_COFINS, 0, 2, true) +
            LFill(r.COD_CTA);
        if (comAbatimento)
            linha += LFill(r.VL_ABAT_NT, 0, 2, true);
        AddLinha(std::move(linha), &FHooks.RegistroC170);
        ++Contadores()["C170"];
        WriteFilhosC170(r);
    }
    HookDepois(&FHooks.RegistroC170);
}

void TBloco_C::WriteFilhosC170(const TRegistroC170& r)
{
    WriteRegistroC171(r.RegistroC171);
    WriteRegistroC172(r.RegistroC172);
    WriteRegistroC173(r.RegistroC173);
    WriteRegistroC174(r.RegistroC174);
    WriteRegistroC175(r.RegistroC175);
    WriteRegistroC176(r.RegistroC176);
    // C177 exists only for Pernambuco.
    if (UF() == "PE")
        WriteRegistroC177(r.RegistroC177);
    WriteRegistroC178(r.RegistroC178);
    WriteRegistroC179(r.RegistroC179);
    WriteRegistroC180(r.RegistroC180);
    WriteRegistroC181(r.RegistroC181);
}

void TBloco_C::WriteRegistroC190(const TRegistroC190List& lista)
{
    const bool comC191 = Registro0000().COD_VER >= vlVersao112;
    for (const auto& r : lista) {
        AddLinha(LFill("C190") + LFill(r->CST_ICMS, 3) + LFill(r->CFOP, 4) + LFill(r->ALIQ_ICMS, 6) +
                 LFill(r->VL_OPR) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_BC_ICMS_ST) +
                 LFill(r->VL_ICMS_ST) + LFill(r->VL_RED_BC) + LFill(r->VL_IPI) + LFill(r->COD_OBS));
        ++Contadores()["C190"];
        if (comC191)
            WriteRegistroC191(r->RegistroC191);
    }
}

// ---- Registers the ERP never fills, written from their layout fields ----

void TBloco_C::WriteRegistroC101(const TRegistroC101List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C101") + LFill(r->VL_FCP_UF_DEST) + LFill(r->VL_ICMS_UF_DEST) +
                 LFill(r->VL_ICMS_UF_REM));
        ++Contadores()["C101"];
    }
}

void TBloco_C::WriteRegistroC105(const TRegistroC105List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C105") + LFill(r->OPER, 1, true) + LFill(r->UF));
        ++Contadores()["C105"];
    }
}

void TBloco_C::WriteRegistroC111(const TRegistroC111List& lista)
{
    HookAntes(&FHooks.RegistroC111);
    for (const auto& r : lista) {
        AddLinha(LFill("C111") + LFill(r->NUM_PROC) + LFill(r->IND_PROC),
                 &FHooks.RegistroC111);
        ++Contadores()["C111"];
    }
    HookDepois(&FHooks.RegistroC111);
}

void TBloco_C::WriteRegistroC112(const TRegistroC112List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C112") + LFill(r->COD_DA) + LFill(r->UF) + LFill(r->NUM_DA) + LFill(r->COD_AUT) +
                 LFill(r->VL_DA) + LFill(r->DT_VCTO) + LFill(r->DT_PGTO));
        ++Contadores()["C112"];
    }
}

void TBloco_C::WriteRegistroC114(const TRegistroC114List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C114") + LFill(r->COD_MOD) + LFill(r->ECF_FAB) + LFill(r->ECF_CX) + LFill(r->NUM_DOC) +
                 LFill(r->DT_DOC));
        ++Contadores()["C114"];
    }
}

void TBloco_C::WriteRegistroC115(const TRegistroC115List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C115") + LFill(r->IND_CARGA, 1, true) + LFill(r->CNPJ_COL, 14, true) + LFill(r->IE_COL) +
                 LFill(r->CPF_COL, 11, true) + LFill(r->COD_MUN_COL, 7, true) + LFill(r->CNPJ_ENTG, 14, true) +
                 LFill(r->IE_ENTG) + LFill(r->CPF_ENTG, 11, true) + LFill(r->COD_MUN_ENTG, 7, true));
        ++Contadores()["C115"];
    }
}

void TBloco_C::WriteRegistroC116(const TRegistroC116List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C116") + LFill(r->COD_MOD) + LFill(r->NR_SAT) + LFill(r->CHV_CFE) + LFill(r->NUM_CFE) +
                 LFill(r->DT_DOC));
        ++Contadores()["C116"];
    }
}

void TBloco_C::WriteRegistroC130(const TRegistroC130List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C130") + LFill(r->VL_SERV_NT) + LFill(r->VL_BC_ISSQN) + LFill(r->VL_ISSQN) +
                 LFill(r->VL_BC_IRRF) + LFill(r->VL_IRRF) + LFill(r->VL_BC_PREV) + LFill(r->VL_PREV));
        ++Contadores()["C130"];
    }
}

void TBloco_C::WriteRegistroC140(const TRegistroC140List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C140") + LFill(r->IND_EMIT) + LFill(r->IND_TIT) + LFill(r->DESC_TIT) +
                 LFill(r->NUM_TIT) + LFill(r->QTD_PARC) + LFill(r->VL_TIT));
        ++Contadores()["C140"];
        WriteRegistroC141(r->RegistroC141);
    }
}

void TBloco_C::WriteRegistroC141(const TRegistroC141List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C141") + LFill(r->NUM_PARC) + LFill(r->DT_VCTO) + LFill(r->VL_PARC));
        ++Contadores()["C141"];
    }
}

void TBloco_C::WriteRegistroC160(const TRegistroC160List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C160") + LFill(r->COD_PART) + LFill(r->VEIC_ID) + LFill(r->QTD_VOL) +
                 DFill(r->PESO_BRT, 2) + DFill(r->PESO_LIQ, 2) + LFill(r->UF_ID));
        ++Contadores()["C160"];
    }
}

void TBloco_C::WriteRegistroC165(const TRegistroC165List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C165") + LFill(r->COD_PART) + LFill(r->VEIC_ID) + LFill(r->COD_AUT) +
                 LFill(r->NR_PASSE) + LFill(r->HORA, 6, true) + DFill(r->TEMPER, 1) + LFill(r->QTD_VOL) +
                 DFill(r->PESO_BRT, 2) + DFill(r->PESO_LIQ, 2) + LFill(r->NOM_MOT) + LFill(r->CPF, 11, true) +
                 LFill(r->UF_ID));
        ++Contadores()["C165"];
    }
}

void TBloco_C::WriteRegistroC171(const TRegistroC171List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C171") + LFill(r->NUM_TANQUE) + DFill(r->QTDE, 3));
        ++Contadores()["C171"];
    }
}

void TBloco_C::WriteRegistroC172(const TRegistroC172List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C172") + LFill(r->VL_BC_ISSQN) + LFill(r->ALIQ_ISSQN) + LFill(r->VL_ISSQN));
        ++Contadores()["C172"];
    }
}

void TBloco_C::WriteRegistroC173(const TRegistroC173List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C173") + LFill(r->LOTE_MED) + DFill(r->QTD_ITEM, 3) + LFill(r->DT_FAB) +
                 LFill(r->DT_VAL) + LFill(r->IND_MED) + LFill(r->TP_PROD) + LFill(r->VL_TAB_MAX));
        ++Contadores()["C173"];
    }
}

void TBloco_C::WriteRegistroC174(const TRegistroC174List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C174") + LFill(r->IND_ARM) + LFill(r->NUM_ARM) + LFill(r->DESCR_COMPL));
        ++Contadores()["C174"];
    }
}

void TBloco_C::WriteRegistroC175(const TRegistroC175List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C175") + LFill(r->IND_VEIC_OPER) + LFill(r->CNPJ, 14, true) + LFill(r->UF) +
                 LFill(r->CHASSI_VEIC));
        ++Contadores()["C175"];
    }
}

void TBloco_C::WriteRegistroC176(const TRegistroC176List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C176") + LFill(r->COD_MOD_ULT_E) + LFill(r->NUM_DOC_ULT_E) + LFill(r->SER_ULT_E) +
                 LFill(r->DT_ULT_E) + LFill(r->COD_PART_ULT_E) + DFill(r->QUANT_ULT_E, 3) +
                 DFill(r->VL_UNIT_ULT_E, 3) + DFill(r->VL_UNIT_BC_ST, 3) + LFill(r->CHAVE_NFE_ULT_E, 44, true) +
                 LFill(r->NUM_ITEM_ULT_E) + LFill(r->VL_UNIT_BC_ICMS_ULT_E) + LFill(r->ALIQ_ICMS_ULT_E) +
                 LFill(r->VL_UNIT_LIMITE_BC_ICMS_ULT_E) + DFill(r->VL_UNIT_ICMS_ULT_E, 3) +
                 LFill(r->ALIQ_ST_ULT_E) + DFill(r->VL_UNIT_RES, 3) + LFill(r->COD_RESP_RET, 1, true) +
                 LFill(r->COD_MOT_RES, 1, true) + LFill(r->CHAVE_NFE_RET, 44, true) +
                 LFill(r->COD_PART_NFE_RET) + LFill(r->SER_NFE_RET) + LFill(r->NUM_NFE_RET) +
                 LFill(r->ITEM_NFE_RET) + LFill(r->COD_DA) + LFill(r->NUM_DA) + DFill(r->VL_UNIT_RES_FCP_ST, 3));
        ++Contadores()["C176"];
    }
}

void TBloco_C::WriteRegistroC177(const TRegistroC177List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C177") + LFill(r->COD_INF_ITEM));
        ++Contadores()["C177"];
    }
}

void TBloco_C::WriteRegistroC178(const TRegistroC178List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C178") + LFill(r->CL_ENQ) + LFill(r->VL_UNID) + DFill(r->QUANT_PAD, 3));
        ++Contadores()["C178"];
    }
}

void TBloco_C::WriteRegistroC179(const TRegistroC179List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C179") + LFill(r->BC_ST_ORIG_DEST) + LFill(r->ICMS_ST_REP) + LFill(r->ICMS_ST_COMPL) +
                 LFill(r->BC_RET) + LFill(r->ICMS_RET));
        ++Contadores()["C179"];
    }
}

void TBloco_C::WriteRegistroC180(const TRegistroC180List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C180") + LFill(r->COD_RESP_RET, 1, true) + DFill(r->QUANT_CONV, 6) + LFill(r->UNID) +
                 DFill(r->VL_UNIT_CONV, 6) + DFill(r->VL_UNIT_ICMS_OP_CONV, 6) +
                 DFill(r->VL_UNIT_BC_ICMS_ST_CONV, 6) + DFill(r->VL_UNIT_ICMS_ST_CONV, 6) +
                 DFill(r->VL_UNIT_FCP_ST_CONV, 6) + LFill(r->COD_DA) + LFill(r->NUM_DA));
        ++Contadores()["C180"];
    }
}

void TBloco_C::WriteRegistroC181(const TRegistroC181List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C181") + LFill(r->COD_MOT_REST_COMPL) + DFill(r->QUANT_CONV, 6) + LFill(r->UNID) +
                 LFill(r->COD_MOD_SAIDA) + LFill(r->SERIE_SAIDA) + LFill(r->ECF_FAB_SAIDA) +
                 LFill(r->NUM_DOC_SAIDA) + LFill(r->CHV_DFE_SAIDA, 44, true) + LFill(r->DT_DOC_SAIDA) +
                 LFill(r->NUM_ITEM_SAIDA) + DFill(r->VL_UNIT_CONV_SAIDA, 6) +
                 DFill(r->VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA, 6) +
                 DFill(r->VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA, 6) +
                 DFill(r->VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA, 6) + DFill(r->VL_UNIT_ICMS_OP_CONV_SAIDA, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_COMPL, 6));
        ++Contadores()["C181"];
    }
}

void TBloco_C::WriteRegistroC185(const TRegistroC185List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C185") + LFill(r->NUM_ITEM) + LFill(r->COD_ITEM) + LFill(r->CST_ICMS, 3, true) +
                 LFill(r->CFOP, 4, true) + LFill(r->COD_MOT_REST_COMPL) + DFill(r->QUANT_CONV, 6) +
                 LFill(r->UNID) + DFill(r->VL_UNIT_CONV, 6) + DFill(r->VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_OP_CONV, 6) + DFill(r->VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r->VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_COMPL, 6));
        ++Contadores()["C185"];
    }
}

void TBloco_C::WriteRegistroC186(const TRegistroC186List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C186") + LFill(r->NUM_ITEM) + LFill(r->COD_ITEM) + LFill(r->CST_ICMS, 3, true) +
                 LFill(r->CFOP, 4, true) + LFill(r->COD_MOT_REST_COMPL) + DFill(r->QUANT_CONV, 6) +
                 LFill(r->UNID) + LFill(r->COD_MOD_ENTRADA) + LFill(r->SERIE_ENTRADA) +
                 LFill(r->NUM_DOC_ENTRADA) + LFill(r->CHV_DFE_ENTRADA, 44, true) + LFill(r->DT_DOC_ENTRADA) +
                 LFill(r->NUM_ITEM_ENTRADA) + DFill(r->VL_UNIT_CONV_ENTRADA, 6) +
                 DFill(r->VL_UNIT_ICMS_OP_CONV_ENTRADA, 6) + DFill(r->VL_UNIT_BC_ICMS_ST_CONV_ENTRADA, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_ENTRADA, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_ENTRADA, 6));
        ++Contadores()["C186"];
    }
}

void TBloco_C::WriteRegistroC191(const TRegistroC191List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C191") + LFill(r->VL_FCP_OP) + LFill(r->VL_FCP_ST) + LFill(r->VL_FCP_RET));
        ++Contadores()["C191"];
    }
}

void TBloco_C::WriteRegistroC195(const TRegistroC195List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C195") + LFill(r->COD_OBS) + LFill(r->TXT_COMPL));
        ++Contadores()["C195"];
        WriteRegistroC197(r->RegistroC197);
    }
}

void TBloco_C::WriteRegistroC197(const TRegistroC197List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C197") + LFill(r->COD_AJ) + LFill(r->DESCR_COMPL_AJ) + LFill(r->COD_ITEM) +
                 LFill(r->VL_BC_ICMS) + LFill(r->ALIQ_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_OUTROS));
        ++Contadores()["C197"];
    }
}

void TBloco_C::WriteRegistroC300(const TRegistroC300List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C300") + LFill(r->COD_MOD) + LFill(r->SER) + LFill(r->SUB) + LFill(r->NUM_DOC_INI) +
                 LFill(r->NUM_DOC_FIN) + LFill(r->DT_DOC) + LFill(r->VL_DOC) + LFill(r->VL_PIS) +
                 LFill(r->VL_COFINS) + LFill(r->COD_CTA));
        ++Contadores()["C300"];
        WriteRegistroC310(r->RegistroC310);
        WriteRegistroC320(r->RegistroC320);
    }
}

void TBloco_C::WriteRegistroC310(const TRegistroC310List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C310") + LFill(r->NUM_DOC_CANC));
        ++Contadores()["C310"];
    }
}

void TBloco_C::WriteRegistroC320(const TRegistroC320List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C320") + LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true) + LFill(r->ALIQ_ICMS) +
                 LFill(r->VL_OPR) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_RED_BC) +
                 LFill(r->COD_OBS));
        ++Contadores()["C320"];
        WriteRegistroC321(r->RegistroC321);
        WriteRegistroC330(r->RegistroC330);
    }
}

void TBloco_C::WriteRegistroC321(const TRegistroC321List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C321") + LFill(r->COD_ITEM) + DFill(r->QTD, 3) + LFill(r->UNID) + LFill(r->VL_ITEM) +
                 LFill(r->VL_DESC) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_PIS) +
                 LFill(r->VL_COFINS));
        ++Contadores()["C321"];
    }
}

void TBloco_C::WriteRegistroC330(const TRegistroC330List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C330") + LFill(r->COD_MOT_REST_COMPL) + DFill(r->QUANT_CONV, 6) + LFill(r->UNID) +
                 DFill(r->VL_UNIT_CONV, 6) + DFill(r->VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_OP_CONV, 6) + DFill(r->VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r->VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_COMPL, 6));
        ++Contadores()["C330"];
    }
}

void TBloco_C::WriteRegistroC350(const TRegistroC350List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C350") + LFill(r->SER) + LFill(r->SUB_SER) + LFill(r->NUM_DOC) + LFill(r->DT_DOC) +
                 LFill(r->CNPJ_CPF) + LFill(r->VL_MERC) + LFill(r->VL_DOC) + LFill(r->VL_DESC) +
                 LFill(r->VL_PIS) + LFill(r->VL_COFINS));
        ++Contadores()["C350"];
        WriteRegistroC370(r->RegistroC370);
        WriteRegistroC390(r->RegistroC390);
    }
}

void TBloco_C::WriteRegistroC370(const TRegistroC370List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C370") + LFill(r->NUM_ITEM) + LFill(r->COD_ITEM) + DFill(r->QTD, 3) + LFill(r->UNID) +
                 LFill(r->VL_ITEM) + LFill(r->VL_DESC));
        ++Contadores()["C370"];
        WriteRegistroC380(r->RegistroC380);
    }
}

void TBloco_C::WriteRegistroC380(const TRegistroC380List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C380") + LFill(r->COD_MOT_REST_COMPL) + DFill(r->QUANT_CONV, 6) + LFill(r->UNID) +
                 DFill(r->VL_UNIT_CONV, 6) + DFill(r->VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_OP_CONV, 6) + DFill(r->VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r->VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_COMPL, 6) +
                 LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true));
        ++Contadores()["C380"];
    }
}

void TBloco_C::WriteRegistroC390(const TRegistroC390List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C390") + LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true) + LFill(r->ALIQ_ICMS) +
                 LFill(r->VL_OPR) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_RED_BC) +
                 LFill(r->COD_OBS));
        ++Contadores()["C390"];
    }
}

void TBloco_C::WriteRegistroC400(const TRegistroC400List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C400") + LFill(r->COD_MOD) + LFill(r->ECF_MOD) + LFill(r->ECF_FAB) + LFill(r->ECF_CX));
        ++Contadores()["C400"];
        WriteRegistroC405(r->RegistroC405);
    }
}

void TBloco_C::WriteRegistroC405(const TRegistroC405List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C405") + LFill(r->DT_DOC) + LFill(r->CRO) + LFill(r->CRZ) + LFill(r->NUM_COO_FIN) +
                 LFill(r->GT_FIN) + LFill(r->VL_BRT));
        ++Contadores()["C405"];
        WriteRegistroC410(r->RegistroC410);
        WriteRegistroC420(r->RegistroC420);
        WriteRegistroC460(r->RegistroC460);
        WriteRegistroC490(r->RegistroC490);
    }
}

void TBloco_C::WriteRegistroC410(const TRegistroC410List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C410") + LFill(r->VL_PIS) + LFill(r->VL_COFINS));
        ++Contadores()["C410"];
    }
}

void TBloco_C::WriteRegistroC420(const TRegistroC420List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C420") + LFill(r->COD_TOT_PAR) + LFill(r->VLR_ACUM_TOT) + LFill(r->NR_TOT) +
                 LFill(r->DESCR_NR_TOT));
        ++Contadores()["C420"];
        WriteRegistroC425(r->RegistroC425);
    }
}

void TBloco_C::WriteRegistroC425(const TRegistroC425List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C425") + LFill(r->COD_ITEM) + DFill(r->QTD, 3) + LFill(r->UNID) + LFill(r->VL_ITEM) +
                 LFill(r->VL_PIS) + LFill(r->VL_COFINS));
        ++Contadores()["C425"];
        WriteRegistroC430(r->RegistroC430);
    }
}

void TBloco_C::WriteRegistroC430(const TRegistroC430List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C430") + LFill(r->COD_MOT_REST_COMPL) + DFill(r->QUANT_CONV, 6) + LFill(r->UNID) +
                 DFill(r->VL_UNIT_CONV, 6) + DFill(r->VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_OP_CONV, 6) + DFill(r->VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r->VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_COMPL, 6) +
                 LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true));
        ++Contadores()["C430"];
    }
}

void TBloco_C::WriteRegistroC460(const TRegistroC460List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C460") + LFill(r->COD_MOD) + LFill(r->COD_SIT, 2, true) + LFill(r->NUM_DOC) +
                 LFill(r->DT_DOC) + LFill(r->VL_DOC) + LFill(r->VL_PIS) + LFill(r->VL_COFINS) +
                 LFill(r->CPF_CNPJ) + LFill(r->NOM_ADQ),
                 &FHooks.RegistroC460);
        ++Contadores()["C460"];
        WriteRegistroC465(r->RegistroC465);
        WriteRegistroC470(r->RegistroC470);
    }
}

void TBloco_C::WriteRegistroC465(const TRegistroC465List& lista)
{
    HookAntes(&FHooks.RegistroC465);
    for (const auto& r : lista) {
        AddLinha(LFill("C465") + LFill(r->CHV_CFE) + LFill(r->NUM_CCF),
                 &FHooks.RegistroC465);
        ++Contadores()["C465"];
    }
    HookDepois(&FHooks.RegistroC465);
}

void TBloco_C::WriteRegistroC470(const TRegistroC470List& lista)
{
    HookAntes(&FHooks.RegistroC470);
    for (const auto& r : lista) {
        AddLinha(LFill("C470") + LFill(r->COD_ITEM) + DFill(r->QTD, 3) + DFill(r->QTD_CANC, 3) + LFill(r->UNID) +
                 LFill(r->VL_ITEM) + LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true) +
                 LFill(r->ALIQ_ICMS) + LFill(r->VL_PIS) + LFill(r->VL_COFINS),
                 &FHooks.RegistroC470);
        ++Contadores()["C470"];
        WriteRegistroC480(r->RegistroC480);
    }
    HookDepois(&FHooks.RegistroC470);
}

void TBloco_C::WriteRegistroC480(const TRegistroC480List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C480") + LFill(r->COD_MOT_REST_COMPL) + DFill(r->QUANT_CONV, 6) + LFill(r->UNID) +
                 DFill(r->VL_UNIT_CONV, 6) + DFill(r->VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_OP_CONV, 6) + DFill(r->VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r->VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_COMPL, 6) +
                 LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true));
        ++Contadores()["C480"];
    }
}

void TBloco_C::WriteRegistroC490(const TRegistroC490List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C490") + LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true) + LFill(r->ALIQ_ICMS) +
                 LFill(r->VL_OPR) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->COD_OBS));
        ++Contadores()["C490"];
    }
}

void TBloco_C::WriteRegistroC495(const TRegistroC495List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C495") + LFill(r->ALIQ_ICMS) + LFill(r->COD_ITEM) + DFill(r->QTD, 3) +
                 DFill(r->QTD_CANC, 3) + LFill(r->UNID) + LFill(r->VL_ITEM) + LFill(r->VL_DESC) +
                 LFill(r->VL_CANC) + LFill(r->VL_ACMO) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) +
                 LFill(r->VL_ISEN) + LFill(r->VL_NT) + LFill(r->VL_ICMS_ST));
        ++Contadores()["C495"];
    }
}

void TBloco_C::WriteRegistroC500(const TRegistroC500List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C500") + LFill(r->IND_OPER) + LFill(r->IND_EMIT) + LFill(r->COD_PART) +
                 LFill(r->COD_MOD) + LFill(r->COD_SIT, 2, true) + LFill(r->SER) + LFill(r->SUB) +
                 LFill(r->COD_CONS) + LFill(r->NUM_DOC) + LFill(r->DT_DOC) + LFill(r->DT_E_S) +
                 LFill(r->VL_DOC) + LFill(r->VL_DESC) + LFill(r->VL_FORN) + LFill(r->VL_SERV_NT) +
                 LFill(r->VL_TERC) + LFill(r->VL_DA) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) +
                 LFill(r->VL_BC_ICMS_ST) + LFill(r->VL_ICMS_ST) + LFill(r->COD_INF) + LFill(r->VL_PIS) +
                 LFill(r->VL_COFINS) + LFill(r->TP_LIGACAO, 1, true) + LFill(r->COD_GRUPO_TENSAO) +
                 LFill(r->CHV_DOCe, 44, true) + LFill(r->FIN_DOCe, 1, true) + LFill(r->CHV_DOCe_REF, 44, true) +
                 LFill(r->IND_DEST, 1, true) + LFill(r->COD_MUN_DEST, 7, true) + LFill(r->COD_CTA) +
                 LFill(r->COD_MOD_DOC_REF, 2, true) + LFill(r->HASH_DOC_REF) + LFill(r->SER_DOC_REF) +
                 LFill(r->NUM_DOC_REF) + LFill(r->MES_DOC_REF, 6, true) + LFill(r->ENER_INJET) +
                 LFill(r->OUTRAS_DED));
        ++Contadores()["C500"];
        WriteRegistroC510(r->RegistroC510);
        WriteRegistroC590(r->RegistroC590);
        WriteRegistroC595(r->RegistroC595);
    }
}

void TBloco_C::WriteRegistroC510(const TRegistroC510List& lista)
{
    HookAntes(&FHooks.RegistroC510);
    for (const auto& r : lista) {
        AddLinha(LFill("C510") + LFill(r->NUM_ITEM) + LFill(r->COD_ITEM) + LFill(r->COD_CLASS, 4, true) +
                 DFill(r->QTD, 3) + LFill(r->UNID) + LFill(r->VL_ITEM) + LFill(r->VL_DESC) +
                 LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true) + LFill(r->VL_BC_ICMS) +
                 LFill(r->ALIQ_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_BC_ICMS_ST) + LFill(r->ALIQ_ST) +
                 LFill(r->VL_ICMS_ST) + LFill(r->IND_REC) + LFill(r->COD_PART) + LFill(r->VL_PIS) +
                 LFill(r->VL_COFINS) + LFill(r->COD_CTA),
                 &FHooks.RegistroC510);
        ++Contadores()["C510"];
    }
    HookDepois(&FHooks.RegistroC510);
}

void TBloco_C::WriteRegistroC590(const TRegistroC590List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C590") + LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true) + LFill(r->ALIQ_ICMS) +
                 LFill(r->VL_OPR) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_BC_ICMS_ST) +
                 LFill(r->VL_ICMS_ST) + LFill(r->VL_RED_BC) + LFill(r->COD_OBS));
        ++Contadores()["C590"];
        WriteRegistroC591(r->RegistroC591);
    }
}

void TBloco_C::WriteRegistroC591(const TRegistroC591List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C591") + LFill(r->VL_FCP_OP) + LFill(r->VL_FCP_ST));
        ++Contadores()["C591"];
    }
}

void TBloco_C::WriteRegistroC595(const TRegistroC595List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C595") + LFill(r->COD_OBS) + LFill(r->TXT_COMPL));
        ++Contadores()["C595"];
        WriteRegistroC597(r->RegistroC597);
    }
}

void TBloco_C::WriteRegistroC597(const TRegistroC597List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C597") + LFill(r->COD_AJ) + LFill(r->DESCR_COMPL_AJ) + LFill(r->COD_ITEM) +
                 LFill(r->VL_BC_ICMS) + LFill(r->ALIQ_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_OUTROS));
        ++Contadores()["C597"];
    }
}

void TBloco_C::WriteRegistroC600(const TRegistroC600List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C600") + LFill(r->COD_MOD) + LFill(r->COD_MUN, 7, true) + LFill(r->SER) + LFill(r->SUB) +
                 LFill(r->COD_CONS) + LFill(r->QTD_CONS) + LFill(r->QTD_CANC) + LFill(r->DT_DOC) +
                 LFill(r->VL_DOC) + LFill(r->VL_DESC) + LFill(r->CONS) + LFill(r->VL_FORN) +
                 LFill(r->VL_SERV_NT) + LFill(r->VL_TERC) + LFill(r->VL_DA) + LFill(r->VL_BC_ICMS) +
                 LFill(r->VL_ICMS) + LFill(r->VL_BC_ICMS_ST) + LFill(r->VL_ICMS_ST) + LFill(r->VL_PIS) +
                 LFill(r->VL_COFINS));
        ++Contadores()["C600"];
        WriteRegistroC601(r->RegistroC601);
        WriteRegistroC610(r->RegistroC610);
        WriteRegistroC690(r->RegistroC690);
    }
}

void TBloco_C::WriteRegistroC601(const TRegistroC601List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C601") + LFill(r->NUM_DOC_CANC));
        ++Contadores()["C601"];
    }
}

void TBloco_C::WriteRegistroC610(const TRegistroC610List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C610") + LFill(r->COD_CLASS, 4, true) + LFill(r->COD_ITEM) + DFill(r->QTD, 3) +
                 LFill(r->UNID) + LFill(r->VL_ITEM) + LFill(r->VL_DESC) + LFill(r->CST_ICMS, 3, true) +
                 LFill(r->CFOP, 4, true) + LFill(r->ALIQ_ICMS) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) +
                 LFill(r->VL_BC_ICMS_ST) + LFill(r->VL_ICMS_ST) + LFill(r->VL_PIS) + LFill(r->VL_COFINS) +
                 LFill(r->COD_CTA));
        ++Contadores()["C610"];
    }
}

void TBloco_C::WriteRegistroC690(const TRegistroC690List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C690") + LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true) + LFill(r->ALIQ_ICMS) +
                 LFill(r->VL_OPR) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_RED_BC) +
                 LFill(r->VL_BC_ICMS_ST) + LFill(r->VL_ICMS_ST) + LFill(r->COD_OBS));
        ++Contadores()["C690"];
    }
}

void TBloco_C::WriteRegistroC700(const TRegistroC700List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C700") + LFill(r->COD_MOD) + LFill(r->SER) + LFill(r->NRO_ORD_INI) +
                 LFill(r->NRO_ORD_FIN) + LFill(r->DT_DOC_INI) + LFill(r->DT_DOC_FIN) + LFill(r->NOM_MEST) +
                 LFill(r->CHV_COD_DIG));
        ++Contadores()["C700"];
        WriteRegistroC790(r->RegistroC790);
    }
}

void TBloco_C::WriteRegistroC790(const TRegistroC790List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C790") + LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true) + LFill(r->ALIQ_ICMS) +
                 LFill(r->VL_OPR) + LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_BC_ICMS_ST) +
                 LFill(r->VL_ICMS_ST) + LFill(r->VL_RED_BC) + LFill(r->COD_OBS));
        ++Contadores()["C790"];
        WriteRegistroC791(r->RegistroC791);
    }
}

void TBloco_C::WriteRegistroC791(const TRegistroC791List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C791") + LFill(r->UF) + LFill(r->VL_BC_ICMS_ST) + LFill(r->VL_ICMS_ST));
        ++Contadores()["C791"];
    }
}

void TBloco_C::WriteRegistroC800(const TRegistroC800List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C800") + LFill(r->COD_MOD) + LFill(r->COD_SIT) + LFill(r->NUM_CFE) + LFill(r->DT_DOC) +
                 LFill(r->VL_CFE) + LFill(r->VL_PIS) + LFill(r->VL_COFINS) + LFill(r->CNPJ_CPF) +
                 LFill(r->NR_SAT) + LFill(r->CHV_CFE) + LFill(r->VL_DESC) + LFill(r->VL_MERC) +
                 LFill(r->VL_OUT_DA) + LFill(r->VL_ICMS) + LFill(r->VL_PIS_ST) + LFill(r->VL_COFINS_ST));
        ++Contadores()["C800"];
        WriteRegistroC810(r->RegistroC810);
        WriteRegistroC850(r->RegistroC850);
        WriteRegistroC855(r->RegistroC855);
    }
}

void TBloco_C::WriteRegistroC810(const TRegistroC810List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C810") + LFill(r->NUM_ITEM) + LFill(r->COD_ITEM) + DFill(r->QTD, 5) + LFill(r->UNID) +
                 LFill(r->VL_ITEM) + LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true));
        ++Contadores()["C810"];
        WriteRegistroC815(r->RegistroC815);
    }
}

void TBloco_C::WriteRegistroC815(const TRegistroC815List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C815") + LFill(r->COD_MOT_REST_COMPL) + DFill(r->QUANT_CONV, 6) + LFill(r->UNID) +
                 DFill(r->VL_UNIT_CONV, 6) + DFill(r->VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_OP_CONV, 6) + DFill(r->VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r->VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r->VL_UNIT_FCP_ST_CONV_COMPL, 6));
        ++Contadores()["C815"];
    }
}

void TBloco_C::WriteRegistroC850(const TRegistroC850List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C850") + LFill(r->CST_ICMS) + LFill(r->CFOP) + LFill(r->ALIQ_ICMS) + LFill(r->VL_OPR) +
                 LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->COD_OBS));
        ++Contadores()["C850"];
    }
}

void TBloco_C::WriteRegistroC855(const TRegistroC855List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C855") + LFill(r->COD_OBS) + LFill(r->TXT_COMPL));
        ++Contadores()["C855"];
        WriteRegistroC857(r->RegistroC857);
    }
}

void TBloco_C::WriteRegistroC857(const TRegistroC857List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C857") + LFill(r->COD_AJ) + LFill(r->DESCR_COMPL_AJ) + LFill(r->COD_ITEM) +
                 LFill(r->VL_BC_ICMS) + LFill(r->ALIQ_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_OUTROS));
        ++Contadores()["C857"];
    }
}

void TBloco_C::WriteRegistroC860(const TRegistroC860List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C860") + LFill(r->COD_MOD) + LFill(r->NR_SAT) + LFill(r->DT_DOC) + LFill(r->DOC_INI) +
                 LFill(r->DOC_FIM));
        ++Contadores()["C860"];
        WriteRegistroC870(r->RegistroC870);
        WriteRegistroC890(r->RegistroC890);
        WriteRegistroC895(r->RegistroC895);
    }
}

void TBloco_C::WriteRegistroC870(const TRegistroC870List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C870") + LFill(r->COD_ITEM) + DFill(r->QTD, 5) + LFill(r->UNID) +
                 LFill(r->CST_ICMS, 3, true) + LFill(r->CFOP, 4, true));
        ++Contadores()["C870"];
        WriteRegistroC880(r->RegistroC880);
    }
}

void TBloco_C::WriteRegistroC880(const TRegistroC880List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C880") + LFill(r->COD_MOT_REST_COMPL) + DFill(r->QUANT_CONV, 6) + LFill(r->UNID) +
                 DFill(r->VL_UNIT_CONV, 3) + DFill(r->VL_UNIT_ICMS_NA_OPERACAO_CONV, 3) +
                 DFill(r->VL_UNIT_ICMS_OP_CONV, 3) + DFill(r->VL_UNIT_ICMS_OP_ESTOQUE_CONV, 3) +
                 DFill(r->VL_UNIT_ICMS_ST_ESTOQUE_CONV, 3) + DFill(r->VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 3) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_REST, 3) + DFill(r->VL_UNIT_FCP_ST_CONV_REST, 3) +
                 DFill(r->VL_UNIT_ICMS_ST_CONV_COMPL, 3) + DFill(r->VL_UNIT_FCP_ST_CONV_COMPL, 3));
        ++Contadores()["C880"];
    }
}

void TBloco_C::WriteRegistroC890(const TRegistroC890List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C890") + LFill(r->CST_ICMS) + LFill(r->CFOP) + LFill(r->ALIQ_ICMS) + LFill(r->VL_OPR) +
                 LFill(r->VL_BC_ICMS) + LFill(r->VL_ICMS) + LFill(r->COD_OBS));
        ++Contadores()["C890"];
    }
}

void TBloco_C::WriteRegistroC895(const TRegistroC895List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C895") + LFill(r->COD_OBS) + LFill(r->TXT_COMPL));
        ++Contadores()["C895"];
        WriteRegistroC897(r->RegistroC897);
    }
}

void TBloco_C::WriteRegistroC897(const TRegistroC897List& lista)
{
    for (const auto& r : lista) {
        AddLinha(LFill("C897") + LFill(r->COD_AJ) + LFill(r->DESCR_COMPL_AJ) + LFill(r->COD_ITEM) +
                 LFill(r->VL_BC_ICMS) + LFill(r->ALIQ_ICMS) + LFill(r->VL_ICMS) + LFill(r->VL_OUTROS));
        ++Contadores()["C897"];
    }
}

// ---- Factories ----

TRegistroC100* TBloco_C::UltimoC100() { return F001->RegistroC100.Last(); }

TRegistroC110* TBloco_C::UltimoC110()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC110.Last() : nullptr;
}

TRegistroC140* TBloco_C::UltimoC140()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC140.Last() : nullptr;
}

TRegistroC170* TBloco_C::UltimoC170()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC170.Last() : nullptr;
}

TRegistroC190* TBloco_C::UltimoC190()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC190.Last() : nullptr;
}

TRegistroC195* TBloco_C::UltimoC195()
{
    TRegistroC100* pai = UltimoC100();
    return pai ? pai->RegistroC195.Last() : nullptr;
}

TRegistroC300* TBloco_C::UltimoC300() { return F001->RegistroC300.Last(); }

TRegistroC320* TBloco_C::UltimoC320()
{
    TRegistroC300* pai = UltimoC300();
    return pai ? pai->RegistroC320.Last() : nullptr;
}

TRegistroC350* TBloco_C::UltimoC350() { return F001->RegistroC350.Last(); }

TRegistroC370* TBloco_C::UltimoC370()
{
    TRegistroC350* pai = UltimoC350();
    return pai ? pai->RegistroC370.Last() : nullptr;
}

TRegistroC400* TBloco_C::UltimoC400() { return F001->RegistroC400.Last(); }

TRegistroC405* TBloco_C::UltimoC405()
{
    TRegistroC400* pai = UltimoC400();
    return pai ? pai->RegistroC405.Last() : nullptr;
}

TRegistroC420* TBloco_C::UltimoC420()
{
    TRegistroC405* pai = UltimoC405();
    return pai ? pai->RegistroC420.Last() : nullptr;
}

TRegistroC425* TBloco_C::UltimoC425()
{
    TRegistroC420* pai = UltimoC420();
    return pai ? pai->RegistroC425.Last() : nullptr;
}

TRegistroC460* TBloco_C::UltimoC460()
{
    TRegistroC405* pai = UltimoC405();
    return pai ? pai->RegistroC460.Last() : nullptr;
}

TRegistroC470* TBloco_C::UltimoC470()
{
    TRegistroC460* pai = UltimoC460();
    return pai ? pai->RegistroC470.Last() : nullptr;
}

TRegistroC500* TBloco_C::UltimoC500() { return F001->RegistroC500.Last(); }

TRegistroC590* TBloco_C::UltimoC590()
{
    TRegistroC500* pai = UltimoC500();
    return pai ? pai->RegistroC590.Last() : nullptr;
}

TRegistroC595* TBloco_C::UltimoC595()
{
    TRegistroC500* pai = UltimoC500();
    return pai ? pai->RegistroC595.Last() : nullptr;
}

TRegistroC600* TBloco_C::UltimoC600() { return F001->RegistroC600.Last(); }

TRegistroC700* TBloco_C::UltimoC700() { return F001->RegistroC700.Last(); }

TRegistroC790* TBloco_C::UltimoC790()
{
    TRegistroC700* pai = UltimoC700();
    return pai ? pai->RegistroC790.Last() : nullptr;
}

TRegistroC800* TBloco_C::UltimoC800() { return F001->RegistroC800.Last(); }

TRegistroC810* TBloco_C::UltimoC810()
{
    TRegistroC800* pai = UltimoC800();
    return pai ? pai->RegistroC810.Last() : nullptr;
}

TRegistroC855* TBloco_C::UltimoC855()
{
    TRegistroC800* pai = UltimoC800();
    return pai ? pai->RegistroC855.Last() : nullptr;
}

TRegistroC860* TBloco_C::UltimoC860() { return F001->RegistroC860.Last(); }

TRegistroC870* TBloco_C::UltimoC870()
{
    TRegistroC860* pai = UltimoC860();
    return pai ? pai->RegistroC870.Last() : nullptr;
}

TRegistroC895* TBloco_C::UltimoC895()
{
    TRegistroC860* pai = UltimoC860();
    return pai ? pai->RegistroC895.Last() : nullptr;
}

TRegistroC100* TBloco_C::RegistroC100New() { return F001->RegistroC100.New(); }

TRegistroC101* TBloco_C::RegistroC101New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C101", "C100"));
    return pai->RegistroC101.New();
}

TRegistroC105* TBloco_C::RegistroC105New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C105", "C100"));
    return pai->RegistroC105.New();
}

TRegistroC110* TBloco_C::RegistroC110New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C110", "C100"));
    return pai->RegistroC110.New();
}

TRegistroC111* TBloco_C::RegistroC111New()
{
    TRegistroC110* pai = UltimoC110();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C111", "C110"));
    return pai->RegistroC111.New();
}

TRegistroC112* TBloco_C::RegistroC112New()
{
    TRegistroC110* pai = UltimoC110();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C112", "C110"));
    return pai->RegistroC112.New();
}

TRegistroC113* TBloco_C::RegistroC113New()
{
    TRegistroC110* pai = UltimoC110();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C113", "C110"));
    return pai->RegistroC113.New();
}

TRegistroC114* TBloco_C::RegistroC114New()
{
    TRegistroC110* pai = UltimoC110();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C114", "C110"));
    return pai->RegistroC114.New();
}

TRegistroC115* TBloco_C::RegistroC115New()
{
    TRegistroC110* pai = UltimoC110();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C115", "C110"));
    return pai->RegistroC115.New();
}

TRegistroC116* TBloco_C::RegistroC116New()
{
    TRegistroC110* pai = UltimoC110();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C116", "C110"));
    return pai->RegistroC116.New();
}

TRegistroC120* TBloco_C::RegistroC120New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C120", "C100"));
    return pai->RegistroC120.New();
}

TRegistroC130* TBloco_C::RegistroC130New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C130", "C100"));
    return pai->RegistroC130.New();
}

TRegistroC140* TBloco_C::RegistroC140New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C140", "C100"));
    return pai->RegistroC140.New();
}

TRegistroC141* TBloco_C::RegistroC141New()
{
    TRegistroC140* pai = UltimoC140();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C141", "C140"));
    return pai->RegistroC141.New();
}

TRegistroC160* TBloco_C::RegistroC160New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C160", "C100"));
    return pai->RegistroC160.New();
}

TRegistroC165* TBloco_C::RegistroC165New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C165", "C100"));
    return pai->RegistroC165.New();
}

TRegistroC170* TBloco_C::RegistroC170New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C170", "C100"));
    return pai->RegistroC170.New();
}

TRegistroC171* TBloco_C::RegistroC171New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C171", "C170"));
    return pai->RegistroC171.New();
}

TRegistroC172* TBloco_C::RegistroC172New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C172", "C170"));
    return pai->RegistroC172.New();
}

TRegistroC173* TBloco_C::RegistroC173New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C173", "C170"));
    return pai->RegistroC173.New();
}

TRegistroC174* TBloco_C::RegistroC174New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C174", "C170"));
    return pai->RegistroC174.New();
}

TRegistroC175* TBloco_C::RegistroC175New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C175", "C170"));
    return pai->RegistroC175.New();
}

TRegistroC176* TBloco_C::RegistroC176New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C176", "C170"));
    return pai->RegistroC176.New();
}

TRegistroC177* TBloco_C::RegistroC177New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C177", "C170"));
    return pai->RegistroC177.New();
}

TRegistroC178* TBloco_C::RegistroC178New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C178", "C170"));
    return pai->RegistroC178.New();
}

TRegistroC179* TBloco_C::RegistroC179New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C179", "C170"));
    return pai->RegistroC179.New();
}

TRegistroC180* TBloco_C::RegistroC180New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C180", "C170"));
    return pai->RegistroC180.New();
}

TRegistroC181* TBloco_C::RegistroC181New()
{
    TRegistroC170* pai = UltimoC170();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C181", "C170"));
    return pai->RegistroC181.New();
}

TRegistroC185* TBloco_C::RegistroC185New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C185", "C100"));
    return pai->RegistroC185.New();
}

TRegistroC186* TBloco_C::RegistroC186New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C186", "C100"));
    return pai->RegistroC186.New();
}

TRegistroC190* TBloco_C::RegistroC190New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C190", "C100"));
    return pai->RegistroC190.New();
}

TRegistroC191* TBloco_C::RegistroC191New()
{
    TRegistroC190* pai = UltimoC190();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C191", "C190"));
    return pai->RegistroC191.New();
}

TRegistroC195* TBloco_C::RegistroC195New()
{
    TRegistroC100* pai = UltimoC100();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C195", "C100"));
    return pai->RegistroC195.New();
}

TRegistroC197* TBloco_C::RegistroC197New()
{
    TRegistroC195* pai = UltimoC195();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C197", "C195"));
    return pai->RegistroC197.New();
}

TRegistroC300* TBloco_C::RegistroC300New() { return F001->RegistroC300.New(); }

TRegistroC310* TBloco_C::RegistroC310New()
{
    TRegistroC300* pai = UltimoC300();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C310", "C300"));
    return pai->RegistroC310.New();
}

TRegistroC320* TBloco_C::RegistroC320New()
{
    TRegistroC300* pai = UltimoC300();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C320", "C300"));
    return pai->RegistroC320.New();
}

TRegistroC321* TBloco_C::RegistroC321New()
{
    TRegistroC320* pai = UltimoC320();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C321", "C320"));
    return pai->RegistroC321.New();
}

TRegistroC330* TBloco_C::RegistroC330New()
{
    TRegistroC320* pai = UltimoC320();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C330", "C320"));
    return pai->RegistroC330.New();
}

TRegistroC350* TBloco_C::RegistroC350New() { return F001->RegistroC350.New(); }

TRegistroC370* TBloco_C::RegistroC370New()
{
    TRegistroC350* pai = UltimoC350();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C370", "C350"));
    return pai->RegistroC370.New();
}

TRegistroC380* TBloco_C::RegistroC380New()
{
    TRegistroC370* pai = UltimoC370();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C380", "C370"));
    return pai->RegistroC380.New();
}

TRegistroC390* TBloco_C::RegistroC390New()
{
    TRegistroC350* pai = UltimoC350();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C390", "C350"));
    return pai->RegistroC390.New();
}

TRegistroC400* TBloco_C::RegistroC400New() { return F001->RegistroC400.New(); }

TRegistroC405* TBloco_C::RegistroC405New()
{
    TRegistroC400* pai = UltimoC400();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C405", "C400"));
    return pai->RegistroC405.New();
}

TRegistroC410* TBloco_C::RegistroC410New()
{
    TRegistroC405* pai = UltimoC405();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C410", "C405"));
    return pai->RegistroC410.New();
}

TRegistroC420* TBloco_C::RegistroC420New()
{
    TRegistroC405* pai = UltimoC405();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C420", "C405"));
    return pai->RegistroC420.New();
}

TRegistroC425* TBloco_C::RegistroC425New()
{
    TRegistroC420* pai = UltimoC420();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C425", "C420"));
    return pai->RegistroC425.New();
}

TRegistroC430* TBloco_C::RegistroC430New()
{
    TRegistroC425* pai = UltimoC425();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C430", "C425"));
    return pai->RegistroC430.New();
}

TRegistroC460* TBloco_C::RegistroC460New()
{
    TRegistroC405* pai = UltimoC405();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C460", "C405"));
    return pai->RegistroC460.New();
}

TRegistroC465* TBloco_C::RegistroC465New()
{
    TRegistroC460* pai = UltimoC460();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C465", "C460"));
    return pai->RegistroC465.New();
}

TRegistroC470* TBloco_C::RegistroC470New()
{
    TRegistroC460* pai = UltimoC460();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C470", "C460"));
    return pai->RegistroC470.New();
}

TRegistroC480* TBloco_C::RegistroC480New()
{
    TRegistroC470* pai = UltimoC470();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C480", "C470"));
    return pai->RegistroC480.New();
}

TRegistroC490* TBloco_C::RegistroC490New()
{
    TRegistroC405* pai = UltimoC405();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C490", "C405"));
    return pai->RegistroC490.New();
}

TRegistroC495* TBloco_C::RegistroC495New() { return F001->RegistroC495.New(); }

TRegistroC500* TBloco_C::RegistroC500New() { return F001->RegistroC500.New(); }

TRegistroC510* TBloco_C::RegistroC510New()
{
    TRegistroC500* pai = UltimoC500();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C510", "C500"));
    return pai->RegistroC510.New();
}

TRegistroC590* TBloco_C::RegistroC590New()
{
    TRegistroC500* pai = UltimoC500();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C590", "C500"));
    return pai->RegistroC590.New();
}

TRegistroC591* TBloco_C::RegistroC591New()
{
    TRegistroC590* pai = UltimoC590();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C591", "C590"));
    return pai->RegistroC591.New();
}

TRegistroC595* TBloco_C::RegistroC595New()
{
    TRegistroC500* pai = UltimoC500();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C595", "C500"));
    return pai->RegistroC595.New();
}

TRegistroC597* TBloco_C::RegistroC597New()
{
    TRegistroC595* pai = UltimoC595();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C597", "C595"));
    return pai->RegistroC597.New();
}

TRegistroC600* TBloco_C::RegistroC600New() { return F001->RegistroC600.New(); }

TRegistroC601* TBloco_C::RegistroC601New()
{
    TRegistroC600* pai = UltimoC600();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C601", "C600"));
    return pai->RegistroC601.New();
}

TRegistroC610* TBloco_C::RegistroC610New()
{
    TRegistroC600* pai = UltimoC600();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C610", "C600"));
    return pai->RegistroC610.New();
}

TRegistroC690* TBloco_C::RegistroC690New()
{
    TRegistroC600* pai = UltimoC600();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C690", "C600"));
    return pai->RegistroC690.New();
}

TRegistroC700* TBloco_C::RegistroC700New() { return F001->RegistroC700.New(); }

TRegistroC790* TBloco_C::RegistroC790New()
{
    TRegistroC700* pai = UltimoC700();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C790", "C700"));
    return pai->RegistroC790.New();
}

TRegistroC791* TBloco_C::RegistroC791New()
{
    TRegistroC790* pai = UltimoC790();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C791", "C790"));
    return pai->RegistroC791.New();
}

TRegistroC800* TBloco_C::RegistroC800New() { return F001->RegistroC800.New(); }

TRegistroC810* TBloco_C::RegistroC810New()
{
    TRegistroC800* pai = UltimoC800();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C810", "C800"));
    return pai->RegistroC810.New();
}

TRegistroC815* TBloco_C::RegistroC815New()
{
    TRegistroC810* pai = UltimoC810();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C815", "C810"));
    return pai->RegistroC815.New();
}

TRegistroC850* TBloco_C::RegistroC850New()
{
    TRegistroC800* pai = UltimoC800();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C850", "C800"));
    return pai->RegistroC850.New();
}

TRegistroC855* TBloco_C::RegistroC855New()
{
    TRegistroC800* pai = UltimoC800();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C855", "C800"));
    return pai->RegistroC855.New();
}

TRegistroC857* TBloco_C::RegistroC857New()
{
    TRegistroC855* pai = UltimoC855();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C857", "C855"));
    return pai->RegistroC857.New();
}

TRegistroC860* TBloco_C::RegistroC860New() { return F001->RegistroC860.New(); }

TRegistroC870* TBloco_C::RegistroC870New()
{
    TRegistroC860* pai = UltimoC860();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C870", "C860"));
    return pai->RegistroC870.New();
}

TRegistroC880* TBloco_C::RegistroC880New()
{
    TRegistroC870* pai = UltimoC870();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C880", "C870"));
    return pai->RegistroC880.New();
}

TRegistroC890* TBloco_C::RegistroC890New()
{
    TRegistroC860* pai = UltimoC860();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C890", "C860"));
    return pai->RegistroC890.New();
}

TRegistroC895* TBloco_C::RegistroC895New()
{
    TRegistroC860* pai = UltimoC860();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C895", "C860"));
    return pai->RegistroC895.New();
}

TRegistroC897* TBloco_C::RegistroC897New()
{
    TRegistroC895* pai = UltimoC895();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("C897", "C895"));
    return pai->RegistroC897.New();
}

} // namespace efd
