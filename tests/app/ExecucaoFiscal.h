#pragma once
// Runs the fiscal generation on a sample database and reads the written file back.
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "BaseExemplo.h"
#include "GeracaoFiscal.h"
#include "UDM.h"
#include "Utf8.h"

namespace app_teste {
struct Execucao {
    std::vector<std::string> linhas;
    std::vector<std::string> avisos;
    // Every finding of the run: the reading's, then the check's.
    std::vector<verificacao::TProblema> problemas;
};

inline std::vector<std::string> Campos(const std::string& linha)
{
    std::vector<std::string> c;
    size_t i = 1;
    while (i < linha.size()) {
        const size_t f = linha.find('|', i);
        c.push_back(linha.substr(i, f - i));
        i = f + 1;
    }
    return c;
}

// A file's bytes.
inline std::string Conteudo(const std::string& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The objects of one run on a sample database, kept to look at after it (its findings, its file).
struct Rodada {
    explicit Rodada(const TBaseExemplo& base, IProgressoGeracao* progresso = nullptr)
        : dm(base.Pasta()), consultas(dm), geracao(consultas, sped, progresso)
    {
        sped.SetPath(base.Pasta());
        opcoes.DtInicial = "01/03/2024";
        opcoes.DtFinal = "31/03/2024";
        opcoes.PastaConfiguracao = base.Pasta();
        opcoes.PastaLog = base.Pasta();
    }
    bool Executa() { return geracao.Executa(opcoes, [] { return true; }); }
    TDm dm;
    TDm_SpedFiscal consultas;
    efd::TSPEDFiscal sped;
    TGeracaoFiscal geracao;
    TOpcoesFiscal opcoes;
};

inline Execucao Gera(const TBaseExemplo& base, TOpcoesFiscal opcoes = {})
{
    Rodada r(base);
    if (opcoes.DtInicial.empty()) {
        opcoes.DtInicial = r.opcoes.DtInicial;
        opcoes.DtFinal = r.opcoes.DtFinal;
    }
    // The apuração settings of the sample's own folder, never those beside the test program.
    if (opcoes.PastaConfiguracao.empty())
        opcoes.PastaConfiguracao = base.Pasta();
    // The inventory log too.
    if (opcoes.PastaLog.empty())
        opcoes.PastaLog = base.Pasta();
    r.opcoes = opcoes;
    Execucao e;
    r.sped.SetOnError([&](const std::string& m) { e.avisos.push_back(m); });
    EXPECT_TRUE(r.Executa());
    e.problemas = r.geracao.Problemas();
    std::ifstream f(base.Pasta() + "/" + r.sped.Arquivo(), std::ios::binary);
    std::string l;
    while (std::getline(f, l)) {
        l.pop_back(); // CR
        e.linhas.push_back(Cp1252ToUtf8(l));
    }
    return e;
}

inline std::vector<std::string> Registros(const Execucao& e, const std::string& reg)
{
    std::vector<std::string> r;
    std::copy_if(e.linhas.begin(), e.linhas.end(), std::back_inserter(r),
                 [&](const std::string& l) { return l.rfind("|" + reg + "|", 0) == 0; });
    return r;
}

inline std::string Registro0150(const Execucao& e, const std::string& codPart)
{
    for (const auto& l : Registros(e, "0150"))
        if (Campos(l).at(1) == codPart)
            return l;
    return {};
}
} // namespace app_teste
