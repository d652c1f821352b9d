/*
 * Declares the writer of block P, which fills, discards and describes its registers through the
 * base's overridden hooks and gives the base P001, P990 and P990's QTD_LIN_P field.
 */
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


    // Both writers go through the base's generic X001 and X990 writers.
    void WriteRegistroP001() { WriteRegistroX001(); }
    void WriteRegistroP990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
};

} // namespace epc
