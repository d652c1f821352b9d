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
    TRegistroI010* RegistroI010New() { return F001->RegistroI010.New(); }
    TRegistroI100* RegistroI100New();
    TRegistroI199* RegistroI199New();
    TRegistroI200* RegistroI200New();
    TRegistroI299* RegistroI299New();
    TRegistroI300* RegistroI300New();
    TRegistroI399* RegistroI399New();

    int RegistroI010Count() const { return Linhas("I010"); }
    int RegistroI100Count() const { return Linhas("I100"); }
    int RegistroI199Count() const { return Linhas("I199"); }
    int RegistroI200Count() const { return Linhas("I200"); }
    int RegistroI299Count() const { return Linhas("I299"); }
    int RegistroI300Count() const { return Linhas("I300"); }
    int RegistroI399Count() const { return Linhas("I399"); }

    void WriteRegistroI001() { WriteRegistroX001(); }
    void WriteRegistroI990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroI010* UltimoI010();
    TRegistroI100* UltimoI100();
    TRegistroI200* UltimoI200();
    TRegistroI300* UltimoI300();
};

} // namespace epc
