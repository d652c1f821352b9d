/*
 * Holds the SQL texts of block 0 as string views over the ERP tables. Registro0000 and
 * Registro0100 each keep only the first row by id. Registro0150 and Registro0200 take one code and
 * read one row. Registro0190, Registro0400 and Registro0500 read their whole table in a fixed
 * order.
 */
#include "SqlContribuicoes0.h"

namespace SqlContribuicoes0 {

// The address and the documents are joined outside: a company without them still gives its row.
const std::string_view Registro0000 = R"sql(
select first 1 e.ent_nome as NOME, e.ent_cnpjcpf as CNPJ, u.uf_apelido as UF, c.cid_id as COD_MUN,
       e.ent_suframa_id as SUFRAMA, doc.entdj_insce as IE, doc.entdj_inscm as IM
from ent e
left join ent_end en on e.ent_id = en.ente_fkent_id and en.ente_tipo = 1
left join cid c on en.ente_fkcid_id = c.cid_id
left join uf u on c.cid_fkuf_id = u.uf_id
left join ent_doc doc on doc.entd_fkent_id = e.ent_id
where e.ent_idclasse = 'LIC'
order by e.ent_id
)sql";

// Only the accountant with the lowest id is read. Phone and fax join the trimmed area code and
// number, and standard SQL concatenation gives null when either part is null.
const std::string_view Registro0100 = R"sql(
select first 1 ec.ctd_nome as NOME, ec.ctd_cnpjcpf as CPF, ec.ctd_crc as CRC, ec.ctd_contab_cnpjcpf as CNPJ,
       ec.ctd_cep as CEP, ec.ctd_end as ENDERECO, ec.ctd_no as NUMERO, ec.ctd_compl as COMPLEMENTO,
       ec.ctd_bai as BAIRRO, trim(ec.ctd_tel1ddd) || trim(ec.ctd_tel1) as TELEFONE, trim(ec.ctd_tel3ddd) || trim(ec.ctd_tel3) as FAX,
       ec.ctd_email as EMAIL, ec.ctd_fkcid_id as COD_MUN
from ent_contador ec
order by ec.ctd_id
)sql";

// A participant with two main addresses or two sets of documents gives several rows: the first one
// (lowest address and document) is taken.
const std::string_view Registro0150 = R"sql(
select e.ent_id as COD_PART, e.ent_nome as NOME, p.pais_codigo_internacional as COD_PAIS, e.ent_cnpjcpf as CNPJ,
       doc.entdj_insce as INSCRICAO_ESTADUAL, c.cid_id as COD_MUN, e.ent_suframa_id as SUFRAMA,
       en.ente_end as ENDERECO, en.ente_no as NUMERO, en.ente_compl as COMPLEMENTO, en.ente_bai as BAIRRO
from ent e
left join ent_end en on e.ent_id = en.ente_fkent_id and en.ente_tipo = 1
left join cid c on en.ente_fkcid_id = c.cid_id
left join uf u on c.cid_fkuf_id = u.uf_id
left join pais p on u.uf_fkpais_id = p.pais_id
left join ent_doc doc on doc.entd_fkent_id = e.ent_id
where e.ent_id = ?
order by en.ente_id, doc.entd_id
)sql";

// Every unit, in id order: the list does not depend on which items the run uses.
const std::string_view Registro0190 = R"sql(
select und.und_apelido as SIGLA, und.und_nome as DESCRICAO
from emp_produto_undmedida und
order by und.und_id
)sql";

// The left joins keep an item that has no unit or no ICMS rate. The barcode is that of the
// supplier link with the lowest id, and is null when the item has none.
const std::string_view Registro0200 = R"sql(
select p.prd_id as COD_ITEM, p.prd_nomecomp as DESCRICAO, und.und_apelido as UNI_INVENTARIO, p.prd_ncm as COD_NCM,
       p.prd_tabela_tipi as EX_IPI, p.prd_genero_item as COD_GENERO, icm.icm_alqt as ALIQUOTA_ICMS,
       (select first 1 pf.fpd_codbarra from emp_produto_fornecedor pf where pf.fpd_fkprd_id = p.prd_id
        order by pf.fpd_id) as COD_BARRA
from emp_produto p
left join emp_produto_undmedida und on und.und_id = p.prd_fkund1_id
left join emp_icms icm on icm.icm_id = p.prd_fkicm_id
where p.prd_id = ?
)sql";

// Every nature, in id order; NAT_ID comes out next to the code, so a row can be found by its key.
const std::string_view Registro0400 = R"sql(
select cfop.nat_id as NAT_ID, cfop.nat_codigo as COD_NAT_OP, cfop.nat_nome as DESC_NAT_OP
from emp_cfop cfop
order by cfop.nat_id
)sql";

// Ordered by account and then id, so rows of one account are adjacent, the lowest id first; DT_ALT
// is the record's registration date.
const std::string_view Registro0500 = R"sql(
select d.ccu_dtcad as DT_ALT, d.ccu_cod_nat_cc as COD_NAT_CC, d.ccu_ind_cta as IND_CTA,
       d.ccu_idnivel_numerico as NIVEL, d.ccu_ctacontabil as COD_CTA, d.ccu_nome as NOME_CTA
from fin_doccentrocusto d
order by d.ccu_ctacontabil, d.ccu_id
)sql";

} // namespace SqlContribuicoes0
