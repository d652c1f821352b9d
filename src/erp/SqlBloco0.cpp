#include "SqlBloco0.h"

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
       en.ente_compl as COMPLEMENTO, en.ente_bai as BAIRRO, en.ente_tel1ddd || en.ente_tel1 as TELEFONE,
       en.ente_tel3ddd || en.ente_tel3 as FAX, e.ent_email as EMAIL
from ent e
inner join ent_end en on (e.ent_id = en.ente_fkent_id) and (cast( en.ente_tipo as integer) = 1)
where e.ent_idclasse = 'LIC'
)sql";

const std::string_view Registro0100 = R"sql(
select ec.ctd_nome as NOME, ec.ctd_cnpjcpf as CPF, ec.ctd_crc as CRC, ec.ctd_contab_cnpjcpf as CNPJ,
       ec.ctd_cep as CEP, ec.ctd_end as ENDERECO, ec.ctd_no as NUMERO, ec.ctd_compl as COMPLEMENTO,
       ec.ctd_bai as BAIRRO, ec.ctd_tel1ddd || ec.ctd_tel1 as TELEFONE, ec.ctd_tel3ddd || ec.ctd_tel3 as FAX,
       ec.ctd_email as EMAIL, ec.ctd_fkcid_id as COD_MUN
from ent_contador ec
)sql";

// Ordered by participant so the rows of one participant arrive together (the step keeps the
// first of consecutive equal codes).
const std::string_view Registro0150 = R"sql(
SELECT distinct e.ent_id as COD_PART, e.ent_nome as NOME, p.pais_codigo_internacional as COD_PAIS,
       e.ent_cnpjcpf as CNPJ, e.ent_cnpjcpf as CPF, doc.entdj_insce as INSCRICAO_ESTADUAL, c.cid_id as COD_MUN,
       e.ent_suframa_id as SUFRAMA, en.ente_end as ENDERECO, en.ente_no as NUMERO, en.ente_compl as COMPLEMENTO,
       en.ente_bai as BAIRRO
from ent e
inner join ent_doc doc on e.ent_id = doc.entd_fkent_id
inner join ent_end en on e.ent_id = en.ente_fkent_id
inner join cid c on en.ente_fkcid_id = c.cid_id
inner join uf u on c.cid_fkuf_id = u.uf_id
inner join pais p on u.uf_fkpais_id = p.pais_id
inner join emp_entrada ne on e.ent_id = ne.nfe_fkemitente_id
where cast(ne.nfe_dtmovimento as date) between ? and ?
  and en.ente_tipo = 1
  and ne.nfe_lkbalanco_id is null
UNION
SELECT distinct e.ent_id, e.ent_nome, p.pais_codigo_internacional, e.ent_cnpjcpf, e.ent_cnpjcpf, doc.entdj_insce,
       c.cid_id, e.ent_suframa_id, en.ente_end, en.ente_no, en.ente_compl, en.ente_bai
from ent e
inner join ent_doc doc on e.ent_id = doc.entd_fkent_id
inner join ent_end en on e.ent_id = en.ente_fkent_id
inner join cid c on en.ente_fkcid_id = c.cid_id
inner join uf u on c.cid_fkuf_id = u.uf_id
inner join pais p on u.uf_fkpais_id = p.pais_id
inner join emp_nfs ns on e.ent_id = ns.nfs_fkcliente_id
left join emp_nfs_retorno ret on ret.nfsr_fknfs_id = ns.nfs_id
where cast(ret.nfsr_data_autorizacao as date) between ? and ?
  and ret.nfsr_recibo_codstatus is not null
  and ret.nfsr_recibo_codstatus <> 0
  and en.ente_tipo = 1
  and ns.nfs_lkbalanco_id is null
  and ret.nfsr_nf_modelo <> '65'
  and ns.nfs_finalidade <> 'ENTRADA'
  and ns.nfs_id in (select r.nfsr_fknfs_id from emp_nfs_retorno r)
UNION
SELECT distinct e.ent_id, e.ent_nome, p.pais_codigo_internacional, e.ent_cnpjcpf, e.ent_cnpjcpf, '',
       c.cid_id, e.ent_suframa_id, en.ente_end, en.ente_no, en.ente_compl, en.ente_bai
