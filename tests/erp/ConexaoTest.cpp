// Connection settings: where they come from, what wins, and what never leaks into a message.
#include "ArquivoConexoes.h"
#include "BancoEscrita.h"
#include "BancoTemporario.h"
#include "Consulta.h"
#include "ErroBanco.h"
#include "UDM.h"
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

const char* const SqlUsuario = "select current_user as USUARIO from rdb$database";

std::string MensagemAoAbrir(TConsulta& consulta)
{
    try {
        consulta.Open();
    } catch (const EErroBanco& erro) {
        return erro.what();
    }
    return "(nenhum erro)";
}

class ConexaoTest : public ::testing::Test {
protected:
    void SetUp() override { TBancoEscrita::Cria(banco).Fecha(); }

    void GravaConexoes(const std::string& corpo)
    {
        GravaTexto(pasta.Arquivo("dbxconnections.ini"), corpo);
    }

    TPastaTemporaria pasta;
    std::string banco = pasta.Arquivo("conexao.fdb");
};

TEST_F(ConexaoTest, SemArquivoDeConexoesOPrimeiroUsoFalhaNomeandoOCaminho)
{
    TDm dm(pasta.Caminho());
    TConsulta consulta(dm.MyDB, "Registro0000_CadCds", SqlUsuario);
    EXPECT_EQ(MensagemAoAbrir(consulta),
              "O arquivo de conexão '" + pasta.Arquivo("dbxconnections.ini") +
                  "' não foi encontrado. Coloque ao lado do programa o arquivo dbxconnections.ini com a seção "
                  "[ZELVAREMPRESARIAL] e as linhas Database, User_Name e Password.");
    EXPECT_FALSE(dm.MyDB.Connected());
}

TEST_F(ConexaoTest, SemNomeDeConexaoFalhaDizendoQueFalta)
{
    GravaConexoes("[ZELVAREMPRESARIAL]\nDatabase=" + banco + "\n");
    TDm dm(pasta.Caminho());
    dm.MyDB.ConnectionName.clear();
    TConsulta consulta(dm.MyDB, "Registro0000_CadCds", SqlUsuario);
    EXPECT_EQ(MensagemAoAbrir(consulta), "O nome da conexão com o banco de dados não foi informado.");
}

TEST_F(ConexaoTest, ASecaoDoArquivoSubstituiOsPadroesEODbxdriversNaoMudaNada)
{
    // Saved by a Windows editor: byte order mark and CRLF line ends.
    GravaConexoes("\xEF\xBB\xBF[ZELVAREMPRESARIAL]\r\nDatabase=" + banco +
                  "\r\nUser_Name=ZELVAR_TESTE\r\nPassword=qualquer\r\n[OUTRA]\r\nDatabase=/nao/existe.fdb\r\n");
    GravaTexto(pasta.Arquivo("dbxdrivers.ini"), "[ZELVAREMPRESARIAL]\nDatabase=/nao/existe.fdb\nUser_Name=OUTRO\n");
    TDm dm(pasta.Caminho());
    ASSERT_NE(dm.MyDB.Params.Database(), banco);

    TConsulta consulta(dm.MyDB, "Usuario", SqlUsuario);
    consulta.Open();
    EXPECT_EQ(consulta.FieldByName("USUARIO").AsString(), "ZELVAR_TESTE");
    EXPECT_EQ(dm.MyDB.Params.Database(), banco);
    EXPECT_EQ(dm.MyDB.Params.Valor("IsolationLevel"), "") << "the section replaces the whole stored list";
}

TEST_F(ConexaoTest, NenhumaMensagemDeErroContemASenha)
{
    // The password also appears inside the path, so the client's own text would carry it.
    const std::string senha = "S3nhaSecreta";
    const std::string caminhoRuim = pasta.Arquivo(senha + "/nada.fdb");
    GravaConexoes("[ZELVAREMPRESARIAL]\nDatabase=" + caminhoRuim + "\nUser_Name=SYSDBA\nPassword=" + senha + "\n");
    TDm dm(pasta.Caminho());
    TConsulta consulta(dm.MyDB, "Registro0000_CadCds", SqlUsuario);
    const std::string mensagem = MensagemAoAbrir(consulta);
    EXPECT_EQ(mensagem.find(senha), std::string::npos) << mensagem;
    EXPECT_NE(mensagem.find("nada.fdb"), std::string::npos) << "the client's own text is kept: " << mensagem;
    EXPECT_FALSE(dm.MyDB.Connected());
}

