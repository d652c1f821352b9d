// The command-line tool end to end: a written file that breaks an error rule leaves exit code 4 and
// the problems on stderr. The sample month is March 2024, whose layout is 018; the tool is asked for 019.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "ArquivoApuracao.h"
#include "BaseExemplo.h"

TEST(LinhaComando, ValidationErrorGivesExitCodeFour)
{
    // A sample database in its own folder; that folder holds the dbxconnections.ini passed as
    // --config and also receives the output file.
    TBaseExemplo base("cli");
    const std::string erros = base.Pasta() + "/stderr.txt";
    // Paths are single-quoted for the shell, stdout is discarded and stderr is kept in a file.
    // --versao 019 is asked for a March 2024 period, and --sim answers yes to writing.
    const std::string comando = "'" + std::string(ZELVAR_CLI) + "' fiscal --inicio 01/03/2024 --fim 31/03/2024 --versao 019 --sim" +
                                " --config '" + base.Pasta() + "/dbxconnections.ini' --saida '" + base.Pasta() +
                                "' > /dev/null 2> '" + erros + "'";
    // std::system returns the shell's wait status; WIFEXITED must hold before WEXITSTATUS means
    // anything.
    const int estado = std::system(comando.c_str());
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 4);
    // The file is written despite the error; exit code 4 reports the validation outcome, not a
    // failure to write.
    EXPECT_TRUE(std::filesystem::exists(base.Pasta() + "/ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt"));
    std::ifstream f(erros);
    std::stringstream texto;
    texto << f.rdbuf();
    // Matched as a whole line, including its newline, so extra text around the message fails too.
    EXPECT_NE(texto.str().find("Validação: erro na linha 1, registro 0000: COD_VER deve ser o leiaute do ano do período "
                               "(COD_VER 019; 03/2024 pede 018)\n"),
              std::string::npos)
        << texto.str();
    // The summary closes the list.
    const std::string s = texto.str();
    // The last line starting with "Validação: " is the summary. " erro" and " aviso" are searched
    // only from that line onward.
    const size_t ultima = s.rfind("Validação: ");
    ASSERT_NE(ultima, std::string::npos);
    EXPECT_NE(s.find(" erro", ultima), std::string::npos) << s.substr(ultima);
    EXPECT_NE(s.find(" aviso", ultima), std::string::npos) << s.substr(ultima);
}

namespace {
struct TSaida {
    // Stays -1 when the command did not exit normally, for example when a signal killed it.
    int Codigo = -1;
    std::string Out;
    std::string Err;
};

// Runs a command with its standard output and error captured in files of `pasta`.
TSaida Executa(const std::string& comando, const std::string& pasta)
{
    // Fixed names inside pasta, so each call overwrites the previous call's output; both files are
    // read only after the command has ended.
    const std::string out = pasta + "/out.txt", err = pasta + "/err.txt";
    const int estado = std::system((comando + " > '" + out + "' 2> '" + err + "'").c_str());
    auto le = [](const std::string& arquivo) {
        std::ifstream f(arquivo);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    // The exit code when the command exited normally, otherwise -1, together with both captured
    // outputs.
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, le(out), le(err)};
}

// Path of the tool as defined by ZELVAR_CLI, single-quoted so the shell takes it as one word.
std::string Cli() { return "'" + std::string(ZELVAR_CLI) + "'"; }

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1 and
// "a\nb\n" gives 2.
size_t Linhas(const std::string& s) { return static_cast<size_t>(std::count(s.begin(), s.end(), '\n')); }
} // namespace

