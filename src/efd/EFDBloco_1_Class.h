/*
 * Declares the block 1 writer. Its base, TBlocoComAbertura, is given 1001 as the opening register,
 * 1990 as the closing one and the 1990 member QTD_LIN_1. The class adds New methods that append
 * registers into the tree held in F001, plus private lookups of the last parent of each kind.
 */
#pragma once
// Block 1 writer of the EFD ICMS/IPI file (other information).
#include "EFDBloco_1.h"
#include "EFDBlocoBase.h"

namespace efd {

class TBloco_1 : public TBlocoComAbertura<TRegistro1001, TRegistro1990, &TRegistro1990::QTD_LIN_1> {
public:
    TBloco_1();
    ~TBloco_1() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    TRegistro1001& Registro1001() { return *F001; }
    TRegistro1990& Registro1990() { return *F990; }
    // Creates nothing: it returns the 1001 built at construction, so every call gives the same
    // pointer.
    TRegistro1001* Registro1001New() { return F001.get(); }
    // Top-level registers are appended straight to F001's lists and need no parent.
    TRegistro1010* Registro1010New() { return F001->Registro1010.New(); }
    TRegistro1400* Registro1400New() { return F001->Registro1400.New(); }
    TRegistro1601* Registro1601New() { return F001->Registro1601.New(); }
    // Children: below the last register of their parent; none: the parent-missing exception.
    TRegistro1100* Registro1100New() { return F001->Registro1100.New(); }
    TRegistro1105* Registro1105New();
    TRegistro1110* Registro1110New();
    TRegistro1200* Registro1200New() { return F001->Registro1200.New(); }
    TRegistro1300* Registro1300New() { return F001->Registro1300.New(); }
    TRegistro1500* Registro1500New() { return F001->Registro1500.New(); }
    TRegistro1600* Registro1600New() { return F001->Registro1600.New(); }
    TRegistro1700* Registro1700New() { return F001->Registro1700.New(); }
    TRegistro1800* Registro1800New() { return F001->Registro1800.New(); }
    TRegistro1900* Registro1900New() { return F001->Registro1900.New(); }
    TRegistro1960* Registro1960New() { return F001->Registro1960.New(); }
    TRegistro1970* Registro1970New() { return F001->Registro1970.New(); }
    TRegistro1975* Registro1975New();
    TRegistro1980* Registro1980New() { return F001->Registro1980.New(); }
    // The block's letter, handed to the base.
    std::string_view Letra() const override { return "1"; }

    // Both forward to the base, which writes the opening and closing lines.
    void WriteRegistro1001() { WriteRegistroX001(); }
    void WriteRegistro1990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    // Parent lookups for the out-of-line New methods; each one yields null when there is no parent
    // to use.
    TRegistro1100* Ultimo1100() const;
    TRegistro1105* Ultimo1105() const;
    TRegistro1200* Ultimo1200() const;
    TRegistro1500* Ultimo1500() const;
    TRegistro1970* Ultimo1970() const;
};

} // namespace efd
