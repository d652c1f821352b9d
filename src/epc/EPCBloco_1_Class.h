/*
 * Declares the writer for block 1. It builds on TBlocoComAbertura with TRegistro1001 as the
 * opening register and TRegistro1990 as the closing register, and hands the base QTD_LIN_1 as the
 * closing register's line-count field. Callers reach the two registers through the accessors and
 * create child registers through the ...New methods, and every one of those goes through F001.
 */
#pragma once
// Block 1 writer of the EFD Contribuições file.
#include "EPCBloco_1.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_1 : public TBlocoComAbertura<TRegistro1001, TRegistro1990, &TRegistro1990::QTD_LIN_1> {
public:
    TBloco_1();
    ~TBloco_1() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "1"; }

    // Both accessors dereference the base's F001 and F990 without a check, so call them only while
    // those registers are allocated.
    TRegistro1001& Registro1001() { return *F001; }
    TRegistro1990& Registro1990() { return *F990; }
    TRegistro1001* Registro1001New() { return F001.get(); }
    // Each of these forwards to New on the matching list held by F001, so F001 must already be
    // allocated before any of them is called.
    TRegistro1010* Registro1010New() { return F001->Registro1010.New(); }
    TRegistro1100* Registro1100New() { return F001->Registro1100.New(); }
    TRegistro1200* Registro1200New() { return F001->Registro1200.New(); }
    TRegistro1300* Registro1300New() { return F001->Registro1300.New(); }
    TRegistro1500* Registro1500New() { return F001->Registro1500.New(); }
    TRegistro1600* Registro1600New() { return F001->Registro1600.New(); }
    TRegistro1700* Registro1700New() { return F001->Registro1700.New(); }
    TRegistro1800* Registro1800New() { return F001->Registro1800.New(); }
    TRegistro1900* Registro1900New() { return F001->Registro1900.New(); }


    void WriteRegistro1001() { WriteRegistroX001(); }
    void WriteRegistro1990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistro1100* Ultimo1100();
    TRegistro1200* Ultimo1200();
    TRegistro1500* Ultimo1500();
};

} // namespace epc
