#include "VersaoFiscal.h"

#include <stdexcept>

namespace {
constexpr TVersaoOferecida Versoes[] = {
    {"Versão 16(2022)", "016", efd::vlVersao115, 2022}, {"Versão 17(2023)", "017", efd::vlVersao116, 2023},
    {"Versão 18(2024)", "018", efd::vlVersao117, 2024}, {"Versão 19(2025)", "019", efd::vlVersao118, 2025},
    {"Versão 20(2026)", "020", efd::vlVersao119, 2026},
};

bool Escolhida(const TOpcoesFiscal& opcoes)
{
    return opcoes.Versao >= 0 && opcoes.Versao < static_cast<int>(std::size(Versoes));
}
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

efd::TVersaoLeiauteSPEDFiscal VersaoDaGeracao(const TOpcoesFiscal& opcoes, TDate fim)
{
    return Escolhida(opcoes) ? Versoes[opcoes.Versao].Versao : efd::VersaoDoPeriodo(fim);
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
    const TVersaoOferecida& ultima = Versoes[std::size(Versoes) - 1];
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
