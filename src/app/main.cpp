// zelvar-sped: the window of the EFD ICMS/IPI run.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "TabelasInicio.h"
#include "U_ZelvarSPEDContribuicoes.h"
#include "U_ZelvarSpedFiscal.h"
#include "UDM.h"
#include "UDm_SpedFiscal.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt's own texts (the Yes/No of the question boxes) in Portuguese.
    QTranslator traducao;
    if (traducao.load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traducao);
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