TEST(LinhaComando, UsageErrorsExitTwoWithOneLineSayingWhatIsWrong)
{
    // The folder name carries the process id, so concurrent runs never share out.txt and err.txt.
    const auto pasta = std::filesystem::temp_directory_path() / ("zelvar_uso_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    struct TCaso {
        const char* Argumentos;
        const char* Mensagem;
    } casos[] = {
        {"fiscal --inicio 01/03/2024 --fim 31/03/2024 --xyz", "opção desconhecida: --xyz"},
        {"fiscal --inicio 01/03/2024", "informe --inicio e --fim"},
        {"fiscal --inicio 01/03/2024 --fim 31/03/2024 --perfil D", "perfil inválido"},
        {"fiscal --inicio 01/03/2024 --fim 31/03/2024 --inventario --motivo 1", "use o código de dois dígitos: 01 No final no período, 02"},
        {"fiscal --inicio 01/03/2024 --fim 31/03/2024 --inventario --motivo 0", "motivo do inventário inválido: \"0\""},
        {"fiscal --inicio 01/03/2024 --fim 31/03/2024 --valor medio", "valor do inventário inválido"},
        {"fiscal --inicio 01/03/2024 --fim", "falta o valor de --fim"},
        {"", "informe o arquivo a gerar"},
        {"contribuicoes --inicio 01/03/2024 --fim 31/03/2024 --regime 3", "--regime inválido: \"3\" (use 1 ou 2)"},
        {"contribuicoes --inicio 01/03/2024 --fim 31/03/2024 --indicador", "falta o valor de --indicador"},
        {"contribuicoes --fim 31/03/2024", "informe --inicio e --fim"},
        {"contribuicoes --inicio 01/03/2024 --fim 31/03/2024 --perfil A", "opção desconhecida: --perfil"},
        {"icms --inicio 01/03/2024 --fim 31/03/2024", "use fiscal, contribuicoes ou banco"},
        {"banco --xyz", "opção desconhecida de banco: --xyz"},
    };
    // Every usage error must exit 2 with exactly one stderr line containing the expected message
    // and nothing on stdout. The empty case runs the tool with no arguments at all.
    for (const TCaso& c : casos) {
        const TSaida s = Executa(Cli() + " " + c.Argumentos, pasta.string());
        EXPECT_EQ(s.Codigo, 2) << c.Argumentos;
        EXPECT_EQ(Linhas(s.Err), 1u) << c.Argumentos << "\n" << s.Err;
        EXPECT_NE(s.Err.find(c.Mensagem), std::string::npos) << c.Argumentos << "\n" << s.Err;
        EXPECT_TRUE(s.Out.empty()) << c.Argumentos;
    }
    // --version and --help both exit 0 and write to stdout.
    const TSaida versao = Executa(Cli() + " --version", pasta.string());
    EXPECT_EQ(versao.Codigo, 0);
    EXPECT_TRUE(versao.Out.starts_with("zelvar-sped-cli ")) << versao.Out;
    const TSaida ajuda = Executa(Cli() + " --help", pasta.string());
    EXPECT_EQ(ajuda.Codigo, 0);
    EXPECT_NE(ajuda.Out.find("Exemplos:"), std::string::npos);
    EXPECT_NE(ajuda.Out.find("zelvar-sped-cli contribuicoes --inicio 01/03/2024 --fim 31/03/2024 --regime 1 --sim"),
              std::string::npos);
    EXPECT_NE(ajuda.Out.find("zelvar-sped-cli banco [--config ARQUIVO]"), std::string::npos);
    // The two tools named by ZELVAR_ERP_INI and ZELVAR_ERP_EXEMPLO must answer --help on stdout
    // with a "Uso: " line and leave stderr empty.
    for (const char* ferramenta : {ZELVAR_ERP_INI, ZELVAR_ERP_EXEMPLO}) {
        const TSaida s = Executa(std::string("'") + ferramenta + "' --help", pasta.string());
        EXPECT_EQ(s.Codigo, 0) << ferramenta;
        EXPECT_NE(s.Out.find("Uso: "), std::string::npos) << ferramenta;
        EXPECT_TRUE(s.Err.empty()) << ferramenta;
    }
    const TSaida exemplo = Executa(std::string("'") + ZELVAR_ERP_EXEMPLO + "' --help", pasta.string());
    for (const char* opcao : {"--variante-tipos", "--conjunto UTF8|WIN1252|ISO8859_1|NONE", "--dialeto 1|3"})
        EXPECT_NE(exemplo.Out.find(opcao), std::string::npos) << opcao;
    // A settings file for a database that is not there is refused; a server's is written as given.
    const TSaida ausente = Executa(std::string("'") + ZELVAR_ERP_INI + "' --banco '" + pasta.string() +
                                       "/nao-existe.fdb' --pasta '" + pasta.string() + "'",
                                   pasta.string());
    // A local database path that does not exist gives exit 1 with "não existe" on stderr, and
    // leaves no connection file in the folder.
    EXPECT_EQ(ausente.Codigo, 1);
    EXPECT_NE(ausente.Err.find("não existe"), std::string::npos) << ausente.Err;
    EXPECT_FALSE(std::filesystem::exists(pasta / "dbxconnections.ini"));
    // A server path of the form host/port:path is not looked up on the local disk, so writing its
    // settings succeeds.
    const TSaida servidor = Executa(std::string("'") + ZELVAR_ERP_INI + "' --banco 'servidor/3050:/dados/erp.fdb' --pasta '" +
                                        pasta.string() + "'",
                                    pasta.string());
    EXPECT_EQ(servidor.Codigo, 0) << servidor.Err;
    // Only EXPECT checks come before this, so the cleanup is reached even when a case fails.
    std::filesystem::remove_all(pasta);
}

