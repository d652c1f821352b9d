#pragma once
// The EFD Contribuições window. Its generation arrives with later work; for now it says so.
#include <QWidget>

class TF_ZelvarSPEDContribuicoes : public QWidget {
    Q_OBJECT
public:
    explicit TF_ZelvarSPEDContribuicoes(QWidget* owner = nullptr);
};
