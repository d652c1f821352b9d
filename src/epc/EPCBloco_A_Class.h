/*
 * Declares the block A writer on TBlocoComAbertura, passing it TRegistroA001, TRegistroA990 and
 * the QTD_LIN_A line-count field.
 */
#pragma once
// Block A writer of the EFD Contribuições file.
#include "EPCBloco_A.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_A : public TBlocoComAbertura<TRegistroA001, TRegistroA990, &TRegistroA990::QTD_LIN_A> {
public:
    TBloco_A();
    ~TBloco_A() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "A"; }

    // These dereference F001 and F990 unchecked, so call them only while the registers are
    // allocated.
    TRegistroA001& RegistroA001() { return *F001; }
    TRegistroA990& RegistroA990() { return *F990; }


    void WriteRegistroA001() { WriteRegistroX001(); }
    void WriteRegistroA990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
};

} // namespace epc