TEST(LinhaComando, FindingsByRuleWithExamplesAndTheReportNamingEveryOne)
{
    TBaseExemplo base("cli_relatorio", true);
    // Both runs share inventory on 31/03/2024 with motive 02 and value custo-medio. Only the first
    // asks for the CSV report; only the second passes --detalhes.
    const std::string comum = Cli() + " fiscal --inicio 01/03/2024 --fim 31/03/2024 --sim --inventario "
                              "--data-inventario 31/03/2024 --motivo 02 --valor custo-medio --config '" +
                              base.Pasta() + "/dbxconnections.ini' --saida '" + base.Pasta() + "'";
    const TSaida resumo = Executa(comum + " --relatorio '" + base.Pasta() + "/achados.csv'", base.Pasta());
    EXPECT_EQ(resumo.Codigo, 4) << resumo.Err;
    const TSaida detalhes = Executa(comum + " --detalhes", base.Pasta());
    EXPECT_EQ(detalhes.Codigo, 4);
    // One line per rule, then its examples: every finding with --detalhes, at most three without.
    auto conta = [](const std::string& texto, auto&& conta) {
        size_t n = 0;
        std::istringstream s(texto);
        for (std::string l; std::getline(s, l);)
            n += conta(l);
        return n;
    };
    auto achado = [](const std::string& l) {
        return l.starts_with("Validação: erro ") || l.starts_with("Validação: aviso ");
    };
    // Rule lines begin with "Validação: [", and finding lines begin with "Validação: erro " or
    // "Validação: aviso ".
    const size_t regras = conta(resumo.Err, [](const std::string& l) { return l.starts_with("Validação: ["); });
    const size_t exemplos = conta(resumo.Err, achado);
    const size_t todos = conta(detalhes.Err, achado);
    EXPECT_GT(regras, 1u);
    // Without --detalhes a rule shows at most three findings, so 4 rules allow up to 12 lines.
    EXPECT_LE(exemplos, 3 * regras);
    EXPECT_GT(todos, exemplos) << "o exemplo com erros deveria ter uma regra com mais de três achados";
    EXPECT_NE(resumo.Err.find("(--detalhes lista todos)"), std::string::npos);
    // The report has one row per finding (four lines of heading).
    std::ifstream f(base.Pasta() + "/achados.csv", std::ios::binary);
    std::stringstream csv;
    csv << f.rdbuf();
    ASSERT_TRUE(csv.str().starts_with("\xEF\xBB\xBF"));
    // The report comes from the run without --detalhes yet holds every finding: four heading lines
    // plus one per finding, so 15 findings give 19 lines.
    EXPECT_EQ(Linhas(csv.str()), 4 + todos);
    // The motive chosen by its code is the one written.
    std::ifstream arquivo(base.Pasta() + "/ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt", std::ios::binary);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    // Read in binary so the CRLF line ends survive. The inventory date 31032024 appears in H005,
    // and field 02 closes the line just before H010.
    EXPECT_NE(texto.str().find("|H005|31032024|"), std::string::npos);
    EXPECT_NE(texto.str().find("|02|\r\n|H010|"), std::string::npos);
}

TEST(LinhaComando, ContributionsFileInTheFolderOfItsKindWithThePathOnStdout)
{
    TBaseExemplo base("cli_contribuicoes");
    // comum leaves out --sim, so each run decides for itself whether it answers yes.
    const std::string comum = Cli() + " contribuicoes --inicio 01/03/2024 --fim 31/03/2024 --config '" + base.Pasta() +
                              "/dbxconnections.ini' --saida '" + base.Pasta() + "'";
    // The consolidated regime forces the cumulative incidence: the user is told.
    const TSaida s = Executa(comum + " --sim --regime 1 --incidencia 1", base.Pasta());
    // stdout must be exactly the written file's path followed by one newline; the file is named
    // for contributions and sits in --saida.
    EXPECT_EQ(s.Out, base.Pasta() + "/ZelvarSpedContribuicoes (01.03.2024 - 31.03.2024).txt\n") << s.Err;
    EXPECT_NE(s.Err.find("a incidência passa a 2 - Cumulativo"), std::string::npos) << s.Err;
    // Both 0 and 4 are accepted, since this run is checked for writing and for the incidence
    // notice, not for its findings.
    EXPECT_TRUE(s.Codigo == 0 || s.Codigo == 4) << s.Err;
    // No answer (stdin is not a terminal): not written, exit 3.
    std::filesystem::remove(base.Pasta() + "/ZelvarSpedContribuicoes (01.03.2024 - 31.03.2024).txt");
    const TSaida nao = Executa(comum, base.Pasta());
    EXPECT_EQ(nao.Codigo, 3) << nao.Err;
    EXPECT_FALSE(std::filesystem::exists(base.Pasta() + "/ZelvarSpedContribuicoes (01.03.2024 - 31.03.2024).txt"));
}

