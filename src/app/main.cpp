// zelvar-sped: the window of the EFD ICMS/IPI run.
#include <QApplication>
#include <QMessageBox>

#include "MensagemErro.h"
#include "SinaisEncerramento.h"
#include "TabelasInicio.h"
#include "Traducoes.h"
#include "U_ZelvarSPEDContribuicoes.h"
#include "U_ZelvarSpedFiscal.h"
#include "UDM.h"
#include "UDm_SpedFiscal.h"

int main(int argc, char** argv)
{
    // Before the toolkit and the database engine start threads: SIGTERM and SIGINT close the window.
    TSinaisEncerramento sinais;
    QApplication app(argc, argv);
    CarregaTraducoes(app);
    // The tables and the output folder (which may not be writable) are needed before the window.
    try {
        CarregaTabelasReferencia();
        TDm dm;
        const TInterrupcaoConexao interrupcao(sinais, dm.MyDB);
        TDm_SpedFiscal dmSpedFiscal(dm);
        TF_ZelvarSPEDFiscal janela(dmSpedFiscal);
        TF_ZelvarSPEDContribuicoes contribuicoes(&janela);
        contribuicoes.hide();
        janela.FechaAoReceber(sinais.Descritor());
        janela.show();
        const int saida = app.exec();
        return sinais.Sinal() ? 128 + sinais.Sinal() : saida;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Erro", QString::fromStdString(MensagemDeErro(e)));
        return 1;
    }
}
