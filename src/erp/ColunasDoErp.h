#pragma once
// The tables and columns the program reads from the ERP, as the schema script declares them, and
// their lookup in the database a run is about to read: a missing table or column, or one of a type
// the program cannot read, is named with what needs it before anything is read.
#include <string>
#include <string_view>
#include <vector>

class TConexao;
class TConsulta;

// The kind of value a column holds; each accepts the types an ERP may declare for it.
enum class TFamiliaColuna { Data, Valor, Inteiro, Texto };

struct TColunaErp {
    std::string Tabela;  // upper case, as the engine names it
    std::string Coluna;
    TFamiliaColuna Familia = TFamiliaColuna::Texto;
};

// Every column of every CREATE TABLE of the script.
std::vector<TColunaErp> ColunasDoEsquema(std::string_view script);

// A column as the database declares it (the engine's RDB$FIELD_TYPE and scale).
struct TColunaBanco {
    std::string Tabela;
    std::string Coluna;
    int Tipo = 0;
    int Escala = 0;
};

// What a set of statements needs of the database and does not find.
struct TFaltaNoBanco {
    std::string Tabela;
    std::string Coluna;           // empty: the whole table is missing
    std::string TipoNoBanco;      // not empty: the column exists with a type of another family
    TFamiliaColuna Familia = TFamiliaColuna::Texto;
    std::vector<std::string> Consultas; // the statements that read it, by name

    std::string Mensagem() const;
};

// A column the program can do without: read as a NULL of its type where the installation lacks it.
struct TColunaOpcional {
    std::string_view Tabela;
    std::string_view Coluna;
    std::string_view Tipo;   // of the NULL read in its place
    std::string_view SemEla; // what the file lacks then
};

// The program's tables and columns that `consultas` read, held against the database's columns; an
// optional column missing is no fault (see ColunasOpcionaisAusentes).
std::vector<TFaltaNoBanco> FaltasNoBanco(const std::vector<TConsulta*>& consultas,
                                         const std::vector<TColunaBanco>& noBanco);
// The optional columns `consultas` read that the database lacks.
std::vector<const TColunaOpcional*> ColunasOpcionaisAusentes(const std::vector<TConsulta*>& consultas,
                                                             const std::vector<TColunaBanco>& noBanco);
// The columns of the database's own tables and views.
std::vector<TColunaBanco> ColunasDoBanco(TConexao& conexao);
// The type as a user knows it ("TIMESTAMP", "NUMERIC", "VARCHAR").
std::string NomeDoTipo(int tipo, int escala);
// What a run checks of the database before it reads anything: every table and column the statements
// need (EErroBanco naming what is missing), an optional column missing read as NULL instead; returns the
// warnings to tell (those and the character set's reading).
std::vector<std::string> ConfereBanco(TConexao& conexao, const std::vector<TConsulta*>& consultas);
