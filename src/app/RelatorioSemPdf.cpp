// The findings report where the program is built without Qt (the Windows command-line package):
// CSV only, and a PDF asked for is refused naming what to use instead.
#include <stdexcept>

#include "RelatorioPdf.h"

bool RelatorioPdfDisponivel() { return false; }

void GravaRelatorioPdf(const std::string& destino, const TCabecalhoRelatorio&, std::span<const verificacao::TProblema>)
{
    throw std::runtime_error("Esta versão do programa não grava relatório em PDF (\"" + destino +
                             "\"): use um nome terminado em .csv, que abre em qualquer planilha.");
}

void GravaRelatorio(const std::string& destino, const TCabecalhoRelatorio& cabecalho,
                    std::span<const verificacao::TProblema> achados)
{
    if (RelatorioEmPdf(destino))
        GravaRelatorioPdf(destino, cabecalho, achados);
    else
        GravaRelatorioCsv(destino, cabecalho, achados);
}
