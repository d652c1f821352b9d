#include "U_ZelvarSPEDContribuicoes.h"

#include <QLabel>
#include <QVBoxLayout>

TF_ZelvarSPEDContribuicoes::TF_ZelvarSPEDContribuicoes(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle("Zelvar - Sped Contribuições");
    auto* layout = new QVBoxLayout(this);
    auto* aviso = new QLabel("A geração da EFD Contribuições ainda não está disponível nesta versão.", this);
    aviso->setObjectName("lblAviso");
    layout->addWidget(aviso);
    resize(480, 120);
}
