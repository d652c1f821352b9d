#include "SqlBloco0.h"

#include "SituacaoSaida.h"
#include "SqlBlocoC.h"
#include "SqlEstoque.h"

namespace SqlBloco0 {

const std::string_view Registro0000 = R"sql(
select e.ent_nome as NOME, e.ent_cnpjcpf as CNPJ, e.ent_cnpjcpf as CPF, u.uf_apelido as ESTADO,
       doc.entdj_insce as INSCRICAO_ESTADUAL, c.cid_id as COD_MUN, doc.entdj_inscm as INSCRICAO_MUNICIPAL,
       e.ent_suframa_id as SUFRAMA
from ent e
inner join ent_doc doc on e.ent_id = doc.entd_fkent_id
inner join ent_end en on (e.ent_id = en.ente_fkent_id) and (cast( en.ente_tipo as integer) = 1)
inner join cid c on en.ente_fkcid_id = c.cid_id
inner join uf u on c.cid_fkuf_id = u.uf_id
where e.ent_idclasse = 'LIC'
)sql";

const std::string_view Registro0005 = R"sql(
select e.ent_apelido as NOME_FANTASIA, en.ente_cep as CEP, en.ente_end as ENDERECO, en.ente_no as NUMERO,
       en.ente_compl as COMPLEMENTO, en.ente_bai as BAIRRO, trim(en.ente_tel1ddd) || trim(en.ente_tel1) as TELEFONE,
       trim(en.ente_tel3ddd) || trim(en.ente_tel3) as FAX, e.ent_email as EMAIL
from ent e
inner join ent_end en on (e.ent_id = en.ente_fkent_id) and (cast( en.ente_tipo as integer) = 1)
where e.ent_idclasse = 'LIC'
)sql";

const std::string_view Registro0100 = R"sql(
select ec.ctd_nome as NOME, ec.ctd_cnpjcpf as CPF, ec.ctd_crc as CRC, ec.ctd_contab_cnpjcpf as CNPJ,
       ec.ctd_cep as CEP, ec.ctd_end as ENDERECO, ec.ctd_no as NUMERO, ec.ctd_compl as COMPLEMENTO,
       ec.ctd_bai as BAIRRO, trim(ec.ctd_tel1ddd) || trim(ec.ctd_tel1) as TELEFONE, trim(ec.ctd_tel3ddd) || trim(ec.ctd_tel3) as FAX,
       ec.ctd_email as EMAIL, ec.ctd_fkcid_id as COD_MUN
from ent_contador ec
)sql";

