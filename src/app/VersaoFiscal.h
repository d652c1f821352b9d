#pragma once
// The layout versions the fiscal run offers (the window's list, the command line's --versao) and
// the check that the chosen one is the layout of the period's year, the only one the validator takes.
#include <span>
#include <string>
#include <string_view>

#include "EFDBlocos.h"
#include "OpcoesFiscal.h"

struct TVersaoOferecida {
    std::string_view Rotulo; // as the window lists it
    std::string_view Codigo; // COD_VER, as --versao takes it
    efd::TVersaoLeiauteSPEDFiscal Versao;
    int Ano;                 // the year whose periods it serves
};

// In the order of TOpcoesFiscal::Versao: "Versão 16(2022)" .. "Versão 20(2026)".
std::span<const TVersaoOferecida> VersoesOferecidas();
// The position of the layout of a period ending on this day, or -1 when it is not offered.
int IndiceVersaoDoPeriodo(TDate fim);
// The layout the run writes for a period ending on this day: the chosen one, or the period's own when
// none is chosen (TOpcoesFiscal::Versao -1).
efd::TVersaoLeiauteSPEDFiscal VersaoDaGeracao(const TOpcoesFiscal& opcoes, TDate fim);
// Empty when the run writes the layout of the period's year (or the period cannot be read); otherwise
// the warning to show before the run: another year's layout, or a period after the last layout known
// here, which is then written in that last layout.
std::string AvisoVersao(const TOpcoesFiscal& opcoes);
