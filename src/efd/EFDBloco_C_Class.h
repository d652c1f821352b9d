#pragma once
// Block C writer of the EFD ICMS/IPI file (goods documents). Block C may be written in several
// calls: every call writes the registers filled since the previous one and empties the lists,
// while the counters keep the running totals for block 9.
#include <string>
#include <string_view>

#include "EFDBloco_C.h"
#include "EFDBlocoBase.h"

namespace efd {

struct TRegistro0000;

// The write hooks of block C; C460 uses only OnWrite.
struct THooksBloco_C {
    TWriteHooks RegistroC111, RegistroC120, RegistroC170, RegistroC460, RegistroC465, RegistroC470, RegistroC510;
};

// Called once per C100 before it is written; setting AAbortar skips that C100 and the ones after it
// (until the handler clears the flag again), with everything below them.
struct TChecksBloco_C {
    TCheckRegistroEvent<TRegistroC100> OnCheckRegistroC100;
};

class TBloco_C : public TBlocoComAbertura<TRegistroC001, TRegistroC990, &TRegistroC990::QTD_LIN_C> {
public:
    TBloco_C();
    ~TBloco_C() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;
    void UmDeCada() override;
    void Descricoes(std::vector<TDescricaoCampos>& d) const override;

    TRegistroC001& RegistroC001() { return *F001; }
    TRegistroC990& RegistroC990() { return *F990; }
    TRegistroC001* RegistroC001New() { return F001.get(); }
    std::string_view Letra() const override { return "C"; }

    // Factories: root kinds append to the lists of C001; a child kind appends below the last
    // parent and raises ESPEDFiscalException when there is none.
    TRegistroC100* RegistroC100New();
    TRegistroC101* RegistroC101New();
    TRegistroC105* RegistroC105New();
    TRegistroC110* RegistroC110New();
    TRegistroC111* RegistroC111New();
    TRegistroC112* RegistroC112New();
    TRegistroC113* RegistroC113New();
    TRegistroC114* RegistroC114New();
    TRegistroC115* RegistroC115New();
    TRegistroC116* RegistroC116New();
    TRegistroC120* RegistroC120New();
    TRegistroC130* RegistroC130New();
    TRegistroC140* RegistroC140New();
    TRegistroC141* RegistroC141New();
    TRegistroC160* RegistroC160New();
    TRegistroC165* RegistroC165New();
    TRegistroC170* RegistroC170New();
    TRegistroC171* RegistroC171New();
    TRegistroC172* RegistroC172New();
    TRegistroC173* RegistroC173New();
    TRegistroC174* RegistroC174New();
    TRegistroC175* RegistroC175New();
    TRegistroC176* RegistroC176New();
    TRegistroC177* RegistroC177New();
    TRegistroC178* RegistroC178New();
    TRegistroC179* RegistroC179New();
    TRegistroC180* RegistroC180New();
    TRegistroC181* RegistroC181New();
    TRegistroC185* RegistroC185New();
    TRegistroC186* RegistroC186New();
    TRegistroC190* RegistroC190New();
    TRegistroC191* RegistroC191New();
    TRegistroC195* RegistroC195New();
    TRegistroC197* RegistroC197New();
    TRegistroC300* RegistroC300New();
    TRegistroC310* RegistroC310New();
    TRegistroC320* RegistroC320New();
    TRegistroC321* RegistroC321New();
    TRegistroC330* RegistroC330New();
    TRegistroC350* RegistroC350New();
    TRegistroC370* RegistroC370New();
    TRegistroC380* RegistroC380New();
    TRegistroC390* RegistroC390New();
    TRegistroC400* RegistroC400New();
    TRegistroC405* RegistroC405New();
    TRegistroC410* RegistroC410New();
    TRegistroC420* RegistroC420New();
    TRegistroC425* RegistroC425New();
    TRegistroC430* RegistroC430New();
    TRegistroC460* RegistroC460New();
    TRegistroC465* RegistroC465New();
    TRegistroC470* RegistroC470New();
    TRegistroC480* RegistroC480New();
    TRegistroC490* RegistroC490New();
    TRegistroC495* RegistroC495New();
    TRegistroC500* RegistroC500New();
    TRegistroC510* RegistroC510New();
    TRegistroC590* RegistroC590New();
    TRegistroC591* RegistroC591New();
    TRegistroC595* RegistroC595New();
    TRegistroC597* RegistroC597New();
    TRegistroC600* RegistroC600New();
    TRegistroC601* RegistroC601New();
    TRegistroC610* RegistroC610New();
    TRegistroC690* RegistroC690New();
    TRegistroC700* RegistroC700New();
    TRegistroC790* RegistroC790New();
    TRegistroC791* RegistroC791New();
    TRegistroC800* RegistroC800New();
    TRegistroC810* RegistroC810New();
    TRegistroC815* RegistroC815New();
    TRegistroC850* RegistroC850New();
    TRegistroC855* RegistroC855New();
    TRegistroC857* RegistroC857New();
    TRegistroC860* RegistroC860New();
    TRegistroC870* RegistroC870New();
    TRegistroC880* RegistroC880New();
    TRegistroC890* RegistroC890New();
    TRegistroC895* RegistroC895New();
    TRegistroC897* RegistroC897New();

    void WriteRegistroC001() { WriteRegistroX001(); }
    void WriteRegistroC990() { WriteRegistroX990(); }

    int RegistroC100Count() const { return Linhas("C100"); }
    int RegistroC120Count() const { return Linhas("C120"); }
    int RegistroC170Count() const { return Linhas("C170"); }
    int RegistroC177Count() const { return Linhas("C177"); }
    int RegistroC190Count() const { return Linhas("C190"); }
    int RegistroC191Count() const { return Linhas("C191"); }
    int RegistroC600Count() const { return Linhas("C600"); }

    THooksBloco_C& Hooks() { return FHooks; }
    const TWriteHooks* HooksDoRegistro(std::string_view reg) const override;
    // The holder of the C100 check handler; owned by the file writer, none for a lone block.
    TChecksBloco_C* ChecksBloco_C() const { return FChecks; }
    void SetChecksBloco_C(TChecksBloco_C* v) { FChecks = v; }

protected:
    void WriteRegistrosFilhos() override;

private:
    TRegistroC100* UltimoC100();
    TRegistroC110* UltimoC110();
    TRegistroC140* UltimoC140();
    TRegistroC170* UltimoC170();
    TRegistroC190* UltimoC190();
    TRegistroC195* UltimoC195();
    TRegistroC300* UltimoC300();
    TRegistroC320* UltimoC320();
    TRegistroC350* UltimoC350();
    TRegistroC370* UltimoC370();
    TRegistroC400* UltimoC400();
    TRegistroC405* UltimoC405();
    TRegistroC420* UltimoC420();
    TRegistroC425* UltimoC425();
    TRegistroC460* UltimoC460();
    TRegistroC470* UltimoC470();
    TRegistroC500* UltimoC500();
    TRegistroC590* UltimoC590();
    TRegistroC595* UltimoC595();
    TRegistroC600* UltimoC600();
    TRegistroC700* UltimoC700();
    TRegistroC790* UltimoC790();
    TRegistroC800* UltimoC800();
    TRegistroC810* UltimoC810();
    TRegistroC855* UltimoC855();
    TRegistroC860* UltimoC860();
    TRegistroC870* UltimoC870();
    TRegistroC895* UltimoC895();

    THooksBloco_C FHooks;
    TChecksBloco_C* FChecks = nullptr;
};

} // namespace efd
