/*
 * Owns the nine EFD ICMS/IPI blocks other than block 9 and writes them in layout order. Each
 * WriteBloco_X first calls the writer of the block before it, so asking for any block writes every
 * earlier one not yet written, down to block 0, and a block already written returns at once. The
 * constructor hands block 0 to every block and block C its checks before ConfiguraBlocos runs.
 * Block 9 comes last through EscreveBlocos, after block 1.
 */
#include "SpedFiscal.h"

#include "EscritaRegistro.h"

namespace efd {

TSPEDFiscal::TSPEDFiscal()
    : FBloco_0(std::make_unique<TBloco_0>()),
      FBloco_1(std::make_unique<TBloco_1>()),
      FBloco_B(std::make_unique<TBloco_B>()),
      FBloco_C(std::make_unique<TBloco_C>()),
      FBloco_D(std::make_unique<TBloco_D>()),
      FBloco_E(std::make_unique<TBloco_E>()),
      FBloco_G(std::make_unique<TBloco_G>()),
      FBloco_H(std::make_unique<TBloco_H>()),
      FBloco_K(std::make_unique<TBloco_K>())
{
    // Every block, block 0 itself included, gets block 0, before ConfiguraBlocos.
    for (TBlocoSped* b : BlocosDoArquivo())
        static_cast<TBlocoEFD*>(b)->SetBloco_0(FBloco_0.get());
    FBloco_C->SetChecksBloco_C(&FChecksBloco_C);
    ConfiguraBlocos();
}

TSPEDFiscal::~TSPEDFiscal() = default;

std::vector<TBlocoSped*> TSPEDFiscal::BlocosDoArquivo() const
{
    // The file's block order: both the write chain and Descricoes follow it, so block 1 sits after
    // K.
    return {FBloco_0.get(), FBloco_B.get(), FBloco_C.get(), FBloco_D.get(), FBloco_E.get(),
            FBloco_G.get(), FBloco_H.get(), FBloco_K.get(), FBloco_1.get()};
}

void TSPEDFiscal::Falha(const std::string& mensagem) const { throw ESPEDFiscalException(mensagem); }

void TSPEDFiscal::WriteBloco_0()
{
    // Returning here also stops the chain, so a repeated call writes nothing twice.
    if (FBloco_0->Gravado())
        return;
    // Only block 0 checks that generation may proceed; every later block reaches this through the
    // chain.
    ExigeGeracao();
    EscreveBlocoInteiro(*FBloco_0);
}

void TSPEDFiscal::WriteBloco_B()
{
    if (FBloco_B->Gravado())
        return;
    WriteBloco_0();
    EscreveBlocoInteiro(*FBloco_B);
}

void TSPEDFiscal::WriteBloco_C(bool FechaBloco)
{
    if (FBloco_C->Gravado())
        return;
    WriteBloco_B();
    // FechaBloco false leaves block C open for more writing; WriteBloco_D always asks for it
    // closed.
    EscreveParte(*FBloco_C, FechaBloco);
}

void TSPEDFiscal::WriteBloco_D()
{
    if (FBloco_D->Gravado())
        return;
    WriteBloco_C(true);
    EscreveBlocoInteiro(*FBloco_D);
}

void TSPEDFiscal::WriteBloco_E()
{
    if (FBloco_E->Gravado())
        return;
    WriteBloco_D();
    EscreveBlocoInteiro(*FBloco_E);
}

void TSPEDFiscal::WriteBloco_G()
{
    if (FBloco_G->Gravado())
        return;
    WriteBloco_E();
    EscreveBlocoInteiro(*FBloco_G);
}

void TSPEDFiscal::WriteBloco_H()
{
    if (FBloco_H->Gravado())
        return;
    WriteBloco_G();
    EscreveBlocoInteiro(*FBloco_H);
}

void TSPEDFiscal::WriteBloco_K()
{
    if (FBloco_K->Gravado())
        return;
    WriteBloco_H();
    EscreveBlocoInteiro(*FBloco_K);
}

void TSPEDFiscal::WriteBloco_1()
{
    if (FBloco_1->Gravado())
        return;
    WriteBloco_K();
    EscreveBlocoInteiro(*FBloco_1);
}

void TSPEDFiscal::WriteBloco_9()
{
    if (Bloco_9().Gravado())
        return;
    WriteBloco_1();
    EscreveBloco9();
}

TDescricoes TSPEDFiscal::Descricoes() const
{
    TDescricoes d;
    // Each block adds its own descriptions to the one collection, in file order.
    for (const TBlocoSped* b : BlocosDoArquivo())
        b->Descricoes(d);
    return d;
}

} // namespace efd
