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

    int RegistroC100Count() const { return Contadores().Valor("C100"); }
    int RegistroC101Count() const { return Contadores().Valor("C101"); }
    int RegistroC105Count() const { return Contadores().Valor("C105"); }
    int RegistroC110Count() const { return Contadores().Valor("C110"); }
    int RegistroC111Count() const { return Contadores().Valor("C111"); }
    int RegistroC112Count() const { return Contadores().Valor("C112"); }
    int RegistroC113Count() const { return Contadores().Valor("C113"); }
    int RegistroC114Count() const { return Contadores().Valor("C114"); }
    int RegistroC115Count() const { return Contadores().Valor("C115"); }
    int RegistroC116Count() const { return Contadores().Valor("C116"); }
    int RegistroC120Count() const { return Contadores().Valor("C120"); }
    int RegistroC130Count() const { return Contadores().Valor("C130"); }
    int RegistroC140Count() const { return Contadores().Valor("C140"); }
    int RegistroC141Count() const { return Contadores().Valor("C141"); }
    int RegistroC160Count() const { return Contadores().Valor("C160"); }
    int RegistroC165Count() const { return Contadores().Valor("C165"); }
    int RegistroC170Count() const { return Contadores().Valor("C170"); }
    int RegistroC171Count() const { return Contadores().Valor("C171"); }
    int RegistroC172Count() const { return Contadores().Valor("C172"); }
    int RegistroC173Count() const { return Contadores().Valor("C173"); }
    int RegistroC174Count() const { return Contadores().Valor("C174"); }
    int RegistroC175Count() const { return Contadores().Valor("C175"); }
    int RegistroC176Count() const { return Contadores().Valor("C176"); }
    int RegistroC177Count() const { return Contadores().Valor("C177"); }
    int RegistroC178Count() const { return Contadores().Valor("C178"); }
    int RegistroC179Count() const { return Contadores().Valor("C179"); }
    int RegistroC180Count() const { return Contadores().Valor("C180"); }
    int RegistroC181Count() const { return Contadores().Valor("C181"); }
    int RegistroC185Count() const { return Contadores().Valor("C185"); }
    int RegistroC186Count() const { return Contadores().Valor("C186"); }
    int RegistroC190Count() const { return Contadores().Valor("C190"); }
    int RegistroC191Count() const { return Contadores().Valor("C191"); }
    int RegistroC195Count() const { return Contadores().Valor("C195"); }
    int RegistroC197Count() const { return Contadores().Valor("C197"); }
    int RegistroC300Count() const { return Contadores().Valor("C300"); }
    int RegistroC310Count() const { return Contadores().Valor("C310"); }
    int RegistroC320Count() const { return Contadores().Valor("C320"); }
    int RegistroC321Count() const { return Contadores().Valor("C321"); }
    int RegistroC330Count() const { return Contadores().Valor("C330"); }
    int RegistroC350Count() const { return Contadores().Valor("C350"); }
    int RegistroC370Count() const { return Contadores().Valor("C370"); }
    int RegistroC380Count() const { return Contadores().Valor("C380"); }
    int RegistroC390Count() const { return Contadores().Valor("C390"); }
    int RegistroC400Count() const { return Contadores().Valor("C400"); }
    int RegistroC405Count() const { return Contadores().Valor("C405"); }
    int RegistroC410Count() const { return Contadores().Valor("C410"); }
    int RegistroC420Count() const { return Contadores().Valor("C420"); }
    int RegistroC425Count() const { return Contadores().Valor("C425"); }
    int RegistroC430Count() const { return Contadores().Valor("C430"); }
    int RegistroC460Count() const { return Contadores().Valor("C460"); }
    int RegistroC465Count() const { return Contadores().Valor("C465"); }
    int RegistroC470Count() const { return Contadores().Valor("C470"); }
    int RegistroC480Count() const { return Contadores().Valor("C480"); }
    int RegistroC490Count() const { return Contadores().Valor("C490"); }
    int RegistroC495Count() const { return Contadores().Valor("C495"); }
    int RegistroC500Count() const { return Contadores().Valor("C500"); }
    int RegistroC510Count() const { return Contadores().Valor("C510"); }
    int RegistroC590Count() const { return Contadores().Valor("C590"); }
    int RegistroC591Count() const { return Contadores().Valor("C591"); }
    int RegistroC595Count() const { return Contadores().Valor("C595"); }
    int RegistroC597Count() const { return Contadores().Valor("C597"); }
    int RegistroC600Count() const { return Contadores().Valor("C600"); }
    int RegistroC601Count() const { return Contadores().Valor("C601"); }
    int RegistroC610Count() const { return Contadores().Valor("C610"); }
    int RegistroC690Count() const { return Contadores().Valor("C690"); }
    int RegistroC700Count() const { return Contadores().Valor("C700"); }
    int RegistroC790Count() const { return Contadores().Valor("C790"); }
    int RegistroC791Count() const { return Contadores().Valor("C791"); }
    int RegistroC800Count() const { return Contadores().Valor("C800"); }
    int RegistroC810Count() const { return Contadores().Valor("C810"); }
    int RegistroC815Count() const { return Contadores().Valor("C815"); }
    int RegistroC850Count() const { return Contadores().Valor("C850"); }
    int RegistroC855Count() const { return Contadores().Valor("C855"); }
    int RegistroC857Count() const { return Contadores().Valor("C857"); }
    int RegistroC860Count() const { return Contadores().Valor("C860"); }
    int RegistroC870Count() const { return Contadores().Valor("C870"); }
    int RegistroC880Count() const { return Contadores().Valor("C880"); }
    int RegistroC890Count() const { return Contadores().Valor("C890"); }
    int RegistroC895Count() const { return Contadores().Valor("C895"); }
    int RegistroC897Count() const { return Contadores().Valor("C897"); }

    THooksBloco_C& Hooks() { return FHooks; }
    // The holder of the C100 check handler; owned by the file writer, none for a lone block.
    TChecksBloco_C* ChecksBloco_C() const { return FChecks; }
    void SetChecksBloco_C(TChecksBloco_C* v) { FChecks = v; }

