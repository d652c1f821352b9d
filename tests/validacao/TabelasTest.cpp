/*
 * Tests the loading of the municipality and CEP-range tables through TValidadorCadastro. Each test
 * gets its own scratch folder and fills it with hand-written or copied tables. MensagemAoCarregar
 * then builds a validator on that folder and returns the ErroTabela text. Expected messages are
 * assembled with Em so they carry the platform's path separator. The remaining tests check the
 * default data folder, and check that a validator built on an explicit folder answers from that
 * folder's tables while its CNPJ, CPF, UF and IE checks still answer as usual.
 */
#include "ErroTabela.h"
#include "TabelasPadrao.h"
#include "ValidadorCadastro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// A scratch folder under the system temp folder, removed at the end of the test; the process id keeps
// concurrent runs of the suite apart.
class PastaTemporaria {
public:
    // The folder name joins the temp path, the process id and the test's name: pid 4321 with
    // "vazia" gives validacao_tests_4321_vazia.
    explicit PastaTemporaria(const std::string& nome)
        : caminho_(fs::temp_directory_path() / ("validacao_tests_" + std::to_string(::getpid()) + "_" + nome))
    {
        // Clearing first removes leftovers of an earlier run with the same pid that never reached
        // the destructor, so every test starts from an empty folder.
        fs::remove_all(caminho_);
        fs::create_directories(caminho_);
    }
    ~PastaTemporaria() { fs::remove_all(caminho_); }
    std::string Caminho() const { return caminho_.string(); }
    void Grava(const std::string& arquivo, const std::string& conteudo) const
    {
        // Binary mode writes the bytes exactly as given, so "\r\n" endings stay CRLF on every
        // platform. The temporary stream closes at the end of the statement, so the file is
        // complete before the next load, and each call truncates the previous content.
        std::ofstream(caminho_ / arquivo, std::ios::binary) << conteudo;
    }
    void CopiaDe(const std::string& pasta, const std::string& arquivo) const
    {
        // With default options copy_file reports an error if the target already exists, so each
        // file is copied once into a fresh folder.
        fs::copy_file(fs::path(pasta) / arquivo, caminho_ / arquivo);
    }

private:
    fs::path caminho_;
};

// Returns what() of the ErroTabela thrown while the constructor loads the tables, or "(nenhum
// erro)" when loading succeeds, so a mismatch prints readably. Any other exception escapes and
// fails the test.
std::string MensagemAoCarregar(const std::string& pasta)
{
    try {
        validacao::TValidadorCadastro validador(pasta);
    } catch (const validacao::ErroTabela& e) {
        return e.what();
    }
    return "(nenhum erro)";
}

TEST(Tabelas, PastaDadosFicaAoLadoDoExecutavel)
{
    EXPECT_TRUE(fs::is_regular_file(fs::path(validacao::PastaDadosPadrao()) / "ibge_municipios.tsv"));
    EXPECT_GT(validacao::MunicipiosPadrao().Tamanho(), 5500u);
}

// A table's path as the messages name it: the folder, the platform's separator, the file.
std::string Em(const std::string& pasta, const char* arquivo)
{
#ifdef _WIN32
    return pasta + "\\" + arquivo;
#else
    return pasta + "/" + arquivo;
#endif
}

// The municipality table is looked for before the CEP table. An empty folder reports the
// municipality file; once that file is copied in, the missing CEP file is reported. Both messages
// end with the full path.
TEST(Tabelas, PastaSemTabelasDaErroComONomeDoArquivo)
{
    const PastaTemporaria vazia("vazia");
    EXPECT_EQ(MensagemAoCarregar(vazia.Caminho()),
              "Tabela de municípios não encontrada: " + Em(vazia.Caminho(), "ibge_municipios.tsv"));

    const PastaTemporaria soMunicipios("so_municipios");
    soMunicipios.CopiaDe(validacao::PastaDadosPadrao(), "ibge_municipios.tsv");
    EXPECT_EQ(MensagemAoCarregar(soMunicipios.Caminho()),
              "Tabela de faixas de CEP não encontrada: " + Em(soMunicipios.Caminho(), "cep_faixas_uf.tsv"));
}

TEST(Tabelas, TabelaMalFormadaDaErro)
{
    const PastaTemporaria pasta("malformada");
    const std::string municipios = Em(pasta.Caminho(), "ibge_municipios.tsv");
    struct Caso {
        std::string conteudo;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"", "Tabela de municípios vazia: " + municipios},
        {"codigo_ibge\tnome\n", "Tabela de municípios vazia: " + municipios},
        {"codigo_ibge\tnome\n3550308\tSão Paulo\n355030\tCurto\n", "Tabela de municípios inválida: " + municipios + " (linha 3)"},
        {"uf\tcep_inicial\n", "Tabela de municípios com cabeçalho inesperado: " + municipios},
    };
    for (const Caso& c : casos) {
        pasta.Grava("ibge_municipios.tsv", c.conteudo);
        EXPECT_EQ(MensagemAoCarregar(pasta.Caminho()), c.mensagem);
    }
}

// Only codes listed in this folder's table are accepted, so 3550308 fails here although the
// default table has it. The CEP range is inclusive at 01000009 and rejects 01000010, one past its
// end.
TEST(Tabelas, ValidadorComPastaExplicitaUsaAsTabelasDela)
{
    const PastaTemporaria pasta("explicita");
    // Saved on Windows, out of order, with only the columns that are read.
    pasta.Grava("ibge_municipios.tsv", "codigo_ibge\r\n7654321\r\n1234567\r\n");
    pasta.Grava("cep_faixas_uf.tsv", "uf\tcep_inicial\tcep_final\r\nSP\t01000000\t01000009\r\n");
    const validacao::TValidadorCadastro validador(pasta.Caminho());
    EXPECT_TRUE(validador.CodMunValido(1234567));
    EXPECT_TRUE(validador.CodMunValido(7654321));
    EXPECT_FALSE(validador.CodMunValido(3550308));
    EXPECT_TRUE(validador.CEPValido("01000009", "SP"));
    EXPECT_FALSE(validador.CEPValido("01000010", "SP"));
    EXPECT_TRUE(validador.CNPJValido("11222333000181"));
    EXPECT_FALSE(validador.CPFValido("11111111111"));
    EXPECT_TRUE(validador.UFValida("EX"));
    EXPECT_TRUE(validador.IEValida("P045274182118", "SP"));
}

TEST(Tabelas, ValidadorPadraoLeAsTabelasAoLadoDoExecutavel)
{
    // The default constructor reads the tables from PastaDadosPadrao, so 2201988 is accepted and
    // 1234567 is not. CEP 78950000 is accepted for RO and rejected for MT.
    const validacao::TValidadorCadastro validador;
    EXPECT_TRUE(validador.CodMunValido(2201988));
    EXPECT_FALSE(validador.CodMunValido(1234567));
    EXPECT_TRUE(validador.CEPValido("78950000", "RO"));
    EXPECT_FALSE(validador.CEPValido("78950000", "MT"));
}
} // namespace
