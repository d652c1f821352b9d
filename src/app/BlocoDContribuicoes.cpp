// Block D of the EFD Contribuições run: the CT-e of the period that carried goods of the company's
// entries, each with its freight credit by the situation of the goods it carried (D101, D105).
#include "GeracaoContribuicoes.h"

#include "CamposConsulta.h"
#include "ValorContribuicao.h"

using namespace epc;

namespace {
// Credit situations (50 to 66): a base, a rate and a value, and the nature of the credit.
bool Credito(const std::string& cst)
{
    return cst.size() == 2 && ((cst >= "50" && cst <= "56") || (cst >= "60" && cst <= "66"));
}

// One breakdown of a CT-e: the goods' situation and rate, and their value.
struct TParte {
    std::string CstPis, CstCofins;
    Currency AliqPis, AliqCofins, Valor;
};
} // namespace

// The period's CT-e block D does not carry, each told: an error when the ERP lacks what the register
// needs, a warning when it carried nothing the company bought.
void TGeracaoContribuicoes::ConhecimentosForaDoD100()
{
    TConsulta& q = FDm.Cont_ConhecimentosForaDoD100_CadCds;
    AbrePeriodo(q);
    AvisaConhecimentosForaDoD100(
        q, [this](const std::string& m) { Erro(m); }, [this](const std::string& m) { Aviso(m); },
        "não gera crédito e não foi incluído no arquivo.");
}

