/*
 * Prints the report lines from LinhasRelatorio onto A4 pages of a PDF. Each line type gets a size,
 * a weight and an indent from Estilos. Each line's wrapped height is measured, and a new page
 * starts before any line that would reach the footer band. GravaRelatorio chooses this PDF writer
 * or the CSV writer from the destination's extension.
 */
#include "RelatorioPdf.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <stdexcept>

namespace {
struct TEstilo {
    TLinhaRelatorio::TTipo Tipo;
    int Pontos;
    bool Negrito;
    int Recuo; // in points
};
// Findings are smaller and indented 12 points under their rule.
constexpr TEstilo Estilos[] = {
    {TLinhaRelatorio::Titulo, 14, true, 0},
    {TLinhaRelatorio::Resumo, 9, false, 0},
    {TLinhaRelatorio::Regra, 10, true, 0},
    {TLinhaRelatorio::Achado, 8, false, 12},
};

const TEstilo& Estilo(TLinhaRelatorio::TTipo tipo)
{
    for (const TEstilo& e : Estilos)
        if (e.Tipo == tipo)
            return e;
    // A type not in the table is drawn with the summary style.
    return Estilos[1];
}
} // namespace

void GravaRelatorioPdf(const std::string& destino, const TCabecalhoRelatorio& cabecalho,
                       std::span<const verificacao::TProblema> achados)
{
    // Fonts need an application; a command-line run has none.
    std::unique_ptr<QGuiApplication> aplicacao;
    // Static because a QGuiApplication keeps references to argc and argv for its whole life.
    // "-platform offscreen" needs no display.
    static int argc = 3;
    static char nome[] = "zelvar-sped-cli", opcao[] = "-platform", plataforma[] = "offscreen";
    static char* argv[] = {nome, opcao, plataforma, nullptr};
    // Only a command-line run creates one; the unique_ptr destroys it when the function returns.
    if (!QGuiApplication::instance())
        aplicacao = std::make_unique<QGuiApplication>(argc, argv);

    const QString arquivo = QString::fromStdString(destino);
    {
        // Opening with truncation first makes an unwritable destination throw the program's
        // message before any page is set up.
        QFile teste(arquivo);
        if (!teste.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("Não foi possível gravar o relatório \"" + destino + "\".");
    }
    QPdfWriter pdf(arquivo);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // With 72 units per inch, margins, offsets and font sizes are all in points.
    pdf.setResolution(72); // one unit a point
    pdf.setTitle("Relatório de validação - EFD ICMS/IPI");
    pdf.setCreator("Zelvar Sped Fiscal");
    pdf.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    QPainter p;
    if (!p.begin(&pdf))
        throw std::runtime_error("Não foi possível gravar o relatório \"" + destino + "\".");
    const QRect pagina = p.viewport();
    int y = 0;
    int numero = 1;
    // Draws the page number right-aligned in the bottom 12 units of the page.
    auto rodape = [&] {
        p.setFont(QFont("Sans", 7));
        p.drawText(QRect(0, pagina.height() - 12, pagina.width(), 12), Qt::AlignRight,
                   QString("página %1").arg(numero));
    };
    for (const TLinhaRelatorio& l : LinhasRelatorio(cabecalho, achados)) {
        const TEstilo& e = Estilo(l.Tipo);
        QFont fonte("Sans", e.Pontos);
        fonte.setBold(e.Negrito);
        p.setFont(fonte);
        const QString texto = QString::fromStdString(l.Texto);
        const QRect caixa(e.Recuo, 0, pagina.width() - e.Recuo, pagina.height());
        // The height is measured with the same width and wrapping used to draw. Bold lines get 6
        // units of space after them, and others get 2.
        const int altura = p.boundingRect(caixa, Qt::TextWordWrap, texto).height() + (e.Negrito ? 6 : 2);
        // Leaves 16 units at the bottom for the 12-unit footer. A line that would cross into them
        // moves whole to the next page.
        if (y + altura > pagina.height() - 16) {
            rodape();
            pdf.newPage();
            ++numero;
            y = 0;
            // The footer switched the font to 7 points, so the line's own font is set again.
            p.setFont(fonte);
        }
        if (l.Tipo == TLinhaRelatorio::Regra)
            y += 4;
        p.drawText(QRect(e.Recuo, y, pagina.width() - e.Recuo, altura), Qt::TextWordWrap, texto);
        y += altura;
    }
    rodape();
    if (!p.end())
        throw std::runtime_error("Não foi possível gravar o relatório \"" + destino + "\".");
}

bool RelatorioPdfDisponivel() { return true; }

void GravaRelatorio(const std::string& destino, const TCabecalhoRelatorio& cabecalho,
                    std::span<const verificacao::TProblema> achados)
{
    // A name ending in ".pdf" in any case goes to the PDF writer, and any other name gets CSV.
    if (RelatorioEmPdf(destino))
        GravaRelatorioPdf(destino, cabecalho, achados);
    else
        GravaRelatorioCsv(destino, cabecalho, achados);
}
