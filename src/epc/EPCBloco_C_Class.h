/*
 * Declares the block C writer as a TBlocoComAbertura over TRegistroC001 and TRegistroC990, naming
 * QTD_LIN_C as the closing register's line counter. Callers reach the opening register through
 * RegistroC001 or RegistroC001New and append establishments with RegistroC010New. Each
 * RegistroCxxxNew method hands back a record of that register. Write hooks can be set on four
 * summary registers, and HooksDoRegistro looks them up for the base by register name.
 */
#pragma once
// Block C writer of the EFD Contribuições file.
#include "EPCBloco_C.h"
#include "EPCBlocoBase.h"

namespace epc {

// The write hooks callers may set around the registers of the ECF and fuel summaries.
struct THooksBloco_C {
    // Each member is a separate TWriteHooks, and the struct holds hooks for exactly these four
    // registers.
    TWriteHooks RegistroC481, RegistroC485, RegistroC491, RegistroC495;
};

class TBloco_C : public TBlocoComAbertura<TRegistroC001, TRegistroC990, &TRegistroC990::QTD_LIN_C> {
public:
    TBloco_C();
    ~TBloco_C() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;
    std::string_view Letra() const override { return "C"; }

    // Both references dereference F001 and F990 with no check.
    TRegistroC001& RegistroC001() { return *F001; }
    TRegistroC990& RegistroC990() { return *F990; }
    // Returns the opening register that already exists, so unlike the other New methods it creates
    // nothing.
    TRegistroC001* RegistroC001New() { return F001.get(); }
    // Appends a new C010 to the opening register's list and returns it.
    TRegistroC010* RegistroC010New() { return F001->RegistroC010.New(); }
    TRegistroC100* RegistroC100New();
    TRegistroC110* RegistroC110New();
    TRegistroC111* RegistroC111New();
    TRegistroC120* RegistroC120New();
    TRegistroC170* RegistroC170New();
    TRegistroC175* RegistroC175New();
    TRegistroC180* RegistroC180New();
    TRegistroC181* RegistroC181New();
    TRegistroC185* RegistroC185New();
    TRegistroC190* RegistroC190New();
    TRegistroC191* RegistroC191New();
    TRegistroC195* RegistroC195New();
    TRegistroC380* RegistroC380New();
    TRegistroC400* RegistroC400New();
    TRegistroC405* RegistroC405New();
    TRegistroC490* RegistroC490New();
    TRegistroC495* RegistroC495New();
    TRegistroC500* RegistroC500New();
    TRegistroC600* RegistroC600New();
    TRegistroC601* RegistroC601New();
    TRegistroC800* RegistroC800New();
    TRegistroC810* RegistroC810New();
    TRegistroC860* RegistroC860New();
    TRegistroC870* RegistroC870New();
    TRegistroC880* RegistroC880New();
    TRegistroC890* RegistroC890New();

    // Each count is the base Linhas looked up by the literal register name.
    int RegistroC100Count() const { return Linhas("C100"); }
    int RegistroC120Count() const { return Linhas("C120"); }
    int RegistroC170Count() const { return Linhas("C170"); }
    int RegistroC190Count() const { return Linhas("C190"); }
    int RegistroC191Count() const { return Linhas("C191"); }
    int RegistroC600Count() const { return Linhas("C600"); }

    // Returns a mutable reference so callers can assign hooks in place.
    THooksBloco_C& Hooks() { return FHooks; }
    const TWriteHooks* HooksDoRegistro(std::string_view reg) const override;

    // Both delegate to the base template's shared writers for the opening and closing registers.
    void WriteRegistroC001() { WriteRegistroX001(); }
    void WriteRegistroC990() { WriteRegistroX990(); }

protected:
    void WriteRegistrosFilhos() override;

private:
    THooksBloco_C FHooks;
    TRegistroC010* UltimoC010();
    TRegistroC100* UltimoC100();
    TRegistroC180* UltimoC180();
    TRegistroC190* UltimoC190();
    TRegistroC400* UltimoC400();
    TRegistroC405* UltimoC405();
    TRegistroC490* UltimoC490();
    TRegistroC500* UltimoC500();
    TRegistroC600* UltimoC600();
    TRegistroC800* UltimoC800();
    TRegistroC860* UltimoC860();
};

} // namespace epc
