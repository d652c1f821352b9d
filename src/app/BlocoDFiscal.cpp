// Block D of the EFD ICMS/IPI run: one D100 per transport document the carriers issued for the
// company's purchases, with the one D190 of its tax situation.
#include <array>

#include "CamposConsulta.h"
#include "GeracaoFiscal.h"

namespace {
using namespace efd;

// The first of the columns whose value is above zero, or zero.
template <size_t N>
Currency PrimeiroPositivo(const TConsulta& q, const std::array<const char*, N>& campos)
{
    for (const char* campo : campos)
        if (const Currency v = Valor(q, campo); v > Currency())
            return v;
    return {};
}

// The ERP keeps the situation's code ("20") in the column of its situation and "00" or nothing in
// the others. The first column holding another code names the situation; when every filled column
// holds "00", the document is in situation 00. Empty columns are no situation at all.
std::string CstIcms(const TConsulta& q)
{
    static constexpr std::array Situacoes{"CST_00", "CST_20", "CST_45", "CST_90", "CST_OUTRAS", "CST_SN"};
    bool situacao00 = false;
    for (const char* campo : Situacoes) {
        const std::string codigo = Codigo(q, campo);
        if (codigo == "00")
            situacao00 = true;
        else if (!codigo.empty())
            return "0" + codigo;
    }
    return situacao00 ? "000" : "";
}

void PreencheD190(TRegistroD190& r, const TConsulta& q, bool comFrete)
{
    r.CST_ICMS = CstIcms(q);
    r.SetCFOP(Codigo(q, "CFOP"));
    r.ALIQ_ICMS = PrimeiroPositivo(q, std::array{"ALIQ_00", "ALIQ_20", "ALIQ_60", "ALIQ_90", "ALIQ_OUTRAS"});
    r.VL_OPR = Valor(q, "VL_OPR");
    if (comFrete) {
        r.VL_BC_ICMS = PrimeiroPositivo(
            q, std::array{"VL_BC_ICMS_00", "VL_BC_ICMS_20", "VL_BC_ICMS_60", "VL_BC_ICMS_90", "VL_BC_ICMS_OUTRAS"});
        r.VL_ICMS = PrimeiroPositivo(q, std::array{"VL_ICMS_00", "VL_ICMS_20", "VL_ICMS_90", "VL_ICMS_OUTRAS"});
        r.VL_RED_BC = Valor(q, "VL_RED_BC");
    }
}
} // namespace

void TGeracaoFiscal::Bloco_D()
{
    Etapa("Bloco D");
    TBloco_D& bloco = FSped.Bloco_D();
    TRegistroD001* d001 = bloco.RegistroD001New();
    TConsulta& q = FDm.RegistroD100_CadCds;
    AbrePeriodo(q);
    // The taxes of every CT-e, walked beside the documents (both by CT-e id).
    TConsulta& impostos = FDm.RegistroD190_CadCds;
    AbrePeriodo(impostos);
    const TCampo idImpostos = impostos.FieldByName("ID");
    std::string ultimo;
    for (int i = 0, total = q.RecordCount(); i < total; ++i, q.Next()) {
        // A CT-e referring to invoices with different freight indicators comes in several rows.
        const std::string numero = Codigo(q, "NUM_CTE");
        if (numero == ultimo)
            continue;
        // Freight paid by the sender of the goods between two states is not the company's.
        const std::string frete = Codigo(q, "IND_FRETE");
        if (frete == "0" && Codigo(q, "UF_EMI") != Codigo(q, "UF_DEST"))
            continue;
        TRegistroD100* d = bloco.RegistroD100New();
        d->IND_OPER = tpEntradaAquisicao;
        d->IND_EMIT = edTerceiros;
        d->COD_PART = std::to_string(q.FieldByName("COD_PART").AsLargeInt());
        d->COD_MOD = Codigo(q, "MODELO");
        if (Codigo(q, "SITUACAO") == "100")
            d->COD_SIT = sdRegular;
        d->SER = Codigo(q, "SERIE");
        d->NUM_DOC = numero;
        ultimo = numero;
        d->CHV_CTE = Codigo(q, "CHAVE");
        d->DT_DOC = q.FieldByName("DT_EMISSAO").AsDate();
        // The service is acquired when the CT-e is issued: an entry needs the date.
        d->DT_A_P = d->DT_DOC;
        d->TP_CT_e = Codigo(q, "TP_CTE");
        d->VL_DOC = Valor(q, "VL_DOC");
        d->IND_FRT = TextToIndFrt(frete);
        d->VL_SERV = Valor(q, "VL_SERV");
        d->COD_CTA = Codigo(q, "COD_CTA");
        if (!q.FieldByName("COD_MUN_ORIG").IsNull())
            d->COD_MUN_ORIG = std::to_string(q.FieldByName("COD_MUN_ORIG").AsLargeInt());
        if (!q.FieldByName("COD_MUN_FIM").IsNull())
            d->COD_MUN_DEST = std::to_string(q.FieldByName("COD_MUN_FIM").AsLargeInt());

        const int64_t id = q.FieldByName("ID").AsLargeInt();
        while (!impostos.Eof() && idImpostos.AsLargeInt() < id)
            impostos.Next();
        TRegistroD190* d190 = bloco.RegistroD190New();
        PreencheD190(*d190, impostos, !frete.empty());
        // The document's ICMS is the sum of its analytical records, as the validator checks it.
        d->VL_BC_ICMS = d190->VL_BC_ICMS;
        d->VL_ICMS = d190->VL_ICMS;
    }
    d001->IND_MOV = d001->RegistroD100.Empty() ? imSemDados : imComDados;
}
