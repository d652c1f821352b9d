#pragma once
// Block H writer of the EFD ICMS/IPI file (inventory).
#include "EFDBloco_H.h"
#include "EFDBlocoBase.h"

namespace efd {

class TBloco_H : public TBlocoComAbertura<TRegistroH001, TRegistroH990, &TRegistroH990::QTD_LIN_H> {
public:
    TBloco_H();
    ~TBloco_H() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    TRegistroH001& RegistroH001() { return *F001; }
    TRegistroH990& RegistroH990() { return *F990; }
    TRegistroH001* RegistroH001New() { return F001.get(); }
    TRegistroH005* RegistroH005New() { return F001->RegistroH005.New(); }
    // Below the last H005 (H010) and the last H010 of the last H005 (H020); none: an exception.
    TRegistroH010* RegistroH010New();
    TRegistroH020* RegistroH020New();
    // Below the last H010 of the last H005; none: the parent-missing exception.
    TRegistroH030* RegistroH030New();
    std::string_view Letra() const override { return "H"; }

    void WriteRegistroH001() { WriteRegistroX001(); }
    void WriteRegistroH990() { WriteRegistroX990(); }
    int RegistroH020Count() const { return Linhas("H020"); }

protected:
    void WriteRegistrosFilhos() override;
};

} // namespace efd
