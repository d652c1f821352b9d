// zelvar-sped-cli: the EFD ICMS/IPI run for scripts and machines without a display.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "ClienteFirebird.h"
#include "DiagnosticoBanco.h"
#include "GeracaoContribuicoes.h"
#include "GeracaoFiscal.h"
#include "GruposAchados.h"
#include "MensagemErro.h"
#include "OpcoesInventario.h"
#include "PastasSaida.h"
#include "Plataforma.h"
#include "Relatorio.h"
#include "RelatorioPdf.h"
#include "SinaisEncerramento.h"
#include "TabelasInicio.h"
#include "UDM.h"
#include "UDm_SpedContribuicoes.h"
#include "UDm_SpedFiscal.h"
#include "VersaoFiscal.h"

namespace {
// Printed by --help or -h in any position. The exit codes it lists are the ones the code below
// returns: 2 from Uso, 1 from Falha, 3 and 4 from the runs, and 128 plus the signal number for a
// stop.
const char* const Ajuda =
    "Uso: zelvar-sped-cli fiscal --inicio dd/mm/aaaa --fim dd/mm/aaaa [opções]\n"
    "     zelvar-sped-cli contribuicoes --inicio dd/mm/aaaa --fim dd/mm/aaaa [opções]\n"
    "     zelvar-sped-cli banco [--config ARQUIVO]\n"
    "\n"
    "Gera o arquivo da EFD ICMS/IPI a partir do banco do ZelvarEmpresarial e o valida contra\n"
    "as regras do validador: cada problema sai na saída de erros (\"Validação: ...\").\n"
    "\n"
    "Opções de fiscal:\n"
    "  --perfil A|B|C          perfil do contribuinte (padrão A)\n"
    "  --versao 016..020       leiaute do arquivo (padrão: o do ano do período)\n"
    "  --inventario            gera o inventário (bloco H)\n"
    "  --data-inventario DATA  data do inventário, dd/mm/aaaa\n"
    "  --motivo 01..06         motivo do inventário (código de MOT_INV, padrão 01: no final no período)\n"
    "  --valor CRITÉRIO        valor do inventário por: 0 preco-venda (padrão), 1 custo-medio,\n"
    "                          2 custo-unitario, 3 custo-contabil, 4 ultima-compra\n"
    "  --registro-1400         gera o registro 1400\n"
    "  --bae05                 BAE05 - Exclusões nas entradas - IPI e ICMS/ST\n"
    "  --bas05                 BAS05 - Exclusões nas saídas - IPI e ICMS/ST\n"
    "\n"
    "Opções de contribuicoes (EFD Contribuições, PIS/COFINS):\n"
    "  --incidencia 1|2        1 Não-Cumulativo (Lucro Real, padrão), 2 Cumulativo (Lucro Presumido)\n"
    "  --regime 1|2            1 Escrituração Consolidada (registro F550; força a incidência 2),\n"
    "                          2 Escrituração Detalhada (padrão)\n"
    "  --indicador 1|2         1 consolidação por item (C180), 2 nota a nota (C100 e C170, padrão)\n"
    "\n"
    "Opções comuns:\n"
    "  --saida PASTA           pasta do arquivo (padrão: Arquivos Sped/FISCAL ou Arquivos Sped/CONTRIBUICOES\n"
    "                          ao lado do programa)\n"
    "  --config ARQUIVO        arquivo de conexão (padrão: dbxconnections.ini ao lado do programa); o\n"
    "                          zelvar-sped.ini da apuração é lido da mesma pasta\n"
    "  --sim                   responde Sim à pergunta \"Deseja gerar o arquivo TXT?\"\n"
    "  --relatorio ARQUIVO     grava os achados em ARQUIVO.csv (planilha) ou ARQUIVO.pdf\n"
    "  --detalhes              lista cada achado; sem ela, uma linha por regra com até três exemplos\n"
    "  --version               mostra a versão\n"
    "  --help                  mostra esta ajuda\n"
    "\n"
    "Exemplos:\n"
    "  zelvar-sped-cli fiscal --inicio 01/03/2024 --fim 31/03/2024 --sim\n"
    "  zelvar-sped-cli fiscal --inicio 01/03/2024 --fim 31/03/2024 --perfil B --sim \\\n"
    "      --inventario --data-inventario 31/03/2024 --motivo 01 --valor custo-medio\n"
    "  zelvar-sped-cli fiscal --inicio 01/03/2024 --fim 31/03/2024 --sim --relatorio achados.csv\n"
    "  zelvar-sped-cli contribuicoes --inicio 01/03/2024 --fim 31/03/2024 --sim\n"
    "  zelvar-sped-cli contribuicoes --inicio 01/03/2024 --fim 31/03/2024 --indicador 1 --sim\n"
    "  zelvar-sped-cli contribuicoes --inicio 01/03/2024 --fim 31/03/2024 --regime 1 --sim\n"
    "\n"
    "banco: mostra o servidor e sua versão, a estrutura (ODS) e o conjunto de caracteres do banco, a\n"
    "empresa, se cada tabela e coluna que as gerações leem existe com um tipo utilizável e quantos\n"
    "documentos cada um dos últimos 13 meses tem; sai com 0 quando as duas gerações podem ler o banco,\n"
    "1 quando não.\n"
    "\n"
    "Saída: 0 arquivo gravado e válido (pode haver avisos; o caminho vai para a saída padrão);\n"
    "1 erro (período inválido, banco, arquivo); 2 uso incorreto; 3 arquivo não gerado (resposta Não,\n"
    "ou o cliente do Firebird não foi encontrado: a mensagem diz o que instalar);\n"
    "4 arquivo gravado, mas com erros (da leitura do banco ou da validação); 130, 143 ou 129 geração\n"
    "interrompida por SIGINT, SIGTERM ou SIGHUP (nenhum arquivo fica gravado).\n";

// Reports a run's progress on stderr, which keeps stdout for the written file's path alone. It
// also answers the run's stop check from the signal watcher.
class TProgressoTerminal final : public IProgressoGeracao {
public:
    explicit TProgressoTerminal(const TSinaisEncerramento& sinais) : FSinais(sinais) {}
    void Notas(int atual, int total) override
    {
        // Prints only every thousandth note and the last one: with 2500 notes, 1000, 2000 and 2500
        // are printed.
        if (atual == total || atual % 1000 == 0)
            std::fprintf(stderr, "Notas: %d de %d\n", atual, total);
    }
    // There is no bar on a terminal; the note counts stand in for it.
    void Barra(int, int) override {}
    void Etapa(const std::string& nome) override
    {
        std::fprintf(stderr, "%s...\n", nome.c_str());
        AguardaSinalNaEtapa(nome);
    }
    void Aviso(const std::string& texto) override { std::fprintf(stderr, "Aviso: %s\n", texto.c_str()); }
    // Any signal the watcher has recorded asks the run to stop at its next check.
    bool Interrompida() const override { return FSinais.Sinal() != 0; }

private:
    // For the tests of a stop: with ZELVAR_PAUSA_ETAPA naming this step, the run waits at its start until
    // a signal comes, so the signal lands in that step however fast the machine is.
    void AguardaSinalNaEtapa(const std::string& nome) const
    {
        const char* pausa = std::getenv("ZELVAR_PAUSA_ETAPA");
        if (!pausa || nome != pausa)
            return;
        // Waits in one-hour slices and loops until AguardaSinal reports a signal, so only a signal
        // lets the paused step begin.
        while (!FSinais.AguardaSinal(std::chrono::hours(1))) {
        }
    }

