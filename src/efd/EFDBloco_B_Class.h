#pragma once
// Block B writer of the EFD ICMS/IPI file (ISS of the Federal District).
#include "EFDBloco_B.h"
#include "EFDBlocoBase.h"

namespace efd {

class TBloco_B : public TBlocoComAbertura<TRegistroB001, TRegistroB990, &TRegistroB990::QTD_LIN_B> {
public:
    TBloco_B();
    ~TBloco_B() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    TRegistroB001& RegistroB001() { return *F001; }
    TRegistroB990& RegistroB990() { return *F990; }
    TRegistroB001* RegistroB001New() { return F001.get(); }
    TRegistroB020* RegistroB020New() { return F001->RegistroB020.New(); }
    // Below the last B020 (B025), B030 (B035) or B500 (B510); none: an exception.
    TRegistroB025* RegistroB025New();
    TRegistroB500* RegistroB500New() { return F001->RegistroB500.New(); }
    TRegistroB510* RegistroB510New();
    std::string_view Letra() const override { return "B"; }

    // Written as filled; outside the Federal District the block then has no data, so nothing
    // below B001 is written and block 9 counts B001 and B990 only.
    void WriteRegistroX001() override;
    void WriteRegistroB001() { WriteRegistroX001(); }
    void WriteRegistroB990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;
};

} // namespace efd