// What a support call asks first; a column the installation lacks is named with what needs it, and
// no run then reads anything or writes a file.
TEST(LinhaComando, BancoTellsServerCompanyColumnsAndMonthsAndNamesAMissingColumn)
{
    TBaseExemplo base("cli_banco");
    const std::string config = " --config '" + base.Pasta() + "/dbxconnections.ini'";
    // banco reads the database behind --config and prints its report to stdout.
    const TSaida s = Executa(Cli() + " banco" + config, base.Pasta());
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;
    for (const char* esperado : {"Servidor: local", "Versão do Firebird: 3.", "Estrutura do banco (ODS): ",
                                 "Conjunto de caracteres do banco: UTF8", "Empresa: ZELVAR COMERCIO DE MERCADORIAS LTDA, "
                                 "CNPJ 12.345.678/0001-95, UF SP",
                                 "EFD ICMS/IPI: o banco tem todas", "EFD Contribuições: o banco tem todas",
                                 "entradas     NF-e    NFC-e     CT-e"})
        EXPECT_NE(s.Out.find(esperado), std::string::npos) << esperado << "\n" << s.Out;
    // The line count is exact, so an added or dropped report line fails even when every expected
    // text is present.
    EXPECT_EQ(Linhas(s.Out), 8u + 13u + 1u) << s.Out;

    // Altera runs these statements on the sample, leaving one column missing from EMP_NFS and one
    // from EMP_CTE.
    base.Altera({"ALTER TABLE EMP_NFS DROP NFS_VL_ABAT_NT", "DROP INDEX IX_CTE_DTEMISSAO",
                 "ALTER TABLE EMP_CTE DROP CTE_DTEMISSAO"});
    const TSaida falta = Executa(Cli() + " banco" + config, base.Pasta());
    // With columns missing, banco exits 1 and names each one (NFS_VL_ABAT_NT together with the
    // register that needs it), and the CT-e count per month is reported as unreadable instead of
    // ending the report.
    EXPECT_EQ(falta.Codigo, 1) << falta.Out;
    EXPECT_NE(falta.Out.find("A coluna EMP_NFS.NFS_VL_ABAT_NT não existe no banco: necessária para registro C100"),
              std::string::npos)
        << falta.Out;
    EXPECT_NE(falta.Out.find("A coluna EMP_CTE.CTE_DTEMISSAO não existe no banco"), std::string::npos) << falta.Out;
    EXPECT_NE(falta.Out.find("Documentos por mês, CT-e: não foi possível ler"), std::string::npos) << falta.Out;

    // Both kinds of run must stop with exit 1 and name the missing column, show no raw "SQL error"
    // text, and print no path since nothing was written.
    for (const char* run : {" fiscal", " contribuicoes"}) {
        const TSaida r = Executa(Cli() + run + " --inicio 01/03/2024 --fim 31/03/2024 --sim --saida '" + base.Pasta() +
                                     "'" + config,
                                 base.Pasta());
        EXPECT_EQ(r.Codigo, 1) << run << r.Err;
        EXPECT_NE(r.Err.find("A coluna EMP_NFS.NFS_VL_ABAT_NT não existe no banco"), std::string::npos) << r.Err;
        EXPECT_EQ(r.Err.find("SQL error"), std::string::npos) << r.Err;
        EXPECT_EQ(r.Out, "") << run;
    }
}

// One folder per company: the apuração settings are read beside the connection file --config names.
TEST(LinhaComando, TheApuracaoSettingsComeFromTheFolderOfConfig)
{
    TBaseExemplo base("cli_pasta_config");
    // Starts from the example settings, changes only COD_REC and writes them into the sample
    // folder, beside dbxconnections.ini.
    TConfigApuracao config = ConfigApuracaoExemplo();
    config.COD_REC = "123-4";
    EscreveConfigApuracao(base.Pasta(), config);
    const std::string comum = " --inicio 01/03/2024 --fim 31/03/2024 --sim --config '" + base.Pasta() +
                              "/dbxconnections.ini' --saida '" + base.Pasta() + "'";
    const TSaida fiscal = Executa(Cli() + " fiscal" + comum, base.Pasta());
    // ASSERT stops the test here when the run fails, since the file read next would not exist.
    ASSERT_EQ(fiscal.Codigo, 0) << fiscal.Err;
    std::ifstream f(base.Pasta() + "/ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt", std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    // "123-4" as a pipe-delimited field can only come from the settings written above.
    EXPECT_NE(texto.str().find("|123-4|"), std::string::npos) << "E116 COD_REC from the folder of --config";
    const TSaida contribuicoes = Executa(Cli() + " contribuicoes" + comum, base.Pasta());
    EXPECT_EQ(contribuicoes.Codigo, 0) << contribuicoes.Err;
    // The contributions run in the same folder must exit 0 and raise nothing about NAT_REC.
    EXPECT_EQ(contribuicoes.Err.find("NAT_REC"), std::string::npos) << contribuicoes.Err;
}
