/*
 * Builds one table of offered layouts, once per process, from the year pairs below. From that
 * table it answers three questions: which position a period's layout has, which layout a run
 * writes, and what to warn about. TOpcoesFiscal::Versao counts positions in this same table, so
 * VersoesOferecidas, IndiceVersaoDoPeriodo and the command line's --versao lookup all agree on the
 * order.
 */
#include "VersaoFiscal.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
// The layouts offered, each with the year whose periods it serves; the window's label and the text
// --versao takes are made from the code.
constexpr std::pair<efd::TVersaoLeiauteSPEDFiscal, int> Oferecidas[] = {
    {efd::vl016, 2022}, {efd::vl017, 2023}, {efd::vl018, 2024}, {efd::vl019, 2025}, {efd::vl020, 2026},
};

const std::vector<TVersaoOferecida>& Versoes()
{
    // The labels live in a static deque so that each entry's string_view Rotulo keeps pointing at
    // them. Appending to a deque never moves the strings already stored, while a growing vector
    // could.
    static const std::deque<std::string> rotulos = [] {
        std::deque<std::string> r;
        for (const auto& [versao, ano] : Oferecidas)
            r.push_back("Versão " + std::to_string(static_cast<int>(versao)) + "(" + std::to_string(ano) + ")");
        return r;
    }();
    static const std::vector<TVersaoOferecida> versoes = [] {
        std::vector<TVersaoOferecida> v;
        for (size_t i = 0; i < std::size(Oferecidas); ++i)
            v.push_back({rotulos[i], efd::CodVerToStr(Oferecidas[i].first), Oferecidas[i].first, Oferecidas[i].second});
        return v;
    }();
    return versoes;
}

bool Escolhida(const TOpcoesFiscal& opcoes)
{
    // Any index outside the table, -1 included, counts as no choice, and the period's own layout
    // is written.
    return opcoes.Versao >= 0 && opcoes.Versao < static_cast<int>(Versoes().size());
}
} // namespace

std::span<const TVersaoOferecida> VersoesOferecidas() { return Versoes(); }

int IndiceVersaoDoPeriodo(TDate fim)
{
    const efd::TVersaoLeiauteSPEDFiscal v = efd::VersaoDoPeriodo(fim);
    for (size_t i = 0; i < Versoes().size(); ++i)
        if (Versoes()[i].Versao == v)
            return static_cast<int>(i);
    return -1;
}

efd::TVersaoLeiauteSPEDFiscal VersaoDaGeracao(const TOpcoesFiscal& opcoes, TDate fim)
{
    return Escolhida(opcoes) ? Versoes()[static_cast<size_t>(opcoes.Versao)].Versao : efd::VersaoDoPeriodo(fim);
}

std::string AvisoVersao(const TOpcoesFiscal& opcoes)
{
    TDate fim;
    try {
        fim = TDate::FromText(opcoes.DtFinal);
    } catch (const std::invalid_argument&) {
        return {}; // the run itself reports a date it cannot read
    }
    const efd::TVersaoLeiauteSPEDFiscal escrita = VersaoDaGeracao(opcoes, fim);
    const std::string codigo(efd::CodVerToStr(escrita));
    const std::string ano = std::to_string(fim.Year());
    // A later year's layout is not known yet: the last one is the best guess, not a certainty.
    const TVersaoOferecida& ultima = Versoes().back();
    // This is checked before the mismatch test. For a year past the table's last one (2026 here)
    // there is no right layout to compare with, so even the default layout gets this warning.
    if (fim.Year() > ultima.Ano)
        return "O período (" + ano + ") é posterior ao último leiaute conhecido (" + std::string(ultima.Codigo) + ", de " +
               std::to_string(ultima.Ano) + "). O arquivo será gerado no leiaute " + codigo +
               ", mas o validador da EFD pode exigir uma versão mais nova.";
    const efd::TVersaoLeiauteSPEDFiscal exigida = efd::VersaoDoPeriodo(fim);
    if (escrita == exigida)
        return {};
    return "A versão do leiaute escolhida (" + codigo + ") não corresponde ao ano do período (" + ano +
           "), que exige a versão " + std::string(efd::CodVerToStr(exigida)) + ". O validador da EFD recusará o arquivo.";
}
