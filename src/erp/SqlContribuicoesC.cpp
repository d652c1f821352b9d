#include "SqlContribuicoesC.h"

#include <algorithm>

#include "PeriodoCupom.h"
#include "SituacaoSaida.h"
#include "SqlBlocoC.h"

namespace SqlContribuicoesC {

namespace {

// A fiscal query text without its final ordering.
std::string SemOrdem(std::string_view sql)
{
    // The fiscal texts write their keywords in either case.
    const size_t maiusculas = sql.rfind("ORDER BY"), minusculas = sql.rfind("order by");
    const size_t fim = maiusculas == std::string_view::npos ? minusculas
                       : minusculas == std::string_view::npos ? maiusculas
                                                               : std::max(maiusculas, minusculas);
    return std::string(sql.substr(0, fim == std::string_view::npos ? sql.size() : fim));
}

void Substitui(std::string& texto, std::string_view de, std::string_view para)
{
    for (size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + para.size()))
        texto.replace(i, de.size(), para);
}

// The four exit tables with their lines and authorisation, selected as the fiscal document list
// selects them.
struct TTabelaSaida {
    const char* Linha;     // prefix of the line's columns
    const char* Cabecalho; // prefix of the header's
    const char* Retorno;   // prefix of the authorisation's
    const char* De;        // FROM ... WHERE with the period ({PERIODO_CUPOM}: a point-of-sale document's)
};
constexpr TTabelaSaida TabelasSaida[] = {
    {"I.NFSI_", "H.NFS_", "R.NFSR_", R"sql(
FROM EMP_NFSI I
INNER JOIN EMP_NFS H ON I.NFSI_NFS_ID = H.NFS_ID
INNER JOIN EMP_NFS_RETORNO R ON R.NFSR_FKNFS_ID = H.NFS_ID
WHERE R.NFSR_DATA_AUTORIZACAO >= CAST(? AS DATE) AND R.NFSR_DATA_AUTORIZACAO < DATEADD(1 DAY TO CAST(? AS DATE))
  AND H.NFS_FINALIDADE IS DISTINCT FROM 'ENTRADA' AND H.NFS_LKBALANCO_ID IS NULL AND R.NFSR_RECIBO_CODSTATUS IS NOT NULL)sql"},
    {"I.NFSI_", "H.NFS_", "R.NFSR_", R"sql(
FROM EMP_NFSLXI I
INNER JOIN EMP_NFSLX H ON I.NFSI_NFS_ID = H.NFS_ID
INNER JOIN EMP_NFS_RETORNO R ON R.NFSR_PED_NUMERO = H.NFS_PED_NUMERO
WHERE COALESCE(CAST(R.NFSR_DATA_AUTORIZACAO AS DATE), CAST(R.NFSR_INUT_DATA AS DATE)) BETWEEN ? AND ?
  AND H.NFS_FINALIDADE IS DISTINCT FROM 'ENTRADA' AND H.NFS_LKBALANCO_ID IS NULL AND R.NFSR_RECIBO_CODSTATUS IS NOT NULL)sql"},
    {"I.PDVI_", "H.PDV_", "R.PDVR_", R"sql(
FROM EMP_PDVI I
INNER JOIN EMP_PDV H ON I.PDVI_PDV_ID = H.PDV_ID
INNER JOIN EMP_PDV_RETORNO R ON R.PDVR_FKPDV_ID = H.PDV_ID
WHERE {PERIODO_CUPOM})sql"},
    {"I.PDVI_", "H.PDV_", "R.PDVR_", R"sql(
FROM EMP_PDVLXI I
INNER JOIN EMP_PDVLX H ON I.PDVI_PDV_ID = H.PDV_ID
INNER JOIN EMP_PDV_RETORNO R ON R.PDVR_PED_NUMERO = H.PDV_PED_NUMERO
WHERE {PERIODO_CUPOM})sql"},
};

std::string Ramo(int origem, std::string_view colunas, std::string_view filtro, std::string_view grupo)
{
    const TTabelaSaida& t = TabelasSaida[origem - 1];
    std::string sql = "SELECT " + std::string(colunas) + t.De;
    if (!filtro.empty())
        sql += "\n  AND " + std::string(filtro);
    if (!grupo.empty())
        sql += "\nGROUP BY " + std::string(grupo);
    Substitui(sql, "{PERIODO_CUPOM}", PeriodoCupom("{R}", "{H}"));
    Substitui(sql, "{I}", t.Linha);
    Substitui(sql, "{H}", t.Cabecalho);
    Substitui(sql, "{R}", t.Retorno);
    Substitui(sql, "{ORIGEM}", std::to_string(origem));
    return sql;
}

// Revenue: the authorised documents, never a cancelled or denied one.
std::string Regular() { return SituacaoSaida::Regular("{R}"); }

} // namespace

