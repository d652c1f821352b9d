// zelvar-sped: the window of the EFD ICMS/IPI run.
#include <QApplication>
#include <QMessageBox>

#include "TabelasInicio.h"
#include "Traducoes.h"
#include "U_ZelvarSPEDContribuicoes.h"
#include "U_ZelvarSpedFiscal.h"
#include "UDM.h"
#include "UDm_SpedFiscal.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CarregaTraducoes(app);
    try {
        CarregaTabelasReferencia();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Erro", QString::fromStdString(e.what()));
        return 1;
    }
    TDm dm;
    TDm_SpedFiscal dmSpedFiscal(dm);
    TF_ZelvarSPEDFiscal janela(dmSpedFiscal);
    TF_ZelvarSPEDContribuicoes contribuicoes(&janela);
    contribuicoes.hide();
    janela.show();
    return app.exec();
}
