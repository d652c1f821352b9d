/*
 * Turns collected problems into text: one line per problem, a count of errors and warnings, and a
 * test for whether any error was found.
 */
#include "Relatorio.h"

#include <algorithm>

namespace verificacao {

std::string DescreveProblema(const TProblema& p)
{
    // Any level other than Erro is written as a warning.
    std::string s = p.Nivel == TNivel::Erro ? "erro" : "aviso";
    // What the run found while reading the database belongs to no line of the file.
    if (p.Regra == "leitura")
        s += " na leitura do banco";
    else
        s += p.Linha > 0 ? " na linha " + std::to_string(p.Linha) : " no arquivo";
    if (!p.Registro.empty())
        s += ", registro " + p.Registro;
    if (!p.Documento.empty())
        s += ", " + p.Documento;
    return s + ": " + p.Texto;
}

std::string Resumo(std::span<const TProblema> problemas)
{
    const auto erros = std::ranges::count(problemas, TNivel::Erro, &TProblema::Nivel);
    // Every problem that isn't an error counts as a warning, so 5 problems with 2 errors give "2
    // erros, 3 avisos".
    const auto avisos = static_cast<long>(problemas.size()) - erros;
    if (problemas.empty())
        return "nenhum problema";
    return std::to_string(erros) + (erros == 1 ? " erro, " : " erros, ") + std::to_string(avisos) +
           (avisos == 1 ? " aviso" : " avisos");
}

bool TemErro(std::span<const TProblema> problemas)
{
    return std::ranges::any_of(problemas, [](const TProblema& p) { return p.Nivel == TNivel::Erro; });
}

} // namespace verificacao
