#include "SpedPisCofins.h"

#include <chrono>

#include "EscritaRegistro.h"

namespace epc {
namespace {
TDate Hoje()
{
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
    for (TBlocoSped* b : BlocosDoArquivo())
        static_cast<TBlocoEPC*>(b)->SetBloco_0(FBloco_0.get());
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
    const TDate hoje = FHoje.IsZero() ? Hoje() : FHoje;
    txt.Check(DT_FIN() <= hoje, "CHECAGEM INICIAL: A data final \"%s\" não pode ser superior a data atual \"%s\"!",
              {DT_FIN().ToText(), hoje.ToText()});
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
    WriteBloco_A(true);
    EscreveParte(*FBloco_C, FechaBloco);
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
    for (const TBlocoSped* b : BlocosDoArquivo())
        b->Descricoes(d);
    return d;
}

} // namespace epc
