#pragma once
// Block P writer of the EFD Contribuições file.
#include "EPCBloco_P.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_P : public TBlocoComAbertura<TRegistroP001, TRegistroP990, &TRegistroP990::QTD_LIN_P> {
public:
    TBloco_P();
    ~TBloco_P() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "P"; }

    TRegistroP001& RegistroP001() { return *F001; }
    TRegistroP990& RegistroP990() { return *F990; }
    TRegistroP001* RegistroP001New() { return F001.get(); }
    TRegistroP010* RegistroP010New() { return F001->RegistroP010.New(); }
    TRegistroP100* RegistroP100New();
    TRegistroP110* RegistroP110New();
    TRegistroP199* RegistroP199New();
    TRegistroP200* RegistroP200New() { return F001->RegistroP200.New(); }
    TRegistroP210* RegistroP210New();

    int RegistroP010Count() const { return Linhas("P010"); }
    int RegistroP100Count() const { return Linhas("P100"); }
    int RegistroP110Count() const { return Linhas("P110"); }
    int RegistroP199Count() const { return Linhas("P199"); }
    int RegistroP200Count() const { return Linhas("P200"); }
    int RegistroP210Count() const { return Linhas("P210"); }

    void WriteRegistroP001() { WriteRegistroX001(); }
    void WriteRegistroP990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroP010* UltimoP010();
    TRegistroP100* UltimoP100();
    TRegistroP200* UltimoP200();
};

} // namespace epc
