// Screenshots of the window for review, run by hand under a display (xvfb-run -a -s "-screen 0
// 1366x768x24" captura_janela PASTA): the start, a run under way, the result and the grouped
// findings, each a PNG of the whole screen in PASTA. Uses the sample month with errors.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeView>

#include "BaseExemplo.h"
#include "ListaAchados.h"
#include "TabelasInicio.h"
#include "U_ZelvarSpedFiscal.h"
#include "UDM.h"

namespace {
void Captura(const QString& pasta, const char* nome)
{
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(pasta + "/" + nome + ".png");
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? argv[1] : "/tmp";
    CarregaTabelasReferencia();
    TBaseExemplo base("captura", true, 400);
    TDm dm(base.Pasta());
    TDm_SpedFiscal consultas(dm);
    TF_ZelvarSPEDFiscal w(consultas);
    w.show();
    w.SPEDFiscal1().SetPath(base.Pasta());
    w.findChild<QLineEdit*>("edtDtInicial")->setText("01/03/2024");
    w.findChild<QLineEdit*>("edtDtFinal")->setText("31/03/2024");
    Captura(pasta, "1-inicio");
    bool capturada = false;
    QObject::connect(&w, &TF_ZelvarSPEDFiscal::FaseIniciada, &w, [&](const QString& fase) {
        if (fase == "Bloco D" && !capturada) {
            capturada = true;
            Captura(pasta, "2-geracao");
        }
    });
    w.Confirma = [](QWidget*) { return true; };
    w.findChild<QPushButton*>("btnGerar")->click();
    Captura(pasta, "3-resultado");
    auto* lista = w.findChild<TListaAchados*>("lstValidacao");
    QTreeView* arvore = lista->Arvore();
    const QModelIndex grupo = lista->Modelo().index(0, 0);
    arvore->expand(grupo);
    const QModelIndex achado = lista->Modelo().index(0, 0, grupo);
    arvore->setCurrentIndex(achado);
    emit arvore->activated(achado);
    Captura(pasta, "4-achados");
    return 0;
}
