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
    TRegistroB030* RegistroB030New() { return F001->RegistroB030.New(); }
    TRegistroB350* RegistroB350New() { return F001->RegistroB350.New(); }
    TRegistroB420* RegistroB420New() { return F001->RegistroB420.New(); }
    TRegistroB440* RegistroB440New() { return F001->RegistroB440.New(); }
    TRegistroB460* RegistroB460New() { return F001->RegistroB460.New(); }
    TRegistroB470* RegistroB470New() { return F001->RegistroB470.New(); }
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