namespace {

// The exit documents of one table (ORIGEM 1 to 4) as SAIDAS<origem>, 2 date parameters: Firebird
// runs a WITH query once for every reference, so a statement that walks the tables one by one
// names each table's documents alone instead of filtering all of them four times.
std::string SaidasDaOrigem(int origem)
{
    return "SAIDAS" + std::to_string(origem) + " AS (" + std::string(SqlBlocoC::IdentificacaoSaida(origem)) +
           ")";
}

// The period's documents as block C reads them: ENTRADAS (2 date parameters) and SAIDAS, every exit
// table's (8).
std::string Documentos(bool entradas, bool saidas)
{
    std::string sql = "WITH ";
    if (entradas)
        sql += "ENTRADAS AS (" + std::string(SqlBlocoC::IdentificacaoEntrada) + ")";
    if (entradas && saidas)
        sql += ",\n";
    if (saidas) {
        sql += "SAIDAS AS (";
        for (int origem = 1; origem <= 4; ++origem)
            sql += (origem > 1 ? "UNION ALL" : "") + std::string(SqlBlocoC::IdentificacaoSaida(origem));
        sql += ")";
    }
    return sql;
}

// Exit documents that block C writes with their participant (regular, and not a model 65).
constexpr std::string_view SaidaComParticipante = "D.SITUACAO = '00' AND D.COD_MODELO IN ('01', '1B', '55')";

// The line tables of the exit documents, in the order of their ORIGEM.
struct TLinhasSaida {
    const char* Tabela;
    const char* Prefixo;
    const char* Documento;
};
constexpr TLinhasSaida LinhasSaida[] = {{"EMP_NFSI", "NFSI_", "NFSI_NFS_ID"},
                                        {"EMP_NFSLXI", "NFSI_", "NFSI_NFS_ID"},
                                        {"EMP_PDVI", "PDVI_", "PDVI_PDV_ID"},
                                        {"EMP_PDVLXI", "PDVI_", "PDVI_PDV_ID"}};

// The lines block C writes as C170 (profiles A and B): those of third-party entries and of regular
// exits other than model 65 whose issue type is not 'P', each read from its document's own table.
// Columns ITEM, UNIDADE (as C170 writes it) and NATUREZA (its COD_NAT). 12 date parameters.
std::string Linhas()
{
    std::string sql = Documentos(true, false);
    for (int origem = 1; origem <= 4; ++origem)
        sql += ",\n" + SaidasDaOrigem(origem);
    sql += R"sql(,
LINHAS AS (
SELECT NEI.NFEI_FKPRD_ID AS ITEM, NEI.NFEI_LKUND_FISICA_SIGLA AS UNIDADE, NEI.NFEI_LKNAT_CODIGO AS NATUREZA
FROM ENTRADAS D
INNER JOIN EMP_ENTRADAI NEI ON NEI.NFEI_NFE_ID = D.COD
WHERE D.IND_EMIT = 'T' AND D.COD_MODELO IN ('01', '1B', '55', '65'))sql";
    int origem = 0;
    for (const TLinhasSaida& l : LinhasSaida) {
        const std::string p = std::string("L.") + l.Prefixo;
        sql += "\nUNION\nSELECT " + p + "FKPRD_ID, " + p + "LKUNDEMB_NOME, " + p + "LKCFOP_NOME\nFROM SAIDAS" +
               std::to_string(++origem) + " D\nINNER JOIN " + l.Tabela + " L ON L." + l.Documento + " = D.COD\nWHERE " +
               std::string(SaidaComParticipante) + " AND COALESCE(D.IND_EMIT, '') <> 'P'";
    }
    return sql + "\n)\n";
}
const std::string LinhasComItens = Linhas();
} // namespace

// Participants of the documents block C writes with one (entries other than model 65, regular exits
// other than model 65), of the receivable titles of the period's invoices and of the period's
// transport documents. Ordered by participant: the union sorts its rows whole, so a participant's
// rows always come in the same order. The participants of the documents and of the titles are told
// apart by their code alone before anything is joined to them; the titles are looked up from the
// period's invoices (the left joins keep the invoices outside) and the issuers from the period's
// transport documents, so neither the titles nor the entities are read whole. Only a regular invoice's
// titles are card receipts of the period (block 1 selects them the same way).
const std::string Registro0150 = Documentos(true, true) + R"sql(,
PARTICIPANTES AS (
SELECT D.COD_PART FROM ENTRADAS D WHERE D.COD_MODELO IN ('01', '1B', '55')
UNION
SELECT D.COD_PART FROM SAIDAS D WHERE )sql" + std::string(SaidaComParticipante) + R"sql(
),
TITULARES AS (
SELECT DISTINCT ft.tar_fkpor_id AS COD_PART
from emp_nfs_retorno ret
inner join emp_nfs ns on ns.nfs_id = ret.nfsr_fknfs_id
left join emp_recebimento rec on rec.erec_fkdoc_id = ns.nfs_id
left join fin_titar ft on ft.tar_fkrec_id = rec.erec_id
where cast(ret.nfsr_data_autorizacao as date) between ? and ?
  and )sql" + SituacaoSaida::Regular("ret.nfsr_") + R"sql(
  and ns.nfs_lkbalanco_id is null
  and ns.nfs_finalidade is distinct from 'ENTRADA'
)
SELECT e.ent_id as COD_PART, e.ent_nome as NOME, p.pais_codigo_internacional as COD_PAIS,
       e.ent_cnpjcpf as CNPJ, e.ent_cnpjcpf as CPF, doc.entdj_insce as INSCRICAO_ESTADUAL, c.cid_id as COD_MUN,
       e.ent_suframa_id as SUFRAMA, en.ente_end as ENDERECO, en.ente_no as NUMERO, en.ente_compl as COMPLEMENTO,
       en.ente_bai as BAIRRO
