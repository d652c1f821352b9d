#pragma once
// Block D writer of the EFD Contribuições file.
#include "EPCBloco_D.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_D : public TBlocoComAbertura<TRegistroD001, TRegistroD990, &TRegistroD990::QTD_LIN_D> {
public:
    TBloco_D();
    ~TBloco_D() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "D"; }

    TRegistroD001& RegistroD001() { return *F001; }
    TRegistroD990& RegistroD990() { return *F990; }
    TRegistroD001* RegistroD001New() { return F001.get(); }
    TRegistroD010* RegistroD010New() { return F001->RegistroD010.New(); }
    TRegistroD100* RegistroD100New();
    TRegistroD101* RegistroD101New();
    TRegistroD105* RegistroD105New();
    TRegistroD111* RegistroD111New();
    TRegistroD200* RegistroD200New();
    TRegistroD201* RegistroD201New();
    TRegistroD205* RegistroD205New();
    TRegistroD209* RegistroD209New();
    TRegistroD300* RegistroD300New();
    TRegistroD309* RegistroD309New();
    TRegistroD350* RegistroD350New();
    TRegistroD359* RegistroD359New();
    TRegistroD500* RegistroD500New();
    TRegistroD501* RegistroD501New();
    TRegistroD505* RegistroD505New();
    TRegistroD509* RegistroD509New();
    TRegistroD600* RegistroD600New();
    TRegistroD601* RegistroD601New();
    TRegistroD605* RegistroD605New();
    TRegistroD609* RegistroD609New();

    int RegistroD010Count() const { return Linhas("D010"); }
    int RegistroD100Count() const { return Linhas("D100"); }
    int RegistroD101Count() const { return Linhas("D101"); }
    int RegistroD105Count() const { return Linhas("D105"); }
    int RegistroD111Count() const { return Linhas("D111"); }
    int RegistroD200Count() const { return Linhas("D200"); }
    int RegistroD201Count() const { return Linhas("D201"); }
    int RegistroD205Count() const { return Linhas("D205"); }
    int RegistroD209Count() const { return Linhas("D209"); }
    int RegistroD300Count() const { return Linhas("D300"); }
    int RegistroD309Count() const { return Linhas("D309"); }
    int RegistroD350Count() const { return Linhas("D350"); }
    int RegistroD359Count() const { return Linhas("D359"); }
    int RegistroD500Count() const { return Linhas("D500"); }
    int RegistroD501Count() const { return Linhas("D501"); }
    int RegistroD505Count() const { return Linhas("D505"); }
    int RegistroD509Count() const { return Linhas("D509"); }
    int RegistroD600Count() const { return Linhas("D600"); }
    int RegistroD601Count() const { return Linhas("D601"); }
    int RegistroD605Count() const { return Linhas("D605"); }
    int RegistroD609Count() const { return Linhas("D609"); }

    void WriteRegistroD001() { WriteRegistroX001(); }
    void WriteRegistroD990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroD010* UltimoD010();
    TRegistroD100* UltimoD100();
    TRegistroD200* UltimoD200();
    TRegistroD300* UltimoD300();
    TRegistroD350* UltimoD350();
    TRegistroD500* UltimoD500();
    TRegistroD600* UltimoD600();
};

} // namespace epc
