/*
 * Reads a tab-separated table into numbered rows, turning every failure into an ErroTabela whose
 * message names the table and path.
 */
#include "LeitorTSV.h"

#include "ErroTabela.h"

#include <filesystem>
#include <fstream>

#include "Plataforma.h"

namespace validacao {
namespace {
std::string Mensagem(std::string_view nomeTabela, std::string_view problema, const std::string& caminho)
{
    return std::string(nomeTabela) + ' ' + std::string(problema) + ": " + caminho;
}

std::vector<std::string> Separa(std::string_view linha)
{
    std::vector<std::string> campos;
    for (std::size_t inicio = 0;;) {
        const std::size_t tab = linha.find('\t', inicio);
        // When no tab remains the length is huge and substr takes the rest, so n tabs give n+1
        // fields and empty fields are kept.
        campos.emplace_back(linha.substr(inicio, tab - inicio));
        if (tab == std::string_view::npos)
            return campos;
        inicio = tab + 1;
    }
}
} // namespace

std::string MensagemLinhaInvalida(std::string_view nomeTabela, const std::string& caminho, int linha)
{
    return Mensagem(nomeTabela, "inválida", caminho) + " (linha " + std::to_string(linha) + ")";
}

std::vector<TLinhaTSV> LeTSV(const std::string& caminho, std::string_view nomeTabela, std::string_view cabecalho)
{
    std::error_code ec;
    // The error_code keeps filesystem errors from throwing; a directory counts as not found.
    if (!std::filesystem::is_regular_file(CaminhoUtf8(caminho), ec))
        throw ErroTabela(Mensagem(nomeTabela, "não encontrada", caminho));
    // Binary mode leaves the '\r' of Windows line ends, stripped below.
    std::ifstream arquivo(CaminhoUtf8(caminho), std::ios::binary);
    if (!arquivo)
        throw ErroTabela(Mensagem(nomeTabela, "ilegível", caminho));

    std::vector<TLinhaTSV> linhas;
    std::string texto;
    // Every line is counted, header and blank ones included, so messages give the real line
    // number.
    for (int numero = 1; std::getline(arquivo, texto); ++numero) {
        if (!texto.empty() && texto.back() == '\r') // saved on Windows
            texto.pop_back();
        if (numero == 1) {
            if (texto.starts_with("\xEF\xBB\xBF")) // UTF-8 BOM
                texto.erase(0, 3);
            // Only a prefix is required, so extra header columns are allowed.
            if (!texto.starts_with(cabecalho))
                throw ErroTabela(Mensagem(nomeTabela, "com cabeçalho inesperado", caminho));
        } else if (!texto.empty()) {
            linhas.push_back({numero, Separa(texto)});
        }
    }
    // bad() marks a read error; reaching end of file ends the loop normally.
    if (arquivo.bad())
        throw ErroTabela(Mensagem(nomeTabela, "ilegível", caminho));
    // A header with no rows is rejected too.
    if (linhas.empty())
        throw ErroTabela(Mensagem(nomeTabela, "vazia", caminho));
    return linhas;
}
} // namespace validacao
