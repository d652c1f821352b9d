#pragma once
// Block C writer of the EFD Contribuições file.
#include "EPCBloco_C.h"
#include "EPCBlocoBase.h"

namespace epc {

// The write hooks callers may set around the registers of the ECF and fuel summaries.
struct THooksBloco_C {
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

    TRegistroC001& RegistroC001() { return *F001; }
    TRegistroC990& RegistroC990() { return *F990; }
    TRegistroC001* RegistroC001New() { return F001.get(); }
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
    TRegistroC188* RegistroC188New();
    TRegistroC190* RegistroC190New();
    TRegistroC191* RegistroC191New();
    TRegistroC195* RegistroC195New();
    TRegistroC198* RegistroC198New();
    TRegistroC199* RegistroC199New();
    TRegistroC380* RegistroC380New();
    TRegistroC381* RegistroC381New();
    TRegistroC385* RegistroC385New();
    TRegistroC395* RegistroC395New();
    TRegistroC396* RegistroC396New();
    TRegistroC400* RegistroC400New();
    TRegistroC405* RegistroC405New();
    TRegistroC481* RegistroC481New();
    TRegistroC485* RegistroC485New();
    TRegistroC489* RegistroC489New();
    TRegistroC490* RegistroC490New();
    TRegistroC491* RegistroC491New();
    TRegistroC495* RegistroC495New();
    TRegistroC499* RegistroC499New();
    TRegistroC500* RegistroC500New();
    TRegistroC501* RegistroC501New();
    TRegistroC505* RegistroC505New();
    TRegistroC509* RegistroC509New();
    TRegistroC600* RegistroC600New();
    TRegistroC601* RegistroC601New();
    TRegistroC605* RegistroC605New();
    TRegistroC609* RegistroC609New();
    TRegistroC800* RegistroC800New();
    TRegistroC810* RegistroC810New();
    TRegistroC820* RegistroC820New();
    TRegistroC830* RegistroC830New();
    TRegistroC860* RegistroC860New();
    TRegistroC870* RegistroC870New();
    TRegistroC880* RegistroC880New();
    TRegistroC890* RegistroC890New();

    int RegistroC010Count() const { return Linhas("C010"); }
    int RegistroC100Count() const { return Linhas("C100"); }
    int RegistroC110Count() const { return Linhas("C110"); }
    int RegistroC111Count() const { return Linhas("C111"); }
    int RegistroC120Count() const { return Linhas("C120"); }
    int RegistroC170Count() const { return Linhas("C170"); }
    int RegistroC175Count() const { return Linhas("C175"); }
    int RegistroC180Count() const { return Linhas("C180"); }
    int RegistroC181Count() const { return Linhas("C181"); }
    int RegistroC185Count() const { return Linhas("C185"); }
    int RegistroC188Count() const { return Linhas("C188"); }
    int RegistroC190Count() const { return Linhas("C190"); }
    int RegistroC191Count() const { return Linhas("C191"); }
    int RegistroC195Count() const { return Linhas("C195"); }
    int RegistroC198Count() const { return Linhas("C198"); }
    int RegistroC199Count() const { return Linhas("C199"); }
    int RegistroC380Count() const { return Linhas("C380"); }
    int RegistroC381Count() const { return Linhas("C381"); }
    int RegistroC385Count() const { return Linhas("C385"); }
    int RegistroC395Count() const { return Linhas("C395"); }
    int RegistroC396Count() const { return Linhas("C396"); }
    int RegistroC400Count() const { return Linhas("C400"); }
    int RegistroC405Count() const { return Linhas("C405"); }
    int RegistroC481Count() const { return Linhas("C481"); }
    int RegistroC485Count() const { return Linhas("C485"); }
    int RegistroC489Count() const { return Linhas("C489"); }
    int RegistroC490Count() const { return Linhas("C490"); }
    int RegistroC491Count() const { return Linhas("C491"); }
    int RegistroC495Count() const { return Linhas("C495"); }
    int RegistroC499Count() const { return Linhas("C499"); }
    int RegistroC500Count() const { return Linhas("C500"); }
    int RegistroC501Count() const { return Linhas("C501"); }
    int RegistroC505Count() const { return Linhas("C505"); }
    int RegistroC509Count() const { return Linhas("C509"); }
    int RegistroC600Count() const { return Linhas("C600"); }
    int RegistroC601Count() const { return Linhas("C601"); }
    int RegistroC605Count() const { return Linhas("C605"); }
    int RegistroC609Count() const { return Linhas("C609"); }
    int RegistroC800Count() const { return Linhas("C800"); }
    int RegistroC810Count() const { return Linhas("C810"); }
    int RegistroC820Count() const { return Linhas("C820"); }
    int RegistroC830Count() const { return Linhas("C830"); }
    int RegistroC860Count() const { return Linhas("C860"); }
    int RegistroC870Count() const { return Linhas("C870"); }
    int RegistroC880Count() const { return Linhas("C880"); }
    int RegistroC890Count() const { return Linhas("C890"); }

    THooksBloco_C& Hooks() { return FHooks; }
    const TWriteHooks* HooksDoRegistro(std::string_view reg) const override;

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
    TRegistroC380* UltimoC380();
    TRegistroC395* UltimoC395();
    TRegistroC400* UltimoC400();
    TRegistroC405* UltimoC405();
    TRegistroC490* UltimoC490();
    TRegistroC500* UltimoC500();
    TRegistroC600* UltimoC600();
    TRegistroC800* UltimoC800();
    TRegistroC860* UltimoC860();
};

} // namespace epc