std::string LinhasDocumentos(std::string_view colunas, std::string_view filtro, std::string_view grupo)
{
    std::string sql;
    for (int origem = 1; origem <= 4; ++origem)
        sql += (origem > 1 ? "\nUNION ALL\n" : "") + Ramo(origem, colunas, filtro, grupo);
    return sql + "\n";
}

std::string LinhasReceita(std::string_view colunas, std::string_view grupo)
{
    return LinhasDocumentos(colunas, Regular(), grupo);
}

namespace {
// The consolidation by item (C180) is of NF-e alone; the other models stay documents of their own.
std::string LinhasNfe(std::string_view colunas)
{
    return LinhasDocumentos(colunas, Regular() + " AND {R}NF_MODELO = '55'", "");
}
} // namespace

std::string RegistroC100E() { return SemOrdem(SqlBlocoC::RegistroC100E) + "ORDER BY 1\n"; }

std::string RegistroC120() { return SemOrdem(SqlBlocoC::RegistroC120) + "ORDER BY 7, 2\n"; }

// Column 32 is ORIGEM.
std::string RegistroC100S() { return SemOrdem(SqlBlocoC::RegistroC100S) + "ORDER BY 32, 1\n"; }

// The line's own PIS and COFINS situation (the document's), as the entry recorded it.
const std::string_view RegistroC170E = R"sql(
SELECT NE.NFE_ID AS DOC, CAST(NFI.NFEI_PRD_NUMERO_ORDEM AS INTEGER) AS NUMERO_ITEM, NFI.NFEI_FKPRD_ID AS CODIGO,
       NFI.NFEI_LKPRD_NOME AS DESCRICAO, NFI.NFEI_PRDQTDEMOV AS QUANTIDADE, NFI.NFEI_LKUND_FISICA_SIGLA AS UNIDADE,
       NFI.NFEI_VLRITEMNF AS VALOR_TOTAL_ITEM, NFI.NFEI_PRD_VLR_DESCONTO AS VALOR_DESCONTO,
       NFI.NFEI_CST_ICMS_SPED AS CST_ICMS, NFI.NFEI_LKNAT_CODIGO AS CFOP, NFI.NFEI_FKNAT_ID AS NAT_ID,
       NFI.NFEI_ICMSBASE AS ICMS_BASE, NFI.NFEI_ICMSAL00 AS ALIQUOTA_ICMS, NFI.NFEI_ICMSVLR00 AS VL_ICMS,
       NFI.NFEI_ICMSSUBBASENF AS ICMS_BASE_ST, NFI.NFEI_ICMSSUBALIQUOTANF AS ALIQUOTA_ICMS_ST,
       NFI.NFEI_ICMSSUBVALORNF AS VL_ICMS_ST, NFI.NFEI_CST_IPI_SPED AS CST_IPI, NFI.NFEI_IPIBASE AS VL_BASE_IPI,
       NFI.NFEI_IPIALIQUOTA AS ALIQUOTA_IPI, NFI.NFEI_IPIVALOR AS VALOR_IPI,
       NFI.NFEI_CST_PIS_SPED AS CST_PIS, NFI.NFEI_VL_BC_PIS_SPED AS VL_BASE_PIS, NFI.NFEI_PER_ALIQ_PIS_SPED AS PER_ALIQ_PIS,
       NFI.NFEI_VL_ALIQ_PIS_SPED AS VL_PIS, NFI.NFEI_CST_COFINS_SPED AS CST_COFINS,
       NFI.NFEI_VL_BC_COFINS_SPED AS VL_BASE_COFINS, NFI.NFEI_PER_ALIQ_COFINS_SPED AS PER_ALIQ_COFINS,
       NFI.NFEI_VL_ALIQ_COFINS_SPED AS VL_COFINS
