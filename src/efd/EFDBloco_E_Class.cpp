#include "EFDBloco_E_Class.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"E100", "E100", TRegra9900::Sempre}, {"E110", "E110", TRegra9900::Sempre}, {"E111", "E111"},
    {"E112", "E112"}, {"E113", "E113"}, {"E115", "E115"}, {"E116", "E116"}, {"E200", "E200"}, {"E210", "E210"},
    {"E220", "E220"}, {"E230", "E230"}, {"E240", "E240"}, {"E250", "E250"}, {"E300", "E300"}, {"E310", "E310"},
    {"E311", "E311"}, {"E312", "E312"}, {"E313", "E313"}, {"E316", "E316"}, {"E500", "E500"}, {"E510", "E510"},
    {"E520", "E520"}, {"E530", "E530"}, {"E531", "E531"},
};
} // namespace

TBloco_E::TBloco_E() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_E::~TBloco_E() { DescartaRegistros(); }

void TBloco_E::MontaRegistros() { MontaAbertura(); }

void TBloco_E::DescartaRegistros() { DescartaAbertura(); }

} // namespace efd
