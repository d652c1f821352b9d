#pragma once
// Block D writer of the EFD ICMS/IPI file (transport and communication services).
#include "EFDBloco_D.h"
#include "EFDBlocoBase.h"

namespace efd {

class TBloco_D : public TBlocoComAbertura<TRegistroD001, TRegistroD990, &TRegistroD990::QTD_LIN_D> {
public:
    TBloco_D();
    ~TBloco_D() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;

    TRegistroD001& RegistroD001() { return *F001; }
    TRegistroD990& RegistroD990() { return *F990; }
    TRegistroD001* RegistroD001New() { return F001.get(); }
    TRegistroD100* RegistroD100New() { return F001->RegistroD100.New(); }
    // Below the last D100; none: the parent-missing exception.
    TRegistroD190* RegistroD190New();
    std::string_view Letra() const override { return "D"; }

    void WriteRegistroD001() { WriteRegistroX001(); }
    void WriteRegistroD990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    void WriteRegistroD100(const TRegistroD100List& lista);
    void WriteRegistroD190(const TRegistroD190List& lista);

public:
    int RegistroD100Count() const { return Contadores().Valor("D100"); }
    int RegistroD101Count() const { return Contadores().Valor("D101"); }
    int RegistroD110Count() const { return Contadores().Valor("D110"); }
    int RegistroD120Count() const { return Contadores().Valor("D120"); }
    int RegistroD130Count() const { return Contadores().Valor("D130"); }
    int RegistroD140Count() const { return Contadores().Valor("D140"); }
    int RegistroD150Count() const { return Contadores().Valor("D150"); }
    int RegistroD160Count() const { return Contadores().Valor("D160"); }
    int RegistroD161Count() const { return Contadores().Valor("D161"); }
    int RegistroD162Count() const { return Contadores().Valor("D162"); }
    int RegistroD170Count() const { return Contadores().Valor("D170"); }
    int RegistroD180Count() const { return Contadores().Valor("D180"); }
    int RegistroD190Count() const { return Contadores().Valor("D190"); }
    int RegistroD195Count() const { return Contadores().Valor("D195"); }
    int RegistroD197Count() const { return Contadores().Valor("D197"); }
    int RegistroD300Count() const { return Contadores().Valor("D300"); }
    int RegistroD301Count() const { return Contadores().Valor("D301"); }
    int RegistroD310Count() const { return Contadores().Valor("D310"); }
    int RegistroD350Count() const { return Contadores().Valor("D350"); }
    int RegistroD355Count() const { return Contadores().Valor("D355"); }
    int RegistroD360Count() const { return Contadores().Valor("D360"); }
    int RegistroD365Count() const { return Contadores().Valor("D365"); }
    int RegistroD370Count() const { return Contadores().Valor("D370"); }
    int RegistroD390Count() const { return Contadores().Valor("D390"); }
    int RegistroD400Count() const { return Contadores().Valor("D400"); }
    int RegistroD410Count() const { return Contadores().Valor("D410"); }
    int RegistroD411Count() const { return Contadores().Valor("D411"); }
    int RegistroD420Count() const { return Contadores().Valor("D420"); }
    int RegistroD500Count() const { return Contadores().Valor("D500"); }
    int RegistroD510Count() const { return Contadores().Valor("D510"); }
    int RegistroD530Count() const { return Contadores().Valor("D530"); }
    int RegistroD590Count() const { return Contadores().Valor("D590"); }
    int RegistroD600Count() const { return Contadores().Valor("D600"); }
    int RegistroD610Count() const { return Contadores().Valor("D610"); }
    int RegistroD690Count() const { return Contadores().Valor("D690"); }
    int RegistroD695Count() const { return Contadores().Valor("D695"); }
    int RegistroD696Count() const { return Contadores().Valor("D696"); }
    int RegistroD697Count() const { return Contadores().Valor("D697"); }
    int RegistroD700Count() const { return Contadores().Valor("D700"); }
    int RegistroD730Count() const { return Contadores().Valor("D730"); }
    int RegistroD731Count() const { return Contadores().Valor("D731"); }
    int RegistroD735Count() const { return Contadores().Valor("D735"); }
    int RegistroD737Count() const { return Contadores().Valor("D737"); }
    int RegistroD750Count() const { return Contadores().Valor("D750"); }
    int RegistroD760Count() const { return Contadores().Valor("D760"); }
    int RegistroD761Count() const { return Contadores().Valor("D761"); }
};

} // namespace efd
