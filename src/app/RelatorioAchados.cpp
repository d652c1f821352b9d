/*
 * Writes a run's findings in two forms: a CSV file, and the list of lines that the PDF writer
 * prints. Both take their findings from AgrupaAchados, so each rule's findings come together with
 * the rule's title, count and correction. Campo and Linha give each CSV row its quoting and its
 * ";" and CRLF form. RelatorioEmPdf picks the format from the file name.
 */
#include "RelatorioAchados.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "GruposAchados.h"
#include "Plataforma.h"
#include "Relatorio.h"

namespace {
// A field as a spreadsheet reads it back: quoted when it holds the separator, a quote or a line end.
std::string Campo(const std::string& texto)
{
    // "a;b" becomes "\"a;b\"", and a quote inside is doubled, so x"y becomes "x""y".
    if (texto.find_first_of(";\"\r\n") == std::string::npos)
        return texto;
    std::string s = "\"";
    for (char c : texto)
        s += c == '"' ? std::string("\"\"") : std::string(1, c);
    return s + "\"";
}

// Fields are separated by ";" and each row ends with CRLF.
void Linha(std::ofstream& f, std::initializer_list<std::string> campos)
{
    bool primeiro = true;
    for (const std::string& c : campos) {
        if (!primeiro)
            f << ';';
        f << Campo(c);
        primeiro = false;
    }
    f << "\r\n";
}
} // namespace

bool RelatorioEmPdf(const std::string& destino)
{
    // A name shorter than ".pdf" cannot end with it.
    if (destino.size() < 4)
        return false;
    std::string fim = destino.substr(destino.size() - 4);
    std::ranges::transform(fim, fim.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return fim == ".pdf";
}

void GravaRelatorioCsv(const std::string& destino, const TCabecalhoRelatorio& cabecalho,
                       std::span<const verificacao::TProblema> achados)
{
    // Binary mode writes the explicit "\r\n" as it is on every platform.
    std::ofstream f(CaminhoUtf8(destino), std::ios::binary | std::ios::trunc);
    if (!f)
        throw std::runtime_error("Não foi possível gravar o relatório \"" + destino + "\".");
    // The UTF-8 byte-order mark lets a spreadsheet read the accents as UTF-8.
    f << "\xEF\xBB\xBF";
    Linha(f, {"Arquivo", cabecalho.Arquivo});
    Linha(f, {"Período", cabecalho.Periodo});
    Linha(f, {"Resumo", verificacao::Resumo(achados)});
    // The column heads follow the three header rows.
    Linha(f, {"Nível", "Regra", "Ocorrências da regra", "Linha", "Registro", "Documento", "Descrição",
              "O que corrigir no ERP"});
    for (const TGrupoAchados& g : AgrupaAchados(achados))
        for (size_t i : g.Achados) {
            const verificacao::TProblema& p = achados[i];
            // Each row repeats its group's title, count and correction so the row stands alone
            // when filtered. A line number of 0 or less leaves the cell empty.
            Linha(f, {p.Nivel == verificacao::TNivel::Erro ? "erro" : "aviso", g.Titulo,
                      std::to_string(g.Achados.size()), p.Linha > 0 ? std::to_string(p.Linha) : std::string(),
                      p.Registro, p.Documento, p.Texto, g.Correcao});
        }
    // Flushing before the check makes a failed write, such as on a full disk, throw here instead
    // of going unseen when the stream closes.
    f.flush();
    if (!f)
        throw std::runtime_error("Não foi possível gravar o relatório \"" + destino + "\".");
}

std::vector<TLinhaRelatorio> LinhasRelatorio(const TCabecalhoRelatorio& cabecalho,
                                             std::span<const verificacao::TProblema> achados)
{
    std::vector<TLinhaRelatorio> linhas;
    linhas.push_back({TLinhaRelatorio::Titulo, "Relatório de validação - EFD ICMS/IPI"});
    linhas.push_back({TLinhaRelatorio::Resumo, "Arquivo: " + cabecalho.Arquivo});
    linhas.push_back({TLinhaRelatorio::Resumo, "Período: " + cabecalho.Periodo});
    linhas.push_back({TLinhaRelatorio::Resumo, "Resumo: " + verificacao::Resumo(achados)});
    for (const TGrupoAchados& g : AgrupaAchados(achados)) {
        // The level is taken from the group, not from each finding. The count is formatted by
        // Milhares.
        linhas.push_back({TLinhaRelatorio::Regra, std::string(g.Nivel == verificacao::TNivel::Erro ? "Erro" : "Aviso") +
                                                      ": " + g.Titulo + " — " +
                                                      Milhares(static_cast<long long>(g.Achados.size())) +
                                                      " — corrigir: " + g.Correcao});
        for (size_t i : g.Achados)
            linhas.push_back({TLinhaRelatorio::Achado, verificacao::DescreveProblema(achados[i])});
    }
    return linhas;
}
