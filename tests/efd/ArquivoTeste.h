#pragma once
// Temporary output folders and file reading for the writer tests.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Relatorio.h"
#include "VerificaArquivo.h"

namespace efd_teste {

inline std::filesystem::path PastaTemporaria(const std::string& nome)
{
    auto p = std::filesystem::temp_directory_path() / ("zelvar_efd_" + std::to_string(::getpid()) + "_" + nome);
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

inline std::string LeBytes(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The lines of a CR LF file, without their line breaks.
inline std::vector<std::string> LeLinhas(const std::filesystem::path& p)
{
    std::vector<std::string> linhas;
    const std::string t = LeBytes(p);
    size_t i = 0;
    while (i < t.size()) {
        const size_t f = t.find("\r\n", i);
        linhas.push_back(t.substr(i, f - i));
        i = f == std::string::npos ? t.size() : f + 2;
    }
    return linhas;
}

inline std::filesystem::path Golden(const std::string& nome)
{
    return std::filesystem::path(EFD_GOLDEN_DIR) / nome;
}

// The errors the product's own check finds in a written file, one text per error (warnings apart).
inline std::vector<std::string> ErrosDaVerificacao(const std::filesystem::path& arquivo,
                                                   verificacao::TArquivo tipo = verificacao::TArquivo::Fiscal)
{
    std::vector<std::string> erros;
    for (const verificacao::TProblema& p : verificacao::VerificaArquivo(arquivo, tipo))
        if (p.Nivel == verificacao::TNivel::Erro)
            erros.push_back(verificacao::DescreveProblema(p));
    return erros;
}

// A golden file holds output the validator accepts: the written file must pass the product's check with
// no error, then equal its golden copy byte for byte. The test never writes the golden: when
// ZELVAR_NOVOS_GOLDEN names a folder, an accepted file is also left there under the golden's name, which
// is how scripts/novos_golden proposes new goldens for review.
inline void ConfereGolden(const std::filesystem::path& saida, const std::string& nome,
                          verificacao::TArquivo tipo = verificacao::TArquivo::Fiscal)
{
    const std::vector<std::string> erros = ErrosDaVerificacao(saida, tipo);
    EXPECT_EQ(erros, std::vector<std::string>{}) << nome;
    if (const char* novos = std::getenv("ZELVAR_NOVOS_GOLDEN"); novos && erros.empty())
        std::filesystem::copy_file(saida, std::filesystem::path(novos) / nome,
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(LeBytes(saida), LeBytes(Golden(nome))) << nome;
}

} // namespace efd_teste
