#include "SqlBlocoD.h"

namespace SqlBlocoD {

// The account is the one of the CT-e's own nature, so one row per nature: no guard needed. The rows
// of one CT-e come in a fixed order (freight indicator last), so the one the step keeps is always
// the same.
const std::string_view RegistroD100 = R"sql(
select distinct cte.cte_id as ID, emi.ent_id as COD_PART, nfe.nfe_frete_indicador as IND_FRETE,
       cte.cte_ufsigla_emitente as UF_EMI, cte.cte_ufsigla_destinatario as UF_DEST, cte.cte_modelo as MODELO,
       cte.cte_prot_codstatus as SITUACAO, cte.cte_serie as SERIE, cte.cte_ct_numero as NUM_CTE,
       cte.cte_prot_chave as CHAVE, cast(cte.cte_dtemissao as date) as DT_EMISSAO, cte.cte_tp_cte as TP_CTE,
       cte.cte_infcarga_vlcarga as VL_DOC, 0 as VL_DESCONTO, cte.cte_vltot_prestserv as VL_SERV,
       cte.cte_imp_vlbc_icms00 as VLBC_ICMS_00, cte.cte_imp_vlbc_icms20 as VLBC_ICMS_20,
       cte.cte_imp_vlbc_icmsstret60 as VLBC_ICMS_60, cte.cte_imp_vlbc_icms90 as VLBC_ICMS_90,
       cte.cte_imp_icmsoutrasuf_vlbc as VLBC_ICMS_OUTRASUF,
       cte.cte_imp_vl_icms00 as VL_ICMS_00, cte.cte_imp_vl_icms20 as VL_ICMS_020,
       cte.cte_imp_vl_icmsstret60 as VL_ICMS_60, cte.cte_imp_vl_icms90 as VL_ICMS_90,
       cte.cte_imp_icmsoutrasuf_vlr as ICMS_OUTRASUF,
       ccu.ccu_ctacontabil as COD_CTA, cte.cte_codcid_inicio as COD_MUN_ORIG, cte.cte_codcid_fim as COD_MUN_FIM
from emp_cte cte
inner join ent emi on emi.ent_id = cte.cte_lkemitente_id
inner join emp_cte_nfref ref on ref.ctenf_fkcte_id = cte.cte_id
inner join emp_entrada nfe on nfe.nfe_nf_chaveacesso = ref.ctenf_chave_nf
inner join emp_cfop cfop on cfop.nat_id = cte.cte_lknat_id
left join fin_doccentrocusto ccu on ccu.ccu_id = cfop.nat_fkccu_id
where cte.cte_dtemissao >= cast(? as date) and cte.cte_dtemissao < dateadd(1 day to cast(? as date))
order by 1, 7, 3
)sql";

// One row per CT-e of the period, in the order of their ids (as D100 lists them).
const std::string_view RegistroD190 = R"sql(
select cte.cte_id as ID, cte.cte_imp_cst_icms00 as CST_00, cte.cte_imp_cst_icms20 as CST_20, cte.cte_imp_cst_icms45 as CST_45,
       cte.cte_imp_cst_icms90 as CST_90, cte.cte_imp_icmsoutrasuf_cst as CST_OUTRAS, cte.cte_imp_icmssn_cst as CST_SN,
       cte.cte_lknat_cod as CFOP,
       cte.cte_imp_percaliq_icms00 as ALIQ_00, cte.cte_imp_percaliq_icms20 as ALIQ_20,
       cte.cte_imp_percaliq_icmsstret60 as ALIQ_60, cte.cte_imp_percaliq_icms90 as ALIQ_90,
       cte.cte_imp_icmsoutrasuf_percaliq as ALIQ_OUTRAS, cte.cte_vltot_prestserv as VL_OPR,
       cte.cte_imp_vlbc_icms00 as VL_BC_ICMS_00, cte.cte_imp_vlbc_icms20 as VL_BC_ICMS_20,
       cte.cte_imp_vlbc_icmsstret60 as VL_BC_ICMS_60, cte.cte_imp_vlbc_icms90 as VL_BC_ICMS_90,
       cte.cte_imp_icmsoutrasuf_vlbc as VL_BC_ICMS_OUTRAS,
       cte.cte_imp_vl_icms00 as VL_ICMS_00, cte.cte_imp_vl_icms20 as VL_ICMS_20, cte.cte_imp_vl_icms90 as VL_ICMS_90,
       cte.cte_imp_icmsoutrasuf_vlr as VL_ICMS_OUTRAS, cte.cte_imp_vl_icmsstret60 as VL_RED_BC
from emp_cte cte
where cte.cte_dtemissao >= cast(? as date) and cte.cte_dtemissao < dateadd(1 day to cast(? as date))
order by 1
)sql";

// Each CT-e once, with the first reason that keeps it out of RegistroD100's joins.
const std::string_view ConhecimentosForaDoD100 = R"sql(
select cte.cte_id as ID, cte.cte_serie as SERIE, cte.cte_ct_numero as NUM_CTE,
       case when emi.ent_id is null then 1 when cfop.nat_id is null then 2 else 3 end as MOTIVO
from emp_cte cte
left join ent emi on emi.ent_id = cte.cte_lkemitente_id
left join emp_cfop cfop on cfop.nat_id = cte.cte_lknat_id
where cte.cte_dtemissao >= cast(? as date) and cte.cte_dtemissao < dateadd(1 day to cast(? as date))
  and (emi.ent_id is null or cfop.nat_id is null
       or not exists (select 1 from emp_cte_nfref ref
                      inner join emp_entrada nfe on nfe.nfe_nf_chaveacesso = ref.ctenf_chave_nf
                      where ref.ctenf_fkcte_id = cte.cte_id))
order by 1
)sql";

} // namespace SqlBlocoD
