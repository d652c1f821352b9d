#pragma once
// The main window of the EFD ICMS/IPI run: its controls are the run's options, its "Gerar" the run.
#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "GeracaoFiscal.h"
#include "OpcoesFiscal.h"
#include "ProgressoGeracao.h"
#include "SpedFiscal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class TF_ZelvarSPEDFiscal : public QWidget, private IProgressoGeracao {
    Q_OBJECT
public:
    explicit TF_ZelvarSPEDFiscal(TDm_SpedFiscal& dm, QWidget* parent = nullptr);
    ~TF_ZelvarSPEDFiscal() override;

    // The run's question; tests replace it to answer without a box.
    std::function<bool(QWidget*)> Confirma;
    // The warning shown before a run whose layout version is not the one of the period's year.
    std::function<void(QWidget*, const QString&)> Avisa;
    // Today, as the window presets the period when first shown; tests give a fixed day.
    std::function<QDate()> Hoje = [] { return QDate::currentDate(); };

    efd::TSPEDFiscal& SPEDFiscal1() { return FSped; }
    // The options as the controls hold them now.
    TOpcoesFiscal Opcoes() const;

    void btnGerarClick();
    // "Cancelar": the run under way stops at its next step or document, leaving no file.
    void btnCancelarClick();
    // Selects the layout version of the period's year, when the dates hold a period it is offered for.
    void PropoeVersao();
    void Visualizar_TXT();
    // The problems of the written file under the preview: errors and warnings in two groups.
    void MostraValidacao(const std::vector<verificacao::TProblema>& problemas);
    void Btn_SpedContClick();
    // Closes the window (stopping a run under way) once `descritor` becomes readable: the
    // descriptor of TSinaisEncerramento, so SIGTERM and SIGINT close it.
    void FechaAoReceber(int descritor);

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
    QPlainTextEdit* memoTXT;
    QTreeWidget* lstValidacao;
    QPushButton* btnGerar;
    QPushButton* btnCancelar;
    QPushButton* Btn_SpedCont;
    QPushButton* btnB_9;
};
