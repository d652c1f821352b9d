#pragma once
// The EFD Contribuições file writer: owns the ten blocks, writes them in layout order and builds block 9.
// The file is built under a temporary name and replaces the previous one only once whole.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArquivoSaida.h"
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
#include "TotaisRegistros.h"

namespace epc {

class TSPEDPisCofins {
public:
    TSPEDPisCofins();
    ~TSPEDPisCofins();
    TSPEDPisCofins(const TSPEDPisCofins&) = delete;
    TSPEDPisCofins& operator=(const TSPEDPisCofins&) = delete;

    const std::string& Path() const { return FPath; }
    void SetPath(const std::string& v);
    const std::string& Arquivo() const { return FArquivo; }
    void SetArquivo(const std::string& v);
    int LinhasBuffer() const { return FTXT.LinhasBuffer(); }
    void SetLinhasBuffer(int v) { FTXT.SetLinhasBuffer(v); }
    const std::string& Delimitador() const { return FDelimitador; }
    void SetDelimitador(const std::string& v);
    bool ReplaceDelimitador() const { return FReplaceDelimitador; }
    void SetReplaceDelimitador(bool v);
    bool TrimString() const { return FTrimString; }
    void SetTrimString(bool v);
    const std::string& CurMascara() const { return FCurMascara; }
    void SetCurMascara(const std::string& v);
    const TErrorEvent& OnError() const { return FOnError; }
    void SetOnError(TErrorEvent v);
    TDate DT_INI() const { return FDT_INI; }
    void SetDT_INI(TDate v);
    TDate DT_FIN() const { return FDT_FIN; }
    void SetDT_FIN(TDate v);
    const std::vector<std::string>& Conteudo() const { return FTXT.Conteudo(); }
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
    TBloco_9& Bloco_9() { return *FBloco_9; }
    THooksBloco_C& EventsBloco_C() { return FBloco_C->Hooks(); }

    // Every register description of the file, block by block: what binds each register to its layout.
    std::vector<TDescricaoCampos> Descricoes() const;

    // How each chunk of the file is written; tests give one that fails as a full disk would.
    void SetGravaParte(TGravaParte v) { FGravaParte = std::move(v); }

    // Called with the whole written file, under its temporary name, before it replaces the previous
    // one: an exception thrown there keeps the previous file and leaves no new one.
    using TConfereArquivo = std::function<void(const std::string& arquivo)>;

    bool Inicializado() const { return FInicializado; }
    void IniciaGeracao();
    void SaveFileTXT(TConfereArquivo confere = {});
    void WriteBloco_0();
    void WriteBloco_A(bool FechaBloco);
    void WriteBloco_C(bool FechaBloco);
    void WriteBloco_D();
    void WriteBloco_F();
    void WriteBloco_I();
    void WriteBloco_M();
    void WriteBloco_P();
    void WriteBloco_1();
    void WriteBloco_9();
    // Discards every register filled so far and ends the generation without writing.
    void LimpaRegistros();

private:
    // The blocks 0 to 1 in file order, and the same followed by block 9.
    std::vector<TBlocoEPC*> BlocosEPC() const;
    std::vector<TSPED*> Blocos() const;
    // Empties every block and ends the generation, after a save (or its failure) or a cancel.
    void EncerraGeracao();
    // Writes a block once its predecessor is written, and its totals into block 9.
    void WriteBloco(TBlocoEPC& bloco);
    void Adiciona9900(std::vector<TTotalRegistro> totais);
    // The written file on the disk, checked, under its final name.
    void ConcluiArquivo();

    std::string FPath;
    std::string FArquivo;
    std::string FDelimitador = "|";
    bool FReplaceDelimitador = false;
    bool FTrimString = true;
    std::string FCurMascara = "#0.00";
    TErrorEvent FOnError;
    TDate FDT_INI;
    TDate FDT_FIN;
    TDate FHoje;
    TTXTClass FTXT;
    bool FInicializado = false;
    TGravaParte FGravaParte;
    TConfereArquivo FConfere;
    std::unique_ptr<TArquivoSaida> FSaida; // the file being built, from IniciaGeracao to its end

    std::unique_ptr<TBloco_0> FBloco_0;
    std::unique_ptr<TBloco_1> FBloco_1;
    std::unique_ptr<TBloco_9> FBloco_9;
    std::unique_ptr<TBloco_A> FBloco_A;
    std::unique_ptr<TBloco_C> FBloco_C;
    std::unique_ptr<TBloco_D> FBloco_D;
    std::unique_ptr<TBloco_F> FBloco_F;
    std::unique_ptr<TBloco_I> FBloco_I;
    std::unique_ptr<TBloco_M> FBloco_M;
    std::unique_ptr<TBloco_P> FBloco_P;
};

} // namespace epc
