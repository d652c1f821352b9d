#pragma once
// Block 0 writer of the EFD Contribuições file: the company and period (0000), the accountant, the regime
// of the file, and per establishment its participants, units, items and operation natures.
#include <memory>

#include "EPCBloco_0.h"
#include "EPCBlocoBase.h"
#include "Validador.h"

namespace epc {

class TBloco_0 : public TBlocoComAbertura<TRegistro0001, TRegistro0990, &TRegistro0990::QTD_LIN_0> {
public:
    TBloco_0();
    ~TBloco_0() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "0"; }

    TRegistro0000& Registro0000() { return *FRegistro0000; }
    const TRegistro0000& Registro0000() const { return *FRegistro0000; }
    TRegistro0000* Registro0000New() { return FRegistro0000.get(); }
    TRegistro0001& Registro0001() { return *F001; }
    const TRegistro0001& Registro0001() const { return *F001; }
    TRegistro0990& Registro0990() { return *F990; }
    TRegistro0001* Registro0001New() { return F001.get(); }
    TRegistro0100* Registro0100New() { return F001->Registro0100.New(); }
    // The single 0110 of 0001 and its single 0111.
    TRegistro0110* Registro0110New() { return F001->Registro0110.get(); }
    TRegistro0140* Registro0140New() { return F001->Registro0140.New(); }
    // The single 0145 of the last 0140; below the last 0140 (0150 to 0450) and its last 0200 (0205 to
    // 0208); with none, the parent-missing exception.
    TRegistro0145* Registro0145New();
    TRegistro0150* Registro0150New();
    TRegistro0190* Registro0190New();
    TRegistro0200* Registro0200New();
    TRegistro0205* Registro0205New();
    TRegistro0206* Registro0206New();
    TRegistro0208* Registro0208New();
    TRegistro0400* Registro0400New();
    TRegistro0450* Registro0450New();
    TRegistro0500* Registro0500New() { return F001->Registro0500.New(); }
    TRegistro0600* Registro0600New() { return F001->Registro0600.New(); }
    // The single 0900, created on the first request (and only then written).

    int Registro0200Count() const { return Linhas("0200"); }

    // The registry checks ask this validator; the default one unless a caller sets another.
    void SetValidador(const TValidador* v);
    const TValidador& Validador() const { return *FValidador; }

    // The block's settings follow the period of 0000 as well.
    void SetDT_INI(TDate v) override;
    void SetDT_FIN(TDate v) override;

    void WriteRegistro0000();
    void WriteRegistro0001();
    void WriteRegistro0990() { WriteRegistroX990(); }
    // Block 0 opens with 0000, before its 0001.
    void WriteRegistroX001() override
    {
        WriteRegistro0000();
        WriteRegistro0001();
    }

protected:
    void WriteRegistrosFilhos() override;

private:
    std::unique_ptr<TRegistro0000> FRegistro0000;
    const TValidador* FValidador;
    TRegistro0140* Ultimo0140();
    TRegistro0200* Ultimo0200();
};

} // namespace epc
