#pragma once
// The preview of a written file as a view over the file on disk: only the offsets of its lines are
// held, and the lines on screen are read when painted, so a file of a hundred megabytes costs the
// window a few megabytes instead of the whole text.
#include <QAbstractScrollArea>
#include <QFile>
#include <QString>
#include <vector>

class TVisualizacaoArquivo : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TVisualizacaoArquivo(QWidget* parent = nullptr);

    // Shows the file (Windows-1252, CR LF); false, and an empty view, when it cannot be read.
    bool Carrega(const QString& arquivo);
    void Limpa();
    const QString& Arquivo() const { return FNome; }
    int Linhas() const { return static_cast<int>(FInicios.size()); }
    // The text of line `linha` (1-based, without its line end); empty outside the file.
    QString Linha(int linha) const;
    // The highlighted line (1-based), 0 when none.
    int LinhaSelecionada() const { return FSelecionada; }
    // Highlights a line and scrolls it into the middle of the view.
    void SelecionaLinha(int linha);

signals:
    void LinhaMudou(int linha);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void AjustaBarras();
    int AlturaLinha() const;
    int LarguraMargem() const;
    int LinhasVisiveis() const;

    mutable QFile FArquivo;
    QString FNome;
    // Byte offset of each line's start, plus one past the end of the file.
    std::vector<qint64> FInicios;
    qint64 FFim = 0;
    int FMaiorLinha = 0; // in bytes: the width of the horizontal scroll
    int FSelecionada = 0;
};
