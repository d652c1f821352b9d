#include "SqlEstoque.h"

#include <string>

#include "PeriodoCupom.h"
#include "SituacaoSaida.h"

namespace SqlEstoque {

// The last entry line of an item is the highest line number up to the date; its values count only
// when that line is on the item's latest entry and above zero, else the average cost stands. Each
// item's movements are summed through the item indexes of the line tables (a grouped table joined
// to the items would be read once per item). An exit without a purpose code is still an exit. The
// ICMS keeps six decimals (price times rate, divided last). An item's class may name natures of
// several cost centres across the states: the lowest account.
// The items the inventory lists: every active item with a fiscal class (a class without its tax
// situation leaves only H020's code empty). Block 0 defines the same items, so every H010 has its
// 0200.
const std::string_view ItensInventario = R"sql(
  FROM EMP_PRODUTO Q
  LEFT JOIN EMP_PRODUTO_UNDMEDIDA Q1 ON Q.PRD_FKUND1_ID = Q1.UND_ID
  LEFT JOIN EMP_ICMS I ON Q.PRD_FKICM_ID = I.ICM_ID
  INNER JOIN EMP_PRODUTO_CLASSFISCAL CLF ON Q.PRD_FKCLF_ID = CLF.CLF_ID
  LEFT JOIN EMP_CST C ON CLF.CLF_FKCST_ID = C.CST_ID
  WHERE Q.PRD_FKSIT_ID = 1)sql";

// VLR_ICMS keeps the exact scale of its factors (NUMERIC(18,4) times NUMERIC(18,2): six decimals) and is
// not cast: a dialect-1 database refuses any reference to a 64-bit NUMERIC.
const std::string RegistroH010 = R"sql(
SELECT X.PRD_ID AS COD_ITEM, X.UNIDADE, X.CST_ICMS, X.PRD_PCOVENDA_EMB1 AS BC_ICMS,
       X.PRD_PCOVENDA_EMB1 * X.ICM_ALQT / 100 AS VLR_ICMS,
       (SELECT FIRST 1 DISTINCT D.CCU_CTACONTABIL FROM PARAM_UF PU
        INNER JOIN EMP_CFOP F ON F.NAT_ID = PU.PUF_FKNAT_ID
        INNER JOIN FIN_DOCCENTROCUSTO D ON D.CCU_ID = F.NAT_FKCCU_ID
        WHERE PU.PUF_FKCLF_ID = X.PRD_FKCLF_ID
        ORDER BY 1) AS COD_CTA,
       X.PRD_PCOVENDA_EMB1 AS VL_UNIT_ITEM_PV,
       CASE WHEN UN.NFE_DTMOVIMENTO = X.MOVIMENTO AND UL.NFEI_PRDVLRUNITARIO > 0
            THEN UL.NFEI_PRDVLRUNITARIO ELSE X.PRD_CUSTOMEDIO END AS PRECO_UNITARIO,
       CASE WHEN UN.NFE_DTMOVIMENTO = X.MOVIMENTO AND UL.NFEI_VLRCUSTOCONTABIL > 0
            THEN UL.NFEI_VLRCUSTOCONTABIL ELSE X.PRD_CUSTOMEDIO END AS CUSTO_CONTABIL,
       CASE WHEN UN.NFE_DTMOVIMENTO = X.MOVIMENTO AND UL.NFEI_VLRCUSTODECOMPRA > 0
            THEN UL.NFEI_VLRCUSTODECOMPRA ELSE X.PRD_CUSTOMEDIO END AS ULTIMA_COMPRA,
       CASE WHEN UN.NFE_DTMOVIMENTO = X.MOVIMENTO AND UL.NFEI_VLRCUSTOMEDIO > 0
            THEN UL.NFEI_VLRCUSTOMEDIO ELSE X.PRD_CUSTOMEDIO END AS CUSTO_MEDIO,
       COALESCE(X.ENTRADAS, 0) - COALESCE(X.SAIDAS, 0) + COALESCE(X.PRD_ESTOQUE_ANTERIOR, 0) AS ESTOQUE_CALCULADO,
       X.PRD_ESTOQUE_ATUAL AS ESTOQUE_GRAVADO