protected:
    void WriteRegistrosFilhos() override;

private:
    const TRegistro0000& Registro0000() const;
    const std::string& UF() const;

    void WriteRegistroC100(const TRegistroC100List& lista);
    void WriteDocumentoC100(TRegistroC100& r);
    void CheckRegistroC100(const TRegistroC100& r) const;
    void WriteFilhosC100(const TRegistroC100& r);
    void WriteRegistroC110(const TRegistroC110List& lista);
    void WriteRegistroC113(const TRegistroC113List& lista);
    void WriteRegistroC120(const TRegistroC100& pai);
    void WriteRegistroC170(const TRegistroC170List& lista);
    void WriteFilhosC170(const TRegistroC170& r);
    void WriteRegistroC101(const TRegistroC101List& lista);
    void WriteRegistroC105(const TRegistroC105List& lista);
    void WriteRegistroC111(const TRegistroC111List& lista);
    void WriteRegistroC112(const TRegistroC112List& lista);
    void WriteRegistroC114(const TRegistroC114List& lista);
    void WriteRegistroC115(const TRegistroC115List& lista);
    void WriteRegistroC116(const TRegistroC116List& lista);
    void WriteRegistroC130(const TRegistroC130List& lista);
    void WriteRegistroC140(const TRegistroC140List& lista);
    void WriteRegistroC141(const TRegistroC141List& lista);
    void WriteRegistroC160(const TRegistroC160List& lista);
    void WriteRegistroC165(const TRegistroC165List& lista);
    void WriteRegistroC171(const TRegistroC171List& lista);
    void WriteRegistroC172(const TRegistroC172List& lista);
    void WriteRegistroC173(const TRegistroC173List& lista);
    void WriteRegistroC174(const TRegistroC174List& lista);
    void WriteRegistroC175(const TRegistroC175List& lista);
    void WriteRegistroC176(const TRegistroC176List& lista);
    void WriteRegistroC177(const TRegistroC177List& lista);
    void WriteRegistroC178(const TRegistroC178List& lista);
    void WriteRegistroC179(const TRegistroC179List& lista);
    void WriteRegistroC180(const TRegistroC180List& lista);
    void WriteRegistroC181(const TRegistroC181List& lista);
    void WriteRegistroC185(const TRegistroC185List& lista);
    void WriteRegistroC186(const TRegistroC186List& lista);
    void WriteRegistroC190(const TRegistroC190List& lista);
    void WriteRegistroC191(const TRegistroC191List& lista);
    void WriteRegistroC195(const TRegistroC195List& lista);
    void WriteRegistroC197(const TRegistroC197List& lista);
    void WriteRegistroC300(const TRegistroC300List& lista);
    void WriteRegistroC310(const TRegistroC310List& lista);
    void WriteRegistroC320(const TRegistroC320List& lista);
    void WriteRegistroC321(const TRegistroC321List& lista);
    void WriteRegistroC330(const TRegistroC330List& lista);
    void WriteRegistroC350(const TRegistroC350List& lista);
    void WriteRegistroC370(const TRegistroC370List& lista);
    void WriteRegistroC380(const TRegistroC380List& lista);
    void WriteRegistroC390(const TRegistroC390List& lista);
    void WriteRegistroC400(const TRegistroC400List& lista);
    void WriteRegistroC405(const TRegistroC405List& lista);
    void WriteRegistroC410(const TRegistroC410List& lista);
    void WriteRegistroC420(const TRegistroC420List& lista);
    void WriteRegistroC425(const TRegistroC425List& lista);
    void WriteRegistroC430(const TRegistroC430List& lista);
    void WriteRegistroC460(const TRegistroC460List& lista);
    void WriteRegistroC465(const TRegistroC465List& lista);
    void WriteRegistroC470(const TRegistroC470List& lista);
    void WriteRegistroC480(const TRegistroC480List& lista);
    void WriteRegistroC490(const TRegistroC490List& lista);
    void WriteRegistroC495(const TRegistroC495List& lista);
    void WriteRegistroC500(const TRegistroC500List& lista);
    void WriteRegistroC510(const TRegistroC510List& lista);
    void WriteRegistroC590(const TRegistroC590List& lista);
    void WriteRegistroC591(const TRegistroC591List& lista);
    void WriteRegistroC595(const TRegistroC595List& lista);
    void WriteRegistroC597(const TRegistroC597List& lista);
    void WriteRegistroC600(const TRegistroC600List& lista);
    void WriteRegistroC601(const TRegistroC601List& lista);
    void WriteRegistroC610(const TRegistroC610List& lista);
    void WriteRegistroC690(const TRegistroC690List& lista);
    void WriteRegistroC700(const TRegistroC700List& lista);
    void WriteRegistroC790(const TRegistroC790List& lista);
    void WriteRegistroC791(const TRegistroC791List& lista);
    void WriteRegistroC800(const TRegistroC800List& lista);
    void WriteRegistroC810(const TRegistroC810List& lista);
    void WriteRegistroC815(const TRegistroC815List& lista);
    void WriteRegistroC850(const TRegistroC850List& lista);
    void WriteRegistroC855(const TRegistroC855List& lista);
    void WriteRegistroC857(const TRegistroC857List& lista);
    void WriteRegistroC860(const TRegistroC860List& lista);
    void WriteRegistroC870(const TRegistroC870List& lista);
    void WriteRegistroC880(const TRegistroC880List& lista);
    void WriteRegistroC890(const TRegistroC890List& lista);
    void WriteRegistroC895(const TRegistroC895List& lista);
    void WriteRegistroC897(const TRegistroC897List& lista);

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
