#pragma once
// Block 1 writer of the EFD ICMS/IPI file (other information).
#include "EFDBloco_1.h"
#include "EFDBlocoBase.h"

namespace efd {

class TBloco_1 : public TBlocoComAbertura<TRegistro1001, TRegistro1990, &TRegistro1990::QTD_LIN_1> {
public:
    TBloco_1();
    ~TBloco_1() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    TRegistro1001& Registro1001() { return *F001; }
    TRegistro1990& Registro1990() { return *F990; }
    TRegistro1001* Registro1001New() { return F001.get(); }
    TRegistro1010* Registro1010New() { return F001->Registro1010.New(); }
    TRegistro1400* Registro1400New() { return F001->Registro1400.New(); }
    TRegistro1601* Registro1601New() { return F001->Registro1601.New(); }
    // Children: below the last register of their parent; none: the parent-missing exception.
    TRegistro1100* Registro1100New() { return F001->Registro1100.New(); }
    TRegistro1105* Registro1105New();
    TRegistro1110* Registro1110New();
    TRegistro1200* Registro1200New() { return F001->Registro1200.New(); }
    TRegistro1210* Registro1210New();
    TRegistro1250* Registro1250New() { return F001->Registro1250.New(); }
    TRegistro1255* Registro1255New();
    TRegistro1300* Registro1300New() { return F001->Registro1300.New(); }
    TRegistro1310* Registro1310New();
    TRegistro1320* Registro1320New();
    TRegistro1350* Registro1350New() { return F001->Registro1350.New(); }
    TRegistro1360* Registro1360New();
    TRegistro1370* Registro1370New();
    TRegistro1390* Registro1390New() { return F001->Registro1390.New(); }
    TRegistro1391* Registro1391New();
    TRegistro1500* Registro1500New() { return F001->Registro1500.New(); }
    TRegistro1510* Registro1510New();
    TRegistro1600* Registro1600New() { return F001->Registro1600.New(); }
    TRegistro1700* Registro1700New() { return F001->Registro1700.New(); }
    TRegistro1710* Registro1710New();
    TRegistro1800* Registro1800New() { return F001->Registro1800.New(); }
    TRegistro1900* Registro1900New() { return F001->Registro1900.New(); }
    TRegistro1910* Registro1910New();
    TRegistro1920* Registro1920New();
    TRegistro1921* Registro1921New();
    TRegistro1922* Registro1922New();
    TRegistro1923* Registro1923New();
    TRegistro1925* Registro1925New();
    TRegistro1926* Registro1926New();
    TRegistro1960* Registro1960New() { return F001->Registro1960.New(); }
    TRegistro1970* Registro1970New() { return F001->Registro1970.New(); }
    TRegistro1975* Registro1975New();
    TRegistro1980* Registro1980New() { return F001->Registro1980.New(); }
    std::string_view Letra() const override { return "1"; }

    void WriteRegistro1001() { WriteRegistroX001(); }
    void WriteRegistro1990() { WriteRegistroX990(); }

    int Registro1010Count() const { return Linhas("1010"); }
    int Registro1100Count() const { return Linhas("1100"); }
    int Registro1105Count() const { return Linhas("1105"); }
    int Registro1110Count() const { return Linhas("1110"); }
    int Registro1200Count() const { return Linhas("1200"); }
    int Registro1210Count() const { return Linhas("1210"); }
    int Registro1250Count() const { return Linhas("1250"); }
    int Registro1255Count() const { return Linhas("1255"); }
    int Registro1300Count() const { return Linhas("1300"); }
    int Registro1310Count() const { return Linhas("1310"); }
    int Registro1320Count() const { return Linhas("1320"); }
    int Registro1350Count() const { return Linhas("1350"); }
    int Registro1360Count() const { return Linhas("1360"); }
    int Registro1370Count() const { return Linhas("1370"); }
    int Registro1390Count() const { return Linhas("1390"); }
    int Registro1391Count() const { return Linhas("1391"); }
    int Registro1400Count() const { return Linhas("1400"); }
    int Registro1500Count() const { return Linhas("1500"); }
    int Registro1510Count() const { return Linhas("1510"); }
    int Registro1600Count() const { return Linhas("1600"); }
    int Registro1601Count() const { return Linhas("1601"); }
    int Registro1700Count() const { return Linhas("1700"); }
    int Registro1710Count() const { return Linhas("1710"); }
    int Registro1800Count() const { return Linhas("1800"); }
    int Registro1900Count() const { return Linhas("1900"); }
    int Registro1910Count() const { return Linhas("1910"); }
    int Registro1920Count() const { return Linhas("1920"); }
    int Registro1921Count() const { return Linhas("1921"); }
    int Registro1922Count() const { return Linhas("1922"); }
    int Registro1923Count() const { return Linhas("1923"); }
    int Registro1925Count() const { return Linhas("1925"); }
    int Registro1926Count() const { return Linhas("1926"); }
    int Registro1960Count() const { return Linhas("1960"); }
    int Registro1970Count() const { return Linhas("1970"); }
    int Registro1975Count() const { return Linhas("1975"); }
    int Registro1980Count() const { return Linhas("1980"); }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistro1100* Ultimo1100() const;
    TRegistro1105* Ultimo1105() const;
    TRegistro1200* Ultimo1200() const;
    TRegistro1250* Ultimo1250() const;
    TRegistro1300* Ultimo1300() const;
    TRegistro1310* Ultimo1310() const;
    TRegistro1350* Ultimo1350() const;
    TRegistro1390* Ultimo1390() const;
    TRegistro1500* Ultimo1500() const;
    TRegistro1700* Ultimo1700() const;
    TRegistro1900* Ultimo1900() const;
    TRegistro1910* Ultimo1910() const;
    TRegistro1920* Ultimo1920() const;
    TRegistro1921* Ultimo1921() const;
    TRegistro1970* Ultimo1970() const;
};

} // namespace efd
