/*
 * Gives the output folders "Arquivos Sped/<name>/" beside the executable and creates them, with
 * their parents, on each call.
 */
#include "PastasSaida.h"

#include <filesystem>

#include "Plataforma.h"

namespace {
std::string CriaPasta(const char* nome)
{
    std::string pasta = JuntaCaminho(JuntaCaminho(PastaExecutavel(), "Arquivos Sped"), nome);
    // The trailing separator lets callers append a file name directly.
    pasta += SeparadorPasta();
    // Does nothing when the folder exists. On failure it throws std::filesystem::filesystem_error.
    std::filesystem::create_directories(CaminhoUtf8(pasta));
    return pasta;
}
} // namespace

std::string PastaSpedFiscal() { return CriaPasta("FISCAL"); }
std::string PastaSpedContribuicoes() { return CriaPasta("CONTRIBUICOES"); }
