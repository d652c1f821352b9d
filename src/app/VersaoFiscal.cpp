#include "VersaoFiscal.h"

#include <stdexcept>

namespace {
constexpr TVersaoOferecida Versoes[] = {
    {"Versão 16(2022)", "016", efd::vlVersao115}, {"Versão 17(2023)", "017", efd::vlVersao116},
    {"Versão 18(2024)", "018", efd::vlVersao117}, {"Versão 19(2025)", "019", efd::vlVersao118},
    {"Versão 20(2026)", "020", efd::vlVersao119},
};
} // namespace

std::span<const TVersaoOferecida> VersoesOferecidas() { return Versoes; }

int IndiceVersaoDoPeriodo(TDate fim)
{
    const efd::TVersaoLeiauteSPEDFiscal v = efd::VersaoDoPeriodo(fim);
    for (size_t i = 0; i < std::size(Versoes); ++i)
        if (Versoes[i].Versao == v)
            return static_cast<int>(i);
    return -1;
}

std::string AvisoVersao(const TOpcoesFiscal& opcoes)
{
    TDate fim;
    try {
        fim = TDate::FromText(opcoes.DtFinal);
    } catch (const std::invalid_argument&) {
        return {}; // the run itself reports a date it cannot read
    }
    if (opcoes.Versao < 0 || opcoes.Versao >= static_cast<int>(std::size(Versoes)))
        return {};
    const TVersaoOferecida& escolhida = Versoes[opcoes.Versao];
    const efd::TVersaoLeiauteSPEDFiscal exigida = efd::VersaoDoPeriodo(fim);
    if (escolhida.Versao == exigida)
        return {};
    return "A versão do leiaute escolhida (" + std::string(escolhida.Codigo) + ") não corresponde ao ano do período (" +
           std::to_string(fim.Year()) + "), que exige a versão " + std::string(efd::CodVerToStr(exigida)) +
           ". O validador da EFD recusará o arquivo.";
}
