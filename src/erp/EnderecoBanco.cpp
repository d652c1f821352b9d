/*
 * Parses and rebuilds the Database setting. Le splits "host/port:path" into the TEnderecoBanco
 * fields, and Texto checks the edited fields and joins them back in the same form. Texto throws
 * std::invalid_argument on the first part that is missing or malformed. Each field is trimmed of
 * spaces and tabs before it is checked.
 */
#include "EnderecoBanco.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {
std::string Apara(const std::string& s)
{
    const auto inicio = s.find_first_not_of(" \t");
    if (inicio == std::string::npos)
        return {};
    // Only spaces and tabs are trimmed; other whitespace, such as a newline, stays.
    return s.substr(inicio, s.find_last_not_of(" \t") - inicio + 1);
}
} // namespace

TEnderecoBanco TEnderecoBanco::Le(const std::string& banco)
{
    TEnderecoBanco e;
    // An IPv6 address is written in brackets ("[fe80::1]/3051:C:\DADOS.FDB"): its colons are not the separator.
    const size_t fimIpv6 = banco.starts_with('[') ? banco.find(']') : std::string::npos;
    // For a bracketed address the search starts at ']', so the IPv6 colons are skipped; otherwise
    // it starts at 0.
    const size_t doisPontos = banco.find(':', fimIpv6 == std::string::npos ? 0 : fimIpv6);
    // A colon at position 1 after a letter ("C:\DADOS.FDB") is a drive; together with no colon or
    // a leading colon, it makes the whole text a local Caminho.
    const bool drive = doisPontos == 1 && std::isalpha(static_cast<unsigned char>(banco[0]));
    if (doisPontos == std::string::npos || doisPontos == 0 || drive) {
        e.Caminho = banco;
        return e;
    }
    e.Servidor = true;
    const std::string servidor = banco.substr(0, doisPontos);
    e.Caminho = banco.substr(doisPontos + 1);
    // The port is whatever follows the first '/' of the server part, so "db/3051:/dados/erp.fdb"
    // gives Host "db", Porta "3051" and Caminho "/dados/erp.fdb".
    const size_t barra = servidor.find('/');
    e.Host = servidor.substr(0, barra);
    if (barra != std::string::npos)
        e.Porta = servidor.substr(barra + 1);
    return e;
}

std::string TEnderecoBanco::Texto() const
{
    const std::string caminho = Apara(Caminho);
    if (!Servidor) {
        if (caminho.empty())
            throw std::invalid_argument("Informe o arquivo do banco de dados.");
        return caminho;
    }
    const std::string host = Apara(Host);
    const std::string porta = Apara(Porta);
    if (host.empty())
        throw std::invalid_argument("Informe o nome ou endereço do servidor do banco de dados.");
    // A bracketed host counts as IPv6, and keeps its colons, only when no other bracket, slash or
    // backslash comes before its last character.
    const bool ipv6 = host.size() > 2 && host.front() == '[' && host.back() == ']' &&
                      host.find_first_of("[]/\\", 1) == host.size() - 1;
    if (!ipv6 && host.find_first_of(":/\\") != std::string::npos)
        throw std::invalid_argument("O nome do servidor \"" + host + "\" não pode ter ':', '/' nem '\\'.");
    if (!porta.empty()) {
        // The limit of 5 digits keeps std::stoi from overflowing; "70000" passes the digit test
        // but fails the range test.
        const bool digitos = porta.size() <= 5 && std::ranges::all_of(porta, [](unsigned char c) { return std::isdigit(c); });
        if (!digitos || std::stoi(porta) < 1 || std::stoi(porta) > 65535)
            throw std::invalid_argument("A porta do servidor \"" + porta + "\" deve ser um número de 1 a 65535.");
    }
    if (caminho.empty())
        throw std::invalid_argument("Informe o caminho do banco de dados no servidor.");
    // Host "db", Porta "3051" and Caminho "/x.fdb" give "db/3051:/x.fdb"; an empty port drops the
    // "/".
    return host + (porta.empty() ? "" : "/" + porta) + ":" + caminho;
}

bool BancoNoServidor(const std::string& banco) { return TEnderecoBanco::Le(banco).Servidor; }
