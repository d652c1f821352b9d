#include "EPCBloco_I_Class.h"

#include "EscritaRegistro.h"

namespace epc {
namespace {

constexpr TCampoRegistro<TRegistroI399> CI399[] = {
    Campo<&TRegistroI399::NUM_PROC>(),
    Codigo<&TRegistroI399::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroI399> DI399{"I399", CI399};

constexpr TCampoRegistro<TRegistroI300> CI300[] = {
    Campo<&TRegistroI300::COD_COMP>(),
    Campo<&TRegistroI300::DET_VALOR>(),
    Campo<&TRegistroI300::COD_CTA>(),
    Campo<&TRegistroI300::INFO_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroI300> FI300[] = {
    Filho<&TRegistroI300::RegistroI399, DI399>(),
};
constexpr TDescritorRegistro<TRegistroI300> DI300{"I300", CI300, FI300};

constexpr TCampoRegistro<TRegistroI299> CI299[] = {
    Campo<&TRegistroI299::NUM_PROC>(),
    Codigo<&TRegistroI299::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroI299> DI299{"I299", CI299};

constexpr TCampoRegistro<TRegistroI200> CI200[] = {
    Campo<&TRegistroI200::NUM_CAMPO>(),
    Campo<&TRegistroI200::COD_DET>(),
    Campo<&TRegistroI200::DET_VALOR>(),
    Campo<&TRegistroI200::COD_CTA>(),
    Campo<&TRegistroI200::INFO_COMPL>(),
};
// I200 lists its process child I299 before I300, while I300 carries its own process list, I399,
// one level further down.
constexpr TFilhoRegistro<TRegistroI200> FI200[] = {
    Filho<&TRegistroI200::RegistroI299, DI299>(),
    Filho<&TRegistroI200::RegistroI300, DI300>(),
};
constexpr TDescritorRegistro<TRegistroI200> DI200{"I200", CI200, FI200};

constexpr TCampoRegistro<TRegistroI199> CI199[] = {
    Campo<&TRegistroI199::NUM_PROC>(),
    Codigo<&TRegistroI199::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroI199> DI199{"I199", CI199};

constexpr TCampoRegistro<TRegistroI100> CI100[] = {
    Campo<&TRegistroI100::VL_REC>(),
    Campo<&TRegistroI100::CST_PIS_COFINS>(),
    Campo<&TRegistroI100::VL_TOT_DED_GER>(),
    Campo<&TRegistroI100::VL_TOT_DED_ESP>(),
    Campo<&TRegistroI100::VL_BC_PIS>(),
    Campo<&TRegistroI100::ALIQ_PIS>(),
    Campo<&TRegistroI100::VL_PIS>(),
    Campo<&TRegistroI100::VL_BC_COFINS>(),
    Campo<&TRegistroI100::ALIQ_COFINS>(),
    Campo<&TRegistroI100::VL_COFINS>(),
    Campo<&TRegistroI100::INFO_COMPL>(),
};
// I100 has two child lists, taken in the order I199 then I200.
constexpr TFilhoRegistro<TRegistroI100> FI100[] = {
    Filho<&TRegistroI100::RegistroI199, DI199>(),
    Filho<&TRegistroI100::RegistroI200, DI200>(),
};
constexpr TDescritorRegistro<TRegistroI100> DI100{"I100", CI100, FI100};

constexpr TCampoRegistro<TRegistroI010> CI010[] = {
    Campo<&TRegistroI010::CNPJ>(),
    Campo<&TRegistroI010::IND_ATIV>(),
    Campo<&TRegistroI010::INFO_COMPL>(),
};
constexpr TFilhoRegistro<TRegistroI010> FI010[] = {
    Filho<&TRegistroI010::RegistroI100, DI100>(),
};
// DI010 gets the same null fourth argument and AjustaEstabelecimento hook as DF010 in block F,
// instantiated here for TRegistroI010.
constexpr TDescritorRegistro<TRegistroI010> DI010{"I010", CI010, FI010, nullptr, AjustaEstabelecimento<TRegistroI010>};

constexpr TFilhoRegistro<TRegistroI001> FI001[] = {
    Filho<&TRegistroI001::RegistroI010, DI010>(),
};
constexpr TDescritorRegistro<TRegistroI001> DI001{"I001", {}, FI001};

} // namespace

// As in block F, the virtual MontaRegistros called from the constructor runs TBloco_I's own
// version.
TBloco_I::TBloco_I() { MontaRegistros(); }

TBloco_I::~TBloco_I() { DescartaRegistros(); }

void TBloco_I::MontaRegistros() { MontaAbertura(); }

void TBloco_I::DescartaRegistros() { DescartaAbertura(); }



// Walks DI001's tables over the I001 record to write every I010 subtree.
void TBloco_I::WriteRegistrosFilhos() { EscreveFilhos<DI001>(*this, *F001); }

// The IND_MOV set here takes effect only while RegistroI010 holds at least one record. The
// header's IndMov override reports imSemDados for an empty list, whatever this flag says.
void TBloco_I::UmDeCada()
{
    UmDeCadaFilho<DI001>(*F001);
    F001->IND_MOV = imComDados;
}

void TBloco_I::Descricoes(TDescricoes& d) const
{
    ColetaDescricoesFilhos<DI001>(d);
}

} // namespace epc
