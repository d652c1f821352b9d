/*
 * Reads one INI section line by line. Each line is trimmed, and blank and comment lines are
 * skipped. Section headers switch whether later lines count. Key=value lines inside the wanted
 * section are kept in file order, with key and value trimmed and any trailing comment dropped. A
 * section that appears twice contributes the lines of both.
 */
#include "ArquivoIni.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "Plataforma.h"

namespace {

std::string_view Apara(std::string_view s)
{
    const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && branco(s.front())) s.remove_prefix(1);
    while (!s.empty() && branco(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

bool MesmoTextoSemCaixa(std::string_view a, std::string_view b)
{
    // Lengths must match, and in the default locale toupper folds only ASCII letters, so other
    // bytes must be identical.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

bool ArquivoExiste(const std::string& caminho)
{
    std::error_code erro;
    // The error_code overload keeps an unreadable path from throwing: it simply reads as absent.
    return std::filesystem::is_regular_file(CaminhoUtf8(caminho), erro);
}

namespace {
// A value without the comment written after it: a ';' after a blank starts one ("20 ; dia"), as the
// examples show it; a ';' inside a value (a password "a;b") stays.
std::string_view SemComentario(std::string_view valor)
{
    // Starts at 1 so a ';' that opens the value stays part of it.
    for (size_t i = 1; i < valor.size(); ++i)
        if (valor[i] == ';' && (valor[i - 1] == ' ' || valor[i - 1] == '\t'))
            return valor.substr(0, i);
    return valor;
}
} // namespace

std::optional<TLinhasIni> LeSecaoIni(const std::string& arquivo, std::string_view secao)
{
    std::ifstream entrada(CaminhoUtf8(arquivo), std::ios::binary);
    std::optional<TLinhasIni> linhas;
    bool naSecao = false;
    std::string linha;
    bool primeira = true;
    // A file that cannot be opened ends the loop at once, and nullopt is returned.
    while (std::getline(entrada, linha)) {
        std::string_view texto = Apara(linha);
        // A file saved by a Windows editor may start with the UTF-8 byte order mark.
        if (primeira && texto.starts_with("\xEF\xBB\xBF"))
            texto.remove_prefix(3);
        primeira = false;
        if (texto.empty() || texto.front() == ';' || texto.front() == '#')
            continue;
        if (texto.front() == '[') {
            const auto fim = texto.find(']');
            // A header without ']' ends the wanted section, like any other header.
            naSecao = fim != std::string_view::npos && MesmoTextoSemCaixa(Apara(texto.substr(1, fim - 1)), secao);
            // The result exists as soon as the header is seen, so an empty section gives an empty
            // list, not nullopt.
            if (naSecao && !linhas)
                linhas.emplace();
            continue;
        }
        const auto igual = texto.find('=');
        // Lines without '=' and lines outside the section are ignored; only the first '=' splits,
        // so a value may contain '='.
        if (naSecao && igual != std::string_view::npos)
            linhas->emplace_back(std::string(Apara(texto.substr(0, igual))),
                                 std::string(Apara(SemComentario(texto.substr(igual + 1)))));
    }
    return linhas;
}