void TGeracaoContribuicoes::Bloco_D()
{
    ConhecimentosForaDoD100();
    TBloco_D& b = FSped.Bloco_D();
    TConsulta& ctes = FDm.RegistroD100_CadCds;
    TConsulta& partes = FDm.RegistroD101_105_CadCds;
    AbrePeriodo(ctes, TLeitura::Sequencial);
    AbrePeriodo(partes, TLeitura::Sequencial);
    TRegistroD001& d001 = *b.RegistroD001New();
    d001.IND_MOV = imSemDados;
    TRegistroD010* d010 = nullptr;
    int64_t ultimo = -1;
    for (; !ctes.Eof(); Avanca(ctes)) {
        VerificaInterrupcao();
        // A CT-e that refers to several invoices comes once per freight indicator: the first is kept.
        const int64_t id = ctes.FieldByName("ID").AsLargeInt();
        if (id == ultimo)
            continue;
        ultimo = id;
        const std::string nome = "CT-e " + Codigo(ctes, "NUM_CTE") + " (série " + Codigo(ctes, "SERIE") + ", código " +
                                 std::to_string(id) + ")";
        const std::string frete = Codigo(ctes, "IND_FRETE");
        std::vector<TParte> divisao;
        while (!partes.Eof() && partes.FieldByName("ID").AsLargeInt() < id)
            Avanca(partes);
        for (; !partes.Eof() && partes.FieldByName("ID").AsLargeInt() == id; Avanca(partes))
            divisao.push_back({Codigo(partes, "CST_PIS"), Codigo(partes, "CST_COFINS"),
                               Aliquota(partes.FieldByName("ALIQ_PIS").AsFloat()),
                               Aliquota(partes.FieldByName("ALIQ_COFINS").AsFloat()),
                               partes.FieldByName("VL_ITEM").AsCurrency()});
        if (frete == "0" && Codigo(ctes, "UF_EMI") != Codigo(ctes, "UF_DEST")) {
            Aviso(nome + ": frete por conta do remetente entre estados; o conhecimento é do fornecedor e não foi "
                         "incluído no arquivo.");
            continue;
        }
        if (!d010) {
            d001.IND_MOV = imComDados;
            d010 = b.RegistroD010New();
            d010->CNPJ = FEmpresa.Cnpj;
        }
        TRegistroD100& r = *b.RegistroD100New();
        r.IND_OPER = "0";
        r.IND_EMIT = iedfTerceiro;
        r.COD_PART = std::to_string(ctes.FieldByName("COD_PART").AsLargeInt());
        UsaParticipante(ctes.FieldByName("COD_PART").AsLargeInt(), nome);
        r.COD_MOD = Codigo(ctes, "MODELO");
        r.COD_SIT = sdfRegular;
        r.SER = Codigo(ctes, "SERIE");
        r.NUM_DOC = Codigo(ctes, "NUM_CTE");
        r.CHV_CTE = Codigo(ctes, "CHAVE");
        r.DT_DOC = ctes.FieldByName("DT_EMISSAO").AsDate();
        r.DT_A_P = r.DT_DOC;
        r.TP_CT_E = Codigo(ctes, "TP_CTE");
        r.VL_DOC = ctes.FieldByName("VL_SERV").AsCurrency();
        r.VL_DESC = Currency();
        r.IND_FRT = TextToIndFrt(frete);
        r.VL_SERV = ctes.FieldByName("VL_SERV").AsCurrency();
        if (frete != "0") {
            static constexpr std::pair<const char*, const char*> Pares[] = {
                {"VLBC_ICMS_00", "VL_ICMS_00"}, {"VLBC_ICMS_20", "VL_ICMS_020"},
                {"VLBC_ICMS_60", "VL_ICMS_60"}, {"VLBC_ICMS_90", "VL_ICMS_90"}};
            for (const auto& [base, valor] : Pares)
                if (ctes.FieldByName(base).AsCurrency() > Currency()) {
                    r.VL_BC_ICMS = ctes.FieldByName(base).AsCurrency();
                    r.VL_ICMS = ctes.FieldByName(valor).AsCurrency();
                    break;
                }
        }
        // The part of the service without ICMS base: so VL_BC_ICMS = VL_SERV - VL_NT.
        r.VL_NT = r.VL_SERV - r.VL_BC_ICMS;
        r.COD_CTA = Codigo(ctes, "COD_CTA");
        UsaConta(r.COD_CTA);
        if (divisao.empty()) {
            Erro(nome + ": as mercadorias transportadas não foram encontradas; o frete sai sem D101 e D105.");
            continue;
        }
        // The freight is shared among the goods' situations in proportion to their value, to the cent;
        // the last part takes what the rounding left.
        Currency total;
        for (const TParte& p : divisao)
            total += p.Valor;
        Currency restante = r.VL_SERV;
        for (size_t n = 0; n < divisao.size(); ++n) {
            const TParte& p = divisao[n];
            Currency parte = restante;
            if (n + 1 < divisao.size() && total > Currency()) {
                const __int128 cent = static_cast<__int128>(r.VL_SERV.Raw()) * p.Valor.Raw() / total.Raw() / 100;
                parte = Currency::FromRaw(static_cast<int64_t>(cent * 100));
            }
            restante -= parte;
            TRegistroD101& pis = *b.RegistroD101New();
            pis.VL_ITEM = parte;
            pis.CST_PIS = TextToCstPis(p.CstPis);
            pis.COD_CTA = r.COD_CTA;
            pis.IND_NAT_FRT = Credito(p.CstPis) ? nfcCompraGeraCred : nfcCompraNaoGeraCred;
            if (Credito(p.CstPis)) {
                pis.NAT_BC_CRED = bccAqBensRevenda;
                pis.VL_BC_PIS = parte;
                pis.ALIQ_PIS = p.AliqPis.ToDouble();
                pis.VL_PIS = ValorContribuicao(parte, p.AliqPis);
            }
            TRegistroD105& cofins = *b.RegistroD105New();
            cofins.VL_ITEM = parte;
            cofins.CST_COFINS = TextToCstCofins(p.CstCofins);
            cofins.COD_CTA = r.COD_CTA;
            cofins.IND_NAT_FRT = Credito(p.CstCofins) ? nfcCompraGeraCred : nfcCompraNaoGeraCred;
            if (Credito(p.CstCofins)) {
                cofins.NAT_BC_CRED = bccAqBensRevenda;
                cofins.VL_BC_COFINS = parte;
                cofins.ALIQ_COFINS = p.AliqCofins.ToDouble();
                cofins.VL_COFINS = ValorContribuicao(parte, p.AliqCofins);
            }
        }
    }
    if (!d010) {
        // The establishment is still listed, without documents.
        d010 = b.RegistroD010New();
        d010->CNPJ = FEmpresa.Cnpj;
    }
}
