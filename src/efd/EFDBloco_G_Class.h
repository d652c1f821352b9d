#pragma once
// Block G writer of the EFD ICMS/IPI file (ICMS credits on fixed assets (CIAP)).
#include "EFDBloco_G.h"
#include "EFDBlocoBase.h"

namespace efd {

class TBloco_G : public TBlocoComAbertura<TRegistroG001, TRegistroG990, &TRegistroG990::QTD_LIN_G> {
public:
    TBloco_G();
    ~TBloco_G() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    TRegistroG001& RegistroG001() { return *F001; }
    TRegistroG990& RegistroG990() { return *F990; }
    TRegistroG001* RegistroG001New() { return F001.get(); }
    // Below the last register of their parent; none: the parent-missing exception.
    std::string_view Letra() const override { return "G"; }

    void WriteRegistroG001() { WriteRegistroX001(); }
    void WriteRegistroG990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;
};

} // namespace efd
