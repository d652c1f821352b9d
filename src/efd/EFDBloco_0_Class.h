/*
 * Declares TBloco_0, the block 0 writer, which owns 0000, 0001, 0002 and 0990 through unique
 * pointers, along with one hook set per hooked register and a validator pointer. Callers fill
 * registers through the New methods and accessors, while the base class drives writing through the
 * overrides WriteRegistroX001, RegistroX001, QTD_LIN and Letra. The accessors dereference the
 * owned pointers, so they hold only while the registers are built.
 */
#pragma once
// Block 0 writer of the EFD ICMS/IPI file: identification, participants, units, items, natures, texts.
#include <memory>

#include "EFDBloco_0.h"
#include "EFDBlocoBase.h"
#include "Validador.h"

namespace efd {

// Only these six registers take write hooks; HooksDoRegistro maps their codes to these members.
struct THooksBloco_0 {
    TWriteHooks Registro0000, Registro0200, Registro0206, Registro0500, Registro0600, Registro0990;
};

class TBloco_0 : public TBlocoEFD {
public:
    TBloco_0();
    ~TBloco_0() override;

    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    TRegistro0000& Registro0000() { return *FRegistro0000; }
    TRegistro0001& Registro0001() { return *FRegistro0001; }
    TRegistro0002& Registro0002() { return *FRegistro0002; }
    TRegistro0990& Registro0990() { return *FRegistro0990; }

    // For the single registers, New returns the existing object, so repeated calls give the same
    // pointer.
    TRegistro0000* Registro0000New() { return FRegistro0000.get(); }
    TRegistro0001* Registro0001New() { return FRegistro0001.get(); }
    TRegistro0002* Registro0002New() { return FRegistro0002.get(); }
    TRegistro0005* Registro0005New() { return FRegistro0001->Registro0005.get(); }
    TRegistro0100* Registro0100New() { return FRegistro0001->Registro0100.get(); }
    // For lists, New appends an entry to the list held in 0001.
    TRegistro0015* Registro0015New() { return FRegistro0001->Registro0015.New(); }
    TRegistro0150* Registro0150New() { return FRegistro0001->Registro0150.New(); }
    TRegistro0175* Registro0175New();
    TRegistro0190* Registro0190New() { return FRegistro0001->Registro0190.New(); }
    TRegistro0200* Registro0200New() { return FRegistro0001->Registro0200.New(); }
    TRegistro0205* Registro0205New();
    TRegistro0206* Registro0206New();
    TRegistro0210* Registro0210New();
    TRegistro0220* Registro0220New();
    TRegistro0221* Registro0221New();
    TRegistro0300* Registro0300New() { return FRegistro0001->Registro0300.New(); }
    TRegistro0305* Registro0305New();
    TRegistro0400* Registro0400New() { return FRegistro0001->Registro0400.New(); }
    TRegistro0450* Registro0450New() { return FRegistro0001->Registro0450.New(); }
    TRegistro0460* Registro0460New() { return FRegistro0001->Registro0460.New(); }
    TRegistro0500* Registro0500New() { return FRegistro0001->Registro0500.New(); }
    TRegistro0600* Registro0600New() { return FRegistro0001->Registro0600.New(); }
    int Registro0200Count() const { return Linhas("0200"); }
    int Registro0221Count() const { return Linhas("0221"); }

    THooksBloco_0& Hooks() { return FHooks; }
    const TWriteHooks* HooksDoRegistro(std::string_view reg) const override;
    // The registry checks ask this validator; the default one unless a caller sets another.
    void SetValidador(const TValidador* v);
    const TValidador& Validador() const { return *FValidador; }
    const TRegistro0000& Registro0000() const { return *FRegistro0000; }

    // The block's settings follow the period of 0000 as well.
    void SetDT_INI(TDate v) override;
    void SetDT_FIN(TDate v) override;

    TOpenBlocos& RegistroX001() override { return *FRegistro0001; }
    // A reference into 0990, so the block's line count lands in QTD_LIN_0.
    int& QTD_LIN() override { return FRegistro0990->QTD_LIN_0; }
    std::string_view Letra() const override { return "0"; }

    // 0002 is written when this holds, whatever 0001 says.
    bool Escreve0002() const;

    void WriteRegistro0000();
    void WriteRegistro0001();
    // 0990 is written with its own hook set from FHooks.
    void WriteRegistro0990() { WriteRegistroX990(&FHooks.Registro0990); }
    // Block 0 opens with 0000, before its 0001.
    void WriteRegistroX001() override
    {
        WriteRegistro0000();
        WriteRegistro0001();
    }

private:
    // The 0200 added last; the 0205 to 0221 factories attach to it.
    TRegistro0200* Ultimo0200();

    std::unique_ptr<TRegistro0000> FRegistro0000;
    std::unique_ptr<TRegistro0001> FRegistro0001;
    std::unique_ptr<TRegistro0002> FRegistro0002;
    std::unique_ptr<TRegistro0990> FRegistro0990;
    THooksBloco_0 FHooks;
    // Never null: set in the constructor and reset to the default by SetValidador(nullptr).
    const TValidador* FValidador;
};

} // namespace efd
