#pragma once
// Reads the shipped tab-separated tables: one header line, no quoting.
#include <string>
#include <string_view>
#include <vector>

namespace validacao {

struct TLinhaTSV {
    int numero; // line in the file, for error messages
    std::vector<std::string> campos;
};

// nomeTabela names the table in messages ("Tabela de municípios"). The header must start with
// cabecalho. Throws ErroTabela when the file is missing, unreadable, has another header or no rows.
std::vector<TLinhaTSV> LeTSV(const std::string& caminho, std::string_view nomeTabela, std::string_view cabecalho);

// The message for a row the caller could not use.
std::string MensagemLinhaInvalida(std::string_view nomeTabela, const std::string& caminho, int linha);
}
