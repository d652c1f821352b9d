#pragma once
// The EFD Contribuições window: period, incidence, regime and apuração indicator, "Gerar", the
// progress, what the run ended with, the findings grouped by rule and the preview of the file. One
// window per main window: a second "Abrir Sped Contribuições" brings it to the front.
#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "GeracaoContribuicoes.h"
#include "ProgressoFases.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TDm;
class TListaAchados;
class TPainelResultado;
class TVisualizacaoArquivo;

class TF_ZelvarSPEDContribuicoes : public QWidget, private IProgressoGeracao {
    Q_OBJECT
public:
    // The window reads the database through its own connection (the settings beside the executable,
    // or those of `configuracao`).
    explicit TF_ZelvarSPEDContribuicoes(QWidget* owner = nullptr, const QString& configuracao = {});
    ~TF_ZelvarSPEDContribuicoes() override;

    // The window of `dono`: the one already open, brought to the front, or a new one.
    static TF_ZelvarSPEDContribuicoes* Abre(QWidget* dono);

    std::function<bool(QWidget*)> Confirma;
    std::function<QDate()> Hoje = [] { return QDate::currentDate(); };

    epc::TSPEDPisCofins& SPEDPisCofins1() { return FSped; }
    TOpcoesContribuicoes Opcoes() const;
    // The output folder; the one beside the executable unless a test gives another.
    void DefinePasta(const QString& pasta);

    void btnGerarClick();
    void Visualizar_TXT();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    void cbbTipoRegimeChanged();
    void cbbIndicadorApuracaoChanged();
    void ZeraContadores();
    // The period and options of the last use, kept between two starts.
    void AplicaPreferencias();
    void GuardaPreferencias() const;

    void Notas(int atual, int total) override;
    void Barra(int posicao, int maximo) override;
    void ProcessaMensagens() override;
    void Etapa(const std::string& nome) override;
    bool Interrompida() const override { return FInterromper; }

    std::unique_ptr<TDm> FDm;
    std::unique_ptr<TDm_SpedContribuicoes> FConsultas;
    epc::TSPEDPisCofins FSped;
    bool FMostrada = false;
    bool FGerando = false;
    bool FInterromper = false;
    int FMensagens = 0;
    int FPorcento = -1; // the percentage the bar shows
    std::vector<verificacao::TProblema> FUltimosAchados;

    QLineEdit* edtDtInicial;
    QLineEdit* edtDtFinal;
    QComboBox* cbbIncidencia;
    QComboBox* cbbTipoRegime;
    QComboBox* cbbIndicadorApuracao;
    QGroupBox* grpTotalNotas;
    QLabel* TNotas01;
    QLabel* LblDe1;
    QLabel* TNotas02;
    QProgressBar* pgbProgresso;
    QLabel* lblPorcentagem;
    QLabel* lblEtapa;
    QPushButton* btnGerar;
    QPushButton* btnCancelar;
    TPainelResultado* pnlResultado;
    TListaAchados* lstValidacao;
    TVisualizacaoArquivo* memoTXT;
};
