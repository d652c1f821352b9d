#pragma once
// Block E writer of the EFD ICMS/IPI file (tax assessments of ICMS and IPI).
#include "EFDBloco_E.h"
#include "EFDBlocoBase.h"

namespace efd {

class TBloco_E : public TBlocoComAbertura<TRegistroE001, TRegistroE990, &TRegistroE990::QTD_LIN_E> {
public:
    TBloco_E();
    ~TBloco_E() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    TRegistroE001& RegistroE001() { return *F001; }
    TRegistroE990& RegistroE990() { return *F990; }
    TRegistroE001* RegistroE001New() { return F001.get(); }
    std::string_view Letra() const override { return "E"; }

    // Factories: E100 and E500 append to the lists of E001; a child kind appends below the last
    // parent and raises ESPEDFiscalException when there is none.
    TRegistroE100* RegistroE100New();
    TRegistroE110* RegistroE110New();
    TRegistroE116* RegistroE116New();
    TRegistroE500* RegistroE500New();
    TRegistroE510* RegistroE510New();
    TRegistroE520* RegistroE520New();

    void WriteRegistroE001() { WriteRegistroX001(); }
    void WriteRegistroE990() { WriteRegistroX990(&FHooksE990); }

    // Write hooks of E990, around the block's closing line.
    TWriteHooks& HooksE990() { return FHooksE990; }
    const TWriteHooks* HooksDoRegistro(std::string_view reg) const override
    {
        return reg == "E990" ? &FHooksE990 : nullptr;
    }

    int RegistroE100Count() const { return Linhas("E100"); }
    int RegistroE110Count() const { return Linhas("E110"); }
    int RegistroE116Count() const { return Linhas("E116"); }
    int RegistroE500Count() const { return Linhas("E500"); }
    int RegistroE510Count() const { return Linhas("E510"); }
    int RegistroE520Count() const { return Linhas("E520"); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TWriteHooks FHooksE990;
};

} // namespace efd