// Each run reads the file again: one corrected while the program runs (or written only after a first
// attempt failed) is used at the next run, without a restart; an unchanged one keeps the connection.
TEST_F(ConexaoTest, UmArquivoCorrigidoValeNaProximaLeitura)
{
    GravaConexoes("[ZELVAREMPRESARIAL]\nDatabase=" + pasta.Arquivo("outro.fdb") + "\nUser_Name=PRIMEIRO\n");
    TDm dm(pasta.Caminho());
    TConsulta consulta(dm.MyDB, "Usuario", SqlUsuario);
    EXPECT_NE(MensagemAoAbrir(consulta).find("não foi encontrado"), std::string::npos);

    GravaConexoes("[ZELVAREMPRESARIAL]\nDatabase=" + banco + "\nUser_Name=PRIMEIRO\n");
    dm.MyDB.ReleParametros();
    consulta.Open();
    EXPECT_EQ(consulta.FieldByName("USUARIO").AsString(), "PRIMEIRO");

    consulta.Close();
    const int preparacoes = dm.MyDB.Preparacoes();
    dm.MyDB.ReleParametros();
    EXPECT_TRUE(dm.MyDB.Connected()) << "the same settings keep the connection";
    consulta.Open();
    EXPECT_EQ(dm.MyDB.Preparacoes(), preparacoes) << "and its prepared statements";

    consulta.Close();
    GravaConexoes("[ZELVAREMPRESARIAL]\nDatabase=" + banco + "\nUser_Name=SEGUNDO\n");
    dm.MyDB.ReleParametros();
    EXPECT_FALSE(dm.MyDB.Connected());
    consulta.Open();
    EXPECT_EQ(consulta.FieldByName("USUARIO").AsString(), "SEGUNDO");
}

TEST_F(ConexaoTest, AConexaoSoLe)
{
    GravaConexoes("[ZELVAREMPRESARIAL]\nDatabase=" + banco + "\nUser_Name=SYSDBA\n");
    TDm dm(pasta.Caminho());
    dm.MyDB.Open();
    fb::TStatus status;
    EXPECT_THROW(dm.MyDB.Anexo()->execute(status.get(), dm.MyDB.Transacao(), 0,
                                          "create table escrita (x integer)", 3, nullptr, nullptr, nullptr, nullptr),
                 fb::FbException);
}

} // namespace

// A path with accented letters reaches the engine as the path it is ("Cannot transliterate" once).
TEST_F(ConexaoTest, UmCaminhoComAcentosAbreOBanco)
{
    const std::filesystem::path pastaAcentuada = std::filesystem::path(pasta.Caminho()) / "São";
    std::filesystem::create_directories(pastaAcentuada);
    const std::string acentuado = (pastaAcentuada / "Cópia.fdb").string();
    std::filesystem::copy_file(banco, acentuado);
    GravaConexoes("[ZELVAREMPRESARIAL]\nDatabase=" + acentuado + "\nUser_Name=SYSDBA\n");
    TDm dm(pasta.Caminho());
    TConsulta consulta(dm.MyDB, "Teste", SqlUsuario);
    EXPECT_EQ(MensagemAoAbrir(consulta), "(nenhum erro)");
}

// A database file that cannot be written: the embedded engine needs to write it, and the message says
// so and what to do, instead of asking for read permission.
TEST_F(ConexaoTest, UmBancoSomenteLeituraDizQueOMotorPrecisaGravar)
{
    // Root writes any file whatever its mode: the immutable attribute stands for a read-only mount.
    if (std::system(("chattr +i '" + banco + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr +i não disponível aqui";
    GravaConexoes("[ZELVAREMPRESARIAL]\nDatabase=" + banco + "\nUser_Name=SYSDBA\n");
    std::string mensagem;
    {
        TDm dm(pasta.Caminho());
        TConsulta consulta(dm.MyDB, "Teste", SqlUsuario);
        mensagem = MensagemAoAbrir(consulta);
    }
    [[maybe_unused]] const int desfeito = std::system(("chattr -i '" + banco + "'").c_str());
    EXPECT_NE(mensagem.find("não pode ser gravado"), std::string::npos) << mensagem;
    EXPECT_NE(mensagem.find("servidor Firebird"), std::string::npos) << mensagem;
    EXPECT_EQ(mensagem.find("acesso de leitura"), std::string::npos) << mensagem;
}

// The settings file holds the password: its owner's alone, also when an older file was open to all.
TEST_F(ConexaoTest, OArquivoDeConexoesSoODonoLe)
{
    const std::string arquivo = pasta.Arquivo("dbxconnections.ini");
    GravaTexto(arquivo, "velho");
    std::filesystem::permissions(arquivo, std::filesystem::perms::all);
    EscreveArquivoConexoes(pasta.Caminho(), banco, "SYSDBA", "segredo");
    EXPECT_EQ(std::filesystem::status(arquivo).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::remove(arquivo);
    EscreveArquivoConexoes(pasta.Caminho(), banco, "SYSDBA", "segredo");
    EXPECT_EQ(std::filesystem::status(arquivo).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}
