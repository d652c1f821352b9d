#pragma once
// The inventory choices as the window lists them and the command line takes them: the motives with
// the codes H005 writes in MOT_INV (01 to 06, published wording), and the valuation bases.
#include <span>
#include <string>
#include <string_view>

struct TOpcaoInventario {
    std::string_view Codigo; // as shown before the text and taken by the command line
    std::string_view Texto;  // as the window shows it
    std::string_view Nome;   // the command line's name for it ("custo-medio"), or empty
};

// In the order of TOpcoesFiscal::MotivoInventario.
std::span<const TOpcaoInventario> MotivosInventario();
// In the order of TOpcoesFiscal::ValorInventario.
std::span<const TOpcaoInventario> ValoresInventario();
// "01 - No final no período".
std::string RotuloInventario(const TOpcaoInventario& opcao);
// The position of a motive given by its two-digit code; throws std::invalid_argument listing the
// codes for anything else, the old one-digit list positions included ("1" is not "01").
int IndiceMotivo(const std::string& codigo);
// The position of a valuation basis given by its code, its name or its text as the window shows
// it (any case); throws std::invalid_argument listing them.
int IndiceValor(const std::string& valor);
