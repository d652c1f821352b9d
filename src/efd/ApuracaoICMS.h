#pragma once
// The ICMS apuração of the own operations (E110), from the documents' totals by CFOP as the
// validator recomputes it. Fed one document at a time, so it can follow documents as they are
// created, also when block C is written in instalments.
#include <string_view>

#include "Currency.h"
#include "EFDBloco_C.h"
#include "EFDBloco_E.h"
#include "EFDBlocos.h"

namespace efd {

// Cancelled, denied and voided documents carry no tax; extemporaneous ones (01, 07) belong to the
// apuração only through adjustments: none of them enters the totals by CFOP.
bool DocumentoApurado(TCodSit codSit);
// A value as a two-decimal field of the file carries it (half away from zero): the validator sums
// what the file says, not what the ERP held.
Currency EmCentavos(Currency v);

class TApuracaoICMS {
public:
    // One C190 or D190 line of a document in the situation given.
    void Adiciona(TCodSit codSit, std::string_view cfop, Currency vlIcms);
    // Every C190 of a document.
    void AdicionaC100(const TRegistroC100& documento);

    Currency Debitos() const { return FDebitos; }
    Currency Creditos() const { return FCreditos; }

    // E110 from the documents added so far and the previous period's credit; adjustment fields
    // already in r (0 unless someone set them) enter the balances.
    void Preenche(TRegistroE110& r, Currency saldoCredorAnterior) const;

private:
    Currency FDebitos;
    Currency FCreditos;
};

// VL_SLD_APURADO, VL_ICMS_RECOLHER and VL_SLD_CREDOR_TRANSPORTAR from the other fields of E110.
void CalculaSaldosE110(TRegistroE110& r);
// What the E116 obligations of an E110 must add up to.
Currency ValorObrigacoesE116(const TRegistroE110& r);

} // namespace efd
