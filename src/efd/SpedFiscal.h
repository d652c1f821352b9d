#pragma once
// The EFD ICMS/IPI file writer: owns the ten blocks, writes them in layout order and builds block 9.
// The file is built under a temporary name and replaces the previous one only once whole.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArquivoSaida.h"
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

class TSPEDFiscal {
public:
    TSPEDFiscal();
    ~TSPEDFiscal();
    TSPEDFiscal(const TSPEDFiscal&) = delete;
    TSPEDFiscal& operator=(const TSPEDFiscal&) = delete;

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

    TBloco_0& Bloco_0() { return *FBloco_0; }
    TBloco_B& Bloco_B() { return *FBloco_B; }
    TBloco_C& Bloco_C() { return *FBloco_C; }
    TBloco_D& Bloco_D() { return *FBloco_D; }
    TBloco_E& Bloco_E() { return *FBloco_E; }
    TBloco_G& Bloco_G() { return *FBloco_G; }
    TBloco_H& Bloco_H() { return *FBloco_H; }
    TBloco_K& Bloco_K() { return *FBloco_K; }
    TBloco_1& Bloco_1() { return *FBloco_1; }
    TBloco_9& Bloco_9() { return *FBloco_9; }
    THooksBloco_0& EventsBloco_0() { return FBloco_0->Hooks(); }
    THooksBloco_C& EventsBloco_C() { return FBloco_C->Hooks(); }
    TWriteHooks& EventsBloco_D() { return FBloco_D->HooksD100(); }
    TWriteHooks& EventsBloco_E() { return FBloco_E->HooksE990(); }
    TChecksBloco_C& ChecksBloco_C() { return FChecksBloco_C; }

    // Every register description of the file, block by block: what binds each register to its layout.
    std::vector<TDescricaoCampos> Descricoes() const;

    // How each chunk of the file is written; tests give one that fails as a full disk would.
    void SetGravaParte(TGravaParte v) { FGravaParte = std::move(v); }

    // Called with the whole written file, under its temporary name, before it replaces the previous
    // one: an exception thrown there keeps the previous file and leaves no new one.
    using TConfereArquivo = std::function<void(const std::string& arquivo)>;

    bool Gerando() const { return FGerando; }
    void IniciaGeracao();
    void SaveFileTXT(TConfereArquivo confere = {});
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
    void CancelaGeracao();

private:
    // The blocks 0 to 1 in file order, and the same followed by block 9.
    std::vector<TBlocoEFD*> BlocosEFD() const;
    std::vector<TSPED*> Blocos() const;
    // Empties every block and ends the generation, after a save (or its failure) or a cancel.
    void EncerraGeracao();
    // Writes a block once its predecessor is written, and its totals into block 9.
    void WriteBloco(TBlocoEFD& bloco);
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
    TTXTClass FTXT;
    bool FGerando = false;
    TGravaParte FGravaParte;
    TConfereArquivo FConfere;
    std::unique_ptr<TArquivoSaida> FSaida; // the file being built, from IniciaGeracao to its end

    std::unique_ptr<TBloco_0> FBloco_0;
    std::unique_ptr<TBloco_1> FBloco_1;
    std::unique_ptr<TBloco_9> FBloco_9;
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
