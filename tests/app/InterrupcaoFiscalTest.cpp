// A run on a sample database tells its steps, stops when asked (leaving no file and an empty
// writer) and names what it was reading when the database fails.
#include <filesystem>
#include <fstream>
#include <map>
#include <gtest/gtest.h>
#include <sstream>

#include "ErroBanco.h"
#include "ExecucaoFiscal.h"

namespace {
class TProgressoTeste final : public IProgressoGeracao {
public:
    std::vector<std::string> etapas;
    std::vector<std::string> avisos;
    int notasAteInterromper = -1; // stops after this many documents; -1: never
    bool interromper = false;

    void Notas(int, int) override
    {
        if (notasAteInterromper >= 0 && --notasAteInterromper < 0)
            interromper = true;
    }
    void Barra(int, int) override {}
    void Etapa(const std::string& nome) override { etapas.push_back(nome); }
    void Aviso(const std::string& texto) override { avisos.push_back(texto); }
    bool Interrompida() const override { return interromper; }
};

// The file, or the temporary file it is built in (block C goes there while it is read).
int ArquivosTxt(const TBaseExemplo& base)
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(base.Pasta()))
        n += e.path().extension() == ".txt" || e.path().filename().string().starts_with("ZelvarSpedFiscal");
    return n;
}

using app_teste::Conteudo;

struct Execucao {
    explicit Execucao(const TBaseExemplo& base) : dm(base.Pasta()), consultas(dm), geracao(consultas, sped, &progresso)
    {
        sped.SetPath(base.Pasta());
    }
    bool Executa(const char* inicio = "01/03/2024", const char* fim = "31/03/2024")
    {
        TOpcoesFiscal o;
        o.DtInicial = inicio;
        o.DtFinal = fim;
        return geracao.Executa(o, [] { return true; });
    }
    TDm dm;
    TDm_SpedFiscal consultas;
    efd::TSPEDFiscal sped;
    TProgressoTeste progresso;
    TGeracaoFiscal geracao;
};

TEST(InterrupcaoFiscal, StepsOfTheLongQueriesAreToldInOrderAndPartOfAMonthWarns)
{
    TBaseExemplo base("etapas");
    Execucao e(base);
    ASSERT_TRUE(e.Executa("05/03/2024", "31/03/2024"));
    ASSERT_EQ(e.progresso.avisos.size(), 1u);
    EXPECT_NE(e.progresso.avisos[0].find("não cobre o mês 03/2024 inteiro"), std::string::npos);
    const std::vector<std::string> esperadas = {
        "Bloco 0",
        "Lendo os dados da empresa (registro 0000)",
        "Lendo os participantes (registro 0150)",
        "Lendo os itens e suas conversões de unidade (registros 0200 e 0220)",
        "Lendo as unidades de medida (registro 0190)",
        "Lendo as naturezas da operação (registro 0400)",
        "Bloco C",
        "Lendo as notas de saída e os cupons (registro C100)",
        "Gravando o arquivo",
    };
    auto de = e.progresso.etapas.begin();
    for (const auto& etapa : esperadas) {
        de = std::find(de, e.progresso.etapas.end(), etapa);
        ASSERT_NE(de, e.progresso.etapas.end()) << "missing or out of order: " << etapa;
    }
}

TEST(InterrupcaoFiscal, StopBetweenDocumentsLeavesNoFileAndAnEmptyWriter)
{
    TBaseExemplo base("interrompida");
    Execucao e(base);
    e.progresso.notasAteInterromper = 2;
    EXPECT_THROW(e.Executa(), EGeracaoInterrompida);
    EXPECT_EQ(ArquivosTxt(base), 0);

    // The same writer then makes exactly the file of an untouched run.
    e.progresso.notasAteInterromper = -1;
    e.progresso.interromper = false;
    ASSERT_TRUE(e.Executa());
    const std::string arquivo = e.sped.Path() + e.sped.Arquivo();
    const std::string depois = Conteudo(arquivo);
    std::filesystem::remove(arquivo);
    Execucao nova(base);
    ASSERT_TRUE(nova.Executa());
    EXPECT_EQ(depois, Conteudo(arquivo));
}

// What a stop leaves in the output folder: the files it held before, as they were.
std::map<std::string, std::string> Arquivos(const TBaseExemplo& base)
{
    std::map<std::string, std::string> a;
    for (const auto& e : std::filesystem::directory_iterator(base.Pasta()))
        if (e.path().extension() != ".fdb")
            a[e.path().filename().string()] = Conteudo(e.path().string());
    return a;
}

TEST(InterrupcaoFiscal, StopDuringTheWriteKeepsThePreviousFileAndLeavesNoOther)
{
    TBaseExemplo base("gravando");
    Execucao e(base);
    const std::string anterior = base.Pasta() + "/" + TGeracaoFiscal::NomeArquivo(TDate::Encode(2024, 3, 1), TDate::Encode(2024, 3, 30));
    std::ofstream(anterior, std::ios::binary) << "|0000|arquivo anterior|\r\n";
    const auto antes = Arquivos(base);
    // Part of a month: the writer's own period checks speak up while it writes.
    bool escrevendo = false;
    e.sped.SetOnError([&](const std::string&) {
        escrevendo = true;
        e.progresso.interromper = true;
    });
    EXPECT_THROW(e.Executa("01/03/2024", "30/03/2024"), EGeracaoInterrompida);
    EXPECT_TRUE(escrevendo);
    EXPECT_EQ(Arquivos(base), antes);
    EXPECT_TRUE(e.geracao.Problemas().empty());
}

TEST(InterrupcaoFiscal, AnOutputFolderThatCannotBeWrittenStopsTheRunBeforeAnyQuery)
{
    TBaseExemplo base("pasta");
    Execucao e(base);
    e.sped.SetPath(base.Pasta() + "/nao_existe");
    EXPECT_THROW(e.Executa(), std::filesystem::filesystem_error);
    EXPECT_TRUE(e.progresso.etapas.empty());
}

// A column this installation lacks is named, with the register that needs it, before anything is read.
TEST(InterrupcaoFiscal, AMissingColumnIsNamedWithWhatNeedsItBeforeReading)
{
    TBaseExemplo base("coluna");
    base.Altera({"alter table pais drop pais_codigo_internacional"});
    Execucao e(base);
    try {
        e.Executa();
        FAIL() << "the run should fail";
    } catch (const EErroBanco& erro) {
        EXPECT_EQ(erro.Mensagem(), "A coluna PAIS.PAIS_CODIGO_INTERNACIONAL não existe no banco: necessária para "
                                   "registro 0150 (consulta Registro0150_CadCds). Verifique a versão do "
                                   "ZelvarEmpresarial.");
    }
    EXPECT_EQ(ArquivosTxt(base), 0);
}
} // namespace
