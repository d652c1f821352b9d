// Screenshots of the window for review, run by hand under a display (xvfb-run -a -s "-screen 0
// 1366x768x24" captura_janela PASTA): the start, a run under way, the result, the grouped findings and
// "Banco de dados..." after its test, then the contributions window after a run, each a PNG of the
// whole screen in PASTA. Uses the sample month with errors.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeView>

#include "ArvoreAchados.h"
#include "BaseExemplo.h"
#include "DialogoConexao.h"
#include "ListaAchados.h"
#include "TabelasInicio.h"
#include "U_ZelvarSPEDContribuicoes.h"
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
    // The first finding under a document, opened down to it.
    QModelIndex achado;
    for (const QModelIndex& i : FolhasAchados(lista->Modelo()))
        if (!achado.isValid() && i.parent().parent().isValid())
            achado = i;
    if (!achado.isValid())
        achado = FolhasAchados(lista->Modelo()).front();
    for (QModelIndex pai = achado.parent(); pai.isValid(); pai = pai.parent())
        arvore->expand(pai);
    arvore->setCurrentIndex(achado);
    arvore->scrollTo(achado);
    emit arvore->activated(achado);
    Captura(pasta, "4-achados");
    w.AbreDialogoConexao = [&](TDialogoConexao& d) {
        d.show();
        d.Testa();
        Captura(pasta, "5-banco-de-dados");
        d.reject();
    };
    w.findChild<QPushButton*>("btnBancoDados")->click();
    w.hide();
    TF_ZelvarSPEDContribuicoes c(nullptr, QString::fromStdString(base.Pasta() + "/dbxconnections.ini"));
    c.DefinePasta(QString::fromStdString(base.Pasta()));
    c.show();
    c.findChild<QLineEdit*>("edtDtInicial")->setText("01/03/2024");
    c.findChild<QLineEdit*>("edtDtFinal")->setText("31/03/2024");
    c.Confirma = [](QWidget*) { return true; };
    c.btnGerarClick();
    Captura(pasta, "6-contribuicoes");
    return 0;
}
