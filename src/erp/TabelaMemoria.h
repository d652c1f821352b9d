#pragma once
// The rows of an open query held in memory, column by column, and typed reads of one cell.
#include "Currency.h"
#include "Date.h"
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

enum class TTipoCampo { Texto, Inteiro, Decimal, Data, Real };

struct TColunaMemoria {
    std::string Nome;
    TTipoCampo Tipo = TTipoCampo::Texto;
    int Escala = 0;                     // Decimal: the NUMERIC scale of Numeros (negative)
    std::vector<int64_t> Numeros;       // Inteiro, Decimal (unscaled), Data (serial), Real (bits)
    std::vector<std::string> Textos;    // Texto only
    std::vector<char> Nulos;

    void Limpa();
};

class TTabelaMemoria {
public:
    void Define(std::vector<TColunaMemoria> colunas);
    void Limpa();
    // Drops the rows but keeps the columns and their memory, for the next row of a cursor.
    void EsvaziaLinhas();

    int Linhas() const { return FLinhas; }
    void ContaLinha() { ++FLinhas; }
    std::vector<TColunaMemoria>& Colunas() { return FColunas; }
    const std::vector<TColunaMemoria>& Colunas() const { return FColunas; }
    // -1 when no column has that name (names compared without regard to case).
    int IndiceDe(std::string_view nome) const;

    // A row written to a file and read back (appended), so a result too large to hold can wait on
    // disk between two readings. LeLinha: false at the file's end.
    void GravaLinha(std::FILE* arquivo, int linha) const;
    bool LeLinha(std::FILE* arquivo);

    bool IsNull(int coluna, int linha) const;
    std::string AsString(int coluna, int linha) const;
    int64_t AsInteger(int coluna, int linha) const;
    Currency AsCurrency(int coluna, int linha) const;
    double AsFloat(int coluna, int linha) const;
    TDate AsDate(int coluna, int linha) const;

private:
    std::vector<TColunaMemoria> FColunas;
    int FLinhas = 0;
    std::string FLeitura; // LeLinha's buffer, kept for the next row
};

// Text of a NUMERIC value with its scale, '.' as separator: (12340, -4) gives "1.2340".
std::string TextoDecimal(int64_t valor, int escala);
