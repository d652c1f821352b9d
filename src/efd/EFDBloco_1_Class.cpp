#include "EFDBloco_1_Class.h"

#include "EscritaRegistro.h"

namespace efd {
namespace {

constexpr TCampoRegistro<TRegistro1010> C1010[] = {
    Campo(&TRegistro1010::IND_EXP),   Campo(&TRegistro1010::IND_CCRF),  Campo(&TRegistro1010::IND_COMB),
    Campo(&TRegistro1010::IND_USINA), Campo(&TRegistro1010::IND_VA),    Campo(&TRegistro1010::IND_EE),
    Campo(&TRegistro1010::IND_CART),  Campo(&TRegistro1010::IND_FORM),  Campo(&TRegistro1010::IND_AER),
    Campo(&TRegistro1010::IND_GIAF1), Campo(&TRegistro1010::IND_GIAF3), Campo(&TRegistro1010::IND_GIAF4),
    Campo(&TRegistro1010::IND_REST_RESSARC_COMPL_ICMS),
};
constexpr TDescritorRegistro<TRegistro1010> D1010{"1010", C1010, {}};

// The item code of the state's table, or the item's own code when it has none; both trimmed.
constexpr TCampoRegistro<TRegistro1400> CodigoItem1400()
{
    TCampoRegistro<TRegistro1400> c{TTipoValor::Texto};
    c.Codigo = [](const TRegistro1400& r, const TSPED&) -> std::string_view {
        const std::string_view ipm = TrimBrancos(r.COD_ITEM_IPM);
        return ipm.empty() ? TrimBrancos(r.COD_ITEM) : ipm;
    };
    return c;
}
constexpr TCampoRegistro<TRegistro1400> Municipio1400()
{
    TCampoRegistro<TRegistro1400> c{TTipoValor::Texto};
    c.Codigo = [](const TRegistro1400& r, const TSPED&) { return TrimBrancos(r.MUN); };
    return c;
}
constexpr TCampoRegistro<TRegistro1400> C1400[] = {CodigoItem1400(), Municipio1400(), Campo(&TRegistro1400::VALOR)};
constexpr TDescritorRegistro<TRegistro1400> D1400{"1400", C1400, {}};

constexpr TCampoRegistro<TRegistro1601> C1601[] = {
    Campo(&TRegistro1601::COD_PART_IP), Campo(&TRegistro1601::COD_PART_IT), Campo(&TRegistro1601::TOT_VS),
    Campo(&TRegistro1601::TOT_ISS),     Campo(&TRegistro1601::TOT_OUTROS),
};
constexpr TDescritorRegistro<TRegistro1601> D1601{"1601", C1601, {}};

constexpr TFilhoRegistro<TRegistro1001> F1001[] = {
    Filho<&TRegistro1001::Registro1010, D1010>(),
    Filho<&TRegistro1001::Registro1400, D1400>(),
    Filho<&TRegistro1001::Registro1601, D1601>(),
};
constexpr TDescritorRegistro<TRegistro1001> D1001{"1001", {}, F1001};

} // namespace

TBloco_1::TBloco_1() { MontaRegistros(); }

TBloco_1::~TBloco_1() { DescartaRegistros(); }

void TBloco_1::MontaRegistros() { MontaAbertura(); }

void TBloco_1::DescartaRegistros() { DescartaAbertura(); }

void TBloco_1::WriteRegistrosFilhos() { EscreveFilhos<D1001>(*this, *F001); }

} // namespace efd
