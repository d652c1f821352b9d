#pragma once
// Block K writer of the EFD ICMS/IPI file (production and stock control).
#include "EFDBloco_K.h"
#include "EFDBlocoBase.h"

namespace efd {

class TBloco_K : public TBlocoComAbertura<TRegistroK001, TRegistroK990, &TRegistroK990::QTD_LIN_K> {
public:
    TBloco_K();
    ~TBloco_K() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;

    TRegistroK001& RegistroK001() { return *F001; }
    TRegistroK990& RegistroK990() { return *F990; }
    TRegistroK001* RegistroK001New() { return F001.get(); }
    TRegistroK010* RegistroK010New() { return &F001->RegistroK010; }
    TRegistroK100* RegistroK100New() { return F001->RegistroK100.New(); }
    // Below the last K100; none: an exception.
    TRegistroK200* RegistroK200New();
    std::string_view Letra() const override { return "K"; }

    void WriteRegistroK001() { WriteRegistroX001(); }
    void WriteRegistroK990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

public:
    int RegistroK010Count() const { return Contadores().Valor("K010"); }
    int RegistroK100Count() const { return Contadores().Valor("K100"); }
    int RegistroK200Count() const { return Contadores().Valor("K200"); }
    int RegistroK210Count() const { return Contadores().Valor("K210"); }
    int RegistroK215Count() const { return Contadores().Valor("K215"); }
    int RegistroK220Count() const { return Contadores().Valor("K220"); }
    int RegistroK230Count() const { return Contadores().Valor("K230"); }
    int RegistroK235Count() const { return Contadores().Valor("K235"); }
    int RegistroK250Count() const { return Contadores().Valor("K250"); }
    int RegistroK255Count() const { return Contadores().Valor("K255"); }
    int RegistroK260Count() const { return Contadores().Valor("K260"); }
    int RegistroK265Count() const { return Contadores().Valor("K265"); }
    int RegistroK270Count() const { return Contadores().Valor("K270"); }
    int RegistroK275Count() const { return Contadores().Valor("K275"); }
    int RegistroK280Count() const { return Contadores().Valor("K280"); }
    int RegistroK290Count() const { return Contadores().Valor("K290"); }
    int RegistroK291Count() const { return Contadores().Valor("K291"); }
    int RegistroK292Count() const { return Contadores().Valor("K292"); }
    int RegistroK300Count() const { return Contadores().Valor("K300"); }
    int RegistroK301Count() const { return Contadores().Valor("K301"); }
    int RegistroK302Count() const { return Contadores().Valor("K302"); }
};

} // namespace efd