FROM EMP_ENTRADAI NFI
INNER JOIN EMP_ENTRADA NE ON NFI.NFEI_NFE_ID = NE.NFE_ID
WHERE NE.NFE_DTMOVIMENTO >= CAST(? AS DATE) AND NE.NFE_DTMOVIMENTO < DATEADD(1 DAY TO CAST(? AS DATE))
  AND NE.NFE_LKBALANCO_ID IS NULL
ORDER BY 1, 2, NFI.NFEI_ID
)sql";

// Columns as RegistroC170E (the exit line's own ST and IPI), ordered by table, document and line.
std::string RegistroC170S()
{
    return LinhasDocumentos(R"sql({ORIGEM} AS ORIGEM, {H}ID AS DOC, CAST({I}PRD_NUMERO_ORDEM AS INTEGER) AS NUMERO_ITEM,
       {I}FKPRD_ID AS CODIGO, {I}LKPRD_NOME AS DESCRICAO, {I}PRD_QTD_MOV AS QUANTIDADE, {I}LKUNDEMB_NOME AS UNIDADE,
       {I}PRD_VLR_TOTAL AS VALOR_TOTAL_ITEM, {I}PRD_VLR_DESCONTO AS VALOR_DESCONTO, {I}CST_ICMS_SPED AS CST_ICMS,
       {I}LKCFOP_NOME AS CFOP, {I}FKCFOP AS NAT_ID, {I}ICMS_BASE_CALCULO AS ICMS_BASE, {I}ICMS_PER_ALQ AS ALIQUOTA_ICMS,
       {I}ICMS_VLR_ALQ AS VL_ICMS, {I}ICMS_SUB_BASE_CALCULO AS ICMS_BASE_ST, {I}ICMS_SUB_ALQ AS ALIQUOTA_ICMS_ST,
       {I}ICMS_SUB_VLR AS VL_ICMS_ST, {I}CST_IPI_SPED AS CST_IPI, {I}IPI_BASE_CALCULO AS VL_BASE_IPI,
       {I}IPI_PER_ALQ AS ALIQUOTA_IPI, {I}IPI_VLR_ALQ AS VALOR_IPI, {I}CST_PIS_SPED AS CST_PIS,
       {I}VL_BC_PIS_SPED AS VL_BASE_PIS, {I}PER_ALIQ_PIS_SPED AS PER_ALIQ_PIS, {I}VL_ALIQ_PIS_SPED AS VL_PIS,
       {I}CST_COFINS_SPED AS CST_COFINS, {I}VL_BC_COFINS_SPED AS VL_BASE_COFINS,
       {I}PER_ALIQ_COFINS_SPED AS PER_ALIQ_COFINS, {I}VL_ALIQ_COFINS_SPED AS VL_COFINS, {I}ID AS LINHA)sql",
                            "{R}NF_MODELO <> '65'", "") +
           "ORDER BY 1, 2, 3, 31\n";
}

