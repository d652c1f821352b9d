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

    TRegistroB001& RegistroB001() { return *F001; }
    TRegistroB990& RegistroB990() { return *F990; }
    TRegistroB001* RegistroB001New() { return F001.get(); }
    std::string_view Letra() const override { return "B"; }

    void WriteRegistroB001() { WriteRegistroX001(); }
    void WriteRegistroB990() { WriteRegistroX990(); }

    int RegistroB020Count() const { return Linhas("B020"); }
    int RegistroB025Count() const { return Linhas("B025"); }
    int RegistroB030Count() const { return Linhas("B030"); }
    int RegistroB035Count() const { return Linhas("B035"); }
    int RegistroB350Count() const { return Linhas("B350"); }
    int RegistroB420Count() const { return Linhas("B420"); }
    int RegistroB440Count() const { return Linhas("B440"); }
    int RegistroB460Count() const { return Linhas("B460"); }
    int RegistroB470Count() const { return Linhas("B470"); }
    int RegistroB500Count() const { return Linhas("B500"); }
    int RegistroB510Count() const { return Linhas("B510"); }
};

} // namespace efd
