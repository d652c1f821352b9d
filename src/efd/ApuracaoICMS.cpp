/*
 * Accumulates the ICMS debits and credits of E110 from document lines. A line is dropped when its
 * situation is outside the apuração; otherwise its ICMS, rounded to cents as the file writes it,
 * goes to debits or credits according to the CFOP. Preenche copies the totals into an E110, and
 * CalculaSaldosE110 derives the balances from them.
 */
#include "ApuracaoICMS.h"

#include <algorithm>
#include <array>

namespace efd {
namespace {
enum class TNatureza { Nenhuma, Debito, Credito };

// Balances moved between establishments swap sides: receiving a debit balance (1605) is a debit,
// handing it over (5605) a credit.
struct TExcecaoCfop {
    std::string_view CFOP;
    TNatureza Natureza;
};
// Looked up before the first-digit rule, so 1605, which starts with 1, counts as a debit.
constexpr std::array<TExcecaoCfop, 2> Excecoes = {{{"1605", TNatureza::Debito}, {"5605", TNatureza::Credito}}};

TNatureza NaturezaCfop(std::string_view cfop)
{
    const auto excecao = std::ranges::find(Excecoes, cfop, &TExcecaoCfop::CFOP);
    if (excecao != Excecoes.end())
        return excecao->Natureza;
    if (cfop.empty())
        return TNatureza::Nenhuma;
    // Only the first digit decides: 1, 2 and 3 are entries (credit), 5, 6 and 7 are exits (debit),
    // and any other digit adds to neither.
    switch (cfop.front()) {
    case '1': case '2': case '3': return TNatureza::Credito;
    case '5': case '6': case '7': return TNatureza::Debito;
    default: return TNatureza::Nenhuma;
    }
}

constexpr std::array<TCodSit, 6> ForaDaApuracao = {sdExtempRegular,   sdCancelado,           sdCanceladoExtemp,
                                                   sdDoctoDenegado,   sdDoctoNumInutilizada, sdExtempCompl};

Currency Positivo(Currency v) { return v > Currency() ? v : Currency(); }
} // namespace

Currency EmCentavos(Currency v)
{
    const int64_t raw = v.Raw();
    const int64_t meio = raw < 0 ? -50 : 50;
    // Adds or subtracts 50 raw units, then truncates toward zero to a multiple of 100: raw 12350
    // gives 12400, -12350 gives -12400, and 12349 gives 12300.
    return Currency::FromRaw((raw + meio) / 100 * 100);
}

bool DocumentoApurado(TCodSit codSit) { return std::ranges::find(ForaDaApuracao, codSit) == ForaDaApuracao.end(); }

void TApuracaoICMS::Adiciona(TCodSit codSit, std::string_view cfop, Currency vlIcms)
{
    if (!DocumentoApurado(codSit))
        return;
    switch (NaturezaCfop(cfop)) {
    case TNatureza::Debito: FDebitos += EmCentavos(vlIcms); break;
    case TNatureza::Credito: FCreditos += EmCentavos(vlIcms); break;
    case TNatureza::Nenhuma: break;
    }
}

void TApuracaoICMS::AdicionaC100(const TRegistroC100& documento)
{
    for (const auto& c190 : documento.RegistroC190)
        Adiciona(documento.COD_SIT, c190->CFOP, c190->VL_ICMS);
}

void TApuracaoICMS::Preenche(TRegistroE110& r, Currency saldoCredorAnterior) const
{
    r.VL_TOT_DEBITOS = FDebitos;
    r.VL_TOT_CREDITOS = FCreditos;
    r.VL_SLD_CREDOR_ANT = saldoCredorAnterior;
    CalculaSaldosE110(r);
}

void CalculaSaldosE110(TRegistroE110& r)
{
    // Example: debits 1000, credits 300 and a previous credit of 200 give 500, so VL_SLD_APURADO
    // is 500 and nothing is carried; with credits of 1500 the result is -700, so 0 is apurado and
    // 700 is carried.
    const Currency saldo = r.VL_TOT_DEBITOS + r.VL_AJ_DEBITOS + r.VL_TOT_AJ_DEBITOS + r.VL_ESTORNOS_CRED -
                           (r.VL_TOT_CREDITOS + r.VL_AJ_CREDITOS + r.VL_TOT_AJ_CREDITOS + r.VL_ESTORNOS_DEB +
                            r.VL_SLD_CREDOR_ANT);
    r.VL_SLD_APURADO = Positivo(saldo);
    r.VL_ICMS_RECOLHER = r.VL_SLD_APURADO - r.VL_TOT_DED;
    r.VL_SLD_CREDOR_TRANSPORTAR = Positivo(-saldo);
}

Currency ValorObrigacoesE116(const TRegistroE110& r) { return r.VL_ICMS_RECOLHER + r.DEB_ESP; }

} // namespace efd
