#pragma once
// Block C writer of the EFD ICMS/IPI file (goods documents).
#include "EFDBloco_C.h"
#include "EFDBlocoBase.h"

namespace efd {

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

    void WriteRegistroC001() { WriteRegistroX001(); }
    void WriteRegistroC990() { WriteRegistroX990(); }
    // C001 only on the first call; the lists are emptied after each call (partial writing).
    void WriteRegistroX001() override;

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
    int RegistroC350Count() const { return Contadores().Valor("C350"); }
    int RegistroC370Count() const { return Contadores().Valor("C370"); }
    int RegistroC390Count() const { return Contadores().Valor("C390"); }
    int RegistroC400Count() const { return Contadores().Valor("C400"); }
    int RegistroC405Count() const { return Contadores().Valor("C405"); }
    int RegistroC410Count() const { return Contadores().Valor("C410"); }
    int RegistroC420Count() const { return Contadores().Valor("C420"); }
    int RegistroC425Count() const { return Contadores().Valor("C425"); }
    int RegistroC460Count() const { return Contadores().Valor("C460"); }
    int RegistroC465Count() const { return Contadores().Valor("C465"); }
    int RegistroC470Count() const { return Contadores().Valor("C470"); }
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
    int RegistroC850Count() const { return Contadores().Valor("C850"); }
    int RegistroC855Count() const { return Contadores().Valor("C855"); }
    int RegistroC857Count() const { return Contadores().Valor("C857"); }
    int RegistroC860Count() const { return Contadores().Valor("C860"); }
    int RegistroC870Count() const { return Contadores().Valor("C870"); }
    int RegistroC890Count() const { return Contadores().Valor("C890"); }
    int RegistroC895Count() const { return Contadores().Valor("C895"); }
    int RegistroC897Count() const { return Contadores().Valor("C897"); }
};

} // namespace efd