// The lines of NFC-e (model 65) by CFOP and PIS/COFINS situation and rate.
std::string RegistroC175()
{
    return LinhasDocumentos(R"sql({ORIGEM} AS ORIGEM, {H}ID AS DOC, SUBSTRING({I}LKCFOP_NOME FROM 1 FOR 4) AS CFOP,
       {I}CST_PIS_SPED AS CST_PIS, {I}PER_ALIQ_PIS_SPED AS ALIQ_PIS, {I}CST_COFINS_SPED AS CST_COFINS,
       {I}PER_ALIQ_COFINS_SPED AS ALIQ_COFINS, SUM({I}PRD_VLR_TOTAL) AS VL_OPR, SUM({I}PRD_VLR_DESCONTO) AS VL_DESC,
       SUM({I}VL_BC_PIS_SPED) AS VL_BC_PIS, SUM({I}VL_BC_COFINS_SPED) AS VL_BC_COFINS, MIN({I}FKCFOP) AS NAT_ID)sql",
                            "{R}NF_MODELO = '65'",
                            "{H}ID, SUBSTRING({I}LKCFOP_NOME FROM 1 FOR 4), {I}CST_PIS_SPED, {I}PER_ALIQ_PIS_SPED, "
                            "{I}CST_COFINS_SPED, {I}PER_ALIQ_COFINS_SPED") +
           "ORDER BY 1, 2, 3, 4, 5, 6, 7\n";
}

// The complementary text of each NFC-e of the main invoice table (only that table keeps one), in the
// order of the exit documents (table, document).
std::string TextosNfce()
{
    return Ramo(1, "{ORIGEM} AS ORIGEM, {H}ID AS DOC, (SELECT T.INFADIC_INFCOMPL FROM EMP_NFS_INF_ADICIONAIS T "
                   "WHERE T.INFADIC_ID = {H}LK_INFADIC) AS TXT",
                "{R}NF_MODELO = '65' AND {H}LK_INFADIC IS NOT NULL", "{H}ID, {H}LK_INFADIC") +
           "\nORDER BY 1, 2\n";
}

// One row per model and item sold in the period; its dates are those of its own documents.
std::string RegistroC180()
{
    return "SELECT L.COD_MOD, L.CODIGO, MIN(L.DATA) AS DT_DOC_INI, MAX(L.DATA) AS DT_DOC_FIN, MAX(L.COD_NCM) AS COD_NCM,\n"
           "       SUM(L.VALOR) AS VALOR_TOTAL_ITEM\nFROM (\n" +
           LinhasNfe("{R}NF_MODELO AS COD_MOD, {I}FKPRD_ID AS CODIGO, CAST({R}DATA_AUTORIZACAO AS DATE) AS DATA, "
                     "{I}PRD_NCM AS COD_NCM, {I}PRD_VLR_TOTAL AS VALOR") +
           ") L\nGROUP BY L.COD_MOD, L.CODIGO\nORDER BY 1, 2\n";
}

namespace {
// The PIS (or COFINS) breakdown of each model and item of RegistroC180, in its order.
std::string Detalhe(std::string_view tributo)
{
    std::string sql = "SELECT L.COD_MOD, L.CODIGO, L.CST, L.CFOP, L.ALIQ, SUM(L.VALOR) AS VL_ITEM, SUM(L.DESCONTO) AS VL_DESC,\n"
                      "       SUM(L.ICMS) AS VL_ICMS, SUM(L.BASE) AS VL_BC, MIN(L.NAT_ID) AS NAT_ID\nFROM (\n" +
                      LinhasNfe("{R}NF_MODELO AS COD_MOD, {I}FKPRD_ID AS CODIGO, {I}CST_#_SPED AS CST, "
                                "SUBSTRING({I}LKCFOP_NOME FROM 1 FOR 4) AS CFOP, {I}PER_ALIQ_#_SPED AS ALIQ, "
                                "{I}PRD_VLR_TOTAL AS VALOR, {I}PRD_VLR_DESCONTO AS DESCONTO, "
                                "{I}ICMS_VLR_ALQ AS ICMS, {I}VL_BC_#_SPED AS BASE, {I}FKCFOP AS NAT_ID") +
                      ") L\nGROUP BY L.COD_MOD, L.CODIGO, L.CST, L.CFOP, L.ALIQ\nORDER BY 1, 2, 3, 4, 5\n";
    Substitui(sql, "#", tributo);
    return sql;
}
} // namespace

