// "Banco de dados..." offscreen: the test of a connection on a sample database of its own (ok and
// refused), the settings file written as zelvar-erp-ini writes it, the password never shown and asked
// again when refused, the company and the database at the top, and a corrected file seen at the next run.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ArquivoConexoes.h"
#include "BaseExemplo.h"
#include "Consulta.h"
#include "DialogoConexao.h"
#include "TabelasInicio.h"
#include "U_ZelvarSpedFiscal.h"
#include "UDM.h"
#include "VisualizacaoArquivo.h"

namespace {
template <class T>
T* Controle(QWidget& w, const char* nome)
{
    T* c = w.findChild<T*>(nome);
    if (!c)
        qFatal("controle %s ausente", nome);
    return c;
}

std::string Conteudo(const std::filesystem::path& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The company of a sample database, read apart from the program's own code.
QString NomeDaEmpresa(const std::string& pasta)
{
    TDm dm(pasta);
    TConsulta q(dm.MyDB, "empresa", "select trim(ent_nome) from ent where ent_idclasse = 'LIC'");
    q.Open();
    return QString::fromStdString(q.Fields(0).AsString());
}

// Every text a widget shows, or shows on hovering.
QStringList TextosVisiveis(QWidget& w)
{
    QStringList textos;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        textos << c->toolTip();
        if (auto* l = qobject_cast<QLabel*>(c))
            textos << l->text();
        if (auto* e = qobject_cast<QLineEdit*>(c))
            textos << e->text() << e->placeholderText();
    }
    return textos;
}

bool Mostra(const QStringList& textos, const QString& segredo)
{
    return std::any_of(textos.begin(), textos.end(), [&](const QString& t) { return t.contains(segredo); });
}

// The dialog's fields for a local database file.
void Local(TDialogoConexao& d, const std::string& banco, const QString& usuario, const QString& senha)
{
    Controle<QRadioButton>(d, "rbLocal")->setChecked(true);
    Controle<QLineEdit>(d, "edtArquivoBanco")->setText(QString::fromStdString(banco));
    Controle<QLineEdit>(d, "edtUsuario")->setText(usuario);
    Controle<QLineEdit>(d, "edtSenha")->setText(senha);
}
} // namespace

class JanelaConexaoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CarregaTabelasReferencia(); }

    void testingTheConnectionSaysOkOrWhyItWasRefused()
    {
        TBaseExemplo base("conexao_teste");
        const QString empresa = NomeDaEmpresa(base.Pasta());
        QVERIFY(!empresa.isEmpty());
        QTemporaryDir pasta;
        TDialogoConexao d(pasta.path().toStdString());
        const QString senha = "Segr3do-do-teste";
        Local(d, base.Banco(), "SYSDBA", senha);
        Controle<QPushButton>(d, "btnTestarConexao")->click();
        QVERIFY2(d.Resultado().startsWith("Conexão bem-sucedida: " + empresa + " · CNPJ "), qPrintable(d.Resultado()));
        QVERIFY2(d.Resultado().endsWith("\nAs duas gerações podem ler este banco."), qPrintable(d.Resultado()));
        // The whole look at the database, as zelvar-sped-cli banco prints it, on the result's tooltip.
        const QString relatorio = Controle<QLabel>(d, "lblTesteConexao")->toolTip();
        QVERIFY2(relatorio.contains("Versão do Firebird: 3.") && relatorio.contains("Documentos por mês"),
                 qPrintable(relatorio));
        QVERIFY(!std::filesystem::exists(pasta.filePath("dbxconnections.ini").toStdString())); // a test writes nothing

        // A column the installation lacks is named with what needs it.
        base.Altera({"ALTER TABLE EMP_NFS DROP NFS_VL_ABAT_NT"});
        QVERIFY(!d.Testa());
        QVERIFY2(d.Resultado().contains("\nA coluna EMP_NFS.NFS_VL_ABAT_NT não existe no banco: necessária para registro C100"),
                 qPrintable(d.Resultado()));

        // A file that is not there, and one that is not a database: refused, each named, the password never.
        const std::string ausente = base.Pasta() + "/" + senha.toStdString() + "/nada.fdb";
        Local(d, ausente, "SYSDBA", senha);
        QVERIFY(!d.Testa());
        // The path holds the password here, so even the path is told without it.
        QCOMPARE(d.Resultado(),
                 "O banco de dados \"" + QString::fromStdString(ausente).replace(senha, "***") + "\" não existe.");
        const std::string falso = base.Pasta() + "/falso.fdb";
        std::ofstream(falso) << "não é um banco";
        Local(d, falso, "SYSDBA", senha);
        QVERIFY(!d.Testa());
        QVERIFY2(d.Resultado().startsWith("Sem conexão: ") && d.Resultado().contains("falso.fdb"),
                 qPrintable(d.Resultado()));
        QVERIFY(!d.Resultado().contains(senha));
        // A server whose port is not a number is refused before any attempt.
        Controle<QRadioButton>(d, "rbServidor")->setChecked(true);
        Controle<QLineEdit>(d, "edtServidor")->setText("servidor");
        Controle<QLineEdit>(d, "edtPorta")->setText("30x0");
        Controle<QLineEdit>(d, "edtCaminhoServidor")->setText("/dados/erp.fdb");
        QVERIFY(!d.Testa());
        QCOMPARE(d.Resultado(), QString("A porta do servidor \"30x0\" deve ser um número de 1 a 65535."));
        // Only the masked field holds it.
        Controle<QLineEdit>(d, "edtSenha")->clear();
        QVERIFY(!Mostra(TextosVisiveis(d), senha));
        QCOMPARE(Controle<QLineEdit>(d, "edtSenha")->echoMode(), QLineEdit::Password);
    }

    void theFileIsWrittenAsZelvarErpIniWritesIt()
    {
        TBaseExemplo base("conexao_arquivo");
        QTemporaryDir janela, ferramenta;
        const QString senha = "0utra-Senha";
        {
            TDialogoConexao d(janela.path().toStdString());
            Local(d, base.Banco(), "SYSDBA", senha);
            Controle<QPushButton>(d, "btnGravarConexao")->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        const std::string comando = std::string("ZELVAR_DB_SENHA='") + senha.toStdString() + "' '" + ZELVAR_ERP_INI +
                                    "' --banco '" + base.Banco() + "' --pasta '" + ferramenta.path().toStdString() +
                                    "' >/dev/null";
        QCOMPARE(std::system(comando.c_str()), 0);
        const std::filesystem::path escrito = janela.filePath("dbxconnections.ini").toStdString();
        QCOMPARE(Conteudo(escrito), Conteudo(ferramenta.filePath("dbxconnections.ini").toStdString()));
        QCOMPARE(std::filesystem::status(escrito).permissions() & std::filesystem::perms::all,
                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

        // Opened again: the database and the user as written; the password kept, never in a field.
        {
            TDialogoConexao d(janela.path().toStdString());
            QCOMPARE(Controle<QLineEdit>(d, "edtArquivoBanco")->text(), QString::fromStdString(base.Banco()));
            QCOMPARE(Controle<QLineEdit>(d, "edtSenha")->text(), QString());
            QVERIFY(!Mostra(TextosVisiveis(d), senha));
            // Left empty, the kept password stays; the test of the connection works with it.
            QVERIFY(d.Testa());
            // A server with its port.
            Controle<QRadioButton>(d, "rbServidor")->setChecked(true);
            Controle<QLineEdit>(d, "edtServidor")->setText("servidor");
            Controle<QLineEdit>(d, "edtPorta")->setText("3051");
            Controle<QLineEdit>(d, "edtCaminhoServidor")->setText("/dados/erp.fdb");
            QVERIFY(d.Grava());
        }
        QVERIFY(Conteudo(escrito).find("Database=servidor/3051:/dados/erp.fdb\n") != std::string::npos);
        QVERIFY(Conteudo(escrito).find("Password=" + senha.toStdString() + "\n") != std::string::npos);
        TDialogoConexao d(janela.path().toStdString());
        QVERIFY(Controle<QRadioButton>(d, "rbServidor")->isChecked());
        QCOMPARE(Controle<QLineEdit>(d, "edtServidor")->text(), QString("servidor"));
        QCOMPARE(Controle<QLineEdit>(d, "edtPorta")->text(), QString("3051"));
        QCOMPARE(Controle<QLineEdit>(d, "edtCaminhoServidor")->text(), QString("/dados/erp.fdb"));

        // A local file that does not exist is refused, as zelvar-erp-ini refuses it; the file stays.
        Local(d, base.Pasta() + "/nao_existe.fdb", "SYSDBA", "");
        QVERIFY(!d.Grava());
        QVERIFY(d.Resultado().contains("não existe"));
        QVERIFY(Conteudo(escrito).find("servidor/3051") != std::string::npos);
    }

    void theCompanyAndTheDatabaseAreShownAtTheTop()
    {
        TBaseExemplo base("conexao_topo");
        const QString empresa = NomeDaEmpresa(base.Pasta());
        QTemporaryDir pasta;
        TDm dm(pasta.path().toStdString());
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        w.show();
        auto* lblEmpresa = Controle<QLabel>(w, "lblEmpresa");
        QTRY_COMPARE(lblEmpresa->text(), QString("Banco de dados não configurado"));

        // Chosen in the dialog: shown at once, without a run.
        w.AbreDialogoConexao = [&](TDialogoConexao& d) {
            Local(d, base.Banco(), "SYSDBA", "");
            Controle<QPushButton>(d, "btnGravarConexao")->click();
        };
        Controle<QPushButton>(w, "btnBancoDados")->click();
        QVERIFY2(lblEmpresa->text().startsWith(empresa + "  ·  CNPJ "), qPrintable(lblEmpresa->text()));
        QCOMPARE(Controle<QLabel>(w, "lblBanco")->toolTip(), QString::fromStdString(base.Banco()));

        // At the next start, read from the file.
        TF_ZelvarSPEDFiscal outra(consultas);
        outra.show();
        QTRY_VERIFY(Controle<QLabel>(outra, "lblEmpresa")->text().startsWith(empresa + "  ·  CNPJ "));
        QVERIFY(!dm.MyDB.Connected()); // the run's connection opens with the run
    }

    void aCorrectedFileIsSeenAtTheNextRunWithoutARestart()
    {
        TBaseExemplo base("conexao_corrigida");
        // A second database: the same month of another company.
        const std::string outro = base.Pasta() + "/outra.fdb";
        std::filesystem::copy_file(base.Banco(), outro);
        TBancoEscrita b = TBancoEscrita::Abre(outro);
        b.Executa("update ent set ent_nome = 'OUTRA EMPRESA LTDA' where ent_idclasse = 'LIC'");
        b.Fecha();
        // The window starts with a file naming a database that is not there.
        EscreveArquivoConexoes(base.Pasta(), base.Pasta() + "/errado.fdb", "SYSDBA", "");
        TDm dm(base.Pasta());
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        w.Hoje = [] { return QDate(2024, 4, 10); };
        w.show();
        w.SPEDFiscal1().SetPath(base.Pasta());
        w.Confirma = [](QWidget*) { return true; };
        QTest::qWait(50); // the company's reading at start
        QVERIFY(Controle<QLabel>(w, "lblEmpresa")->text().startsWith("Sem conexão"));
        // The failure's box is read and closed.
        QStringList erros;
        QTimer vigia;
        vigia.setInterval(20);
        connect(&vigia, &QTimer::timeout, this, [&] {
            if (QWidget* caixa = QApplication::activeModalWidget()) {
                erros << caixa->findChild<QLabel*>("qt_msgbox_label")->text();
                caixa->close();
            }
        });
        vigia.start();
        Controle<QPushButton>(w, "btnGerar")->click();
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].contains("errado.fdb"), qPrintable(erros[0]));
        vigia.stop();

        EscreveArquivoConexoes(base.Pasta(), base.Banco(), "SYSDBA", "");
        Controle<QPushButton>(w, "btnGerar")->click();
        auto* previa = Controle<TVisualizacaoArquivo>(w, "memoTXT");
        QVERIFY(previa->Linha(1).contains("|" + NomeDaEmpresa(base.Pasta()) + "|"));

        EscreveArquivoConexoes(base.Pasta(), outro, "SYSDBA", "");
        Controle<QPushButton>(w, "btnGerar")->click();
        QVERIFY2(previa->Linha(1).contains("|OUTRA EMPRESA LTDA|"), qPrintable(previa->Linha(1)));
        QVERIFY(Controle<QLabel>(w, "lblEmpresa")->text().startsWith("OUTRA EMPRESA LTDA  ·  CNPJ "));
        QCOMPARE(Controle<QLabel>(w, "lblBanco")->toolTip(), QString::fromStdString(outro));
    }

    void aRefusedPasswordIsAskedAgainWrittenAndNeverShown()
    {
        QTemporaryDir pasta;
        EscreveArquivoConexoes(pasta.path().toStdString(), "servidor/3050:/dados/erp.fdb", "ZELVAR", "antiga-1");
        TDm dm(pasta.path().toStdString());
        TDm_SpedFiscal consultas(dm);
        TF_ZelvarSPEDFiscal w(consultas);
        QString pergunta;
        w.PedeSenha = [&](QWidget*, const QString& texto) {
            pergunta = texto;
            return QString("N0va-senha-9");
        };
        QVERIFY(w.PedeNovaSenha("O banco de dados recusou o usuário ou a senha."));
        QVERIFY(pergunta.contains("servidor/3050:/dados/erp.fdb"));
        QVERIFY(pergunta.contains("ZELVAR"));
        QVERIFY(!pergunta.contains("antiga-1"));
        const auto lido = LeArquivoConexoes(pasta.path().toStdString());
        QVERIFY(lido.has_value());
        QCOMPARE(lido->Database(), std::string("servidor/3050:/dados/erp.fdb"));
        QCOMPARE(lido->UserName(), std::string("ZELVAR"));
        QCOMPARE(lido->Password(), std::string("N0va-senha-9"));
        QVERIFY(!Mostra(TextosVisiveis(w), "N0va-senha-9"));
        QVERIFY(!Mostra(TextosVisiveis(w), "antiga-1"));

        // Given up: the file stays as it was.
        w.PedeSenha = [](QWidget*, const QString&) { return QString(); };
        QVERIFY(!w.PedeNovaSenha("O banco de dados recusou o usuário ou a senha."));
        QCOMPARE(LeArquivoConexoes(pasta.path().toStdString())->Password(), std::string("N0va-senha-9"));
    }
};

int main(int argc, char** argv)
{
    // The settings of the tests go to a folder of their own, never the user's.
    QTemporaryDir configuracao;
    qputenv("XDG_CONFIG_HOME", configuracao.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    JanelaConexaoTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "JanelaConexaoTest.moc"
