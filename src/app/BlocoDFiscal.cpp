// Block D of the EFD ICMS/IPI run: one D100 per transport document the carriers issued for the
// company's purchases, with the one D190 of its tax situation.
#include <array>
#include <utility>

#include "CamposConsulta.h"
#include "DocumentosDoPeriodo.h"
#include "GeracaoFiscal.h"

namespace {
using namespace efd;

// Columns resolved once per statement: a column list names them in order of preference.
template <size_t N>
std::array<TCampo, N> Colunas(const TConsulta& q, const std::array<const char*, N>& nomes)
{
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<TCampo, N>{q.FieldByName(nomes[I])...};
    }(std::make_index_sequence<N>());
}

// The first of the columns whose value is above zero, or zero.
template <size_t N>
Currency PrimeiroPositivo(const std::array<TCampo, N>& campos)
{
    for (const TCampo& campo : campos)
        if (const Currency v = campo.AsCurrency(); v > Currency())
            return v;
    return {};
}

// The columns of the CT-e's taxes.
struct TCamposD190 {
    explicit TCamposD190(const TConsulta& q)
        : ID(q.FieldByName("ID")),
          Situacoes(Colunas(q, std::array{"CST_00", "CST_20", "CST_45", "CST_90", "CST_OUTRAS", "CST_SN"})),
          CFOP(q.FieldByName("CFOP")),
          Aliquotas(Colunas(q, std::array{"ALIQ_00", "ALIQ_20", "ALIQ_60", "ALIQ_90", "ALIQ_OUTRAS"})),
          VL_OPR(q.FieldByName("VL_OPR")),
          Bases(Colunas(q, std::array{"VL_BC_ICMS_00", "VL_BC_ICMS_20", "VL_BC_ICMS_60", "VL_BC_ICMS_90",
                                      "VL_BC_ICMS_OUTRAS"})),
          Impostos(Colunas(q, std::array{"VL_ICMS_00", "VL_ICMS_20", "VL_ICMS_90", "VL_ICMS_OUTRAS"})),
          VL_RED_BC(q.FieldByName("VL_RED_BC"))
    {
    }
    TCampo ID;
    std::array<TCampo, 6> Situacoes;
    TCampo CFOP;
    std::array<TCampo, 5> Aliquotas;
    TCampo VL_OPR;
    std::array<TCampo, 5> Bases;
    std::array<TCampo, 4> Impostos;
    TCampo VL_RED_BC;
};

// The ERP keeps the situation's code ("20") in the column of its situation and "00" or nothing in
// the others. The first column holding another code names the situation; when every filled column
// holds "00", the document is in situation 00. Empty columns are no situation at all.
std::string CstIcms(const TCamposD190& q)
{
    bool situacao00 = false;
    for (const TCampo& campo : q.Situacoes) {
        const std::string codigo = Codigo(campo);
        if (codigo == "00")
            situacao00 = true;
        else if (!codigo.empty())
            return "0" + codigo;
    }
    return situacao00 ? "000" : "";
}

void PreencheD190(TRegistroD190& r, const TCamposD190& q, bool comFrete)
{
    r.CST_ICMS = CstIcms(q);
    r.SetCFOP(Codigo(q.CFOP));
    r.ALIQ_ICMS = PrimeiroPositivo(q.Aliquotas);
    r.VL_OPR = q.VL_OPR.AsCurrency();
    if (comFrete) {
        r.VL_BC_ICMS = PrimeiroPositivo(q.Bases);
        r.VL_ICMS = PrimeiroPositivo(q.Impostos);
        r.VL_RED_BC = q.VL_RED_BC.AsCurrency();
    }
}
} // namespace

