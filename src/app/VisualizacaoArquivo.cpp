/*
 * Shows a text file by keeping it open and indexing only where each line starts. Painting, copying
 * and selection read back just the lines they need through Linha. Carrega builds the index and
 * resets the scroll, and AjustaBarras keeps the ranges in step with the viewport. Selection always
 * goes through SelecionaLinha, which emits LinhaMudou only when the line really changes.
 */
#include "VisualizacaoArquivo.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "Utf8.h"

TVisualizacaoArquivo::TVisualizacaoArquivo(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void TVisualizacaoArquivo::Limpa()
{
    FArquivo.close();
    FNome.clear();
    FInicios.clear();
    // Hands back the memory of a large previous file's index, not just its length.
    FInicios.shrink_to_fit();
    FFim = 0;
    FMaiorLinha = 0;
    FSelecionada = 0;
    AjustaBarras();
    viewport()->update();
}

bool TVisualizacaoArquivo::Carrega(const QString& arquivo)
{
    Limpa();
    FArquivo.setFileName(arquivo);
    if (!FArquivo.open(QIODevice::ReadOnly))
        return false;
    FNome = arquivo;
    // Read in blocks, not mapped: the pages of the file then do not stay in the window's memory.
    constexpr qint64 Bloco = 1 << 20;
    QByteArray buffer;
    qint64 posicao = 0;
    qint64 inicio = 0;
    FInicios.push_back(0);
    // The file is scanned in blocks of one mebibyte. Each newline pushes the offset just after it,
    // with posicao carrying the block's place in the file.
    while (!(buffer = FArquivo.read(Bloco)).isEmpty()) {
        for (qsizetype i = 0; i < buffer.size(); ++i)
            if (buffer[i] == '\n') {
                const qint64 proxima = posicao + i + 1;
                // The length counts the line's end byte too, which leaves a little slack at the
                // right of the horizontal range.
                FMaiorLinha = std::max(FMaiorLinha, static_cast<int>(proxima - inicio));
                FInicios.push_back(proxima);
                inicio = proxima;
            }
        posicao += buffer.size();
    }
    FFim = posicao;
    // For "ab\ncd\n" the index is 0, 3, 6 and FFim is 6, so the 6 is dropped and two lines remain.
    // An empty file drops its lone 0 and shows no lines.
    if (FInicios.back() == FFim) // the file ends with its last line's end
        FInicios.pop_back();
    // A last line with no newline after it is measured here, since no newline closed it inside the
    // loop.
    FMaiorLinha = std::max(FMaiorLinha, static_cast<int>(FFim - inicio));
    FInicios.shrink_to_fit();
    AjustaBarras();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    return true;
}

QString TVisualizacaoArquivo::Linha(int linha) const
{
    if (linha < 1 || linha > Linhas())
        return {};
    const qint64 inicio = FInicios[linha - 1];
    const qint64 fim = linha < Linhas() ? FInicios[linha] : FFim;
    if (!FArquivo.seek(inicio))
        return {};
    QByteArray bytes = FArquivo.read(fim - inicio);
    // Both CR and LF are chopped, so CR LF files show no stray character before the bytes are
    // converted from Windows-1252.
    while (!bytes.isEmpty() && (bytes.endsWith('\n') || bytes.endsWith('\r')))
        bytes.chop(1);
    return QString::fromStdString(Cp1252ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

void TVisualizacaoArquivo::SelecionaLinha(int linha)
{
    // With no lines the range is [0,0], so any request becomes 0, meaning no selection. Otherwise
    // the line is pulled into 1..Linhas.
    linha = std::clamp(linha, Linhas() > 0 ? 1 : 0, Linhas());
    if (linha != FSelecionada) {
        FSelecionada = linha;
        emit LinhaMudou(linha);
    }
    if (linha > 0) {
        const int topo = verticalScrollBar()->value();
        if (linha - 1 < topo || linha - 1 >= topo + LinhasVisiveis())
            verticalScrollBar()->setValue(std::max(0, linha - 1 - LinhasVisiveis() / 2));
    }
    viewport()->update();
}

int TVisualizacaoArquivo::AlturaLinha() const { return fontMetrics().lineSpacing(); }

int TVisualizacaoArquivo::LarguraMargem() const
{
    // The margin is sized for at least four digits, so it does not jump as small files load. The
    // extra 12 pixels hold the gap and the shaded band.
    return fontMetrics().horizontalAdvance(QString::number(std::max(Linhas(), 9999))) + 12;
}

int TVisualizacaoArquivo::LinhasVisiveis() const { return std::max(1, viewport()->height() / AlturaLinha()); }

void TVisualizacaoArquivo::AjustaBarras()
{
    // The vertical bar counts lines, not pixels: its value is the index of the top line, which
    // paintEvent and mousePressEvent rely on.
    verticalScrollBar()->setRange(0, std::max(0, Linhas() - LinhasVisiveis()));
    verticalScrollBar()->setPageStep(LinhasVisiveis());
    // The horizontal range is in pixels, estimated as the longest line's byte count times the
    // width of 'M' in the fixed font.
    const int largura = LarguraMargem() + FMaiorLinha * fontMetrics().horizontalAdvance('M');
    horizontalScrollBar()->setRange(0, std::max(0, largura - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().horizontalAdvance('M') * 4);
}

void TVisualizacaoArquivo::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    AjustaBarras();
}

void TVisualizacaoArquivo::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const int altura = AlturaLinha();
    const int margem = LarguraMargem();
    const int topo = verticalScrollBar()->value();
    const int desloca = horizontalScrollBar()->value();
    const QPalette& cores = palette();
    p.fillRect(0, 0, margem - 4, viewport()->height(), cores.color(QPalette::AlternateBase));
    // The <= paints one row more than fits whole, so a partly visible bottom line is still drawn.
    for (int i = 0; i <= LinhasVisiveis() && topo + i < Linhas(); ++i) {
        const int linha = topo + i + 1;
        const int y = i * altura;
        if (linha == FSelecionada) {
            p.fillRect(0, y, viewport()->width(), altura, cores.color(QPalette::Highlight));
            p.setPen(cores.color(QPalette::HighlightedText));
        } else {
            p.setPen(cores.color(QPalette::PlaceholderText));
        }
        p.drawText(QRect(0, y, margem - 8, altura), Qt::AlignRight | Qt::AlignVCenter, QString::number(linha));
        if (linha != FSelecionada)
            p.setPen(cores.color(QPalette::Text));
        // Clipping to the right of the margin keeps text that is scrolled left from painting over
        // the line numbers.
        p.setClipRect(margem, 0, viewport()->width() - margem, viewport()->height());
        p.drawText(margem - desloca, y + fontMetrics().ascent(), Linha(linha));
        p.setClipping(false);
    }
}

void TVisualizacaoArquivo::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy) && FSelecionada > 0) {
        QApplication::clipboard()->setText(Linha(FSelecionada));
        return;
    }
    struct TMovimento {
        int Tecla;
        int Linhas; // 0: to the end
    };
    const int pagina = LinhasVisiveis();
    const TMovimento movimentos[] = {{Qt::Key_Up, -1},        {Qt::Key_Down, 1},          {Qt::Key_PageUp, -pagina},
                                     {Qt::Key_PageDown, pagina}, {Qt::Key_Home, -Linhas()}, {Qt::Key_End, Linhas()}};
    for (const TMovimento& m : movimentos)
        if (e->key() == m.Tecla) {
            SelecionaLinha(std::max(1, FSelecionada + m.Linhas));
            return;
        }
    QAbstractScrollArea::keyPressEvent(e);
}

void TVisualizacaoArquivo::mousePressEvent(QMouseEvent* e)
{
    // The clicked line is the row under the cursor plus the top line's index. A click below the
    // last line leaves the selection as it is.
    const int linha = verticalScrollBar()->value() + static_cast<int>(e->position().y()) / AlturaLinha() + 1;
    if (linha <= Linhas())
        SelecionaLinha(linha);
}
