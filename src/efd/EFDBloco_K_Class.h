#pragma once
// Block K writer of the EFD ICMS/IPI file (production and stock control).
#include "EFDBloco_K.h"
#include "EFDBlocoBase.h"

#include <memory>

namespace efd {

class TBloco_K : public TBlocoComAbertura<TRegistroK001, TRegistroK990, &TRegistroK990::QTD_LIN_K> {
public:
    TBloco_K();
    ~TBloco_K() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    TRegistroK001& RegistroK001() { return *F001; }
    TRegistroK990& RegistroK990() { return *F990; }
    TRegistroK001* RegistroK001New() { return F001.get(); }
    TRegistroK010& RegistroK010() { return *FK010; }
    TRegistroK100* RegistroK100New() { return F001->RegistroK100.New(); }
    // Below the last K100; none: an exception.
    TRegistroK200* RegistroK200New();
    // Below the last register of their parent; none: the parent-missing exception.
    TRegistroK210* RegistroK210New();
    TRegistroK215* RegistroK215New();
    TRegistroK220* RegistroK220New();
    TRegistroK302* RegistroK302New();
    std::string_view Letra() const override { return "K"; }

    void WriteRegistroK001() { WriteRegistroX001(); }
    void WriteRegistroK990() { WriteRegistroX990(); }
    int RegistroK215Count() const { return Linhas("K215"); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroK100* UltimoK100() const;
    TRegistroK210* UltimoK210() const;
    TRegistroK300* UltimoK300() const;
    std::unique_ptr<TRegistroK010> FK010;
};

} // namespace efd
