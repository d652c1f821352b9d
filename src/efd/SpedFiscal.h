#pragma once
// The EFD ICMS/IPI file writer: owns the ten blocks and writes them in layout order; what every SPED
// file does (settings, checks, block 9, the file replaced only once whole) is TArquivoSped's.
#include <memory>
#include <string>
#include <vector>

#include "ArquivoSped.h"
#include "EFDBloco_0_Class.h"
#include "EFDBloco_1_Class.h"
#include "EFDBloco_9_Class.h"
#include "EFDBloco_B_Class.h"
#include "EFDBloco_C_Class.h"
#include "EFDBloco_D_Class.h"
#include "EFDBloco_E_Class.h"
#include "EFDBloco_G_Class.h"
#include "EFDBloco_H_Class.h"
#include "EFDBloco_K_Class.h"

namespace efd {

class TSPEDFiscal : public TArquivoSped {
public:
    TSPEDFiscal();
    ~TSPEDFiscal() override;

    TBloco_0& Bloco_0() { return *FBloco_0; }
    TBloco_B& Bloco_B() { return *FBloco_B; }
    TBloco_C& Bloco_C() { return *FBloco_C; }
    TBloco_D& Bloco_D() { return *FBloco_D; }
    TBloco_E& Bloco_E() { return *FBloco_E; }
    TBloco_G& Bloco_G() { return *FBloco_G; }
    TBloco_H& Bloco_H() { return *FBloco_H; }
    TBloco_K& Bloco_K() { return *FBloco_K; }
    TBloco_1& Bloco_1() { return *FBloco_1; }
    THooksBloco_0& EventsBloco_0() { return FBloco_0->Hooks(); }
    THooksBloco_C& EventsBloco_C() { return FBloco_C->Hooks(); }
    TWriteHooks& EventsBloco_D() { return FBloco_D->HooksD100(); }
    TWriteHooks& EventsBloco_E() { return FBloco_E->HooksE990(); }
    TChecksBloco_C& ChecksBloco_C() { return FChecksBloco_C; }

    // Every register description of the file, block by block: what binds each register to its layout.
    std::vector<TDescricaoCampos> Descricoes() const;

    void WriteBloco_0();
    void WriteBloco_B();
    void WriteBloco_C(bool FechaBloco);
    void WriteBloco_D();
    void WriteBloco_E();
    void WriteBloco_G();
    void WriteBloco_H();
    void WriteBloco_K();
    void WriteBloco_1();
    void WriteBloco_9();
    void CancelaGeracao() { EncerraGeracao(); }

private:
    std::vector<TBlocoSped*> BlocosDoArquivo() const override;
    [[noreturn]] void Falha(const std::string& mensagem) const override;
    void EscreveBlocos() override { WriteBloco_9(); }

    std::unique_ptr<TBloco_0> FBloco_0;
    std::unique_ptr<TBloco_1> FBloco_1;
    std::unique_ptr<TBloco_B> FBloco_B;
    std::unique_ptr<TBloco_C> FBloco_C;
    std::unique_ptr<TBloco_D> FBloco_D;
    std::unique_ptr<TBloco_E> FBloco_E;
    std::unique_ptr<TBloco_G> FBloco_G;
    std::unique_ptr<TBloco_H> FBloco_H;
    std::unique_ptr<TBloco_K> FBloco_K;
    TChecksBloco_C FChecksBloco_C;
};

} // namespace efd
