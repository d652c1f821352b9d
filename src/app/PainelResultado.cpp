/*
 * The strip under the progress that tells how the last run ended. Gravado shows a written file,
 * green or red when there were errors, with three buttons. NaoGerado shows a yellow notice without
 * them, and Limpa hides the whole panel. The folder and copy buttons use FCaminho, which only
 * Gravado sets. The report button only emits SalvarRelatorio, and the owner does the saving.
 */
#include "PainelResultado.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {
QPushButton* Botao(const char* nome, const char* texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}
} // namespace

TPainelResultado::TPainelResultado(QWidget* parent) : QFrame(parent)
{
    setObjectName("pnlResultado");
    setFrameShape(QFrame::StyledPanel);
    // Small margins, and the label takes all stretch so the buttons keep their natural width.
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(8, 4, 8, 4);
    FTexto = new QLabel(this);
    FTexto->setObjectName("lblResultado");
    FTexto->setWordWrap(true);
    FTexto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FAbrirPasta = Botao("btnAbrirPasta", "Abrir pasta", this);
    FCopiarCaminho = Botao("btnCopiarCaminho", "Copiar caminho", this);
    FSalvarRelatorio = Botao("btnSalvarRelatorio", "Salvar relatório", this);
    FSalvarRelatorio->setToolTip("Grava os achados da validação em CSV (planilha) ou PDF");
    linha->addWidget(FTexto, 1);
    linha->addWidget(FAbrirPasta);
    linha->addWidget(FCopiarCaminho);
    linha->addWidget(FSalvarRelatorio);
    // Opens the folder that holds the file, not the file itself.
    connect(FAbrirPasta, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(FCaminho).absolutePath())); });
    connect(FCopiarCaminho, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(FCaminho); });
    connect(FSalvarRelatorio, &QPushButton::clicked, this, &TPainelResultado::SalvarRelatorio);
    // The panel stays hidden until a run reports its end.
    Limpa();
}

void TPainelResultado::Cor(const char* fundo)
{
    // The selector names the panel by its object name, so the background does not spread to the
    // label and buttons.
    setStyleSheet(QString("#pnlResultado { background:%1; }").arg(fundo));
}

void TPainelResultado::Gravado(const QString& texto, const QString& caminho, bool comErros)
{
    FCaminho = caminho;
    FTexto->setText(texto);
    Cor(comErros ? "#fde2e1" : "#e3f4e1");
    // The buttons are shown again because NaoGerado may have hidden them.
    for (QPushButton* b : {FAbrirPasta, FCopiarCaminho, FSalvarRelatorio})
        b->setVisible(true);
    setVisible(true);
}

void TPainelResultado::NaoGerado(const QString& texto)
{
    // Cleared so Caminho() reports no file after a run that wrote none.
    FCaminho.clear();
    FTexto->setText(texto);
    Cor("#fff4ce");
    for (QPushButton* b : {FAbrirPasta, FCopiarCaminho, FSalvarRelatorio})
        b->setVisible(false);
    setVisible(true);
}

void TPainelResultado::Limpa()
{
    FCaminho.clear();
    FTexto->clear();
    setVisible(false);
}

QString TPainelResultado::Texto() const { return FTexto->text(); }
