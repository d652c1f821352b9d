#pragma once
// The checker of a written SPED file: one pass over its lines, then the checks that need the whole file.
// Line format and block 9 totals are checked here for every kind of file; the kind's own rules do the rest.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Problema.h"
#include "TipoArquivo.h"

namespace verificacao {

class TVerificador {
public:
    explicit TVerificador(const TTipoArquivo& tipo);
    ~TVerificador();

    // The next line, without its line break (Windows-1252 bytes); `crlf`: it ended with CR LF.
    void Linha(std::string_view texto, bool crlf = true);
    // The problems of the file, by line (file-wide ones last). Call once, after the last line.
    std::vector<TProblema> Conclui();

private:
    // The fields each register has in this layout code and period start (yyyymmdd).
    void Versao(int versao, int inicio);
    void Bloco(std::string_view reg);
    void Documento(int indice, const TLinhaLida& linha);
    void Campos(const TLinhaLida& linha);
    void Totais(const TLinhaLida& linha);
    void Reporta(const TRegra& regra, int linha, std::string_view reg, std::string_view detalhe = {});
    // Whether the block belongs to a file of this layout and period.
    bool BlocoExiste(char letra) const;

    const TTipoArquivo& FTipo;
    std::unique_ptr<IRegrasArquivo> FRegras;
    TRelato FRelato;
    std::unordered_map<std::string_view, int> FIndice; // register code -> position in the layout
    std::vector<std::vector<const TCampoLayout*>> FCampos; // fields of each register in the file's version
    std::vector<TNomesCampos> FNomes;                      // FCampos' positions by name
    std::vector<int> FLider;        // per layout position: the document it starts, or -1
    std::vector<int> FContagem;     // lines per layout position
    std::vector<std::string_view> FPartes;
    int FLinhas = 0;
    int FVersao = -1;
    int FInicio = 0; // DT_INI of 0000 as yyyymmdd; 0 unknown
    // Blocks.
    char FBloco = 0;
    bool FFechado = true;
    int FLinhasBloco = 0;
    char FIndMov = 0;
    std::string FBlocosVistos;
    // Block 9.
    struct TDeclarado {
        int Linha;
        long long Quantidade;
    };
    std::unordered_map<std::string, TDeclarado> FDeclarados;
    int FLinha9999 = 0;
    long long FQtdLin = -1;
    bool FDepoisDo9999 = false;
    // The document of the current line.
    int FDocumento = -1;
    std::string FTextoDocumento;
    char FDirecao = 0;
};

// The whole check over lines held in memory (no line breaks).
std::vector<TProblema> Verifica(std::span<const std::string_view> linhas, TArquivo arquivo);
// Over a file's text: lines split at LF, each expected to end with CR LF.
std::vector<TProblema> VerificaTexto(std::string_view texto, TArquivo arquivo);

} // namespace verificacao
