/*
 * Loads the per-state postal code ranges from a TSV table and answers whether a CEP lies in one of
 * its state's ranges.
 */
#include "FaixasCEP.h"

#include "Digitos.h"
#include "ErroTabela.h"
#include "LeitorTSV.h"
#include "Plataforma.h"
#include "UF.h"

#include <algorithm>

namespace validacao {
namespace {
bool CEPComFormato(std::string_view cep) { return cep.size() == 8 && digitos::SoDigitos(cep); }
} // namespace

TFaixasCEP::TFaixasCEP(std::vector<TFaixa> faixas)
    : faixas_(std::move(faixas))
{
    // Sorting by UF lets CEPValido find a state's ranges with equal_range.
    std::ranges::sort(faixas_, {}, &TFaixa::uf);
}

TFaixasCEP TFaixasCEP::Carrega(const std::string& pasta)
{
    constexpr std::string_view nome = "Tabela de faixas de CEP";
    const std::string caminho = JuntaCaminho(pasta, kArquivo);
    std::vector<TFaixa> faixas;
    for (const TLinhaTSV& linha : LeTSV(caminho, nome, "uf\tcep_inicial\tcep_final")) {
        const std::vector<std::string>& c = linha.campos;
        // Both codes are 8 digits, so comparing the strings orders them as numbers.
        if (c.size() < 3 || !UFBrasileira(c[0]) || !CEPComFormato(c[1]) || !CEPComFormato(c[2]) || c[1] > c[2])
            throw ErroTabela(MensagemLinhaInvalida(nome, caminho, linha.numero));
        faixas.push_back({c[0], digitos::Numero(c[1]), digitos::Numero(c[2])});
    }
    return TFaixasCEP(std::move(faixas));
}

bool TFaixasCEP::CEPValido(std::string_view cep, std::string_view uf) const
{
    if (!CEPComFormato(cep))
        return false;
    // Checked before the lookup, since "EX" has no rows.
    if (uf == "EX")
        return true;
    const int numero = digitos::Numero(cep);
    const auto [primeira, ultima] = std::ranges::equal_range(faixas_, uf, {}, &TFaixa::uf);
    // A state may have several ranges; an unknown UF gives an empty range and fails.
    return std::any_of(primeira, ultima, [numero](const TFaixa& f) { return numero >= f.inicio && numero <= f.fim; });
}
} // namespace validacao
