/*
 * Both texts wrap SqlContribuicoesC::LinhasReceita as the derived table L, with an empty group, so
 * that every line of each exit table comes in raw; the grouping and ordering are then done
 * outside.
 */
#include "SqlContribuicoesF.h"

#include "SqlContribuicoesC.h"

namespace SqlContribuicoesF {

std::string RegistroF550()
{
    // Grouped by model, CFOP, situations and rates, then ordered by model and CFOP first, which is
    // the order the positional numbers 5 and 6 select.
    return "SELECT L.CST_PIS, L.ALIQ_PIS, L.CST_COFINS, L.ALIQ_COFINS, L.COD_MOD, L.CFOP, SUM(L.VALOR) AS VL_REC_COMP,\n"
           "       SUM(L.DESCONTO) AS VL_DESC, SUM(L.ICMS) AS VL_ICMS, SUM(L.BASE_PIS) AS VL_BC_PIS,\n"
           "       SUM(L.BASE_COFINS) AS VL_BC_COFINS, MIN(L.NAT_ID) AS NAT_ID\nFROM (\n" +
           SqlContribuicoesC::LinhasReceita(
               "{I}CST_PIS_SPED AS CST_PIS, {I}PER_ALIQ_PIS_SPED AS ALIQ_PIS, {I}CST_COFINS_SPED AS CST_COFINS, "
               "{I}PER_ALIQ_COFINS_SPED AS ALIQ_COFINS, {R}NF_MODELO AS COD_MOD, "
               "SUBSTRING({I}LKCFOP_NOME FROM 1 FOR 4) AS CFOP, {I}PRD_VLR_TOTAL AS VALOR, "
               "{I}PRD_VLR_DESCONTO AS DESCONTO, {I}ICMS_VLR_ALQ AS ICMS, {I}VL_BC_PIS_SPED AS BASE_PIS, "
               "{I}VL_BC_COFINS_SPED AS BASE_COFINS, {I}FKCFOP AS NAT_ID",
               "") +
           ") L\nGROUP BY L.COD_MOD, L.CFOP, L.CST_PIS, L.ALIQ_PIS, L.CST_COFINS, L.ALIQ_COFINS\n"
           "ORDER BY 5, 6, 1, 2, 3, 4\n";
}

std::string Registro1900()
{
    // DOC makes ids unique across the four tables: id 42 of table 3 gives 3000000042, so
    // COUNT(DISTINCT) counts each document once over all its lines. This holds only while ids stay
    // below 1000000000.
    return "SELECT L.COD_MOD, L.SER, L.CST_PIS, L.CST_COFINS, L.CFOP, SUM(L.VALOR) AS VL_TOT_REC,\n"
           "       COUNT(DISTINCT L.DOC) AS QUANT_DOC, MIN(L.NAT_ID) AS NAT_ID\nFROM (\n" +
           SqlContribuicoesC::LinhasReceita(
               "{R}NF_MODELO AS COD_MOD, {R}NF_SERIE AS SER, {I}CST_PIS_SPED AS CST_PIS, "
               "{I}CST_COFINS_SPED AS CST_COFINS, SUBSTRING({I}LKCFOP_NOME FROM 1 FOR 4) AS CFOP, "
               "{I}PRD_VLR_TOTAL AS VALOR, {ORIGEM} * 1000000000 + {H}ID AS DOC, {I}FKCFOP AS NAT_ID",
               "") +
           ") L\nGROUP BY L.COD_MOD, L.SER, L.CST_PIS, L.CST_COFINS, L.CFOP\nORDER BY 1, 2, 3, 4, 5\n";
}

} // namespace SqlContribuicoesF
