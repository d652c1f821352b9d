/*
 * Declares TBloco_M, which binds the generic opening-block base to M001 and M990 and offers
 * creation helpers for block M. The helpers for nested records rely on private Ultimo accessors
 * that return the last parent added.
 */
#pragma once
// Block M writer of the EFD Contribuições file.
#include "EPCBloco_M.h"
#include "EPCBlocoBase.h"

namespace epc {

// The member pointer argument tells the base which M990 field it uses.
class TBloco_M : public TBlocoComAbertura<TRegistroM001, TRegistroM990, &TRegistroM990::QTD_LIN_M> {
public:
    TBloco_M();
    ~TBloco_M() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "M"; }

    TRegistroM001& RegistroM001() { return *F001; }
    TRegistroM990& RegistroM990() { return *F990; }
    // Top-level records are appended straight to F001's lists, while nested ones go through the
    // out-of-line helpers.
    TRegistroM100* RegistroM100New() { return F001->RegistroM100.New(); }
    TRegistroM105* RegistroM105New();
    TRegistroM200* RegistroM200New() { return F001->RegistroM200.New(); }
    TRegistroM205* RegistroM205New();
    TRegistroM210* RegistroM210New();
    TRegistroM500* RegistroM500New() { return F001->RegistroM500.New(); }
    TRegistroM505* RegistroM505New();
    TRegistroM600* RegistroM600New() { return F001->RegistroM600.New(); }
    TRegistroM605* RegistroM605New();
    TRegistroM610* RegistroM610New();


    void WriteRegistroM001() { WriteRegistroX001(); }
    void WriteRegistroM990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroM100* UltimoM100();
    TRegistroM200* UltimoM200();
    TRegistroM500* UltimoM500();
    TRegistroM600* UltimoM600();
};

} // namespace epc
