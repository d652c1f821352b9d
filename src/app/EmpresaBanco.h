#pragma once
// The company whose ERP database the connection settings name, for the top of the window and the test
// of a connection: its name, its CNPJ and which database it is.
#include <string>

#include "ParametrosConexao.h"

class TConexao;

// Seconds a server may take to answer a test of the connection before the test says it does not.
constexpr int PrazoTesteConexao = 8;

struct TEmpresaBanco {
    std::string Nome;
    std::string CNPJ;  // as the ERP holds it, blanks trimmed
    std::string Banco; // the Database setting
    std::string UF = {};
};

// Attaches with these settings on a connection of its own (a server gets a few seconds to answer, not
// the engine's minutes), reads the company block 0 reads, and detaches. Throws EErroBanco, the password
// masked, when the database cannot be read.
TEmpresaBanco LeEmpresaDoBanco(const TParametrosConexao& parametros);
// The same through a connection already set up (empty Nome: the database has no licensed company).
TEmpresaBanco LeEmpresa(TConexao& conexao);
// "12.345.678/0001-95" for 14 digits, "123.456.789-01" for 11; any other text as it is.
std::string DocumentoFormatado(const std::string& numero);
