#pragma once
// Block M writer of the EFD Contribuições file.
#include "EPCBloco_M.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_M : public TBlocoComAbertura<TRegistroM001, TRegistroM990, &TRegistroM990::QTD_LIN_M> {
public:
    TBloco_M();
    ~TBloco_M() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "M"; }

    TRegistroM001& RegistroM001() { return *F001; }
    TRegistroM990& RegistroM990() { return *F990; }
    TRegistroM001* RegistroM001New() { return F001.get(); }
    TRegistroM100* RegistroM100New() { return F001->RegistroM100.New(); }
    TRegistroM105* RegistroM105New();
    TRegistroM110* RegistroM110New();
    TRegistroM115* RegistroM115New();
    TRegistroM200* RegistroM200New() { return F001->RegistroM200.New(); }
    TRegistroM205* RegistroM205New();
    TRegistroM210* RegistroM210New();
    TRegistroM211* RegistroM211New();
    TRegistroM215* RegistroM215New();
    TRegistroM220* RegistroM220New();
    TRegistroM225* RegistroM225New();
    TRegistroM230* RegistroM230New();
    TRegistroM300* RegistroM300New() { return F001->RegistroM300.New(); }
    TRegistroM350* RegistroM350New() { return F001->RegistroM350.New(); }
    TRegistroM400* RegistroM400New() { return F001->RegistroM400.New(); }
    TRegistroM410* RegistroM410New();
    TRegistroM500* RegistroM500New() { return F001->RegistroM500.New(); }
    TRegistroM505* RegistroM505New();
    TRegistroM510* RegistroM510New();
    TRegistroM515* RegistroM515New();
    TRegistroM600* RegistroM600New() { return F001->RegistroM600.New(); }
    TRegistroM605* RegistroM605New();
    TRegistroM610* RegistroM610New();
    TRegistroM611* RegistroM611New();
    TRegistroM615* RegistroM615New();
    TRegistroM620* RegistroM620New();
    TRegistroM625* RegistroM625New();
    TRegistroM630* RegistroM630New();
    TRegistroM700* RegistroM700New() { return F001->RegistroM700.New(); }
    TRegistroM800* RegistroM800New() { return F001->RegistroM800.New(); }
    TRegistroM810* RegistroM810New();

    int RegistroM100Count() const { return Linhas("M100"); }
    int RegistroM105Count() const { return Linhas("M105"); }
    int RegistroM110Count() const { return Linhas("M110"); }
    int RegistroM115Count() const { return Linhas("M115"); }
    int RegistroM200Count() const { return Linhas("M200"); }
    int RegistroM205Count() const { return Linhas("M205"); }
    int RegistroM210Count() const { return Linhas("M210"); }
    int RegistroM211Count() const { return Linhas("M211"); }
    int RegistroM215Count() const { return Linhas("M215"); }
    int RegistroM220Count() const { return Linhas("M220"); }
    int RegistroM225Count() const { return Linhas("M225"); }
    int RegistroM230Count() const { return Linhas("M230"); }
    int RegistroM300Count() const { return Linhas("M300"); }
    int RegistroM350Count() const { return Linhas("M350"); }
    int RegistroM400Count() const { return Linhas("M400"); }
    int RegistroM410Count() const { return Linhas("M410"); }
    int RegistroM500Count() const { return Linhas("M500"); }
    int RegistroM505Count() const { return Linhas("M505"); }
    int RegistroM510Count() const { return Linhas("M510"); }
    int RegistroM515Count() const { return Linhas("M515"); }
    int RegistroM600Count() const { return Linhas("M600"); }
    int RegistroM605Count() const { return Linhas("M605"); }
    int RegistroM610Count() const { return Linhas("M610"); }
    int RegistroM611Count() const { return Linhas("M611"); }
    int RegistroM615Count() const { return Linhas("M615"); }
    int RegistroM620Count() const { return Linhas("M620"); }
    int RegistroM625Count() const { return Linhas("M625"); }
    int RegistroM630Count() const { return Linhas("M630"); }
    int RegistroM700Count() const { return Linhas("M700"); }
    int RegistroM800Count() const { return Linhas("M800"); }
    int RegistroM810Count() const { return Linhas("M810"); }

    void WriteRegistroM001() { WriteRegistroX001(); }
    void WriteRegistroM990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroM100* UltimoM100();
    TRegistroM110* UltimoM110();
    TRegistroM200* UltimoM200();
    TRegistroM210* UltimoM210();
    TRegistroM220* UltimoM220();
    TRegistroM400* UltimoM400();
    TRegistroM500* UltimoM500();
    TRegistroM510* UltimoM510();
    TRegistroM600* UltimoM600();
    TRegistroM610* UltimoM610();
    TRegistroM620* UltimoM620();
    TRegistroM800* UltimoM800();
};

} // namespace epc
