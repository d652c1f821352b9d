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
    TRegistroK010* RegistroK010New() { return FK010.get(); }
    TRegistroK100* RegistroK100New() { return F001->RegistroK100.New(); }
    // Below the last K100; none: an exception.
    TRegistroK200* RegistroK200New();
    // Below the last register of their parent; none: the parent-missing exception.
    TRegistroK210* RegistroK210New();
    TRegistroK215* RegistroK215New();
    TRegistroK220* RegistroK220New();
    TRegistroK230* RegistroK230New();
    TRegistroK235* RegistroK235New();
    TRegistroK250* RegistroK250New();
    TRegistroK255* RegistroK255New();
    TRegistroK260* RegistroK260New();
    TRegistroK265* RegistroK265New();
    TRegistroK270* RegistroK270New();
    TRegistroK275* RegistroK275New();
    TRegistroK280* RegistroK280New();
    TRegistroK290* RegistroK290New();
    TRegistroK291* RegistroK291New();
    TRegistroK292* RegistroK292New();
    TRegistroK300* RegistroK300New();
    TRegistroK301* RegistroK301New();
    TRegistroK302* RegistroK302New();
    std::string_view Letra() const override { return "K"; }

    void WriteRegistroK001() { WriteRegistroX001(); }
    void WriteRegistroK990() { WriteRegistroX990(); }

    int RegistroK010Count() const { return Linhas("K010"); }
    int RegistroK100Count() const { return Linhas("K100"); }
    int RegistroK200Count() const { return Linhas("K200"); }
    int RegistroK210Count() const { return Linhas("K210"); }
    int RegistroK215Count() const { return Linhas("K215"); }
    int RegistroK220Count() const { return Linhas("K220"); }
    int RegistroK230Count() const { return Linhas("K230"); }
    int RegistroK235Count() const { return Linhas("K235"); }
    int RegistroK250Count() const { return Linhas("K250"); }
    int RegistroK255Count() const { return Linhas("K255"); }
    int RegistroK260Count() const { return Linhas("K260"); }
    int RegistroK265Count() const { return Linhas("K265"); }
    int RegistroK270Count() const { return Linhas("K270"); }
    int RegistroK275Count() const { return Linhas("K275"); }
    int RegistroK280Count() const { return Linhas("K280"); }
    int RegistroK290Count() const { return Linhas("K290"); }
    int RegistroK291Count() const { return Linhas("K291"); }
    int RegistroK292Count() const { return Linhas("K292"); }
    int RegistroK300Count() const { return Linhas("K300"); }
    int RegistroK301Count() const { return Linhas("K301"); }
    int RegistroK302Count() const { return Linhas("K302"); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroK100* UltimoK100() const;
    TRegistroK210* UltimoK210() const;
    TRegistroK230* UltimoK230() const;
    TRegistroK250* UltimoK250() const;
    TRegistroK260* UltimoK260() const;
    TRegistroK270* UltimoK270() const;
    TRegistroK290* UltimoK290() const;
    TRegistroK300* UltimoK300() const;
    std::unique_ptr<TRegistroK010> FK010;
};

} // namespace efd
