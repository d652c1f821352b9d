#pragma once
// "Banco de dados...": where the ERP database is (a local file or a server, host[/port]:path), with
// "Testar conexão", written to dbxconnections.ini as zelvar-erp-ini writes it. The password is typed
// in a masked field and never shown: the one kept in the file stays when the field is left empty.
#include <QDialog>
#include <functional>
#include <string>

#include "EnderecoBanco.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDialogoConexao : public QDialog {
    Q_OBJECT
public:
    // pasta: where dbxconnections.ini is read and written (beside the executable).
    explicit TDialogoConexao(const std::string& pasta, QWidget* parent = nullptr);

    // "Procurar...": the database file chosen; empty when the user gives up. Tests replace it.
    std::function<QString(QWidget*)> EscolheArquivo;

    // "Testar conexão": reads the company with the settings as typed; true when it could. The outcome is
    // the text under the fields.
    bool Testa();
    // "Gravar": writes the file; false, with the reason under the fields, when a setting is missing or
    // wrong (a local file that does not exist is refused, as zelvar-erp-ini refuses it).
    bool Grava();
    QString Resultado() const;

private:
    // The Database setting as typed; throws std::invalid_argument naming what is missing.
    std::string Banco() const;
    // The password typed, or the one kept in the file when the field was left empty.
    std::string Senha() const;
    void MostraResultado(const QString& texto, bool ok);
    void AlternaTipo();

    std::string FPasta;
    std::string FSenhaGuardada;
    QRadioButton* rbLocal;
    QRadioButton* rbServidor;
    QLineEdit* edtArquivoBanco;
    QPushButton* btnProcurar;
    QLineEdit* edtServidor;
    QLineEdit* edtPorta;
    QLineEdit* edtCaminhoServidor;
    QLineEdit* edtUsuario;
    QLineEdit* edtSenha;
    QPushButton* btnTestar;
    QLabel* lblTeste;
};
