/*
 * Turns the steps a run announces into one per-mille figure. The table's weights add up to 1000.
 * Etapa moves forward to the phase a step starts, and Parcial records how far that phase is.
 * Permil adds the weights of finished phases to the share of the current one. Restante
 * extrapolates the seconds left from that figure, and TempoDecorrido formats seconds for display.
 */
#include "ProgressoFases.h"

#include <algorithm>
#include <cstdio>

namespace {
// Shares measured on a generated month of 20,000 entries: block C's documents take most of it.
constexpr TFaseGeracao Tabela[] = {
    {"Bloco 0", "Bloco 0", 60},           {"Bloco C", "Bloco C", 600},
    {"Bloco D", "Bloco D", 40},           {"Bloco E", "Bloco E", 25},
    {"Bloco H", "Bloco H", 40},
    {"Bloco K", "Bloco K", 30},           {"Bloco 1", "Bloco 1", 15},
    {"Gravando o arquivo", "Gravação", 90}, {"Validando o arquivo", "Validação", 100},
};
} // namespace

std::span<const TFaseGeracao> TProgressoFases::Fases() { return Tabela; }

int TProgressoFases::FaseDaEtapa(std::string_view etapa)
{
    // A step name not in the table is a sub-step, and the result is -1.
    const auto it = std::ranges::find(Tabela, etapa, &TFaseGeracao::Etapa);
    return it == std::end(Tabela) ? -1 : static_cast<int>(it - std::begin(Tabela));
}

void TProgressoFases::Reinicia()
{
    FFase = -1;
    FParcial = 0;
}

void TProgressoFases::Etapa(std::string_view etapa)
{
    const int fase = FaseDaEtapa(etapa);
    // Only moves forward: a repeated or earlier step, or -1, leaves the phase and its share as
    // they are.
    if (fase > FFase) {
        FFase = fase;
        FParcial = 0;
    }
}

void TProgressoFases::Parcial(int posicao, int maximo)
{
    // The long long product avoids int overflow on large counts. max keeps the share from going
    // back, so 150 of 600 gives 250 and a later 100 of 600 leaves it at 250.
    if (maximo > 0)
        FParcial = std::max(FParcial, static_cast<int>(std::clamp<long long>(1000LL * posicao / maximo, 0, 1000)));
}

int TProgressoFases::Permil() const
{
    if (FFase < 0)
        return 0;
    int antes = 0;
    for (int i = 0; i < FFase; ++i)
        antes += Tabela[i].Peso;
    // In block C (phase 1) at half its share: 60 + 600 * 500 / 1000 = 360.
    return std::min(1000, antes + Tabela[FFase].Peso * FParcial / 1000);
}

int TProgressoFases::Restante(double decorridos, int permil)
{
    // Below 2% done or under one second elapsed, the estimate would swing too much.
    if (permil < 20 || decorridos < 1)
        return -1;
    // 30 s elapsed at 250 per mille gives 30 * 750 / 250 = 90 s left; the + 0.5 rounds.
    return static_cast<int>(decorridos * (1000 - permil) / permil + 0.5);
}

std::string TempoDecorrido(int segundos)
{
    // 3725 s gives "1:02:05", and 125 s gives "02:05".
    char buf[32];
    if (segundos >= 3600)
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", segundos / 3600, segundos / 60 % 60, segundos % 60);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d", segundos / 60, segundos % 60);
    return buf;
}
