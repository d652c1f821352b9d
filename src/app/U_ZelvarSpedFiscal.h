#pragma once
// The main window of the EFD ICMS/IPI run: its controls are the run's options, its "Gerar" the run.
#include <QDate>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "GeracaoFiscal.h"
#include "OpcoesFiscal.h"
#include "ProgressoFases.h"
#include "ProgressoGeracao.h"
#include "SpedFiscal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class TDialogoConexao;
class TListaAchados;
struct TEmpresaBanco;
class TPainelResultado;
class TVisualizacaoArquivo;

class TF_ZelvarSPEDFiscal : public QWidget, private IProgressoGeracao {
    Q_OBJECT
public:
    explicit TF_ZelvarSPEDFiscal(TDm_SpedFiscal& dm, QWidget* parent = nullptr);
    ~TF_ZelvarSPEDFiscal() override;

    // The run's question; tests replace it to answer without a box.
    std::function<bool(QWidget*)> Confirma;
    // The warning shown before a run whose layout version is not the one of the period's year; the
    // run goes on only when it answers true.
    std::function<bool(QWidget*, const QString&)> Avisa;
    // Today, as the window presets the period when first shown; tests give a fixed day.
    std::function<QDate()> Hoje = [] { return QDate::currentDate(); };
    // The report's destination asked after "Salvar relatório"; empty when the user gives up.
    std::function<QString(QWidget*)> EscolheRelatorio;
    // The password asked again when the database refuses it, in a masked field; empty when the user
    // gives up. Tests answer it.
    std::function<QString(QWidget*, const QString&)> PedeSenha;
    // "Banco de dados...": the connection dialog, modal; tests drive the dialog themselves.
    std::function<void(TDialogoConexao&)> AbreDialogoConexao;

    efd::TSPEDFiscal& SPEDFiscal1() { return FSped; }
    // The options as the controls hold them now.
    TOpcoesFiscal Opcoes() const;

    void btnGerarClick();
    // "Cancelar": the run under way stops at its next step or document, leaving no file.
    void btnCancelarClick();
    // Selects the layout version of the period's year, when the dates hold a period it is offered for.
    void PropoeVersao();
    void Visualizar_TXT();
    // The findings of the run under the preview, grouped by rule.
    void MostraValidacao(std::vector<verificacao::TProblema> problemas);
    // The question asked before writing: the file, and whether it replaces one of the same period.
    QString TextoConfirmacao() const;
    // Writes the findings of the last run as CSV or PDF (by the extension); false with a message box
    // when it cannot.
    bool SalvaRelatorio(const QString& destino);
    void Btn_SpedContClick();
    void btnBancoDadosClick();
    // The company, its CNPJ and the database at the top, read now with the settings file as it is.
    void MostraEmpresa();
    // The database refused the password: asks it again and writes it to the settings file (its database
    // and user as they are); true when a new one was given, so the run goes again.
    bool PedeNovaSenha(const std::string& mensagem);
    // Closes the window (stopping a run under way) once `descritor` becomes readable: the
    // descriptor of TSinaisEncerramento, so SIGTERM and SIGINT close it.
    void FechaAoReceber(int descritor);

signals:
    // A phase of the run started ("Bloco 0" .. "Validação").
    void FaseIniciada(const QString& fase);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void cbInventarioClick();
    void chk_Registro1400Click();
    void HabilitaOpcoes(bool habilita);
    // The inventory options and their labels go together.
    void HabilitaInventario(bool habilita);
    // Places the window fully on the screen, at its kept size when there is one.
    void PosicionaNaTela();
    void AplicaPreferencias();
    void MostraEmpresa(const TEmpresaBanco& empresa);
    void MostraBanco(const std::string& banco);
    // One run; true when it should go again (a new password was given after a refusal).
    bool GeraUmaVez();
    void GuardaPreferencias() const;
    // "Competência mm/aaaa": fills both period dates.
    void CompetenciaEditada();
    void EscolhePastaSaida();
    void MostraPastaSaida();
    // Shows the counters and the bar now (at most ~10 times a second during a run).
    void AtualizaProgresso(bool forcar);
    // The file of the period in the options, "" when the dates cannot be read.
    QString ArquivoDoPeriodo() const;

    void Notas(int atual, int total) override;
    void Barra(int posicao, int maximo) override;
    void ProcessaMensagens() override;
    void Etapa(const std::string& nome) override;
    void Aviso(const std::string& texto) override;
    bool Interrompida() const override;

    TDm_SpedFiscal& FDm;
    efd::TSPEDFiscal FSped;
    bool FMostrada = false;
    bool FGerando = false;
    bool FInterromper = false;
    int FDescritorSinais = -1;
    TProgressoFases FFases;
    QElapsedTimer FRelogio;
    qint64 FUltimaPintura = -1;
    int FNotaAtual = 0;
    int FNotaTotal = 0;
    std::vector<verificacao::TProblema> FUltimosAchados;
    QString FPeriodoUltimo;

    QLineEdit* edtCompetencia;
    QLineEdit* edtDtInicial;
    QLineEdit* edtDtFinal;
    QComboBox* cbb_Perfil;
    QComboBox* cbb_Versao;
    QCheckBox* cbInventario;
    QLabel* Label17;
    QComboBox* Cbb_MotivoInvent;
    QLabel* Label10;
    QComboBox* Cbb_ValorInvent;
    QLabel* cxLabel1;
    QLineEdit* edtDataInventario;
    QCheckBox* chk_Registro1400;
    QCheckBox* chk_BAE05;
    QCheckBox* chk_BAS05;
    QLabel* TNotas01;
    QLabel* TNotas02;
    QProgressBar* pgbProgresso;
    QLabel* lblPorcentagem;
    QLabel* lblEtapa;
    QLabel* lblAviso;
    QLabel* lblPastaSaida;
    QLabel* lblEmpresa;
    QLabel* lblBanco;
    QPushButton* btnBancoDados;
    QPushButton* btnPastaSaida;
    TPainelResultado* pnlResultado;
    QSplitter* splVisualizacao;
    TVisualizacaoArquivo* memoTXT;
    TListaAchados* lstValidacao;
    QPushButton* btnGerar;
    QPushButton* btnCancelar;
    QPushButton* Btn_SpedCont;
    QPushButton* btnB_9;
};
