/*
 * Describes the two kinds of file as constant tables and hands one out through TipoArquivo.
 * TVerificador reads the chosen kind's layout, block letters, version table and document table,
 * and calls CriaRegras once to get that kind's own cross-record rules.
 */
#include "TipoArquivo.h"

#include "LayoutEFD.h"
#include "LayoutEPC.h"
#include "RegrasContribuicoes.h"
#include "RegrasFiscal.h"

namespace verificacao {
namespace {

// The layout code the validator expects for periods ending in each month, from the month it holds.
constexpr TVersaoAno VersoesFiscal[] = {
    {2018, 1, 12}, {2019, 1, 13}, {2020, 1, 14}, {2021, 1, 15}, {2022, 1, 16},
    {2023, 1, 17}, {2024, 1, 18}, {2025, 1, 19}, {2026, 1, 20},
};
// Entries must stay in ascending order of year and month: VersaoEsperada keeps the last entry
// whose month the period has reached, and it treats years after the last entry as unknown.
constexpr TVersaoAno VersoesContribuicoes[] = {
    {2011, 4, 2}, {2012, 7, 3}, {2018, 6, 4}, {2019, 1, 5}, {2020, 1, 6},
};

// Membros are prefixes matched with starts_with, so "C1" keeps every following C1xx line in the
// C100 document until a line outside the list or a new leader. An entry whose REG is absent from
// the layout is ignored.
constexpr TDocumentoLider DocumentosFiscal[] = {
    {"0150", "0175", "participante", "COD_PART"},
    {"0190", "", "unidade", "UNID"},
    {"0200", "020 021 022", "item", "COD_ITEM"},
    {"0300", "0305", "bem", "COD_IND_BEM"},
    {"0400", "", "natureza da operação", "COD_NAT"},
    {"0450", "", "informação complementar", "COD_INF"},
    {"0460", "", "observação", "COD_OBS"},
    {"0500", "", "conta", "COD_CTA"},
    {"C100", "C1", "", ""},
    {"C500", "C5", "", ""},
    {"D100", "D1", "", ""},
    {"D500", "D5", "", ""},
    {"E100", "E1", "apuração do ICMS", ""},
    {"E200", "E2", "apuração do ICMS-ST da UF", "UF"},
    {"E300", "E3", "apuração do DIFAL/FCP da UF", "UF"},
    {"E500", "E5", "apuração do IPI", ""},
    {"H005", "H0", "inventário de", "DT_INV"},
};

constexpr TDocumentoLider DocumentosContribuicoes[] = {
    {"0150", "0175", "participante", "COD_PART"},
    {"0190", "", "unidade", "UNID"},
    {"0200", "0205 0206 0208", "item", "COD_ITEM"},
    {"0400", "", "natureza da operação", "COD_NAT"},
    {"0450", "", "informação complementar", "COD_INF"},
    {"0500", "", "conta", "COD_CTA"},
    {"A100", "A1", "", ""},
    {"C100", "C10 C11 C12 C17", "", ""},
    {"D100", "D10", "", ""},
    {"D500", "D50", "", ""},
    {"M200", "M2", "apuração do PIS", ""},
    {"M600", "M6", "apuração da COFINS", ""},
};

// No block is optional here, so every listed block that exists in the file's layout and period
// must appear.
const TTipoArquivo Fiscal{
    "EFD ICMS/IPI", efd::LayoutEFD(), "0BCDEGHK19", "", VersoesFiscal, DocumentosFiscal, CriaRegrasFiscal,
};
const TTipoArquivo Contribuicoes{
    "EFD Contribuições", epc::LayoutEPC(), "0ACDFIMP19", "P", VersoesContribuicoes, DocumentosContribuicoes,
    CriaRegrasContribuicoes,
};

} // namespace

const TTipoArquivo& TipoArquivo(TArquivo arquivo)
{
    // Any value other than Fiscal selects the contributions tables.
    return arquivo == TArquivo::Fiscal ? Fiscal : Contribuicoes;
}

} // namespace verificacao
