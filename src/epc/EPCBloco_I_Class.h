#pragma once
// Block I writer of the EFD Contribuições file.
#include "EPCBloco_I.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_I : public TBlocoComAbertura<TRegistroI001, TRegistroI990, &TRegistroI990::QTD_LIN_I> {
public:
    TBloco_I();
    ~TBloco_I() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "I"; }
    // Block I is written in every period from July 2013, with data or without: its IND_MOV follows what
    // it holds, whatever the caller set.
    int IndMov() override { return F001->RegistroI010.Empty() ? imSemDados : F001->IND_MOV; }

    TRegistroI001& RegistroI001() { return *F001; }
    TRegistroI990& RegistroI990() { return *F990; }
    TRegistroI001* RegistroI001New() { return F001.get(); }


    void WriteRegistroI001() { WriteRegistroX001(); }
    void WriteRegistroI990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
};

} // namespace epc
