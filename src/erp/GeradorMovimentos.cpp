// The sample month's transport documents and the items' stock after the month.
#include "GeradorInterno.h"

#include <algorithm>

namespace exemplo {

namespace {

const TEntradaGerada* ComFrete(const std::vector<TEntradaGerada>& entradas, char indicador)
{
    const auto it = std::find_if(entradas.begin(), entradas.end(),
                                 [&](const TEntradaGerada& e) { return e.IndicadorFrete == indicador; });
    return it == entradas.end() ? nullptr : &*it;
}

} // namespace

// Every CT-e refers to purchases of the month and is taxed in situation 00 at 12%, as the ERP keeps
// it: the code in its situation's column, the other situations empty. The first carries goods
// whose freight the sender paid from another state (the company books no such freight); the second
// refers to two invoices with different freight indicators, so it comes in two rows.
void TGerador::Conhecimentos()
{
    if (FEntradas.empty())
        return;
    TInsercao cte(FBanco, SqlInsert("emp_cte", "cte_",
        {"id", "lkemitente_id", "lknat_id", "lknat_cod", "dtemissao", "ufsigla_emitente", "ufsigla_destinatario",
         "modelo", "prot_codstatus", "serie", "ct_numero", "prot_chave", "tp_cte", "infcarga_vlcarga",
         "vltot_prestserv", "imp_cst_icms00", "imp_percaliq_icms00", "imp_vlbc_icms00", "imp_vl_icms00",
         "codcid_inicio", "codcid_fim"}));
    TInsercao ref(FBanco, SqlInsert("emp_cte_nfref", "ctenf_", {"id", "fkcte_id", "fknfe_id", "chave_nf"}));
    const TEntradaGerada* pagaRemetente = ComFrete(FEntradas, '0');
    const TEntradaGerada* semFrete = ComFrete(FEntradas, '9');
    int ultimaReferencia = 0;
    for (int i = 0, total = std::max(3, FOpcoes.Tamanho / 10); i < total; ++i) {
        const int id = i + 1;
        const TParticipante& transportadora = FSorteio.Um(FTransportadoras);
        const TEntradaGerada* primeira = &FSorteio.Um(FEntradas);
        const TEntradaGerada* segunda = &FSorteio.Um(FEntradas);
        bool duas = FSorteio.Chance(250) && segunda->Id != primeira->Id;
        std::string origem = primeira->UfFornecedor;
        if (i == 0 && pagaRemetente) {
            primeira = pagaRemetente;
            duas = false;
            origem = primeira->UfFornecedor == "SP" ? "MG" : primeira->UfFornecedor;
        } else if (i == 1 && pagaRemetente && semFrete) {
            primeira = pagaRemetente;
            segunda = semFrete;
            duas = true;
            origem = "SP";
        }
        const int64_t servico = FSorteio.Entre(5000, 80000);
        const int64_t carga = primeira->Valor + (duas ? segunda->Valor : 0);
        const TDate emissao = DataDoDia(Dia());
        Grava(cte.Inteiro(id).Inteiro(transportadora.Id).Inteiro(nat1353).Texto("1353").Data(emissao, 40000)
                  .Texto(origem).Texto("SP").Texto("57").Texto("100").Texto("1")
                  .Texto(std::to_string(3000 + id)).Texto(Chave(35, transportadora.Documento, "57", 3000 + id, emissao))
                  .Texto("0").Moeda(Centavos(carga)).Moeda(Centavos(servico)).Texto("00").Moeda(Centavos(1200))
                  .Moeda(Centavos(servico)).Moeda(Centavos(Aplica(servico, 1200))).Inteiro(primeira->CidadeFornecedor)
                  .Inteiro(IdCidadeEmpresa));
        Grava(ref.Inteiro(++ultimaReferencia).Inteiro(id).Inteiro(primeira->Id).Texto(primeira->Chave));
        if (duas)
            Grava(ref.Inteiro(++ultimaReferencia).Inteiro(id).Inteiro(segunda->Id).Texto(segunda->Chave));
        ++FResumo.Conhecimentos;
    }
}

// The ERP keeps each item's stock before the month and its stock now. A correctly run company has
// no item below zero and its recorded stock is the one its movements give: the stock before the
// month covers the month's sales. The messy sample has an item sold beyond its stock and a few
// items whose recorded stock drifted from their movements.
void TGerador::Estoques()
{
    FBanco.Confirma();
    const std::string entradas =
        "COALESCE((SELECT SUM(I.NFEI_PRDQTDEMOV) FROM EMP_ENTRADAI I WHERE I.NFEI_FKPRD_ID = P.PRD_ID), 0)";
    const std::string saidas =
        "COALESCE((SELECT SUM(S.NFSI_PRD_QTD_MOV) FROM EMP_NFSI S INNER JOIN EMP_NFS N ON N.NFS_ID = S.NFSI_NFS_ID"
        " WHERE S.NFSI_FKPRD_ID = P.PRD_ID AND N.NFS_FINALIDADE <> 'ENTRADA'"
        " AND COALESCE(N.NFS_NF_FINALIDADE, '') <> '5'), 0)";
    FBanco.Executa("UPDATE EMP_PRODUTO P SET P.PRD_ESTOQUE_ANTERIOR = P.PRD_ESTOQUE_ANTERIOR + " + saidas);
    if (FOpcoes.ComErros)
        FBanco.Executa("UPDATE EMP_PRODUTO P SET P.PRD_ESTOQUE_ANTERIOR = " + saidas + " - " + entradas +
                       " - 3 WHERE P.PRD_ID = (SELECT MIN(Q.PRD_ID) FROM EMP_PRODUTO Q"
                       " WHERE Q.PRD_FKSIT_ID = 1 AND Q.PRD_FKCLF_ID IS NOT NULL)");
    FBanco.Executa("UPDATE EMP_PRODUTO P SET P.PRD_ESTOQUE_ATUAL = P.PRD_ESTOQUE_ANTERIOR + " + entradas + " - " + saidas);
    if (FOpcoes.ComErros)
        FBanco.Executa("UPDATE EMP_PRODUTO P SET P.PRD_ESTOQUE_ATUAL = P.PRD_ESTOQUE_ATUAL + 2 WHERE MOD(P.PRD_ID, 7) = 3");
    FBanco.Confirma();
}

} // namespace exemplo
