#pragma once
// The EFD Contribuições file writer: owns the ten blocks and writes them in layout order; what every
// SPED file does (settings, checks, block 9, the file replaced only once whole) is TArquivoSped's.
#include <memory>
#include <string>
#include <vector>

#include "ApuracaoPisCofins.h"
#include "ArquivoSped.h"
#include "EPCBloco_0_Class.h"
#include "EPCBloco_1_Class.h"
#include "EPCBloco_9_Class.h"
#include "EPCBloco_A_Class.h"
#include "EPCBloco_C_Class.h"
#include "EPCBloco_D_Class.h"
#include "EPCBloco_F_Class.h"
#include "EPCBloco_I_Class.h"
#include "EPCBloco_M_Class.h"
#include "EPCBloco_P_Class.h"
#include "LinhaEscrita.h"
#include "TotaisRegistros.h"

namespace epc {

class TSPEDPisCofins : public TArquivoSped {
public:
    TSPEDPisCofins();
    ~TSPEDPisCofins() override;

    // The day the period's end is checked against; today unless a caller sets another.
    void SetHoje(TDate v) { FHoje = v; }

    TBloco_0& Bloco_0() { return *FBloco_0; }
    TBloco_A& Bloco_A() { return *FBloco_A; }
    TBloco_C& Bloco_C() { return *FBloco_C; }
    TBloco_D& Bloco_D() { return *FBloco_D; }
    TBloco_F& Bloco_F() { return *FBloco_F; }
    TBloco_I& Bloco_I() { return *FBloco_I; }
    TBloco_M& Bloco_M() { return *FBloco_M; }
    TBloco_P& Bloco_P() { return *FBloco_P; }
    TBloco_1& Bloco_1() { return *FBloco_1; }
    THooksBloco_C& EventsBloco_C() { return FBloco_C->Hooks(); }

    // Every register description of the file, block by block: what binds each register to its layout.
    std::vector<TDescricaoCampos> Descricoes() const;

    bool Inicializado() const { return Gerando(); }
    void WriteBloco_0();
    void WriteBloco_A(bool FechaBloco);
    void WriteBloco_C(bool FechaBloco);
    // The documents of block C filled so far, written before block 0 (which names what they use, so is
    // filled only once they are all read): they join the file when block C takes its place.
    void AntecipaParteBloco_C();
    void WriteBloco_D();
    void WriteBloco_F();
    void WriteBloco_I();
    void WriteBloco_M();
    void WriteBloco_P();
    void WriteBloco_1();
    void WriteBloco_9();
    // Discards every register filled so far and ends the generation without writing.
    void LimpaRegistros() { EncerraGeracao(); }

    // What blocks 0 to I wrote, summed for block M: filled from it at WriteBloco_M unless the caller
    // filled M100, M200, M500 or M600 itself.
    const TApuracaoPisCofins& Apuracao() const { return FApuracao; }
    // NAT_REC of M410/M810 by CST (the settings'): kept from one file to the next.
    void SetNaturezasReceita(TNaturezasReceita naturezas) { FNaturezas = std::move(naturezas); }

private:
    std::vector<TBlocoSped*> BlocosDoArquivo() const override;
    [[noreturn]] void Falha(const std::string& mensagem) const override;
    void ConfereFimDoPeriodo(TTXTClass& txt) override;
    // Every block is written, with data or without (opening and closing lines); those the period
    // leaves out (block I before July 2013, block P from 2025) write nothing.
    void EscreveBlocos() override { WriteBloco_9(); }
    void AoIniciarGeracao() override;
    void AoEncerrarGeracao() override;
    // Every register line of blocks 0 to I goes through here once, as written.
    void ObservaLinha(std::string_view linha);

    TDate FHoje;
    TApuracaoPisCofins FApuracao;
    TNaturezasReceita FNaturezas;
    std::unique_ptr<TLinhaEscrita> FLinhaEscrita; // reads the lines in the file's layout and period
    std::unique_ptr<TBloco_0> FBloco_0;
    std::unique_ptr<TBloco_1> FBloco_1;
    std::unique_ptr<TBloco_A> FBloco_A;
    std::unique_ptr<TBloco_C> FBloco_C;
    std::unique_ptr<TBloco_D> FBloco_D;
    std::unique_ptr<TBloco_F> FBloco_F;
    std::unique_ptr<TBloco_I> FBloco_I;
    std::unique_ptr<TBloco_M> FBloco_M;
    std::unique_ptr<TBloco_P> FBloco_P;
};

} // namespace epc
