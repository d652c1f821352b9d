#pragma once
// What writing a SPED file is, whichever file: its settings handed to every block, the checks before
// a generation, the blocks appended in file order, block 9 from the lines they wrote, and the file
// built under a temporary name that replaces the previous one only once whole and checked.
// Each file's writer owns its blocks and says which they are, in file order, and how it fails.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArquivoSaida.h"
#include "Bloco9.h"
#include "BlocoSped.h"

class TArquivoSped {
public:
    virtual ~TArquivoSped();
    TArquivoSped(const TArquivoSped&) = delete;
    TArquivoSped& operator=(const TArquivoSped&) = delete;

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

    TBloco_9& Bloco_9() { return *FBloco_9; }

    // How each chunk of the file is written; tests give one that fails as a full disk would.
    void SetGravaParte(TGravaParte v) { FGravaParte = std::move(v); }

    // Called with the whole written file, under its temporary name, before it replaces the previous
    // one: an exception thrown there keeps the previous file and leaves no new one.
    using TConfereArquivo = std::function<void(const std::string& arquivo)>;

    bool Gerando() const { return FGerando; }
    void IniciaGeracao();
    // The whole file: the generation started, every block written, everything emptied (also when
    // a block fails, the exception then going on).
    void SaveFileTXT(TConfereArquivo confere = {});

protected:
    TArquivoSped();
    // Hands the settings to the blocks; the writer calls it once its blocks exist.
    void ConfiguraBlocos();

    // The blocks before block 9, in file order.
    virtual std::vector<TBlocoSped*> BlocosDoArquivo() const = 0;
    // The file's own exception for a setting or a call out of place.
    [[noreturn]] virtual void Falha(const std::string& mensagem) const = 0;
    // A check of the period of the file's own, after the end was found not before the start.
    virtual void ConfereFimDoPeriodo(TTXTClass&) {}
    // Writes every block still to be written, block 9 last (through the file's WriteBloco_9).
    virtual void EscreveBlocos() = 0;
    // What the file keeps beside its blocks, started with each generation and dropped at its end.
    virtual void AoIniciarGeracao() {}
    virtual void AoEncerrarGeracao() {}

    // The generation is under way: block 0 is written only then.
    void ExigeGeracao() const;
    // A whole block, appended to the file, and its totals into block 9.
    void EscreveBlocoInteiro(TBlocoSped& bloco);
    // What a block written in instalments holds now; closing it gives its totals to block 9 (and joins
    // to the file the parts it wrote ahead of its place).
    void EscreveParte(TBlocoSped& bloco, bool fecha);
    // A part of a block read before the blocks ahead of it in the file can be written (block 0 names
    // what the documents used, so it is known only once they are read): it waits in a temporary file
    // of its own beside the file and joins the file when the block is closed in its place.
    void AntecipaParte(TBlocoSped& bloco);
    // Block 9 once every other block is written, then the file concluded.
    void EscreveBloco9();
    // Empties every block and ends the generation, after a save (or its failure) or a cancel.
    void EncerraGeracao();

private:
    std::vector<TSPED*> Blocos() const;
    void Adiciona9900(std::vector<TTotalRegistro> totais);
    // The written file on the disk, checked, under its final name.
    void ConcluiArquivo();
    // The parts a block wrote ahead of its place, appended to the file.
    void JuntaAntecipadas(TBlocoSped& bloco);

    struct TPartesAntecipadas {
        TBlocoSped* Bloco;
        std::unique_ptr<TArquivoSaida> Arquivo;
    };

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
    std::vector<TPartesAntecipadas> FAntecipadas;
    std::unique_ptr<TBloco_9> FBloco_9;
};
