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

// Compares a written file with its golden copy byte for byte; ZELVAR_GRAVA_GOLDEN=1 refreshes the copy.
inline void ConfereGolden(const std::filesystem::path& saida, const std::string& nome)
{
    if (std::getenv("ZELVAR_GRAVA_GOLDEN"))
        std::filesystem::copy_file(saida, Golden(nome), std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(LeBytes(saida), LeBytes(Golden(nome))) << nome;
}

} // namespace efd_teste
