#include "EFDBloco_C_Class.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"C100", "C100"}, {"C101", "C101"}, {"C105", "C105"}, {"C110", "C110"}, {"C111", "C111"}, {"C112", "C112"},
    {"C113", "C113"}, {"C114", "C114"}, {"C115", "C115"}, {"C116", "C116"}, {"C120", "C120"}, {"C130", "C130"},
    {"C140", "C140"}, {"C141", "C141"}, {"C160", "C160"}, {"C165", "C165"}, {"C170", "C170"}, {"C171", "C171"},
    {"C172", "C172"}, {"C173", "C173"}, {"C174", "C174"}, {"C175", "C175"}, {"C176", "C176"}, {"C177", "C177"},
    {"C178", "C178"}, {"C179", "C179"}, {"C180", "C180"}, {"C181", "C181"}, {"C185", "C185"}, {"C186", "C186"},
    {"C190", "C190"}, {"C191", "C191"}, {"C195", "C195"}, {"C197", "C197"}, {"C300", "C300"}, {"C310", "C310"},
    {"C320", "C320"}, {"C321", "C321"}, {"C350", "C350"}, {"C370", "C370"}, {"C390", "C390"}, {"C400", "C400"},
    {"C405", "C405"}, {"C410", "C410"}, {"C420", "C420"}, {"C425", "C425"}, {"C460", "C460"}, {"C465", "C465"},
    {"C470", "C470"}, {"C490", "C490"}, {"C495", "C495"}, {"C500", "C500"}, {"C510", "C510"}, {"C590", "C590"},
    {"C591", "C591"}, {"C595", "C595"}, {"C597", "C597"}, {"C600", "C600"}, {"C601", "C601"}, {"C610", "C610"},
    {"C690", "C690"}, {"C700", "C700"}, {"C790", "C790"}, {"C791", "C791"}, {"C800", "C800"}, {"C810", "C810"},
    {"C815", "C810"}, {"C850", "C850"}, {"C855", "C855"}, {"C857", "C857"}, {"C860", "C860"}, {"C870", "C870"},
    {"C880", "C870"}, {"C890", "C890"}, {"C895", "C895"}, {"C897", "C897"},
};
} // namespace

TBloco_C::TBloco_C() : TBlocoComAbertura(Entradas9900, std::size(Entradas9900)) { MontaRegistros(); }

TBloco_C::~TBloco_C() { DescartaRegistros(); }

void TBloco_C::MontaRegistros() { MontaAbertura(); }

void TBloco_C::DescartaRegistros() { DescartaAbertura(); }

void TBloco_C::WriteRegistroX001()
{
    if (QTD_LIN() == 0)
        AddLinha(LFill("C001") + LFill(static_cast<int>(F001->IND_MOV), 0));
    if (F001->IND_MOV == imComDados)
        WriteRegistrosFilhos();
}

} // namespace efd
