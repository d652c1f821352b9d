/*
 * Builds the result panel's wording: counts of lines, errors and warnings for a written file, or
 * the not-generated notice with its reason.
 */
#include "ResultadoGeracao.h"

#include <algorithm>

#include "GruposAchados.h"

namespace {
std::string Quantidade(long long n, const char* singular, const char* plural)
{
    // Only exactly 1 takes the singular, so zero reads "0 erros"; Milhares formats the number.
    return Milhares(n) + " " + (n == 1 ? singular : plural);
}
} // namespace

std::string TextoArquivoGravado(const std::string& caminho, long long linhas,
                                std::span<const verificacao::TProblema> achados)
{
    const long long erros = std::ranges::count(achados, verificacao::TNivel::Erro, &verificacao::TProblema::Nivel);
    // Every finding that is not an error counts as a warning.
    const long long avisos = static_cast<long long>(achados.size()) - erros;
    std::string s = "Arquivo gravado: " + caminho + " — " + Quantidade(linhas, "linha", "linhas") + " — " +
                    Quantidade(erros, "erro", "erros") + ", " + Quantidade(avisos, "aviso", "avisos");
    return s + (erros > 0 ? ": o validador recusará o arquivo" : " — pronto para o validador");
}

std::string TextoArquivoNaoGerado(bool haviaAnterior, const std::string& mesAno, const std::string& motivo)
{
    std::string s = haviaAnterior ? "Arquivo não gerado; o arquivo anterior de " + mesAno + " continua como estava"
                                  : "Arquivo não gerado";
    // An empty reason leaves the sentence without the parenthesis.
    return motivo.empty() ? s : s + " (" + motivo + ")";
}

std::string MesAno(const std::string& data)
{
    // Only a 10-character text with slashes at positions 2 and 5 counts as "dd/mm/aaaa"; it keeps
    // from the fourth character on.
    const bool dma = data.size() == 10 && data[2] == '/' && data[5] == '/';
    return dma ? data.substr(3) : data;
}