    const TSinaisEncerramento& FSinais;
};

// The answer to "Deseja gerar o arquivo TXT?" typed at a terminal; a signal ends the wait (no).
bool Resposta(const TSinaisEncerramento& sinais)
{
    // The question goes to stderr, so stdout carries nothing but the file's path.
    std::fprintf(stderr, "Deseja gerar o arquivo TXT? [s/N] ");
    const std::optional<std::string> resposta = LinhaDoTerminal(sinais);
    // Only s, S, sim and Sim mean yes. Any other text, or no line at all, means no, so the default
    // is not to write.
    return resposta && (*resposta == "s" || *resposta == "S" || *resposta == "sim" || *resposta == "Sim");
}

// How long a requested stop may take before the run is given up.
constexpr std::chrono::seconds PrazoInterrupcao{5};

// The temporary files of this process in the output folder ("<name>.<pid>.tmp"). Called from the
// signal watcher while the run may still hold them open: removing the name is enough.
void RemoveTemporarios(const std::string& pasta)
{
    // With process id 4321 the suffix is ".4321.tmp", so temporary files of other processes in the
    // same folder are left alone.
    const std::string fim = "." + std::to_string(IdProcesso()) + ".tmp";
    // The error_code overloads keep failures from throwing inside the watcher's callback; a file
    // that cannot be listed or removed is simply skipped.
    std::error_code erro;
    for (const auto& a : std::filesystem::directory_iterator(CaminhoUtf8(pasta), erro))
        if (TextoCaminho(a.path().filename()).ends_with(fim))
            std::filesystem::remove(a.path(), erro);
}

[[noreturn]] void Falha(const std::string& mensagem)
{
    std::fprintf(stderr, "Erro: %s\n", mensagem.c_str());
    // Ends the process at once with exit code 1; the caller never gets control back.
    std::exit(1);
}

// Today (UTC is close enough for the months counted).
TDate Hoje()
{
    // Flooring the clock to whole days drops the time of day before year_month_day splits the
    // date.
    const std::chrono::year_month_day d{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return TDate::Encode(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                         static_cast<int>(static_cast<unsigned>(d.day())));
}

// The settings file given with --config, or the one beside the program.
void UsaConfiguracao(TDm& dm, const std::string& config)
{
    if (config.empty())
        return;
    // A named file that does not exist ends the run with exit 1 before any connection is tried.
    if (!std::filesystem::exists(CaminhoUtf8(config)))
        Falha("arquivo de conexão não encontrado: " + config);
    // The path is captured by value because the hook outlives this call. The hook loads the file's
    // parameters each time the connection is about to open.
    dm.MyDB.BeforeConnect = [config](TConexao& c) { c.LoadParamsFromIniFile(config); };
}

// The folder of the company's other settings (zelvar-sped.ini): that of --config, so one folder per
// company holds both files; beside the program without it.
std::string PastaDasConfiguracoes(const std::string& config)
{
    // For --config empresa/dbxconnections.ini this gives the absolute path of the empresa folder.
    // Without --config it gives an empty string.
    return config.empty() ? std::string() : TextoCaminho(std::filesystem::absolute(CaminhoUtf8(config)).parent_path());
}

// A command line the tool cannot run: one line saying what is wrong, exit 2.
[[noreturn]] void Uso(const std::string& mensagem)
{
    std::fprintf(stderr, "Erro: %s (veja --help)\n", mensagem.c_str());
    std::exit(2);
}

int Indice(int (*converte)(const std::string&), const std::string& valor)
{
    try {
        // An invalid_argument from the converter becomes a usage error, carrying its message, with
        // exit 2. Uso never returns, so no value is needed after the catch.
        return converte(valor);
    } catch (const std::invalid_argument& e) {
        Uso(e.what());
    }
}

// The findings on stderr: by default one line per rule with its count and what to fix, and up to
// three examples; every finding with --detalhes. The summary closes the list.
void MostraAchados(const std::vector<verificacao::TProblema>& achados, bool detalhes)
{
    constexpr size_t Exemplos = 3;
    // Each group holds positions in achados rather than copies, so the examples are looked up in
    // the full list.
    for (const TGrupoAchados& g : AgrupaAchados(achados)) {
        const long long n = static_cast<long long>(g.Achados.size());
        const bool erro = g.Nivel == verificacao::TNivel::Erro;
        std::fprintf(stderr, "Validação: [%s] %s: %s %s — corrigir: %s\n", erro ? "erros" : "avisos", g.Titulo.c_str(),
                     Milhares(n).c_str(), erro ? (n == 1 ? "erro" : "erros") : (n == 1 ? "aviso" : "avisos"),
                     g.Correcao.c_str());
        // With five findings for one rule and no --detalhes, three are listed and the closing line
        // reports the other 2.
        const size_t mostrar = detalhes ? g.Achados.size() : std::min(g.Achados.size(), Exemplos);
        for (size_t i = 0; i < mostrar; ++i)
            std::fprintf(stderr, "Validação: %s\n", verificacao::DescreveProblema(achados[g.Achados[i]]).c_str());
        if (mostrar < g.Achados.size())
            std::fprintf(stderr, "Validação:   ... e mais %s (--detalhes lista todos)\n",
                         Milhares(static_cast<long long>(g.Achados.size() - mostrar)).c_str());
    }
    std::fprintf(stderr, "Validação: %s\n", verificacao::Resumo(achados).c_str());
}

// "1" or "2" of an option of the contributions window, as its item index (0 or 1).
int Opcao12(const std::string& opcao, const std::string& valor)
{
    if (valor != "1" && valor != "2")
        Uso(opcao + " inválido: \"" + valor + "\" (use 1 ou 2)");
    // The value 1 becomes item 0 and 2 becomes item 1, the positions the options hold.
    return valor == "1" ? 0 : 1;
}

int Contribuicoes(const std::vector<std::string>& args, TSinaisEncerramento& sinais)
{
    TOpcoesContribuicoes opcoes;
    std::string saida, config, relatorio;
    bool sim = false, detalhes = false, incidencia = false;
    // The loop starts at 1 because args[0] is the subcommand. valor takes the next argument and
    // moves i past it, or ends with exit 2 when none is left.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto valor = [&]() -> std::string {
            if (i + 1 >= args.size())
                Uso("falta o valor de " + a);
            return args[++i];
        };
        if (a == "--inicio") opcoes.DtInicial = valor();
        else if (a == "--fim") opcoes.DtFinal = valor();
        else if (a == "--incidencia") { opcoes.Incidencia = Opcao12(a, valor()); incidencia = true; }
        else if (a == "--regime") opcoes.Regime = Opcao12(a, valor());
        else if (a == "--indicador") opcoes.Indicador = Opcao12(a, valor());
        else if (a == "--saida") saida = valor();
        else if (a == "--config") config = valor();
        else if (a == "--sim") sim = true;
        else if (a == "--relatorio") relatorio = valor();
        else if (a == "--detalhes") detalhes = true;
        else Uso("opção desconhecida: " + a);
    }
    if (opcoes.DtInicial.empty() || opcoes.DtFinal.empty())
        Uso("informe --inicio e --fim (dd/mm/aaaa)");
    // This warns only when --regime 1 comes with an explicit --incidencia 1; the default incidence
    // is not reported.
    if (opcoes.Regime == 0 && incidencia && opcoes.Incidencia == 0)
        std::fprintf(stderr, "Aviso: a escrituração consolidada (--regime 1) é do regime cumulativo; a incidência "
                             "passa a 2 - Cumulativo.\n");
    opcoes = Normalizadas(opcoes);
    try {
        CarregaTabelasReferencia();
        TDm dm;
        const TInterrupcaoConexao interrupcao(sinais, dm.MyDB);
        UsaConfiguracao(dm, config);
        opcoes.PastaConfiguracao = PastaDasConfiguracoes(config);
        TDm_SpedContribuicoes consultas(dm);
        epc::TSPEDPisCofins sped;
        if (saida.empty())
            saida = PastaSpedContribuicoes();
        std::filesystem::create_directories(saida);
        // Armed only once the output folder is known. If a requested stop is not honoured within
        // PrazoInterrupcao, the callback deletes this process's temporary files and calls _Exit,
        // which runs no destructors. The exit code is 130 for SIGINT and 143 for SIGTERM.
        sinais.AoDesistir(PrazoInterrupcao, [&sinais, saida] {
            RemoveTemporarios(saida);
            std::fputs("Geração interrompida\n", stderr);
            std::_Exit(128 + sinais.Sinal());
        });
        sped.SetPath(saida);
        TProgressoTerminal progresso(sinais);
        TGeracaoContribuicoes geracao(consultas, sped, &progresso);
        // --sim short-circuits the question, so Resposta reads the terminal only when --sim was
        // not given.
        const bool gravou = geracao.Executa(opcoes, [&] { return sim || Resposta(sinais); });
        if (!gravou) {
            std::fprintf(stderr, "Arquivo não gerado.\n");
            return 3;
        }
        // The path is the only thing written to stdout, for scripts to capture. A failed write or
        // flush ends with exit 1 even though the file exists.
        if (std::printf("%s\n", (sped.Path() + sped.Arquivo()).c_str()) < 0 || std::fflush(stdout) != 0)
            Falha("não foi possível escrever o caminho do arquivo na saída padrão (" + sped.Path() + sped.Arquivo() +
                  ")");
        const auto& problemas = geracao.Problemas();
        MostraAchados(problemas, detalhes);
        if (!relatorio.empty())
            GravaRelatorio(relatorio, {sped.Path() + sped.Arquivo(), opcoes.DtInicial + " a " + opcoes.DtFinal},
                           problemas);
        // Warnings alone keep exit 0; any error-level finding gives 4, with the file left in
        // place.
        return verificacao::TemErro(problemas) ? 4 : 0;
    } catch (const EGeracaoInterrompida& e) {
        std::fprintf(stderr, "%s\n", e.what());
        // A stopped run with no recorded signal is reported with SIGINT's code, 130.
        return 128 + (sinais.Sinal() ? sinais.Sinal() : SIGINT);
    } catch (const std::exception& e) {
        Falha(MensagemDeErro(e));
    }
}
// The database check accepts only --config. A --config with no value after it is reported as an
// unknown option.
int Banco(const std::vector<std::string>& args)
{
    std::string config;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--config" && i + 1 < args.size())
            config = args[++i];
        else
            Uso("opção desconhecida de banco: " + args[i]);
    }
    try {
        TDm dm;
        UsaConfiguracao(dm, config);
        const TDiagnosticoBanco d = DiagnosticaBanco(dm, Hoje());
        // The diagnostic goes to stdout line by line, and its verdict decides between exit 0 and
        // 1.
        for (const auto& l : d.Linhas)
            std::printf("%s\n", l.c_str());
        std::printf("%s\n", d.Legivel() ? "As duas gerações podem ler este banco."
                                         : "Alguma geração não pode ler este banco: veja acima.");
        return d.Legivel() ? 0 : 1;
    } catch (const fb::EClienteAusente& e) {
        std::fprintf(stderr, "Erro: %s\n", e.what());
        return 3;
    } catch (const std::exception& e) {
        Falha(MensagemDeErro(e));
    }
}
} // namespace

