#pragma once
// The findings report as a printable PDF (Qt's own PDF writer): A4 pages of the report's lines.
#include <span>
#include <string>

#include "RelatorioAchados.h"

// Throws std::runtime_error naming the file when it cannot be written. Needs a QGuiApplication; the
// command-line tool makes an offscreen one when it has none.
void GravaRelatorioPdf(const std::string& destino, const TCabecalhoRelatorio& cabecalho,
                       std::span<const verificacao::TProblema> achados);
// Whether this build writes PDF reports (not without Qt).
bool RelatorioPdfDisponivel();
// The report as CSV or PDF, by the name's extension.
void GravaRelatorio(const std::string& destino, const TCabecalhoRelatorio& cabecalho,
                    std::span<const verificacao::TProblema> achados);