from fin_titar ft
inner join emp_recebimento rec on rec.erec_id = ft.tar_fkrec_id
inner join emp_nfs ns on ns.nfs_id = rec.erec_fkdoc_id
inner join ent e on e.ent_id = ft.tar_fkpor_id
inner join ent_end en on en.ente_fkent_id = e.ent_id
inner join cid c on en.ente_fkcid_id = c.cid_id
inner join uf u on c.cid_fkuf_id = u.uf_id
inner join pais p on u.uf_fkpais_id = p.pais_id
inner join emp_nfs_retorno ret on ret.nfsr_fknfs_id = ns.nfs_id
where cast(ret.nfsr_data_autorizacao as date) between ? and ?
  and ret.nfsr_recibo_codstatus is not null
  and ret.nfsr_recibo_codstatus <> 0
  and en.ente_tipo = 1
  and ns.nfs_lkbalanco_id is null
  and ns.nfs_finalidade <> 'ENTRADA'
  and ns.nfs_id in (select r.nfsr_fknfs_id from emp_nfs_retorno r)
UNION
SELECT distinct e.ent_id, e.ent_nome, p.pais_codigo_internacional, e.ent_cnpjcpf, e.ent_cnpjcpf, doc.entdj_insce,
       c.cid_id, e.ent_suframa_id, en.ente_end, en.ente_no, en.ente_compl, en.ente_bai
from ent e
inner join ent_doc doc on e.ent_id = doc.entd_fkent_id
inner join ent_end en on e.ent_id = en.ente_fkent_id
inner join cid c on en.ente_fkcid_id = c.cid_id
inner join uf u on c.cid_fkuf_id = u.uf_id
inner join pais p on u.uf_fkpais_id = p.pais_id
inner join emp_Pdv pdv on e.ent_id = pdv.pdv_fkcliente_id
left join emp_pdv_retorno pr on pr.pdvr_fkpdv_id = pdv.pdv_id
where cast(pr.pdvr_data_autorizacao as date) between ? and ?
  and pr.pdvr_recibo_codstatus is not null
  and pr.pdvr_recibo_codstatus <> 0
  and en.ente_tipo = 1
  and pdv.pdv_id in (select r.pdvr_fkpdv_id from emp_pdv_retorno r)
UNION
SELECT distinct e.ent_id, e.ent_nome, p.pais_codigo_internacional, e.ent_cnpjcpf, e.ent_cnpjcpf, doc.entdj_insce,
       c.cid_id, e.ent_suframa_id, en.ente_end, en.ente_no, en.ente_compl, en.ente_bai
from ent e
inner join ent_doc doc on e.ent_id = doc.entd_fkent_id
inner join ent_end en on e.ent_id = en.ente_fkent_id
inner join cid c on en.ente_fkcid_id = c.cid_id
inner join uf u on c.cid_fkuf_id = u.uf_id
inner join pais p on u.uf_fkpais_id = p.pais_id
inner join emp_cte cte on cte.cte_lkemitente_id = e.ent_id
where cast(cte.cte_dtemissao as date) between ? and ?
ORDER BY 1
)sql";

// Ordered by unit code: the step keeps the first of consecutive equal codes.
const std::string_view Registro0190 = R"sql(
SELECT distinct pu.und_apelido as SIGLA, pu.und_nome as DESCRICAO, '' as COD_STATUS, '' as COD_CANCELAMENTO,
       ne.nfe_emissor_documento as IND_EMIT
from emp_entradai nei
inner join emp_produto p on nei.nfei_fkprd_id = p.prd_id
inner join emp_produto_undmedida pu on nei.nfei_lkund_base_sigla = pu.und_apelido
inner join emp_entrada ne on nei.nfei_nfe_id = ne.nfe_id
where cast(ne.nfe_dtmovimento as date) between ? and ?
  and ne.nfe_lkbalanco_id is null
