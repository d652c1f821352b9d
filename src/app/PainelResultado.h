#pragma once
// What the last run ended with, under the progress: the file written with its lines and findings,
// or why no file was written; and what to do next with it.
#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

class TPainelResultado : public QFrame {
    Q_OBJECT
public:
    explicit TPainelResultado(QWidget* parent = nullptr);

    void Gravado(const QString& texto, const QString& caminho, bool comErros);
    void NaoGerado(const QString& texto);
    void Limpa();
    QString Texto() const;
    const QString& Caminho() const { return FCaminho; }

signals:
    void SalvarRelatorio();

private:
    void Cor(const char* fundo);

    QLabel* FTexto;
    QPushButton* FAbrirPasta;
    QPushButton* FCopiarCaminho;
    QPushButton* FSalvarRelatorio;
    QString FCaminho;
};
