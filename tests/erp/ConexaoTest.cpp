// Connection settings: where they come from, what wins, and what never leaks into a message.
#include "BancoEscrita.h"
#include "BancoTemporario.h"
#include "Consulta.h"
#include "ErroBanco.h"
#include "UDM.h"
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