UNION
SELECT distinct pu.und_apelido, pu.und_nome, ret.nfsr_recibo_codstatus, ret.nfsr_cancela_codstatus, ns.nfs_nf_tipo
from emp_nfsi nsi
inner join emp_produto p on nsi.nfsi_fkprd_id = p.prd_id
inner join emp_produto_undmedida pu on p.prd_fkund1_id = pu.und_id
inner join emp_nfs ns on nsi.nfsi_nfs_id = ns.nfs_id
right join emp_nfs_retorno ret on ns.nfs_id = ret.nfsr_fknfs_id
where cast(ret.nfsr_data_autorizacao as date) between ? and ?
  and ns.nfs_finalidade <> 'ENTRADA'
  and ns.nfs_lkbalanco_id is null
UNION
SELECT distinct pu.und_apelido, pu.und_nome, pr.pdvr_recibo_codstatus, pr.pdvr_cancela_codstatus, pdv.pdv_nf_tipo
from emp_pdvi pdvi
inner join emp_produto p on pdvi.pdvi_fkprd_id = p.prd_id
inner join emp_produto_undmedida pu on p.prd_fkund1_id = pu.und_id
inner join emp_pdv pdv on pdvi.pdvi_pdv_id = pdv.pdv_id
right join emp_pdv_retorno pr on pdv.pdv_id = pr.pdvr_fkpdv_id
where CAST(pr.pdvr_data_autorizacao as date) between ? and ?
ORDER BY 1
)sql";

const std::string_view Registro0190Inv = R"sql(
select distinct q1.und_apelido as UNIDADE, q1.und_nome as UNIDADE_NOME
from emp_produto q
inner join emp_produto_undmedida q1 on q1.und_id = q.prd_fkund1_id
where q.prd_fksit_id = 1
union all
select distinct pu.und_apelido, pu.und_nome
from emp_entradai nei
inner join emp_produto p on nei.nfei_fkprd_id = p.prd_id
inner join emp_produto_undmedida pu on nei.nfei_lkund_base_sigla = pu.und_apelido
inner join emp_entrada ne on nei.nfei_nfe_id = ne.nfe_id
where cast(ne.nfe_dtmovimento as date) between ? and ?
order by 1
)sql";

// The supplier bar code is looked up once per distinct item row rather than once per invoice line:
// it depends on the item alone, so the rows are the same.
const std::string_view Registro0200 = R"sql(
SELECT T.COD_ITEM, T.DESCRICAO, T.COD_ANTERIOR_ITEM, T.UNI_INVENTARIO, T.TIPO_ITEM, T.COD_NCM, T.EX_IPI,
       T.COD_GENERO, T.COD_LST, T.ALIQUOTA_ICMS,
       (SELECT FIRST 1 PF.FPD_CODBARRA FROM EMP_PRODUTO_FORNECEDOR PF WHERE PF.FPD_FKPRD_ID = T.COD_ITEM) as COD_BARRA,
       T.COD_STATUS, T.COD_CANCELAMENTO, T.IND_EMIT, T.CEST, T.MODELO, T.TIPO
