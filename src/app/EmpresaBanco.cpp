/*
 * Reads the company held in the connection's database. LeEmpresaDoBanco builds a short-timeout
 * connection of its own and hands it to LeEmpresa, which runs the block 0 company query and reads
 * the row it lands on.
 */
#include "EmpresaBanco.h"

#include <algorithm>
#include <cctype>

#include "Conexao.h"
#include "Consulta.h"
#include "SqlBloco0.h"

namespace {
std::string Apara(std::string s)
{
    // A string of blanks only becomes empty: find_last_not_of gives npos, and npos plus one wraps
    // to 0.
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}
} // namespace

TEmpresaBanco LeEmpresa(TConexao& conexao)
{
    TEmpresaBanco empresa;
    empresa.Banco = conexao.Params.Database();
    TConsulta q(conexao, "Registro0000_CadCds", std::string(SqlBloco0::Registro0000));
    q.Open();
    // With no row, Nome, CNPJ and UF stay empty, while Banco still names the database.
    if (q.RecordCount() > 0) {
        empresa.Nome = Apara(q.FieldByName("NOME").AsString());
        empresa.CNPJ = Apara(q.FieldByName("CNPJ").AsString());
        empresa.UF = Apara(q.FieldByName("ESTADO").AsString());
    }
    return empresa;
}

TEmpresaBanco LeEmpresaDoBanco(const TParametrosConexao& parametros)
{
    TConexao conexao;
    conexao.Params = parametros;
    conexao.TempoLimiteConexao = PrazoTesteConexao;
    return LeEmpresa(conexao);
}

std::string DocumentoFormatado(const std::string& numero)
{
    // "12345678000195" gives "12.345.678/0001-95"; any non-digit, such as an already formatted
    // number, returns the text unchanged, and so does an empty string.
    if (!std::ranges::all_of(numero, [](unsigned char c) { return std::isdigit(c); }))
        return numero;
    if (numero.size() == 14)
        return numero.substr(0, 2) + "." + numero.substr(2, 3) + "." + numero.substr(5, 3) + "/" + numero.substr(8, 4) +
               "-" + numero.substr(12);
    if (numero.size() == 11)
        return numero.substr(0, 3) + "." + numero.substr(3, 3) + "." + numero.substr(6, 3) + "-" + numero.substr(9);
    return numero;
}
