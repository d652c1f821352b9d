/*
 * Takes block D's CT-e selection and its exclusion list from the fiscal file unchanged, so both
 * files pick the same CT-e, and adds a per-CT-e breakdown of the goods carried.
 */
#include "SqlContribuicoesD.h"

#include "SqlBlocoD.h"

namespace SqlContribuicoesD {

const std::string_view RegistroD100 = SqlBlocoD::RegistroD100;

// Because every join is inner, a CT-e whose referenced invoices have no entry lines gives no row
// here.
const std::string_view RegistroD101_105 = R"sql(
select cte.cte_id as ID, p.prd_pis_sit_ent as CST_PIS, p.prd_pis_aliquota_ent as ALIQ_PIS,
       p.prd_cofins_sit_ent as CST_COFINS, p.prd_cofins_aliquota_ent as ALIQ_COFINS, sum(nfei.nfei_vlritemnf) as VL_ITEM
from emp_cte cte
inner join emp_cte_nfref ref on ref.ctenf_fkcte_id = cte.cte_id
inner join emp_entrada nfe on nfe.nfe_nf_chaveacesso = ref.ctenf_chave_nf
inner join emp_entradai nfei on nfei.nfei_nfe_id = nfe.nfe_id
inner join emp_produto p on p.prd_id = nfei.nfei_fkprd_id
where cte.cte_dtemissao >= cast(? as date) and cte.cte_dtemissao < dateadd(1 day to cast(? as date))
group by cte.cte_id, p.prd_pis_sit_ent, p.prd_pis_aliquota_ent, p.prd_cofins_sit_ent, p.prd_cofins_aliquota_ent
order by 1, 2, 3, 4, 5
)sql";

const std::string_view ConhecimentosForaDoD100 = SqlBlocoD::ConhecimentosForaDoD100;

} // namespace SqlContribuicoesD
