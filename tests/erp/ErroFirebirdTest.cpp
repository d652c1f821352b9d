// The engine's errors reach the user as Portuguese that says what to do, the engine's own text
// kept as the detail.
#include "BancoEscrita.h"
#include "BancoTemporario.h"
#include "Consulta.h"
#include "ErroFirebird.h"
#include "UDM.h"
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class ErroFirebirdTest : public ::testing::Test {
protected:
    // Creates an empty database file and closes it at once, so each test starts with a database
    // that exists but holds no tables.
    void SetUp() override { TBancoEscrita::Cria(banco).Fecha(); }

    // The failure of opening `sql` on the database `caminho`.
    EErroBanco Falha(const std::string& caminho, const std::string& sql = "select 1 as UM from rdb$database")
    {
        // The connections file gets a section with Database and User_Name only, and no Password.
        GravaTexto(pasta.Arquivo("dbxconnections.ini"),
                   "[ZELVAREMPRESARIAL]\nDatabase=" + caminho + "\nUser_Name=SYSDBA\n");
        // A new TDm and query are built on each call, so every call reads the freshly written
        // file.
        TDm dm(pasta.Caminho());
        TConsulta consulta(dm.MyDB, "Teste", sql);
        try {
            consulta.Open();
        } catch (const EErroBanco& erro) {
            return erro;
        }
        // When no error comes, the failure is recorded and an empty error is returned, so the
        // caller's checks can still run.
        ADD_FAILURE() << "no error for " << sql;
        return EErroBanco("");
    }

    TPastaTemporaria pasta;
    std::string banco = pasta.Arquivo("erp.fdb");
};

TEST_F(ErroFirebirdTest, CommonFailuresSayWhatToDo)
{
    struct Caso {
        std::string sql;
        std::string mensagem; // the start of the Portuguese message
        std::string detalhe;  // part of the engine's text
    };
    // Each case pairs an SQL text that fails in a known way with the start of the Portuguese
    // message and a piece of the engine's text.
    const Caso casos[] = {
        {"select cast('abcdef' as varchar(2)) as X from rdb$database",
         "Erro na consulta Teste: Um texto do banco de dados é maior do que o campo", "string right truncation"},
        {"select cast(1e20 as integer) as X from rdb$database",
         "Erro na consulta Teste: Um número do banco de dados passa do limite", "numeric value is out of range"},
        {"select x from nao_existe", "Erro na consulta Teste: O banco de dados não tem uma tabela", "NAO_EXISTE"},
        {"select nao from rdb$database", "Erro na consulta Teste: O banco de dados não tem uma coluna", "NAO"},
    };
    for (const auto& c : casos) {
        const EErroBanco erro = Falha(banco, c.sql);
        // rfind with a start position of 0 tests whether the message begins with the expected
        // text.
        EXPECT_EQ(erro.Mensagem().rfind(c.mensagem, 0), 0u) << erro.what();
        EXPECT_NE(erro.Detalhe().find(c.detalhe), std::string::npos) << erro.what();
        // what() joins the message and the detail with a newline and a "Detalhe: " label.
        EXPECT_EQ(std::string(erro.what()), erro.Mensagem() + "\nDetalhe: " + erro.Detalhe());
    }
}

TEST_F(ErroFirebirdTest, MissingDatabaseFileNamesThePathAndTheSetting)
{
    const std::string ausente = pasta.Arquivo("ausente.fdb");
    const EErroBanco erro = Falha(ausente);
    EXPECT_EQ(erro.Mensagem(), "O banco de dados \"" + ausente +
                                   "\" não foi encontrado. Confira o caminho em Database, no arquivo "
                                   "dbxconnections.ini.");
    // The detail keeps the operating system's text for the missing file.
    EXPECT_NE(erro.Detalhe().find("No such file or directory"), std::string::npos) << erro.Detalhe();
}

TEST_F(ErroFirebirdTest, DatabaseHeldByAnotherProgram)
{
    // The check is skipped when the other program is not installed.
    if (!std::filesystem::exists("/usr/bin/isql-fb"))
        GTEST_SKIP() << "isql-fb (firebird3.0-utils) is not installed: no other program to hold the database";
    // isql opens the file with its own embedded engine and keeps it for a few seconds.
    const std::string comando = "(echo \"select 'PRONTO' from rdb\\$database;\"; sleep 3) | /usr/bin/isql-fb -q "
                                "-user SYSDBA '" + banco + "' 2>&1";
    FILE* outro = popen(comando.c_str(), "r");
    ASSERT_NE(outro, nullptr);
    char linha[256];
    bool aberto = false;
    // Output is read line by line until the select's answer appears, which shows the other program
    // now holds the database.
    while (!aberto && std::fgets(linha, sizeof linha, outro))
        aberto = std::string(linha).find("PRONTO") != std::string::npos;
    ASSERT_TRUE(aberto);
    const EErroBanco erro = Falha(banco);
    // pclose waits for isql to exit. The error has already been taken while the file was held.
    pclose(outro);
    EXPECT_EQ(erro.Mensagem().rfind("O banco de dados \"" + banco + "\" está aberto por outro programa", 0), 0u)
        << erro.what();
    EXPECT_NE(erro.Detalhe().find("Database already opened"), std::string::npos) << erro.Detalhe();
}

// A refused user or password is marked as such (the window then asks for the password again), through
// the masking of the password and a new context.
TEST(SenhaRecusada, ARefusedLoginIsMarkedAndStaysMarked)
{
    fb::TStatus status;
    // The status vector carries only the login-refused code, ended by isql_arg_end.
    const intptr_t recusa[] = {isc_arg_gds, isc_login, isc_arg_end};
    const fb::FbException login(status.get(), recusa);
    // The translation of a refused login marks the error and names both settings to check.
    const EErroBanco erro = TraduzErroFb(login, "servidor/3050:/dados/erp.fdb");
    EXPECT_TRUE(erro.SenhaRecusada());
    EXPECT_EQ(erro.Texto(), "O banco de dados recusou o usuário ou a senha. Confira User_Name e Password no arquivo "
                            "dbxconnections.ini.");
    TConexao conexao;
    conexao.Params.Define("Password", "recusada");
    // The mark survives SemSenha, which masks the password defined on the connection, and
    // NoContexto, which adds a context to the message.
    EXPECT_TRUE(conexao.SemSenha(erro).NoContexto("Erro ao ler a empresa").SenhaRecusada());

    const intptr_t outra[] = {isc_arg_gds, isc_network_error, isc_arg_end};
    const fb::FbException rede(status.get(), outra);
    // A network error carries no such mark.
    EXPECT_FALSE(TraduzErroFb(rede, "servidor/3050:/dados/erp.fdb").SenhaRecusada());
}

TEST(ServidorDoBanco, ServerPartOfTheDatabaseSetting)
{
    // The server part is what comes before the colon that starts the path, and it includes any
    // "/port".
    EXPECT_EQ(ServidorDoBanco("localhost/3051:/dados/erp.fdb"), "localhost/3051");
    EXPECT_EQ(ServidorDoBanco("servidor:C:\\Zelvar\\ZELVAR.FDB"), "servidor");
    // A path with a drive letter, or one with no host at all, has no server part.
    EXPECT_EQ(ServidorDoBanco("C:\\Zelvar\\ZelvarEmpresarial\\DB\\ZELVAR.FDB"), "");
    EXPECT_EQ(ServidorDoBanco("/dados/erp.fdb"), "");
}

} // namespace
