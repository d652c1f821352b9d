#pragma once
// The findings of a run saved for the accountant: CSV for a spreadsheet (UTF-8 with BOM, ";"
// separated), one row per finding with its rule and what to fix in the ERP.
#include <span>
#include <string>
#include <vector>

#include "Problema.h"

// What the report says of the run before its findings.
struct TCabecalhoRelatorio {
    std::string Arquivo; // the file the findings are about
    std::string Periodo; // "01/03/2024 a 31/03/2024"
};

// Throws std::runtime_error naming the file when it cannot be written.
void GravaRelatorioCsv(const std::string& destino, const TCabecalhoRelatorio& cabecalho,
                       std::span<const verificacao::TProblema> achados);
// The report as printed: a title, the summary, then each rule with its count and what to fix, and
// its findings one by one.
struct TLinhaRelatorio {
    enum TTipo { Titulo, Resumo, Regra, Achado } Tipo;
    std::string Texto;
};
std::vector<TLinhaRelatorio> LinhasRelatorio(const TCabecalhoRelatorio& cabecalho,
                                             std::span<const verificacao::TProblema> achados);
// True when the name asks for a PDF report (".pdf", any case); otherwise CSV.
bool RelatorioEmPdf(const std::string& destino);