std::string RegistroC181() { return Detalhe("PIS"); }
std::string RegistroC185() { return Detalhe("COFINS"); }

namespace {
// The lines of the NF-e purchases the consolidation by item carries: the period's entries of model 55
// that are documents (not a stock count, not an own entry without an access key), as the document
// list selects them.
constexpr std::string_view LinhasCompras = R"sql(
FROM EMP_ENTRADAI NFI
INNER JOIN EMP_ENTRADA NE ON NFI.NFEI_NFE_ID = NE.NFE_ID
WHERE NE.NFE_DTMOVIMENTO >= CAST(? AS DATE) AND NE.NFE_DTMOVIMENTO < DATEADD(1 DAY TO CAST(? AS DATE))
  AND NE.NFE_LKBALANCO_ID IS NULL
  AND NE.NFE_MODELONF = '55'
  AND NOT (NE.NFE_EMISSOR_DOCUMENTO = 'P' AND COALESCE(TRIM(NE.NFE_NF_CHAVEACESSO), '') = '')
)sql";

// The PIS (or COFINS) breakdown of each item of RegistroC190 by supplier, situation, CFOP and rate.
std::string DetalheCompras(std::string_view tributo)
{
    std::string sql = "SELECT NFI.NFEI_FKPRD_ID AS CODIGO, TRIM(NE.NFE_LKENTD_CPFCNPJ) AS CNPJ_CPF, "
                      "NFI.NFEI_CST_#_SPED AS CST,\n       NFI.NFEI_LKNAT_CODIGO AS CFOP, NFI.NFEI_PER_ALIQ_#_SPED AS ALIQ, "
                      "SUM(NFI.NFEI_VLRITEMNF) AS VL_ITEM, SUM(NFI.NFEI_PRD_VLR_DESCONTO) AS VL_DESC,\n"
                      "       SUM(NFI.NFEI_VL_BC_#_SPED) AS VL_BC, MIN(NFI.NFEI_FKNAT_ID) AS NAT_ID" +
                      std::string(LinhasCompras) +
                      "GROUP BY NFI.NFEI_FKPRD_ID, TRIM(NE.NFE_LKENTD_CPFCNPJ), NFI.NFEI_CST_#_SPED, NFI.NFEI_LKNAT_CODIGO, "
                      "NFI.NFEI_PER_ALIQ_#_SPED\nORDER BY 1, 2, 3, 4, 5\n";
    Substitui(sql, "#", tributo);
    return sql;
}
} // namespace

// One row per item bought by NF-e in the period, dated by its own entries.
std::string RegistroC190()
{
    return "SELECT NFI.NFEI_FKPRD_ID AS CODIGO, MIN(CAST(NE.NFE_DTMOVIMENTO AS DATE)) AS DT_REF_INI,\n"
           "       MAX(CAST(NE.NFE_DTMOVIMENTO AS DATE)) AS DT_REF_FIN, SUM(NFI.NFEI_VLRITEMNF) AS VL_TOT_ITEM,\n"
           "       (SELECT P.PRD_NCM FROM EMP_PRODUTO P WHERE P.PRD_ID = NFI.NFEI_FKPRD_ID) AS COD_NCM" +
           std::string(LinhasCompras) + "GROUP BY NFI.NFEI_FKPRD_ID\nORDER BY 1\n";
}

std::string RegistroC191() { return DetalheCompras("PIS"); }
std::string RegistroC195() { return DetalheCompras("COFINS"); }

const std::string_view EntradasBalanco = R"sql(
SELECT NE.NFE_ID AS COD, NE.NFE_SERIENF AS SERIE, NE.NFE_NF AS NUM_DOC
FROM EMP_ENTRADA NE
WHERE NE.NFE_DTMOVIMENTO >= CAST(? AS DATE) AND NE.NFE_DTMOVIMENTO < DATEADD(1 DAY TO CAST(? AS DATE))
  AND NE.NFE_LKBALANCO_ID IS NOT NULL
ORDER BY 1
)sql";

} // namespace SqlContribuicoesC
