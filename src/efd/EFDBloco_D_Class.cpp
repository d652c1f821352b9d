#include "EFDBloco_D_Class.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"D100", "D100"}, {"D101", "D101"}, {"D110", "D110"}, {"D120", "D120"}, {"D130", "D130"}, {"D140", "D140"},
    {"D150", "D150"}, {"D160", "D160"}, {"D161", "D161"}, {"D162", "D162"}, {"D170", "D170"}, {"D180", "D180"},
    {"D190", "D190"}, {"D195", "D195"}, {"D197", "D197"}, {"D300", "D300"}, {"D301", "D301"}, {"D310", "D310"},
    {"D350", "D350"}, {"D355", "D355"}, {"D360", "D360"}, {"D365", "D365"}, {"D370", "D370"}, {"D390", "D390"},
    {"D400", "D400"}, {"D410", "D410"}, {"D411", "D411"}, {"D420", "D420"}, {"D500", "D500"}, {"D510", "D510"},
    {"D530", "D530"}, {"D590", "D590"}, {"D600", "D600"}, {"D610", "D610"}, {"D690", "D690"}, {"D695", "D695"},
    {"D696", "D696"}, {"D697", "D697"}, {"D700", "D700"}, {"D730", "D730"}, {"D731", "D731"}, {"D735", "D735"},
    {"D737", "D737"}, {"D750", "D750"}, {"D760", "D760"}, {"D761", "D761"},
};
} // namespace

TBloco_D::TBloco_D() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_D::~TBloco_D() { DescartaRegistros(); }

void TBloco_D::MontaRegistros() { MontaAbertura(); }

void TBloco_D::DescartaRegistros() { DescartaAbertura(); }

} // namespace efd