FROM (
SELECT distinct P.PRD_ID as COD_ITEM, P.PRD_NOMECOMP as DESCRICAO, '' as COD_ANTERIOR_ITEM,
       PU.UND_APELIDO as UNI_INVENTARIO, P.PRD_CLASSIFICACAO_ITEM as TIPO_ITEM, P.PRD_NCM as COD_NCM,
       P.PRD_TABELA_TIPI as EX_IPI, P.PRD_GENERO_ITEM as COD_GENERO, P.PRD_COD_LST_SPED as COD_LST,
       IC.ICM_ALQT as ALIQUOTA_ICMS,
       '' as COD_STATUS, '' as COD_CANCELAMENTO, NE.NFE_EMISSOR_DOCUMENTO as IND_EMIT, P.PRD_CEST_COD as CEST,
       '' as MODELO, 'ENTRADA' as TIPO
FROM EMP_PRODUTO P
INNER JOIN EMP_ENTRADAI NEI ON P.PRD_ID = NEI.NFEI_FKPRD_ID
INNER JOIN EMP_ENTRADA NE ON NEI.NFEI_NFE_ID = NE.NFE_ID
INNER JOIN EMP_ICMS IC ON P.PRD_FKICM_ID = IC.ICM_ID
INNER JOIN EMP_PRODUTO_UNDMEDIDA PU ON NEI.NFEI_LKUND_BASE_SIGLA = PU.UND_APELIDO
WHERE CAST(NE.NFE_DTMOVIMENTO AS DATE) BETWEEN ? AND ?
  AND NE.NFE_LKBALANCO_ID IS NULL
UNION
SELECT distinct P.PRD_ID, P.PRD_NOMECOMP, '', PU.UND_APELIDO, P.PRD_CLASSIFICACAO_ITEM, P.PRD_NCM,
       P.PRD_TABELA_TIPI, P.PRD_GENERO_ITEM, P.PRD_COD_LST_SPED, IC.ICM_ALQT,
       RET.NFSR_RECIBO_CODSTATUS, RET.NFSR_CANCELA_CODSTATUS, NS.NFS_NF_TIPO, P.PRD_CEST_COD,
       RET.NFSR_NF_MODELO, 'SAIDA'
FROM EMP_PRODUTO P
INNER JOIN EMP_PRODUTO_UNDMEDIDA PU ON P.PRD_FKUND1_ID = PU.UND_ID
INNER JOIN EMP_NFSI NSI ON P.PRD_ID = NSI.NFSI_FKPRD_ID
INNER JOIN EMP_ICMS IC ON P.PRD_FKICM_ID = IC.ICM_ID
INNER JOIN EMP_NFS NS ON NSI.NFSI_NFS_ID = NS.NFS_ID
INNER JOIN EMP_NFS_RETORNO RET ON NS.NFS_ID = RET.NFSR_FKNFS_ID
WHERE CAST(RET.NFSR_DATA_AUTORIZACAO AS DATE) BETWEEN ? AND ?
  AND ns.nfs_finalidade <> 'ENTRADA'
  AND ns.nfs_lkbalanco_id is null
UNION
SELECT distinct P.PRD_ID, P.PRD_NOMECOMP, '', PU.UND_APELIDO, P.PRD_CLASSIFICACAO_ITEM, P.PRD_NCM,
       P.PRD_TABELA_TIPI, P.PRD_GENERO_ITEM, P.PRD_COD_LST_SPED, IC.ICM_ALQT,
       PR.PDVR_RECIBO_CODSTATUS, PR.PDVR_CANCELA_CODSTATUS, PDV.PDV_NF_TIPO, P.PRD_CEST_COD,
       PR.PDVR_NF_MODELO, 'SAIDA'
FROM EMP_PRODUTO P
INNER JOIN EMP_PRODUTO_UNDMEDIDA PU ON P.PRD_FKUND1_ID = PU.UND_ID
INNER JOIN EMP_PDVI PDVI ON P.PRD_ID = PDVI.PDVI_FKPRD_ID
INNER JOIN EMP_PDV PDV ON PDVI.PDVI_PDV_ID = PDV.PDV_ID
INNER JOIN EMP_ICMS IC ON P.PRD_FKICM_ID = IC.ICM_ID
INNER JOIN EMP_PDV_RETORNO PR ON PDV.PDV_ID = PR.PDVR_FKPDV_ID
WHERE CAST(PR.PDVR_DATA_AUTORIZACAO AS DATE) BETWEEN ? AND ?
) T
order by 1, 17
)sql";

// Ordered by item code: the step keeps the first of consecutive equal codes.
const std::string_view Registro0200Inv = R"sql(
select distinct q.prd_id as COD_ITEM, q.prd_nomecomp as DESCRICAO, q1.und_apelido as UNIDADE,
       q1.und_nome as UNIDADE_NOME, q.prd_classificacao_item as TIPO_ITEM, q.prd_ncm as COD_NCM,
       q.prd_tabela_tipi as EX_IPI, q.prd_genero_item as COD_GENERO, q.prd_cod_lst_sped as COD_LST,
       i.icm_alqt as ALIQUOTA_ICMS,
       (select first 1 pf.fpd_codbarra from emp_produto_fornecedor pf where pf.fpd_fkprd_id = q.prd_id) as COD_BARRA,
       q.prd_cest_cod as CEST
