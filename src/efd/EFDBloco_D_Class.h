/*
 * Declares the writer for block D: its registers hang under the D001 register held in F001, and
 * the closing D990 is held in F990. Both are handed to the TBlocoComAbertura base, together with
 * the D990 field QTD_LIN_D. Top-level registers are appended straight to F001's lists, while child
 * registers go through the out-of-line New methods. Write hooks for D100, D110 and D510 are kept
 * per block and reached both through the Hooks accessors and through the HooksDoRegistro override.
 */
#pragma once
// Block D writer of the EFD ICMS/IPI file (transport and communication services).
#include "EFDBloco_D.h"
#include "EFDBlocoBase.h"

namespace efd {

class TBloco_D : public TBlocoComAbertura<TRegistroD001, TRegistroD990, &TRegistroD990::QTD_LIN_D> {
public:
    TBloco_D();
    ~TBloco_D() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    // Dereferences F001 and F990 without a check, so these references are valid only while the
    // block holds its opening and closing registers.
    TRegistroD001& RegistroD001() { return *F001; }
    TRegistroD990& RegistroD990() { return *F990; }
    // Same D001 as RegistroD001, but as a pointer that does not own it, obtained from F001.get().
    TRegistroD001* RegistroD001New() { return F001.get(); }
    // D100, D300, D350, D500 and D600 need no parent lookup and append directly to the matching
    // list of D001.
    TRegistroD100* RegistroD100New() { return F001->RegistroD100.New(); }
    // Below the last register of their parent; none: the parent-missing exception.
    TRegistroD190* RegistroD190New();
    TRegistroD110* RegistroD110New();
    TRegistroD120* RegistroD120New();
    TRegistroD195* RegistroD195New();
    TRegistroD197* RegistroD197New();
    TRegistroD300* RegistroD300New() { return F001->RegistroD300.New(); }
    TRegistroD350* RegistroD350New() { return F001->RegistroD350.New(); }
    TRegistroD500* RegistroD500New() { return F001->RegistroD500.New(); }
    TRegistroD510* RegistroD510New();
    TRegistroD600* RegistroD600New() { return F001->RegistroD600.New(); }
    TRegistroD761* RegistroD761New();
    std::string_view Letra() const override { return "D"; }

    void WriteRegistroD001() { WriteRegistroX001(); }
    void WriteRegistroD990() { WriteRegistroX990(); }

    // Write hooks of D100, D110 and D510.
    TWriteHooks& HooksD100() { return FHooksD100; }
    TWriteHooks& HooksD110() { return FHooksD110; }
    TWriteHooks& HooksD510() { return FHooksD510; }

    // The counts come from the base's Linhas tally by register code, not from the size of any
    // list.
    int RegistroD100Count() const { return Linhas("D100"); }
    int RegistroD190Count() const { return Linhas("D190"); }
    int RegistroD510Count() const { return Linhas("D510"); }

    // Override through which the base class fetches the hooks for a register code.
    const TWriteHooks* HooksDoRegistro(std::string_view reg) const override;

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroD100* UltimoD100() const;
    TRegistroD110* UltimoD110() const;
    TRegistroD195* UltimoD195() const;
    TRegistroD300* UltimoD300() const;
    TRegistroD350* UltimoD350() const;
    TRegistroD500* UltimoD500() const;
    TRegistroD600* UltimoD600() const;
    TRegistroD750* UltimoD750() const;
    TRegistroD760* UltimoD760() const;

    // One hook set for each of the three registers that expose hooks, each owned by this block.
    TWriteHooks FHooksD100, FHooksD110, FHooksD510;
};

} // namespace efd