int main(int argc, char** argv)
{
    // Before anything starts a thread: SIGINT and SIGTERM stop the run cleanly (exit 130 or 143,
    // no file) instead of reaching the database engine.
    TSinaisEncerramento sinais;
#ifdef SIGPIPE
    // A closed pipe makes a write fail instead of killing the process with its temporary file left.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    PreparaConsole();
    std::vector<std::string> args = ArgumentosUtf8(argc, argv);
    // Drops the program's name, so args[0] is the subcommand.
    args.erase(args.begin());
    // --help, -h and --version win in any position, before the subcommand is even checked.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            std::fputs(Ajuda, stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("zelvar-sped-cli %s\n", ZELVAR_VERSAO);
            return 0;
        }
    if (args.empty())
        Uso("informe o arquivo a gerar: fiscal");
    // contribuicoes and banco parse their own arguments; everything below this point is the fiscal
    // run.
    if (args[0] == "contribuicoes")
        return Contribuicoes(args, sinais);
    if (args[0] == "banco")
        return Banco(args);
    if (args[0] != "fiscal")
        Uso("arquivo desconhecido: " + args[0] + " (use fiscal, contribuicoes ou banco)");
    TOpcoesFiscal opcoes;
    std::string saida, config, relatorio;
    bool sim = false;
    bool detalhes = false;
    // Profiles A, B and C become the positions 0, 1 and 2 stored in TOpcoesFiscal::Perfil.
    static const std::map<std::string, int> Perfis = {{"A", 0}, {"B", 1}, {"C", 2}};
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto valor = [&]() -> std::string {
            if (i + 1 >= args.size())
                Uso("falta o valor de " + a);
            return args[++i];
        };
        if (a == "--inicio") opcoes.DtInicial = valor();
        else if (a == "--fim") opcoes.DtFinal = valor();
        else if (a == "--perfil") {
            const std::string v = valor();
            if (!Perfis.count(v)) Uso("perfil inválido: \"" + v + "\" (use A, B ou C)");
            opcoes.Perfil = Perfis.at(v);
        } else if (a == "--versao") {
            const std::string v = valor();
            const auto versoes = VersoesOferecidas();
            // Looks the text up by COD_VER in the offered list and stores its position: --versao
            // 018 becomes index 2, which VersaoDaGeracao reads back.
            const auto it = std::ranges::find(versoes, v, &TVersaoOferecida::Codigo);
            if (it == versoes.end()) Uso("versão inválida: \"" + v + "\" (use 016, 017, 018, 019 ou 020)");
            opcoes.Versao = static_cast<int>(it - versoes.begin());
        } else if (a == "--inventario") opcoes.Inventario = true;
        else if (a == "--data-inventario") opcoes.DataInventario = valor();
        else if (a == "--motivo") opcoes.MotivoInventario = Indice(IndiceMotivo, valor());
        else if (a == "--valor") opcoes.ValorInventario = Indice(IndiceValor, valor());
        else if (a == "--registro-1400") opcoes.Registro1400 = true;
        else if (a == "--bae05") opcoes.BAE05 = true;
        else if (a == "--bas05") opcoes.BAS05 = true;
        else if (a == "--saida") saida = valor();
        else if (a == "--config") config = valor();
        else if (a == "--sim") sim = true;
        else if (a == "--relatorio") relatorio = valor();
        else if (a == "--detalhes") detalhes = true;
        else Uso("opção desconhecida: " + a);
    }
    if (opcoes.DtInicial.empty() || opcoes.DtFinal.empty())
        Uso("informe --inicio e --fim (dd/mm/aaaa)");
    // Checked before any connection, so a PDF report this build cannot write fails as a usage
    // error and not after the run.
    if (!relatorio.empty() && RelatorioEmPdf(relatorio) && !RelatorioPdfDisponivel())
        Uso("esta versão do programa não grava relatório em PDF: use --relatorio ARQUIVO.csv");
    // The window asks before going on, while the command line only prints the layout warning and
    // runs anyway.
    if (const std::string aviso = AvisoVersao(opcoes); !aviso.empty())
        std::fprintf(stderr, "Aviso: %s\n", aviso.c_str());

    try {
        CarregaTabelasReferencia();
        TDm dm;
        const TInterrupcaoConexao interrupcao(sinais, dm.MyDB);
        UsaConfiguracao(dm, config);
        opcoes.PastaConfiguracao = PastaDasConfiguracoes(config);
        TDm_SpedFiscal dmSpedFiscal(dm);
        efd::TSPEDFiscal sped;
        if (saida.empty())
            saida = PastaSpedFiscal();
        std::filesystem::create_directories(CaminhoUtf8(saida));
        // A stop not honoured in a few seconds (a server that no longer answers holds the run in a
        // call): the run's temporary file goes and the process ends as a stopped run.
        sinais.AoDesistir(PrazoInterrupcao, [&sinais, saida] {
            RemoveTemporarios(saida);
            std::fputs("Geração interrompida\n", stderr);
            std::_Exit(128 + sinais.Sinal());
        });
        sped.SetPath(saida);
        // The reading's warnings and errors are listed with the check's, after the run.
        TProgressoTerminal progresso(sinais);
        TGeracaoFiscal geracao(dmSpedFiscal, sped, &progresso);
        const bool gravou = geracao.Executa(opcoes, [&] { return sim || Resposta(sinais); });
        if (!gravou) {
            std::fprintf(stderr, "Arquivo não gerado.\n");
            return 3;
        }
        // A closed output (SIGPIPE is ignored) is a write error like any other.
        if (std::printf("%s\n", (sped.Path() + sped.Arquivo()).c_str()) < 0 || std::fflush(stdout) != 0)
            Falha("não foi possível escrever o caminho do arquivo na saída padrão (" + sped.Path() + sped.Arquivo() +
                  ")");
        // These are the findings of both the reading and the validation, listed after the path has
        // been printed.
        const auto& problemas = geracao.Problemas();
        MostraAchados(problemas, detalhes);
        if (!relatorio.empty())
            GravaRelatorio(relatorio, {sped.Path() + sped.Arquivo(), opcoes.DtInicial + " a " + opcoes.DtFinal},
                           problemas);
        // The file stays written: the user reads the problems and fixes the data.
        return verificacao::TemErro(problemas) ? 4 : 0;
    } catch (const fb::EClienteAusente& e) {
        // The program cannot read any database here: nothing to do until Firebird's client is installed.
        std::fprintf(stderr, "Erro: %s\n", e.what());
        return 3;
    } catch (const EGeracaoInterrompida& e) {
        std::fprintf(stderr, "%s\n", e.what());
        // The exit code is 128 plus the recorded signal, falling back to SIGINT when none was
        // recorded.
        return 128 + (sinais.Sinal() ? sinais.Sinal() : SIGINT);
    } catch (const std::exception& e) {
        // Any other failure, from the database, the files or the report, prints its message and
        // exits with 1.
        Falha(MensagemDeErro(e));
    }
}
