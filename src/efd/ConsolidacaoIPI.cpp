/*
 * Consolidates the IPI of items into sums by CFOP and CST for E510, and derives E520 from those
 * sums. Items of documents outside the apuração are skipped, and values are rounded to cents as
 * the file writes them. The first item with a period indicator sets IND_APUR. PreencheE520 turns
 * the sums into debits for exit CFOPs and credits for entry CFOPs.
 */
#include "ConsolidacaoIPI.h"

#include "ApuracaoICMS.h"

namespace efd {
namespace {
bool CfopDeSaida(std::string_view cfop) { return !cfop.empty() && cfop.front() >= '5' && cfop.front() <= '7'; }
bool CfopDeEntrada(std::string_view cfop) { return !cfop.empty() && cfop.front() >= '1' && cfop.front() <= '3'; }
Currency Positivo(Currency v) { return v > Currency() ? v : Currency(); }
} // namespace

void TConsolidacaoIPI::Adiciona(TCodSit codSit, std::string_view cfop, std::string_view cstIpi,
                                TApuracaoIPI indApur, const TValoresE510& valores)
{
    if (!DocumentoApurado(codSit))
        return;
    // operator[] creates a zeroed entry for the first item of each CFOP and CST pair.
    TValoresE510& soma = FPorCfopCst[{std::string(cfop), std::string(cstIpi)}];
    soma.VL_CONT_IPI += EmCentavos(valores.VL_CONT_IPI);
    soma.VL_BC_IPI += EmCentavos(valores.VL_BC_IPI);
    soma.VL_IPI += EmCentavos(valores.VL_IPI);
    if (!FIndApurDefinido && indApur != iaNenhum) {
        FIndApur = indApur;
        FIndApurDefinido = true;
    }
}

void TConsolidacaoIPI::AdicionaC100(const TRegistroC100& documento)
{
    if (!DocumentoApurado(documento.COD_SIT))
        return;
    // With no C170, nothing is consolidated; the document is counted once if any of its C190
    // carries IPI.
    if (documento.RegistroC170.Empty()) {
        for (const auto& c190 : documento.RegistroC190)
            if (c190->VL_IPI != Currency()) {
                ++FDocumentosSemItens;
                break;
            }
        return;
    }
    // Accounting value example: an item of 100 with a discount of 10, ICMS ST of 5 and IPI of 8
    // gives 103.
    for (const auto& i : documento.RegistroC170)
        Adiciona(documento.COD_SIT, i->CFOP, i->CST_IPI, i->IND_APUR,
                 {i->VL_ITEM - i->VL_DESC + i->VL_ICMS_ST + i->VL_IPI, i->VL_BC_IPI, i->VL_IPI});
}

void TConsolidacaoIPI::PreencheE520(TRegistroE520& r, Currency saldoCredorAnterior) const
{
    r.VL_SD_ANT_IPI = saldoCredorAnterior;
    // Zeroed before summing, so a second call does not double the totals; CFOPs that start with
    // anything other than 1 to 3 or 5 to 7 add to neither.
    r.VL_DEB_IPI = Currency();
    r.VL_CRED_IPI = Currency();
    for (const auto& [chave, valores] : FPorCfopCst) {
        if (CfopDeSaida(chave.first))
            r.VL_DEB_IPI += valores.VL_IPI;
        else if (CfopDeEntrada(chave.first))
            r.VL_CRED_IPI += valores.VL_IPI;
    }
    CalculaSaldosE520(r);
}

void CalculaSaldosE520(TRegistroE520& r)
{
    const Currency saldo = r.VL_DEB_IPI + r.VL_OD_IPI - (r.VL_SD_ANT_IPI + r.VL_CRED_IPI + r.VL_OC_IPI);
    r.VL_SD_IPI = Positivo(saldo);
    r.VL_SC_IPI = Positivo(-saldo);
}

} // namespace efd
