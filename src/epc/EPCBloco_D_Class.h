/*
 * Declares the block D writer over TRegistroD001 and TRegistroD990, with QTD_LIN_D as the closing
 * register's line counter. It adds helpers that append records under the last D010 or D100.
 */
#pragma once
// Block D writer of the EFD Contribuições file.
#include "EPCBloco_D.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_D : public TBlocoComAbertura<TRegistroD001, TRegistroD990, &TRegistroD990::QTD_LIN_D> {
public:
    TBloco_D();
    ~TBloco_D() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "D"; }

    TRegistroD001& RegistroD001() { return *F001; }
    TRegistroD990& RegistroD990() { return *F990; }
    // Returns the opening register that already exists and creates nothing.
    TRegistroD001* RegistroD001New() { return F001.get(); }
    // Each call appends a new D010, which becomes the parent for later D100 to D600 helpers.
    TRegistroD010* RegistroD010New() { return F001->RegistroD010.New(); }
    TRegistroD100* RegistroD100New();
    TRegistroD101* RegistroD101New();
    TRegistroD105* RegistroD105New();
    TRegistroD300* RegistroD300New();
    TRegistroD350* RegistroD350New();
    TRegistroD500* RegistroD500New();
    TRegistroD600* RegistroD600New();

    // The count comes from the base Linhas under the name "D100".
    int RegistroD100Count() const { return Linhas("D100"); }

    void WriteRegistroD001() { WriteRegistroX001(); }
    void WriteRegistroD990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroD010* UltimoD010();
    TRegistroD100* UltimoD100();
    TRegistroD300* UltimoD300();
    TRegistroD350* UltimoD350();
    TRegistroD500* UltimoD500();
    TRegistroD600* UltimoD600();
};

} // namespace epc
