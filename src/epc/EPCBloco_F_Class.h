/*
 * Declares TBloco_F on top of TBlocoComAbertura, which receives the F001 and F990 record types and
 * the F990 member QTD_LIN_F. The accessors return or extend the F001 tree held by the base, and
 * the Write wrappers forward to the base's generic X001/X990 writers.
 */
#pragma once
// Block F writer of the EFD Contribuições file.
#include "EPCBloco_F.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_F : public TBlocoComAbertura<TRegistroF001, TRegistroF990, &TRegistroF990::QTD_LIN_F> {
public:
    TBloco_F();
    ~TBloco_F() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "F"; }

    TRegistroF001& RegistroF001() { return *F001; }
    TRegistroF990& RegistroF990() { return *F990; }
    TRegistroF001* RegistroF001New() { return F001.get(); }
    TRegistroF010* RegistroF010New() { return F001->RegistroF010.New(); }
    TRegistroF550* RegistroF550New();


    void WriteRegistroF001() { WriteRegistroX001(); }
    void WriteRegistroF990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroF010* UltimoF010();
};

} // namespace epc