from PARTICIPANTES X
inner join ent e on e.ent_id = X.COD_PART
left join ent_doc doc on e.ent_id = doc.entd_fkent_id
left join ent_end en on e.ent_id = en.ente_fkent_id and en.ente_tipo = 1
left join cid c on en.ente_fkcid_id = c.cid_id
left join uf u on c.cid_fkuf_id = u.uf_id
left join pais p on u.uf_fkpais_id = p.pais_id
UNION
SELECT e.ent_id, e.ent_nome, p.pais_codigo_internacional, e.ent_cnpjcpf, e.ent_cnpjcpf, '',
       c.cid_id, e.ent_suframa_id, en.ente_end, en.ente_no, en.ente_compl, en.ente_bai
from TITULARES T
inner join ent e on e.ent_id = T.COD_PART
inner join ent_end en on en.ente_fkent_id = e.ent_id and en.ente_tipo = 1
inner join cid c on en.ente_fkcid_id = c.cid_id
inner join uf u on c.cid_fkuf_id = u.uf_id
inner join pais p on u.uf_fkpais_id = p.pais_id
UNION
SELECT e.ent_id, e.ent_nome, p.pais_codigo_internacional, e.ent_cnpjcpf, e.ent_cnpjcpf, doc.entdj_insce,
       c.cid_id, e.ent_suframa_id, en.ente_end, en.ente_no, en.ente_compl, en.ente_bai
from emp_cte cte
inner join ent e on e.ent_id = cte.cte_lkemitente_id
left join ent_doc doc on e.ent_id = doc.entd_fkent_id
inner join ent_end en on e.ent_id = en.ente_fkent_id
inner join cid c on en.ente_fkcid_id = c.cid_id
inner join uf u on c.cid_fkuf_id = u.uf_id
inner join pais p on u.uf_fkpais_id = p.pais_id
where cast(cte.cte_dtemissao as date) between ? and ?
ORDER BY 1
)sql";

// Every unit of the ERP with its name: the step defines those its items, conversions and lines use.
const std::string_view Registro0190 = R"sql(
SELECT pu.und_apelido as SIGLA, pu.und_nome as DESCRICAO
from emp_produto_undmedida pu
ORDER BY 1, pu.und_id
)sql";

namespace {

// An item's columns as block 0 reads them, for items named by X.ITEM: the supplier bar code is looked
// up once per row.
std::string ColunasItem(std::string_view unidades, std::string_view naturezas)
{
    return R"sql(
SELECT X.ITEM as COD_ITEM, P.PRD_NOMECOMP as DESCRICAO, PU.UND_APELIDO as UNI_INVENTARIO,
       P.PRD_CLASSIFICACAO_ITEM as TIPO_ITEM, P.PRD_NCM as COD_NCM, P.PRD_TABELA_TIPI as EX_IPI,
       P.PRD_GENERO_ITEM as COD_GENERO, P.PRD_COD_LST_SPED as COD_LST, IC.ICM_ALQT as ALIQUOTA_ICMS,
       (SELECT FIRST 1 PF.FPD_CODBARRA FROM EMP_PRODUTO_FORNECEDOR PF WHERE PF.FPD_FKPRD_ID = X.ITEM) as COD_BARRA,
       P.PRD_CEST_COD as CEST, )sql" + std::string(unidades) + " as UNIDADE_C170, " + std::string(naturezas) +
           R"sql( as NATUREZA_C170
)sql";
}

