#pragma once
// Block 1 writer of the EFD Contribuições file.
#include "EPCBloco_1.h"
#include "EPCBlocoBase.h"

namespace epc {

class TBloco_1 : public TBlocoComAbertura<TRegistro1001, TRegistro1990, &TRegistro1990::QTD_LIN_1> {
public:
    TBloco_1();
    ~TBloco_1() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "1"; }

    TRegistro1001& Registro1001() { return *F001; }
    TRegistro1990& Registro1990() { return *F990; }
    TRegistro1001* Registro1001New() { return F001.get(); }
    TRegistro1010* Registro1010New() { return F001->Registro1010.New(); }
    TRegistro1011* Registro1011New();
    TRegistro1020* Registro1020New() { return F001->Registro1020.New(); }
    TRegistro1050* Registro1050New() { return F001->Registro1050.New(); }
    TRegistro1100* Registro1100New() { return F001->Registro1100.New(); }
    TRegistro1101* Registro1101New();
    TRegistro1102* Registro1102New();
    TRegistro1200* Registro1200New() { return F001->Registro1200.New(); }
    TRegistro1210* Registro1210New();
    TRegistro1220* Registro1220New();
    TRegistro1300* Registro1300New() { return F001->Registro1300.New(); }
    TRegistro1500* Registro1500New() { return F001->Registro1500.New(); }
    TRegistro1501* Registro1501New();
    TRegistro1502* Registro1502New();
    TRegistro1600* Registro1600New() { return F001->Registro1600.New(); }
    TRegistro1610* Registro1610New();
    TRegistro1620* Registro1620New();
    TRegistro1700* Registro1700New() { return F001->Registro1700.New(); }
    TRegistro1800* Registro1800New() { return F001->Registro1800.New(); }
    TRegistro1809* Registro1809New();
    TRegistro1900* Registro1900New() { return F001->Registro1900.New(); }

    int Registro1010Count() const { return Linhas("1010"); }
    int Registro1011Count() const { return Linhas("1011"); }
    int Registro1020Count() const { return Linhas("1020"); }
    int Registro1050Count() const { return Linhas("1050"); }
    int Registro1100Count() const { return Linhas("1100"); }
    int Registro1101Count() const { return Linhas("1101"); }
    int Registro1102Count() const { return Linhas("1102"); }
    int Registro1200Count() const { return Linhas("1200"); }
    int Registro1210Count() const { return Linhas("1210"); }
    int Registro1220Count() const { return Linhas("1220"); }
    int Registro1300Count() const { return Linhas("1300"); }
    int Registro1500Count() const { return Linhas("1500"); }
    int Registro1501Count() const { return Linhas("1501"); }
    int Registro1502Count() const { return Linhas("1502"); }
    int Registro1600Count() const { return Linhas("1600"); }
    int Registro1610Count() const { return Linhas("1610"); }
    int Registro1620Count() const { return Linhas("1620"); }
    int Registro1700Count() const { return Linhas("1700"); }
    int Registro1800Count() const { return Linhas("1800"); }
    int Registro1809Count() const { return Linhas("1809"); }
    int Registro1900Count() const { return Linhas("1900"); }

    void WriteRegistro1001() { WriteRegistroX001(); }
    void WriteRegistro1990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistro1010* Ultimo1010();
    TRegistro1100* Ultimo1100();
    TRegistro1101* Ultimo1101();
    TRegistro1200* Ultimo1200();
    TRegistro1500* Ultimo1500();
    TRegistro1501* Ultimo1501();
    TRegistro1600* Ultimo1600();
    TRegistro1800* Ultimo1800();
};

} // namespace epc