from emp_produto q
inner join emp_produto_undmedida q1 on q.prd_fkund1_id = q1.und_id
inner join emp_icms i on q.prd_fkicm_id = i.icm_id
inner join emp_produto_classfiscal clf on q.prd_fkclf_id = clf.clf_id
where q.prd_fksit_id = 1
union all
select distinct p.prd_id, p.prd_nomecomp, pu.und_apelido, pu.und_nome, p.prd_classificacao_item, p.prd_ncm,
       p.prd_tabela_tipi, p.prd_genero_item, p.prd_cod_lst_sped, ic.icm_alqt,
       (select first 1 pf.fpd_codbarra from emp_produto_fornecedor pf where pf.fpd_fkprd_id = p.prd_id),
       p.prd_cest_cod
from emp_produto p
inner join emp_entradai nei on p.prd_id = nei.nfei_fkprd_id
inner join emp_entrada ne on nei.nfei_nfe_id = ne.nfe_id
inner join emp_icms ic on p.prd_fkicm_id = ic.icm_id
inner join emp_produto_undmedida pu on nei.nfei_lkund_base_sigla = pu.und_apelido
where cast(ne.nfe_dtmovimento as date) between ? and ?
  and p.prd_fksit_id = 2
order by 1
)sql";

// Ordered by the invoiced unit: the step keeps the first of consecutive equal units.
const std::string_view Registro0220 = R"sql(
select distinct nei.nfei_fkprd_id as COD_ITEM, nei.nfei_lkund_fisica_sigla as UNID_CONV,
       nei.nfei_cal_conv as FAT_CONV,
       (select first 1 pf.fpd_codbarra from emp_produto_fornecedor pf where pf.fpd_fkprd_id = nei.nfei_fkprd_id) as COD_BARRA
from emp_entradai nei
inner join emp_entrada ne on ne.nfe_id = nei.nfei_nfe_id
inner join emp_produto p on p.prd_id = nei.nfei_fkprd_id
inner join emp_produto_undmedida un on un.und_id = p.prd_fkund1_id
where cast(ne.nfe_dtmovimento as date) between ? and ?
  and nei.nfei_fkprd_id = ?
--and un.und_apelido <> nei.nfei_lkund_base_sigla
order by 2
)sql";

// Ordered by nature code so a month always yields its 0400 registers in the same order.
const std::string_view Registro0400 = R"sql(
SELECT distinct nei.nfei_lknat_codigo as COD_NAT_OP, cfop.nat_nome as DESC_NAT_OP
from emp_entradai nei
inner join emp_entrada ne on ne.nfe_id = nei.nfei_nfe_id
inner join emp_cfop cfop on cfop.nat_codigo = nei.nfei_lknat_codigo
where cast(ne.nfe_dtmovimento as date) between ? and ?
  and ne.nfe_emissor_documento = 'T'
  and ne.nfe_lkbalanco_id is null
order by 1
)sql";

const std::string_view Registro0450 = R"sql(
select ne.nfe_nf || ne.nfe_id as COD_INFORMACAO, substring(ne.nfe_msg_nf01 from 1 for 255) as TXT
from emp_entrada ne
where cast(ne.nfe_dtmovimento as date) between ? and ?
  and ne.nfe_msg_nf01 <> ''
ORDER BY 1 asc
)sql";

// Ordered by text key so a month always yields its 0450 registers in the same order.
const std::string_view Registro0450S = R"sql(
select inf.infadic_id as COD, substring(inf.infadic_infcompl from 1 for 255) as INF_COMPL
from emp_nfs_inf_adicionais inf
inner join emp_nfs ns on ns.nfs_lk_infadic = inf.infadic_id
inner join emp_nfs_retorno ret on ret.nfsr_fknfs_id = ns.nfs_id
where cast(ret.nfsr_data_autorizacao as date) between ? and ?
  and ret.nfsr_nf_modelo <> '65'
  and (inf.infadic_infcompl <> '' or inf.infadic_infcompl <> null )
order by 1
)sql";

} // namespace SqlBloco0