// The items block K lists, with an item's columns; joined to the item's rows by the caller.
std::string ItensEstoque()
{
    return ColunasItem("CAST(NULL AS VARCHAR(60))", "CAST(NULL AS VARCHAR(60))") + "FROM (" +
           SqlEstoque::ItensMovidos() + ") X" + R"sql(
LEFT JOIN EMP_PRODUTO P ON P.PRD_ID = X.ITEM
LEFT JOIN EMP_PRODUTO_UNDMEDIDA PU ON P.PRD_FKUND1_ID = PU.UND_ID
LEFT JOIN EMP_ICMS IC ON P.PRD_FKICM_ID = IC.ICM_ID
)sql";
}
} // namespace

// The items of the C170 lines, once per unit (UNIDADE_C170) and nature (NATUREZA_C170) the lines
// write them with, so that one reading of the lines gives the items, units and natures they use, and
// the items block K lists (without a unit or nature of their own).
const std::string Registro0200 = LinhasComItens + ColunasItem("X.UNIDADE", "X.NATUREZA") + R"sql(FROM LINHAS X
LEFT JOIN EMP_PRODUTO P ON P.PRD_ID = X.ITEM
LEFT JOIN EMP_PRODUTO_UNDMEDIDA PU ON P.PRD_FKUND1_ID = PU.UND_ID
LEFT JOIN EMP_ICMS IC ON P.PRD_FKICM_ID = IC.ICM_ID
UNION ALL)sql" + ItensEstoque() + "ORDER BY 1\n";

// Only the items block K lists (a profile without C170 lines and without the inventory).
const std::string Registro0200Estoque = ItensEstoque() + "ORDER BY 1\n";

// Every item the inventory lists and the inactive items entered in the period, the items of the
// C170 lines with their units and natures as in Registro0200, and the items block K lists. Ordered
// by item.
const std::string Registro0200Inv = LinhasComItens + R"sql(
select distinct q.prd_id as COD_ITEM, q.prd_nomecomp as DESCRICAO, q1.und_apelido as UNIDADE,
       q1.und_nome as UNIDADE_NOME, q.prd_classificacao_item as TIPO_ITEM, q.prd_ncm as COD_NCM,
       q.prd_tabela_tipi as EX_IPI, q.prd_genero_item as COD_GENERO, q.prd_cod_lst_sped as COD_LST,
       i.icm_alqt as ALIQUOTA_ICMS,
       (select first 1 pf.fpd_codbarra from emp_produto_fornecedor pf where pf.fpd_fkprd_id = q.prd_id) as COD_BARRA,
       q.prd_cest_cod as CEST, cast(null as varchar(60)) as UNIDADE_C170, cast(null as varchar(60)) as NATUREZA_C170
)sql" + std::string(SqlEstoque::ItensInventario) + R"sql(
union all
select distinct p.prd_id, p.prd_nomecomp, pu.und_apelido, pu.und_nome, p.prd_classificacao_item, p.prd_ncm,
       p.prd_tabela_tipi, p.prd_genero_item, p.prd_cod_lst_sped, ic.icm_alqt,
       (select first 1 pf.fpd_codbarra from emp_produto_fornecedor pf where pf.fpd_fkprd_id = p.prd_id),
       p.prd_cest_cod, null, null
from emp_produto p
inner join emp_entradai nei on p.prd_id = nei.nfei_fkprd_id
inner join emp_entrada ne on nei.nfei_nfe_id = ne.nfe_id
inner join emp_icms ic on p.prd_fkicm_id = ic.icm_id
inner join emp_produto_undmedida pu on nei.nfei_lkund_base_sigla = pu.und_apelido
where cast(ne.nfe_dtmovimento as date) between ? and ?
  and p.prd_fksit_id = 2
union all
select X.ITEM, p.prd_nomecomp, pu.und_apelido, pu.und_nome, p.prd_classificacao_item, p.prd_ncm,
       p.prd_tabela_tipi, p.prd_genero_item, p.prd_cod_lst_sped, ic.icm_alqt,
       (select first 1 pf.fpd_codbarra from emp_produto_fornecedor pf where pf.fpd_fkprd_id = X.ITEM),
       p.prd_cest_cod, X.UNIDADE, X.NATUREZA
from (select L.ITEM, L.UNIDADE, L.NATUREZA from LINHAS L
      union all
      select K.ITEM, null, null from ()sql" + SqlEstoque::ItensMovidos() + R"sql() K) X
left join emp_produto p on p.prd_id = X.ITEM
left join emp_produto_undmedida pu on p.prd_fkund1_id = pu.und_id
left join emp_icms ic on p.prd_fkicm_id = ic.icm_id
order by 1
)sql";

