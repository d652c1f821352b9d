#include "SpedPisCofins.h"

#include <chrono>

#include "EscritaRegistro.h"

namespace epc {
namespace {
TDate Hoje()
{
    // This takes the calendar date of system_clock, which is UTC, so near midnight it can differ
    // from the local date.
    const std::chrono::year_month_day d{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return TDate::Encode(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                         static_cast<int>(static_cast<unsigned>(d.day())));
}
} // namespace

TSPEDPisCofins::TSPEDPisCofins()
    : FBloco_0(std::make_unique<TBloco_0>()),
      FBloco_1(std::make_unique<TBloco_1>()),
      FBloco_A(std::make_unique<TBloco_A>()),
      FBloco_C(std::make_unique<TBloco_C>()),
      FBloco_D(std::make_unique<TBloco_D>()),
      FBloco_F(std::make_unique<TBloco_F>()),
      FBloco_I(std::make_unique<TBloco_I>()),
      FBloco_M(std::make_unique<TBloco_M>()),
      FBloco_P(std::make_unique<TBloco_P>())
{
    // Every block, M, P and 1 included, gets block 0 to share.
    for (TBlocoSped* b : BlocosDoArquivo())
        static_cast<TBlocoEPC*>(b)->SetBloco_0(FBloco_0.get());
    // The apuração reads the blocks written before block M.
    for (TBlocoEPC* b : std::initializer_list<TBlocoEPC*>{FBloco_0.get(), FBloco_A.get(), FBloco_C.get(), FBloco_D.get(),
                                                         FBloco_F.get(), FBloco_I.get()})
        b->SetObservaLinha([this](std::string_view linha) { ObservaLinha(linha); });
    ConfiguraBlocos();
}

TSPEDPisCofins::~TSPEDPisCofins() = default;

std::vector<TBlocoSped*> TSPEDPisCofins::BlocosDoArquivo() const
{
    return {FBloco_0.get(), FBloco_A.get(), FBloco_C.get(), FBloco_D.get(), FBloco_F.get(),
            FBloco_I.get(), FBloco_M.get(), FBloco_P.get(), FBloco_1.get()};
}

void TSPEDPisCofins::Falha(const std::string& mensagem) const { throw ESPEDException(mensagem); }

void TSPEDPisCofins::ConfereFimDoPeriodo(TTXTClass& txt)
{
    // A date set in FHoje takes the place of the clock, so the check can use a fixed day.
    const TDate hoje = FHoje.IsZero() ? Hoje() : FHoje;
    txt.Check(DT_FIN() <= hoje, "CHECAGEM INICIAL: A data final \"%s\" não pode ser superior a data atual \"%s\"!",
              {DT_FIN().ToText(), hoje.ToText()});
}

void TSPEDPisCofins::AoIniciarGeracao()
{
    FApuracao.Reinicia();
    // Fields are named by the layout code and period start of the file being written, so the
    // apuração reads the same positions the file has.
    FLinhaEscrita = std::make_unique<TLinhaEscrita>(Delimitador(), CodigoLeiaute(FBloco_0->Registro0000().COD_VER),
                                                    FBloco_0->InicioNumerico());
}

// Once the reader is dropped, ObservaLinha returns at once, so lines written after the run add
// nothing.
void TSPEDPisCofins::AoEncerrarGeracao() { FLinhaEscrita.reset(); }

void TSPEDPisCofins::ObservaLinha(std::string_view linha)
{
    if (!FLinhaEscrita)
        return;
    // Only the registers of the apuração are read: the code sits between the first two delimiters.
    const std::string& delimitador = Delimitador();
    const size_t d = delimitador.size();
    // The search starts after the opening delimiter: for "|C170|1|..." it finds 5, so reg is
    // "C170", and only registers the apuração wants are split.
    const size_t fim = linha.find(delimitador, d);
    const std::string_view reg = linha.substr(d, fim == std::string_view::npos ? std::string_view::npos : fim - d);
    if (TApuracaoPisCofins::Interessa(reg) && FLinhaEscrita->Le(linha))
        FApuracao.Linha(*FLinhaEscrita);
}

void TSPEDPisCofins::WriteBloco_0()
{
    if (FBloco_0->Gravado())
        return;
    ExigeGeracao();
    EscreveBlocoInteiro(*FBloco_0);
}

void TSPEDPisCofins::WriteBloco_A(bool FechaBloco)
{
    if (FBloco_A->Gravado())
        return;
    WriteBloco_0();
    EscreveParte(*FBloco_A, FechaBloco);
}

void TSPEDPisCofins::WriteBloco_C(bool FechaBloco)
{
    if (FBloco_C->Gravado())
        return;
    // Block A is closed before C opens, but C itself may stay open for later parts.
    WriteBloco_A(true);
    EscreveParte(*FBloco_C, FechaBloco);
}

void TSPEDPisCofins::AntecipaParteBloco_C()
{
    // Parts of C can be written ahead only while C is still open.
    if (!FBloco_C->Gravado())
        AntecipaParte(*FBloco_C);
}

void TSPEDPisCofins::WriteBloco_D()
{
    if (FBloco_D->Gravado())
        return;
    WriteBloco_C(true);
    EscreveBlocoInteiro(*FBloco_D);
}

void TSPEDPisCofins::WriteBloco_F()
{
    if (FBloco_F->Gravado())
        return;
    WriteBloco_D();
    EscreveBlocoInteiro(*FBloco_F);
}

void TSPEDPisCofins::WriteBloco_I()
{
    if (FBloco_I->Gravado())
        return;
    WriteBloco_F();
    EscreveBlocoInteiro(*FBloco_I);
}

void TSPEDPisCofins::WriteBloco_M()
{
    if (FBloco_M->Gravado())
        return;
    WriteBloco_I();
    // The contribution of the documents just written; credit of earlier periods used now comes from the
    // caller's 1100 and 1500. M205/M605 exist from January 2014.
    Currency anteriorPis, anteriorCofins;
    // Block 1 is written after M, so the caller must fill 1100 and 1500 before M is written for
    // their VL_CRED_DESC_EFD to count.
    for (const auto& r : FBloco_1->Registro1001().Registro1100)
        anteriorPis += r->VL_CRED_DESC_EFD;
    for (const auto& r : FBloco_1->Registro1001().Registro1500)
        anteriorCofins += r->VL_CRED_DESC_EFD;
    FApuracao.PreencheBlocoM(*FBloco_M, FBloco_M->InicioNumerico() >= DataNumerica(2014, 1, 1), anteriorPis,
                             anteriorCofins, FNaturezas);
    EscreveBlocoInteiro(*FBloco_M);
}

void TSPEDPisCofins::WriteBloco_P()
{
    if (FBloco_P->Gravado())
        return;
    WriteBloco_M();
    EscreveBlocoInteiro(*FBloco_P);
}

void TSPEDPisCofins::WriteBloco_1()
{
    if (FBloco_1->Gravado())
        return;
    WriteBloco_P();
    EscreveBlocoInteiro(*FBloco_1);
}

void TSPEDPisCofins::WriteBloco_9()
{
    if (Bloco_9().Gravado())
        return;
    WriteBloco_1();
    EscreveBloco9();
}

TDescricoes TSPEDPisCofins::Descricoes() const
{
    TDescricoes d;
    // Only the blocks of BlocosDoArquivo are asked, in file order, so block 9 adds no
    // descriptions.
    for (const TBlocoSped* b : BlocosDoArquivo())
        b->Descricoes(d);
    return d;
}

} // namespace epc
