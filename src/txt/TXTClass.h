#pragma once
// One value becomes one field (delimiter first); finished lines are buffered and written to the file.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Currency.h"
#include "Date.h"
#include "Variante.h"

class ETXTClassErro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using TErrorEvent = std::function<void(const std::string& MsnError)>;

class TArquivoSaida;

class TTXTClass {
public:
    TTXTClass() = default;
    virtual ~TTXTClass() = default;
    TTXTClass(const TTXTClass&) = delete;
    TTXTClass& operator=(const TTXTClass&) = delete;

    int LinhasBuffer() const { return FLinhasBuffer; }
    void SetLinhasBuffer(int v) { FLinhasBuffer = v < 0 ? 0 : v; }
    const std::string& NomeArquivo() const { return FNomeArquivo; }
    void SetNomeArquivo(std::string v) { FNomeArquivo = std::move(v); }
    const TErrorEvent& OnError() const { return FOnError; }
    void SetOnError(TErrorEvent v) { FOnError = std::move(v); }
    const std::string& Delimitador() const { return FDelimitador; }
    void SetDelimitador(std::string v) { FDelimitador = std::move(v); }
    bool TrimString() const { return FTrimString; }
    void SetTrimString(bool v) { FTrimString = v; }
    const std::string& CurMascara() const { return FCurMascara; }
    void SetCurMascara(std::string v) { FCurMascara = std::move(v); }
    bool ReplaceDelimitador() const { return FReplaceDelimitador; }
    void SetReplaceDelimitador(bool v) { FReplaceDelimitador = v; }
    const std::vector<std::string>& Conteudo() const { return FConteudo; }
    void LimpaConteudo() { FConteudo.clear(); }

    // Left-aligned text, padded on the right; '?' as fill also replaces the blanks inside the value.
    std::string RFill(std::string_view Value, int Size = 0, char Caracter = ' ') const;
    // Right-aligned text, padded on the left.
    std::string LFill(std::string_view Value, int Size = 0, bool Nulo = false, char Caracter = '0') const;
    std::string LFill(const char* Value, int Size = 0, bool Nulo = false, char Caracter = '0') const
    {
        return LFill(std::string_view(Value), Size, Nulo, Caracter);
    }
    std::string LFill(const std::string& Value, int Size = 0, bool Nulo = false, char Caracter = '0') const
    {
        return LFill(std::string_view(Value), Size, Nulo, Caracter);
    }
    // Numbers: masked ("#0.00") or with implied decimals (mask empty or "#").
    std::string LFill(Currency Value, int Size = 0, int Decimal = 2, bool Nulo = false, char Caracter = '0',
                      std::string_view Mascara = {}) const;
    std::string LFill(double Value, int Size = 0, int Decimal = 2, bool Nulo = false, char Caracter = '0',
                      std::string_view Mascara = {}) const;
    std::string LFill(int64_t Value, int Size = 0, bool Nulo = false, char Caracter = '0') const;
    std::string LFill(int Value, int Size = 0, bool Nulo = false, char Caracter = '0') const
    {
        return LFill(int64_t{Value}, Size, Nulo, Caracter);
    }
    std::string LFill(TDate Value, std::string_view Mask = "ddmmyyyy", bool Nulo = true) const;
    // Decimal comma, never a thousands separator.
    std::string DFill(double Value, int Decimal = 2, bool Nulo = false) const;
    std::string DFill(Currency Value, int Decimal = 2, bool Nulo = false) const;
    std::string VDFill(const TVariante& Value, int Decimal = 2) const;
    std::string VLFill(const TVariante& Value, int Size = 0, int Decimal = 2, char Caracter = '0',
                       std::string_view Mascara = {}) const;

    // Appends a line; -1 when it is empty (after trimming) and nothing was added.
    int Add(std::string_view AString, bool AddDelimiter = true);
    // The same for a line built by the caller, kept without a copy.
    int Add(std::string&& AString, bool AddDelimiter = true);
    int Add(const char* AString, bool AddDelimiter = true) { return Add(std::string_view(AString), AddDelimiter); }
    int Add(const std::string& AString, bool AddDelimiter = true) { return Add(std::string_view(AString), AddDelimiter); }
    void Check(bool Condicao, std::string_view Msg) const;
    // Msg is a template whose %s (or %d) placeholders take the values of Fmt in order.
    void Check(bool Condicao, std::string_view Msg, std::initializer_list<std::string_view> Fmt) const;
    // The buffered lines go to the output file being built when there is one (SetSaida), else they
    // are appended to NomeArquivo.
    void WriteBuffer();
    TArquivoSaida* Saida() const { return FSaida; }
    void SetSaida(TArquivoSaida* v) { FSaida = v; }
    void SaveToFile() { WriteBuffer(); }
    void LoadFromFile();
    void Reset();

protected:
    std::string Trim(std::string_view s) const;

private:
    std::string NumeroImplicito(const std::string& S, int Size, bool Nulo, char Caracter) const;

    int FLinhasBuffer = 0;
    std::string FNomeArquivo;
    TErrorEvent FOnError;
    std::string FDelimitador;
    bool FTrimString = false;
    std::string FCurMascara;
    bool FReplaceDelimitador = false;
    std::vector<std::string> FConteudo;
    TArquivoSaida* FSaida = nullptr;
};

// Fills a message template: each %s or %d takes the next value; %% is a percent sign.
std::string FormataMensagem(std::string_view Msg, std::initializer_list<std::string_view> Fmt);
// Blanks are the characters at or below 32.
std::string_view TrimBrancos(std::string_view s);
