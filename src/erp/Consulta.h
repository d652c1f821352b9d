#pragma once
// The query object the population steps work with: SQL text with positional parameters, all rows
// held in memory once open, a cursor over them and typed reads of the fields by name.
#include "Conexao.h"
#include "Currency.h"
#include "Date.h"
#include "LeituraAntecipada.h"
#include "TabelaMemoria.h"
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TConsulta;

// A column of the current row; it follows the cursor, so it can be taken once and read per row.
class TCampo {
public:
    TCampo(const TConsulta& consulta, int coluna) : FConsulta(&consulta), FColuna(coluna) {}

    const std::string& FieldName() const;
    bool IsNull() const;
    // Null reads as empty text or zero; fixed-width text keeps its blank padding.
    std::string AsString() const;
    int32_t AsInteger() const;
    int64_t AsLargeInt() const;
    Currency AsCurrency() const;
    double AsFloat() const;
    TDate AsDate() const;

private:
    const TConsulta* FConsulta;
    int FColuna;
};

// A value given to a parameter marker, by position.
class TParametro {
public:
    void SetAsDate(TDate data) { FTipo = Tipo::Data; FValor = data.Serial(); }
    void SetAsInteger(int64_t valor) { FTipo = Tipo::Inteiro; FValor = valor; }
    void Clear() { FTipo = Tipo::Nulo; FValor = 0; }
    // The integer given (a document key), 0 for other values.
    int64_t AsLargeInt() const { return FTipo == Tipo::Inteiro ? FValor : 0; }

    void GravaEm(TMensagemFb& mensagem, unsigned posicao) const;

private:
    enum class Tipo { Nulo, Data, Inteiro };
    Tipo FTipo = Tipo::Nulo;
    int64_t FValor = 0;
};

// A text column declared with a fixed width: shorter values are padded with blanks to it.
struct TLarguraFixa {
    std::string Campo;
    int Largura;
};

class TConsulta {
public:
    TConsulta(TConexao& conexao, std::string nome, std::string sql, std::vector<TLarguraFixa> larguras = {});
    ~TConsulta();
    TConsulta(const TConsulta&) = delete;
    TConsulta& operator=(const TConsulta&) = delete;

    const std::string& Name() const { return FNome; }
    const std::string& SQL() const { return FSQL; }
    // The text it was made with, before any SubstituiSQL.
    const std::string& SQLOriginal() const { return FSQLOriginal; }
    // Another text for the same query (a column this installation lacks read as NULL); closes it
    // when the text changes.
    void SubstituiSQL(std::string sql)
    {
        if (sql == FSQL)
            return;
        Close();
        FSQL = std::move(sql);
    }

    void Close();
    bool Active() const { return FAtiva; }
    // Sizes the parameter list to the markers of the SQL text (prepares it on first use).
    void FetchParams();
    int ParamCount() const { return static_cast<int>(FParametros.size()); }
    TParametro& Params(int posicao);
    // Runs the query and holds all its rows; the cursor is left on the first row.
    void Open();
    // Runs the query holding a few rows at a time, for results read once from start to end (a whole
    // month of lines): a thread fetches the next rows while these are read; First and RecordCount
    // do not apply.
    void OpenSequencial();
    // Runs the query once and keeps its rows in a temporary file instead of memory (the engine's
    // cursor is closed at once): First, Next and RecordCount work as after Open, one row held.
    void OpenEmArquivo();

    void First();
    void Next();
    bool Eof() const
    {
        EsperaPrimeiroLote();
        return FLinha >= FTabela.Linhas();
    }
    int RecordCount() const { return FArquivo ? FTotal : FTabela.Linhas(); }
    int RecNo() const
    {
        EsperaPrimeiroLote();
        return FSequencial || FArquivo ? FLidas + 1 : FLinha + 1;
    }

    TCampo FieldByName(std::string_view nome) const;
    // Columns in result order, for code that walks every field of a row.
    int FieldCount() const { return static_cast<int>(FTabela.Colunas().size()); }
    TCampo Fields(int coluna) const { return TCampo(*this, coluna); }

private:
    friend class TCampo;
    bool NaLinha() const { return FAtiva && !Eof(); }
    void EsperaPrimeiroLote() const;
    TComandoPreparado& Comando();
    void AplicaLargurasFixas();
    void DefineParametros(TComandoPreparado& comando);
    void LeProxima();
    void EncerraCursor();
    void LeDoArquivo();
    [[noreturn]] void FalhaNaConsulta(const std::string& mensagem) const;
    [[noreturn]] void FalhaNoBanco(const fb::FbException& erro) const;

    TConexao& FConexao;
    std::string FNome;
    std::string FSQL;
    std::string FSQLOriginal;
    std::vector<TLarguraFixa> FLarguras;
    std::vector<TParametro> FParametros;
    TTabelaMemoria FTabela;
    bool FAtiva = false;
    int FLinha = 0;
    fb::TCursor FCursor;
    std::unique_ptr<TLeituraAntecipada> FAntecipada; // OpenSequencial: opens FCursor and fetches its rows
    bool FPrimeiroLote = false; // OpenSequencial: the first rows were not awaited yet
    bool FSequencial = false;
    int FLidas = 0;
    struct TFechaArquivo {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, TFechaArquivo> FArquivo; // OpenEmArquivo: the rows, removed when closed
    int FTotal = 0;
};