FROM (
  SELECT Q.PRD_ID, Q.PRD_FKCLF_ID, Q1.UND_APELIDO AS UNIDADE, C.CST_NUMERO AS CST_ICMS, Q.PRD_PCOVENDA_EMB1, I.ICM_ALQT,
         Q.PRD_CUSTOMEDIO, Q.PRD_ESTOQUE_ANTERIOR, Q.PRD_ESTOQUE_ATUAL,
         (SELECT MAX(L.NFEI_ID) FROM EMP_ENTRADAI L INNER JOIN EMP_ENTRADA N ON N.NFE_ID = L.NFEI_NFE_ID
          WHERE L.NFEI_FKPRD_ID = Q.PRD_ID AND CAST(N.NFE_DTMOVIMENTO AS DATE) <= ?) AS LINHA,
         (SELECT MAX(N.NFE_DTMOVIMENTO) FROM EMP_ENTRADAI L INNER JOIN EMP_ENTRADA N ON N.NFE_ID = L.NFEI_NFE_ID
          WHERE L.NFEI_FKPRD_ID = Q.PRD_ID AND CAST(N.NFE_DTMOVIMENTO AS DATE) <= ?) AS MOVIMENTO,
         (SELECT SUM(L.NFEI_PRDQTDEMOV) FROM EMP_ENTRADAI L INNER JOIN EMP_ENTRADA N ON N.NFE_ID = L.NFEI_NFE_ID
          WHERE L.NFEI_FKPRD_ID = Q.PRD_ID AND CAST(N.NFE_DTMOVIMENTO AS DATE) <= ?) AS ENTRADAS,
         (SELECT SUM(NSI.NFSI_PRD_QTD_MOV) FROM EMP_NFSI NSI INNER JOIN EMP_NFS NS ON NS.NFS_ID = NSI.NFSI_NFS_ID
          WHERE NSI.NFSI_FKPRD_ID = Q.PRD_ID AND CAST(NS.NFS_PED_DTEMISSAO AS DATE) <= ?
            AND COALESCE(NS.NFS_NF_FINALIDADE, '') <> '5' AND NS.NFS_FINALIDADE IS DISTINCT FROM 'ENTRADA') AS SAIDAS
)sql" + std::string(ItensInventario) + R"sql(
) X
LEFT JOIN EMP_ENTRADAI UL ON UL.NFEI_ID = X.LINHA
LEFT JOIN EMP_ENTRADA UN ON UN.NFE_ID = UL.NFEI_NFE_ID
ORDER BY 1 ASC
)sql";

// Every active item with ICMS moved in the period by a document that moved goods: an answer of the
// authority that did not authorise, denied or was cancelled moved nothing. Only the item ids are made
// unique (a narrow sort). Block 0 defines the same items, so every K200 has its 0200. Built on each
// call: block 0 builds its statements from it at start-up.
std::string ItensMovidos()
{
    return R"sql(
SELECT P.PRD_ID AS ITEM
FROM (SELECT NEI.NFEI_FKPRD_ID AS ITEM
      FROM EMP_ENTRADA NE
      INNER JOIN EMP_ENTRADAI NEI ON NEI.NFEI_NFE_ID = NE.NFE_ID
      WHERE NE.NFE_DTMOVIMENTO >= CAST(? AS DATE) AND NE.NFE_DTMOVIMENTO < DATEADD(1 DAY TO CAST(? AS DATE))
        AND NE.NFE_LKBALANCO_ID IS NULL
      UNION
      SELECT NSI.NFSI_FKPRD_ID
      FROM EMP_NFS_RETORNO RET
      INNER JOIN EMP_NFS NS ON NS.NFS_ID = RET.NFSR_FKNFS_ID
      INNER JOIN EMP_NFSI NSI ON NSI.NFSI_NFS_ID = NS.NFS_ID
      WHERE RET.NFSR_DATA_AUTORIZACAO >= CAST(? AS DATE) AND RET.NFSR_DATA_AUTORIZACAO < DATEADD(1 DAY TO CAST(? AS DATE))
        AND NS.NFS_FINALIDADE IS DISTINCT FROM 'ENTRADA'
        AND NS.NFS_TIPO_FINALIDADE IS DISTINCT FROM '5'
        AND NS.NFS_LKBALANCO_ID IS NULL
        AND )sql" + SituacaoSaida::Regular("RET.NFSR_") + R"sql(
      UNION
      SELECT PDVI.PDVI_FKPRD_ID
      FROM EMP_PDV_RETORNO PR
      INNER JOIN EMP_PDV PDV ON PDV.PDV_ID = PR.PDVR_FKPDV_ID
      INNER JOIN EMP_PDVI PDVI ON PDVI.PDVI_PDV_ID = PDV.PDV_ID
      WHERE )sql" + PeriodoCupom("PR.PDVR_", "PDV.PDV_") + R"sql(
        AND )sql" + SituacaoSaida::Regular("PR.PDVR_") + R"sql() M
INNER JOIN EMP_PRODUTO P ON P.PRD_ID = M.ITEM
INNER JOIN EMP_ICMS IC ON P.PRD_FKICM_ID = IC.ICM_ID
WHERE P.PRD_FKSIT_ID = 1
)sql";
}

const std::string RegistroK200 = R"sql(
SELECT P.PRD_ID AS COD_ITEM, COALESCE(P.PRD_ESTOQUE_ATUAL, 0) AS QUANTIDADE
FROM ()sql" + ItensMovidos() + R"sql() K
INNER JOIN EMP_PRODUTO P ON P.PRD_ID = K.ITEM
ORDER BY 1
)sql";

} // namespace SqlEstoque
