#pragma once
// Block F writer of the EFD Contribuições file.
#include "EPCBloco_F.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_F : public TBlocoComAbertura<TRegistroF001, TRegistroF990, &TRegistroF990::QTD_LIN_F> {
public:
    TBloco_F();
    ~TBloco_F() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "F"; }

    TRegistroF001& RegistroF001() { return *F001; }
    TRegistroF990& RegistroF990() { return *F990; }
    TRegistroF001* RegistroF001New() { return F001.get(); }
    TRegistroF010* RegistroF010New() { return F001->RegistroF010.New(); }
    TRegistroF100* RegistroF100New();
    TRegistroF111* RegistroF111New();
    TRegistroF120* RegistroF120New();
    TRegistroF129* RegistroF129New();
    TRegistroF130* RegistroF130New();
    TRegistroF139* RegistroF139New();
    TRegistroF150* RegistroF150New();
    TRegistroF200* RegistroF200New();
    TRegistroF205* RegistroF205New();
    TRegistroF210* RegistroF210New();
    TRegistroF211* RegistroF211New();
    TRegistroF500* RegistroF500New();
    TRegistroF509* RegistroF509New();
    TRegistroF510* RegistroF510New();
    TRegistroF519* RegistroF519New();
    TRegistroF525* RegistroF525New();
    TRegistroF550* RegistroF550New();
    TRegistroF559* RegistroF559New();
    TRegistroF560* RegistroF560New();
    TRegistroF569* RegistroF569New();
    TRegistroF600* RegistroF600New();
    TRegistroF700* RegistroF700New();
    TRegistroF800* RegistroF800New();

    int RegistroF010Count() const { return Linhas("F010"); }
    int RegistroF100Count() const { return Linhas("F100"); }
    int RegistroF111Count() const { return Linhas("F111"); }
    int RegistroF120Count() const { return Linhas("F120"); }
    int RegistroF129Count() const { return Linhas("F129"); }
    int RegistroF130Count() const { return Linhas("F130"); }
    int RegistroF139Count() const { return Linhas("F139"); }
    int RegistroF150Count() const { return Linhas("F150"); }
    int RegistroF200Count() const { return Linhas("F200"); }
    int RegistroF205Count() const { return Linhas("F205"); }
    int RegistroF210Count() const { return Linhas("F210"); }
    int RegistroF211Count() const { return Linhas("F211"); }
    int RegistroF500Count() const { return Linhas("F500"); }
    int RegistroF509Count() const { return Linhas("F509"); }
    int RegistroF510Count() const { return Linhas("F510"); }
    int RegistroF519Count() const { return Linhas("F519"); }
    int RegistroF525Count() const { return Linhas("F525"); }
    int RegistroF550Count() const { return Linhas("F550"); }
    int RegistroF559Count() const { return Linhas("F559"); }
    int RegistroF560Count() const { return Linhas("F560"); }
    int RegistroF569Count() const { return Linhas("F569"); }
    int RegistroF600Count() const { return Linhas("F600"); }
    int RegistroF700Count() const { return Linhas("F700"); }
    int RegistroF800Count() const { return Linhas("F800"); }

    void WriteRegistroF001() { WriteRegistroX001(); }
    void WriteRegistroF990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroF010* UltimoF010();
    TRegistroF100* UltimoF100();
    TRegistroF120* UltimoF120();
    TRegistroF130* UltimoF130();
    TRegistroF200* UltimoF200();
    TRegistroF500* UltimoF500();
    TRegistroF510* UltimoF510();
    TRegistroF550* UltimoF550();
    TRegistroF560* UltimoF560();
};

} // namespace epc
