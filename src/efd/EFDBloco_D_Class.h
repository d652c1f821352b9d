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

    TRegistroD001& RegistroD001() { return *F001; }
    TRegistroD990& RegistroD990() { return *F990; }
    TRegistroD001* RegistroD001New() { return F001.get(); }
    TRegistroD100* RegistroD100New() { return F001->RegistroD100.New(); }
    // Below the last register of their parent; none: the parent-missing exception.
    TRegistroD190* RegistroD190New();
    TRegistroD101* RegistroD101New();
    TRegistroD110* RegistroD110New();
    TRegistroD120* RegistroD120New();
    TRegistroD130* RegistroD130New();
    TRegistroD140* RegistroD140New();
    TRegistroD150* RegistroD150New();
    TRegistroD160* RegistroD160New();
    TRegistroD161* RegistroD161New();
    TRegistroD162* RegistroD162New();
    TRegistroD170* RegistroD170New();
    TRegistroD180* RegistroD180New();
    TRegistroD195* RegistroD195New();
    TRegistroD197* RegistroD197New();
    TRegistroD300* RegistroD300New() { return F001->RegistroD300.New(); }
    TRegistroD301* RegistroD301New();
    TRegistroD310* RegistroD310New();
    TRegistroD350* RegistroD350New() { return F001->RegistroD350.New(); }
    TRegistroD355* RegistroD355New();
    TRegistroD360* RegistroD360New();
    TRegistroD365* RegistroD365New();
    TRegistroD370* RegistroD370New();
    TRegistroD390* RegistroD390New();
    TRegistroD400* RegistroD400New() { return F001->RegistroD400.New(); }
    TRegistroD410* RegistroD410New();
    TRegistroD411* RegistroD411New();
    TRegistroD420* RegistroD420New();
    TRegistroD500* RegistroD500New() { return F001->RegistroD500.New(); }
    TRegistroD510* RegistroD510New();
    TRegistroD530* RegistroD530New();
    TRegistroD590* RegistroD590New();
    TRegistroD600* RegistroD600New() { return F001->RegistroD600.New(); }
    TRegistroD610* RegistroD610New();
    TRegistroD690* RegistroD690New();
    TRegistroD695* RegistroD695New() { return F001->RegistroD695.New(); }
    TRegistroD696* RegistroD696New();
    TRegistroD697* RegistroD697New();
    TRegistroD700* RegistroD700New() { return F001->RegistroD700.New(); }
    TRegistroD730* RegistroD730New();
    TRegistroD731* RegistroD731New();
    TRegistroD735* RegistroD735New();
    TRegistroD737* RegistroD737New();
    TRegistroD750* RegistroD750New() { return F001->RegistroD750.New(); }
    TRegistroD760* RegistroD760New();
    TRegistroD761* RegistroD761New();
    std::string_view Letra() const override { return "D"; }

    void WriteRegistroD001() { WriteRegistroX001(); }
    void WriteRegistroD990() { WriteRegistroX990(); }

    // Write hooks of D100, D110 and D510.
    TWriteHooks& HooksD100() { return FHooksD100; }
    TWriteHooks& HooksD110() { return FHooksD110; }
    TWriteHooks& HooksD510() { return FHooksD510; }

    int RegistroD100Count() const { return Linhas("D100"); }
    int RegistroD101Count() const { return Linhas("D101"); }
    int RegistroD110Count() const { return Linhas("D110"); }
    int RegistroD120Count() const { return Linhas("D120"); }
    int RegistroD130Count() const { return Linhas("D130"); }
    int RegistroD140Count() const { return Linhas("D140"); }
    int RegistroD150Count() const { return Linhas("D150"); }
    int RegistroD160Count() const { return Linhas("D160"); }
    int RegistroD161Count() const { return Linhas("D161"); }
    int RegistroD162Count() const { return Linhas("D162"); }
    int RegistroD170Count() const { return Linhas("D170"); }
    int RegistroD180Count() const { return Linhas("D180"); }
    int RegistroD190Count() const { return Linhas("D190"); }
    int RegistroD195Count() const { return Linhas("D195"); }
    int RegistroD197Count() const { return Linhas("D197"); }
    int RegistroD300Count() const { return Linhas("D300"); }
    int RegistroD301Count() const { return Linhas("D301"); }
    int RegistroD310Count() const { return Linhas("D310"); }
    int RegistroD350Count() const { return Linhas("D350"); }
    int RegistroD355Count() const { return Linhas("D355"); }
    int RegistroD360Count() const { return Linhas("D360"); }
    int RegistroD365Count() const { return Linhas("D365"); }
    int RegistroD370Count() const { return Linhas("D370"); }
    int RegistroD390Count() const { return Linhas("D390"); }
    int RegistroD400Count() const { return Linhas("D400"); }
    int RegistroD410Count() const { return Linhas("D410"); }
    int RegistroD411Count() const { return Linhas("D411"); }
    int RegistroD420Count() const { return Linhas("D420"); }
    int RegistroD500Count() const { return Linhas("D500"); }
    int RegistroD510Count() const { return Linhas("D510"); }
    int RegistroD530Count() const { return Linhas("D530"); }
    int RegistroD590Count() const { return Linhas("D590"); }
    int RegistroD600Count() const { return Linhas("D600"); }
    int RegistroD610Count() const { return Linhas("D610"); }
    int RegistroD690Count() const { return Linhas("D690"); }
    int RegistroD695Count() const { return Linhas("D695"); }
    int RegistroD696Count() const { return Linhas("D696"); }
    int RegistroD697Count() const { return Linhas("D697"); }
    int RegistroD700Count() const { return Linhas("D700"); }
    int RegistroD730Count() const { return Linhas("D730"); }
    int RegistroD731Count() const { return Linhas("D731"); }
    int RegistroD735Count() const { return Linhas("D735"); }
    int RegistroD737Count() const { return Linhas("D737"); }
    int RegistroD750Count() const { return Linhas("D750"); }
    int RegistroD760Count() const { return Linhas("D760"); }
    int RegistroD761Count() const { return Linhas("D761"); }

    const TWriteHooks* HooksDoRegistro(std::string_view reg) const override;

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroD100* UltimoD100() const;
    TRegistroD110* UltimoD110() const;
    TRegistroD160* UltimoD160() const;
    TRegistroD195* UltimoD195() const;
    TRegistroD300* UltimoD300() const;
    TRegistroD350* UltimoD350() const;
    TRegistroD355* UltimoD355() const;
    TRegistroD365* UltimoD365() const;
    TRegistroD400* UltimoD400() const;
    TRegistroD410* UltimoD410() const;
    TRegistroD500* UltimoD500() const;
    TRegistroD600* UltimoD600() const;
    TRegistroD695* UltimoD695() const;
    TRegistroD696* UltimoD696() const;
    TRegistroD700* UltimoD700() const;
    TRegistroD730* UltimoD730() const;
    TRegistroD735* UltimoD735() const;
    TRegistroD750* UltimoD750() const;
    TRegistroD760* UltimoD760() const;

    TWriteHooks FHooksD100, FHooksD110, FHooksD510;
};

} // namespace efd