void TGeracaoFiscal::Bloco_D()
{
    Etapa("Bloco D");
    // The CT-e the joins below leave out, each named.
    TConsulta& fora = FDm.ConhecimentosForaDoD100_CadCds;
    AbrePeriodo(fora);
    AvisaConhecimentosForaDoD100(
        fora, [this](const std::string& m) { Erro(m); }, [this](const std::string& m) { Aviso(m); },
        "não foi incluído no arquivo.");
    fora.Close();
    TBloco_D& bloco = FSped.Bloco_D();
    TRegistroD001* d001 = bloco.RegistroD001New();
    TConsulta& q = FDm.RegistroD100_CadCds;
    AbrePeriodo(q);
    const TCampo id = q.FieldByName("ID"), numero = q.FieldByName("NUM_CTE"), frete = q.FieldByName("IND_FRETE"),
                 ufEmitente = q.FieldByName("UF_EMI"), ufDestino = q.FieldByName("UF_DEST"),
                 participante = q.FieldByName("COD_PART"), modelo = q.FieldByName("MODELO"),
                 situacao = q.FieldByName("SITUACAO"), serie = q.FieldByName("SERIE"), chave = q.FieldByName("CHAVE"),
                 emissao = q.FieldByName("DT_EMISSAO"), tipo = q.FieldByName("TP_CTE"), valor = q.FieldByName("VL_DOC"),
                 servico = q.FieldByName("VL_SERV"), conta = q.FieldByName("COD_CTA"),
                 origem = q.FieldByName("COD_MUN_ORIG"), destino = q.FieldByName("COD_MUN_FIM");
    // The taxes of every CT-e, walked beside the documents (both by CT-e id).
    TConsulta& impostos = FDm.RegistroD190_CadCds;
    AbrePeriodo(impostos);
    const TCamposD190 camposImpostos(impostos);
    // A CT-e referring to invoices with different freight indicators comes in several rows, by id (two
    // carriers may use the same number): the first row that is the company's freight is written. One
    // none of whose rows is, is told once its rows are past.
    int64_t escrito = -1, recusado = -1;
    std::string recusa;
    auto conclui = [&] {
        if (recusado >= 0 && recusado != escrito)
            Aviso(recusa);
        recusado = -1;
    };
    for (int i = 0, total = q.RecordCount(); i < total; ++i, q.Next()) {
        const int64_t cte = id.AsLargeInt();
        if (cte != recusado)
            conclui();
        if (cte == escrito)
            continue;
        std::string num = Codigo(numero);
        // Freight paid by the sender of the goods between two states is not the company's.
        const std::string indFrete = Codigo(frete);
        if (indFrete == "0" && Codigo(ufEmitente) != Codigo(ufDestino)) {
            recusado = cte;
            recusa = "CT-e " + num + " (série " + Codigo(serie) + ", código " + std::to_string(cte) +
                     "): frete por conta do remetente entre estados, não é da empresa; não foi incluído no arquivo.";
            continue;
        }
        escrito = cte;
        TRegistroD100* d = bloco.RegistroD100New();
        d->IND_OPER = tpEntradaAquisicao;
        d->IND_EMIT = edTerceiros;
        d->COD_PART = std::to_string(participante.AsLargeInt());
        d->COD_MOD = Codigo(modelo);
        if (Codigo(situacao) == "100")
            d->COD_SIT = sdRegular;
        d->SER = Codigo(serie);
        d->NUM_DOC = std::move(num);
        d->CHV_CTE = Codigo(chave);
        d->DT_DOC = emissao.AsDate();
        // The service is acquired when the CT-e is issued: an entry needs the date.
        d->DT_A_P = d->DT_DOC;
        d->TP_CT_e = Codigo(tipo);
        d->VL_DOC = valor.AsCurrency();
        d->IND_FRT = TextToIndFrt(indFrete);
        d->VL_SERV = servico.AsCurrency();
        d->COD_CTA = Codigo(conta);
        if (!origem.IsNull())
            d->COD_MUN_ORIG = std::to_string(origem.AsLargeInt());
        if (!destino.IsNull())
            d->COD_MUN_DEST = std::to_string(destino.AsLargeInt());

        while (!impostos.Eof() && camposImpostos.ID.AsLargeInt() < cte)
            impostos.Next();
        TRegistroD190* d190 = bloco.RegistroD190New();
        PreencheD190(*d190, camposImpostos, !indFrete.empty());
        // The document's ICMS is the sum of its analytical records, as the validator checks it.
        d->VL_BC_ICMS = d190->VL_BC_ICMS;
        d->VL_ICMS = d190->VL_ICMS;
    }
    conclui();
    d001->IND_MOV = d001->RegistroD100.Empty() ? imSemDados : imComDados;
}