// The unit conversions of the period's entry lines whose item is registered with its unit, each
// once, ordered by item, unit and text: the step takes an item's conversions as it defines the item,
// the first usable one of each unit. The period's entries lead ("+ 0" keeps the optimizer from
// starting at the line table), so neither a line table nor an item's history is read whole; the
// items are looked up once per distinct conversion, not per line (joined: a condition would be
// moved into the distinct and tested per line).
const std::string_view Registro0220 = R"sql(
select c.COD_ITEM, c.UNID_CONV, c.FAT_CONV
from (select distinct nei.nfei_fkprd_id as COD_ITEM, nei.nfei_lkund_fisica_sigla as UNID_CONV,
             nei.nfei_cal_conv as FAT_CONV
      from emp_entrada ne
      inner join emp_entradai nei on nei.nfei_nfe_id = ne.nfe_id + 0
      where cast(ne.nfe_dtmovimento as date) between ? and ?) c
inner join emp_produto p on p.prd_id = c.COD_ITEM
inner join emp_produto_undmedida un on un.und_id = p.prd_fkund1_id
order by 1, 2, 3
)sql";

// Every nature of the ERP with its name (the first of a code): the step defines those the C170
// lines use.
const std::string_view Registro0400 = R"sql(
SELECT cfop.nat_codigo as COD_NAT_OP, cfop.nat_nome as DESC_NAT_OP
from emp_cfop cfop
order by 1, cfop.nat_id
)sql";

// The texts of the entries block C gives a C110 (every entry other than model 65 with a message).
// The period's entries with a message lead ("+ 0" keeps the optimizer from starting at the
// documents), so the documents' conditions are tested on those alone.
const std::string Registro0450 = Documentos(true, false) + R"sql(
select trim(ne.nfe_nf) || ne.nfe_id as COD_INFORMACAO, substring(ne.nfe_msg_nf01 from 1 for 255) as TXT
from ENTRADAS D
inner join emp_entrada ne on D.COD = ne.nfe_id + 0
where cast(ne.nfe_dtmovimento as date) between ? and ?
  and ne.nfe_msg_nf01 <> ''
  and D.COD_MODELO IN ('01', '1B', '55')
ORDER BY 1 asc
)sql";

// The texts of the exits block C gives a C110 (regular invoices other than model 65 with a text).
// Ordered by text key.
const std::string Registro0450S = "WITH " + SaidasDaOrigem(1) + R"sql(
select inf.infadic_id as COD, substring(inf.infadic_infcompl from 1 for 255) as INF_COMPL
from SAIDAS1 D
inner join emp_nfs ns on ns.nfs_id = D.COD
inner join emp_nfs_inf_adicionais inf on ns.nfs_lk_infadic = inf.infadic_id
where )sql" + std::string(SaidaComParticipante) + R"sql(
  and inf.infadic_infcompl <> ''
order by 1
)sql";

} // namespace SqlBloco0
