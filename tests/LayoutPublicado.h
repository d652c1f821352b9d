#pragma once
// Holds a program layout table against a published layout file (tab-separated, one header line).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Layout.h"

namespace teste {

struct CampoPublicado {
    std::string registro, nome, tipo, tamanho, fixo, decimais, obrig, obrigEntrada, obrigSaida;
};

inline std::vector<std::map<std::string, std::string>> LeTSV(const std::string& caminho)
{
    std::ifstream f(caminho);
    EXPECT_TRUE(f) << caminho;
    std::vector<std::map<std::string, std::string>> linhas;
    std::string linha;
    std::vector<std::string> cabecalho;
    while (std::getline(f, linha)) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        std::vector<std::string> campos;
        std::stringstream ss(linha);
        std::string campo;
        while (std::getline(ss, campo, '\t'))
            campos.push_back(campo);
        if (!linha.empty() && linha.back() == '\t')
            campos.emplace_back();
        if (cabecalho.empty()) {
            cabecalho = campos;
            continue;
        }
        std::map<std::string, std::string> m;
        for (size_t i = 0; i < cabecalho.size(); ++i)
            m[cabecalho[i]] = i < campos.size() ? campos[i] : std::string();
        linhas.push_back(std::move(m));
    }
    return linhas;
}

// Every published field is in the table at its place with its type, size, exactness and decimals,
// for a layout version in which the field exists, and the table has no register the file lacks.
inline void ConfereComPublicado(std::span<const TRegistroLayout> tabela, const std::string& caminho, int versao)
{
    const auto publicados = LeTSV(caminho);
    ASSERT_FALSE(publicados.empty());
    std::map<std::string, std::vector<const TCampoLayout*>> campos;
    for (const TRegistroLayout& r : tabela)
        for (const TCampoLayout& c : r.Campos)
            if (c.Existe(versao))
                campos[std::string(r.REG)].push_back(&c);
    std::map<std::string, size_t> vistos;
    for (const auto& p : publicados) {
        const std::string& reg = p.at("registro");
        const size_t n = std::stoul(p.at("campo_num"));
        ++vistos[reg];
        ASSERT_TRUE(campos.count(reg)) << reg;
        ASSERT_LE(n, campos[reg].size()) << reg << " campo " << n;
        const TCampoLayout& c = *campos[reg][n - 1];
        const std::string onde = reg + "." + std::to_string(n);
        EXPECT_EQ(c.Nome, p.at("campo_ascii")) << onde;
        EXPECT_EQ(std::string(1, c.Tipo), p.at("tipo")) << onde;
        EXPECT_EQ(c.Tamanho, p.at("tamanho").empty() ? 0 : std::stoi(p.at("tamanho"))) << onde;
        EXPECT_EQ(c.Fixo, p.at("tamanho_fixo") == "S") << onde;
        EXPECT_EQ(c.Decimais, p.at("decimais").empty() ? -1 : std::stoi(p.at("decimais"))) << onde;
        const std::string entrada = p.count("obrig_entrada") ? p.at("obrig_entrada") : "";
        const std::string saida = p.count("obrig_saida") ? p.at("obrig_saida") : "";
        if (entrada.empty() && saida.empty()) {
            EXPECT_EQ(c.ObrigEntrada, p.at("obrig")) << onde;
            EXPECT_EQ(c.ObrigSaida, p.at("obrig")) << onde;
        } else {
            EXPECT_EQ(c.ObrigEntrada, entrada) << onde;
            EXPECT_EQ(c.ObrigSaida, saida) << onde;
        }
    }
    for (const auto& [reg, lista] : campos)
        EXPECT_EQ(lista.size(), vistos[reg]) << reg;
}

// Every register names its parent as the layout's hierarchy has it: a register before it in the same
// block; only 0000, the blocks' opening and closing registers and 9990/9999 hang below none.
inline void ConfereHierarquia(std::span<const TRegistroLayout> tabela)
{
    std::map<std::string_view, size_t> posicao;
    for (const TRegistroLayout& r : tabela) {
        const std::string_view reg = r.REG;
        const bool raiz = reg == "0000" || reg.ends_with("001") || reg.ends_with("990") || reg == "9999";
        if (raiz) {
            EXPECT_TRUE(r.Pai.empty()) << reg;
        } else {
            ASSERT_TRUE(posicao.contains(r.Pai)) << reg << " abaixo de " << r.Pai;
            EXPECT_EQ(r.Pai[0], reg[0]) << reg;
        }
        posicao[reg] = posicao.size();
    }
}

} // namespace teste
