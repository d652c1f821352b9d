/*
 * Mirrors the block M writer for block P. Constexpr tables describe P010 with its P100, P110 and
 * P199 records and P200 with P210, and TBloco_P passes the root DP001 to the generic routines that
 * write, fill and describe the records. Unlike block M, this file defines no helpers for nested
 * records.
 */
#include "EPCBloco_P_Class.h"

#include "EscritaRegistro.h"

namespace epc {
namespace {

// Descriptors are again defined leaf first, because each Filho needs its descriptor declared
// beforehand.
constexpr TCampoRegistro<TRegistroP210> CP210[] = {
    Campo<&TRegistroP210::IND_AJ>(),
    Campo<&TRegistroP210::VL_AJ>(),
    Campo<&TRegistroP210::COD_AJ>(),
    Campo<&TRegistroP210::NUM_DOC>(),
    Campo<&TRegistroP210::DESCR_AJ>(),
    Campo<&TRegistroP210::DT_REF>(),
};
constexpr TDescritorRegistro<TRegistroP210> DP210{"P210", CP210};

constexpr TCampoRegistro<TRegistroP200> CP200[] = {
    Campo<&TRegistroP200::PER_REF>(),
    Campo<&TRegistroP200::VL_TOT_CONT_APU>(),
    Campo<&TRegistroP200::VL_TOT_AJ_REDUC>(),
    Campo<&TRegistroP200::VL_TOT_AJ_ACRES>(),
    Campo<&TRegistroP200::VL_TOT_CONT_DEV>(),
    Campo<&TRegistroP200::COD_REC>(),
};
constexpr TFilhoRegistro<TRegistroP200> FP200[] = {
    Filho<&TRegistroP200::RegistroP210, DP210>(),
};
constexpr TDescritorRegistro<TRegistroP200> DP200{"P200", CP200, FP200};

// IND_PROC is a TOrigemProcesso, so it goes through Codigo with OrigemProcessoToText.
constexpr TCampoRegistro<TRegistroP199> CP199[] = {
    Campo<&TRegistroP199::NUM_PROC>(),
    Codigo<&TRegistroP199::IND_PROC, OrigemProcessoToText>(),
};
constexpr TDescritorRegistro<TRegistroP199> DP199{"P199", CP199};

constexpr TCampoRegistro<TRegistroP110> CP110[] = {
    Campo<&TRegistroP110::NUM_CAMPO>(),
    Campo<&TRegistroP110::COD_DET>(),
    Campo<&TRegistroP110::DET_VALOR>(),
    Campo<&TRegistroP110::INF_COMPL>(),
};
constexpr TDescritorRegistro<TRegistroP110> DP110{"P110", CP110};

constexpr TCampoRegistro<TRegistroP100> CP100[] = {
    Campo<&TRegistroP100::DT_INI>(),
    Campo<&TRegistroP100::DT_FIN>(),
    Campo<&TRegistroP100::VL_REC_TOT_EST>(),
    Campo<&TRegistroP100::COD_ATIV_ECON>(),
    Campo<&TRegistroP100::VL_REC_ATIV_ESTAB>(),
    Campo<&TRegistroP100::VL_EXC>(),
    Campo<&TRegistroP100::VL_BC_CONT>(),
    Campo<&TRegistroP100::ALIQ_CONT>(),
    Campo<&TRegistroP100::VL_CONT_APU>(),
    Campo<&TRegistroP100::COD_CTA>(),
    Campo<&TRegistroP100::INFO_COMPL>(),
};
// P110 and P199 records both hang under each P100.
constexpr TFilhoRegistro<TRegistroP100> FP100[] = {
    Filho<&TRegistroP100::RegistroP110, DP110>(),
    Filho<&TRegistroP100::RegistroP199, DP199>(),
};
constexpr TDescritorRegistro<TRegistroP100> DP100{"P100", CP100, FP100};

constexpr TCampoRegistro<TRegistroP010> CP010[] = {
    Campo<&TRegistroP010::CNPJ>(),
};
constexpr TFilhoRegistro<TRegistroP010> FP010[] = {
    Filho<&TRegistroP010::RegistroP100, DP100>(),
};
// DP010 is the only descriptor here with extra arguments: a null fourth slot and
// AjustaEstabelecimento<TRegistroP010> as the fifth. This gives the generic routines a per-record
// hook for P010 that the other descriptors lack.
constexpr TDescritorRegistro<TRegistroP010> DP010{"P010", CP010, FP010, nullptr, AjustaEstabelecimento<TRegistroP010>};

constexpr TFilhoRegistro<TRegistroP001> FP001[] = {
    Filho<&TRegistroP001::RegistroP010, DP010>(),
    Filho<&TRegistroP001::RegistroP200, DP200>(),
};
// The field table is empty, so P001 contributes only its P010 and P200 lists.
constexpr TDescritorRegistro<TRegistroP001> DP001{"P001", {}, FP001};

} // namespace

// As in block M, the virtual call in the constructor binds to TBloco_P's own MontaRegistros.
TBloco_P::TBloco_P() { MontaRegistros(); }

TBloco_P::~TBloco_P() { DescartaRegistros(); }

void TBloco_P::MontaRegistros() { MontaAbertura(); }

void TBloco_P::DescartaRegistros() { DescartaAbertura(); }



void TBloco_P::WriteRegistrosFilhos() { EscreveFilhos<DP001>(*this, *F001); }

void TBloco_P::UmDeCada()
{
    UmDeCadaFilho<DP001>(*F001);
    // Marks P001 as having data after one record of each kind has been added.
    F001->IND_MOV = imComDados;
}

void TBloco_P::Descricoes(TDescricoes& d) const
{
    // Uses only DP001, so no records need to exist.
    ColetaDescricoesFilhos<DP001>(d);
}

} // namespace epc
