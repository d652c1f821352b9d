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

    TRegistroA001& RegistroA001() { return *F001; }
    TRegistroA990& RegistroA990() { return *F990; }
    TRegistroA001* RegistroA001New() { return F001.get(); }
    TRegistroA010* RegistroA010New() { return F001->RegistroA010.New(); }
    TRegistroA100* RegistroA100New();
    TRegistroA110* RegistroA110New();
    TRegistroA111* RegistroA111New();
    TRegistroA120* RegistroA120New();
    TRegistroA170* RegistroA170New();

    int RegistroA010Count() const { return Linhas("A010"); }
    int RegistroA100Count() const { return Linhas("A100"); }
    int RegistroA110Count() const { return Linhas("A110"); }
    int RegistroA111Count() const { return Linhas("A111"); }
    int RegistroA120Count() const { return Linhas("A120"); }
    int RegistroA170Count() const { return Linhas("A170"); }

    void WriteRegistroA001() { WriteRegistroX001(); }
    void WriteRegistroA990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroA010* UltimoA010();
    TRegistroA100* UltimoA100();
};

} // namespace epc
