// The whole fiscal run on a large generated month, from embedded Firebird: a bare read of the rows
// the run reads (the same statements executed and fetched, nothing built), then the run itself with
// its time by block and by query, the ratio of the two, and peak memory.
// Usage: bench_geracao_fiscal [entradas=20000] [itens=5] [pasta] [inventario]
// The month has three exits per entry (two NF-e and one NFC-e); an existing database in the
// folder is reused, so the creation cost is paid once (in a child process: its memory does not
// count as the run's).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BancoBench.h"
#include "GeracaoFiscal.h"
#include "GeradorExemplo.h"
#include "Relatorio.h"
#include "UDM.h"
#include "VersaoFiscal.h"

namespace {
using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::duration d) { return std::chrono::duration<double>(d).count(); }

// Times each block: the reading steps a block announces count as the block's.
class TEtapas final : public IProgressoGeracao {
public:
    void Notas(int, int) override {}
    void Barra(int, int) override {}
    void Etapa(const std::string& nome) override
    {
        if (nome.starts_with("Lendo ") && !FAtual.empty())
            return;
        Fecha();
        FAtual = nome;
        FInicio = Relogio::now();
    }
    void Fecha()
    {
        if (!FAtual.empty()) {
            FTempos[FAtual] += Relogio::now() - FInicio;
            rusage uso{};
            getrusage(RUSAGE_SELF, &uso);
            FPico[FAtual] = uso.ru_maxrss / 1024.0;
        }
        FAtual.clear();
    }
    std::map<std::string, Relogio::duration> FTempos;
    std::map<std::string, double> FPico; // peak memory (MB) when the step ended

private:
    std::string FAtual;
    Relogio::time_point FInicio;
};
// The statements of the run that read the period, executed and fetched row by row with nothing built.
double LeituraNua(TDm_SpedFiscal& c, TDate inicio, TDate fim)
{
    TConsulta* consultas[] = {&c.Registro0000_CadCds, &c.Registro0005_CadCds, &c.Registro0100_CadCds,
                              &c.Registro0150_CadCds, &c.Registro0190_CadCds, &c.Registro0200_CadCds,
                              &c.Registro0220_CadCds, &c.Registro0400_CadCds, &c.Registro0450_CadCds,
                              &c.Registro0450S_CadCds, &c.RegistroC100E_CadCds, &c.RegistroC100S_CadCds,
                              &c.RegistroC110_CadCds, &c.RegistroC110Saida_CadCds, &c.RegistroC113_CadCds,
                              &c.RegistroC113Saida_CadCds, &c.RegistroC120_CadCds, &c.RegistroC170E_CadCds,
                              &c.RegistroC170S_CadCds, &c.RegistroC190E_CadCds, &c.RegistroC190S_CadCds,
                              &c.ContaNatureza_CadCds, &c.DocumentosSemItens_CadCds, &c.SaidasSemAutorizacao_CadCds,
                              &c.SaidasSemSituacao_CadCds, &c.DocumentosRepetidos_CadCds, &c.RegistroD100_CadCds,
                              &c.RegistroD190_CadCds, &c.ConhecimentosForaDoD100_CadCds, &c.RegistroK200_CadCds,
                              &c.Registro1601_CadCds};
    double total = 0;
    std::printf("leitura nua (as mesmas consultas do período, sem montar registros):\n");
    for (TConsulta* q : consultas) {
        const auto t = Relogio::now();
        q->Close();
        q->FetchParams();
        for (int i = 0; i < q->ParamCount(); ++i)
            q->Params(i).SetAsDate(i % 2 == 0 ? inicio : fim);
        q->OpenSequencial();
        long linhas = 0;
        for (; !q->Eof(); q->Next())
            ++linhas;
        q->Close();
        const double s = Segundos(Relogio::now() - t);
        total += s;
        std::printf("    %-26s %7.2f s %8ld linhas\n", q->Name().c_str(), s, linhas);
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("  leitura nua: %.1f s, pico de memória %.0f MB\n", total, uso.ru_maxrss / 1024.0);
    return total;
}
} // namespace

int main(int argc, char** argv)
{
    const auto [entradas, itens, pasta] = MesDoBench(argc, argv);
    if (BancoDoBench(pasta, entradas, itens).empty())
        return 1;

    TDm dm(pasta.string());
    TDm_SpedFiscal consultas(dm);
    efd::TSPEDFiscal sped;
    sped.SetPath(pasta.string());
    TEtapas etapas;
    TGeracaoFiscal geracao(consultas, sped, &etapas);
    TOpcoesFiscal opcoes;
    opcoes.DtInicial = "01/03/2024";
    opcoes.DtFinal = "31/03/2024";
    opcoes.Versao = IndiceVersaoDoPeriodo(TDate::FromText(opcoes.DtFinal));
    // With "inventario": block H of every active item at the month's end, its log in the folder.
    if (argc > 4 && std::string(argv[4]) == "inventario") {
        opcoes.Inventario = true;
        opcoes.DataInventario = opcoes.DtFinal;
        opcoes.PastaLog = pasta.string();
    }
    const double nua = LeituraNua(consultas, TDate::FromText(opcoes.DtInicial), TDate::FromText(opcoes.DtFinal));
    const auto inicio = Relogio::now();
    geracao.Executa(opcoes, [] { return true; });
    etapas.Fecha();
    const double total = Segundos(Relogio::now() - inicio);

    const std::filesystem::path arquivo = pasta / sped.Arquivo();
    std::ifstream f(arquivo, std::ios::binary);
    long linhas = 0;
    for (std::string l; std::getline(f, l);)
        ++linhas;
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);

    std::printf("geração completa: %.1f s, %ld linhas, %.1f MB\n", total, linhas,
                std::filesystem::file_size(arquivo) / 1e6);
    std::printf("  razão geração / leitura nua: %.2f\n", total / nua);
    for (const auto& [nome, tempo] : etapas.FTempos)
        std::printf("  %-20s %6.1f s   pico ao fim: %.0f MB\n", nome.c_str(), Segundos(tempo), etapas.FPico[nome]);
    const double emConsultas = Segundos(geracao.TempoConsultas());
    std::printf("  em consultas (execução e leitura das linhas): %.1f s\n", emConsultas);
    std::printf("  montagem dos registros e gravação:            %.1f s\n", total - emConsultas);
    for (const auto& [nome, tempo] : geracao.TempoPorConsulta())
        std::printf("    %-26s %.2f s\n", nome.c_str(), Segundos(tempo));
    std::printf("pico de memória: %.0f MB\n", uso.ru_maxrss / 1024.0);
    // The file the run wrote, as the validator would judge it.
    std::map<std::string, int> porRegra;
    for (const auto& p : geracao.Problemas())
        if (p.Nivel == verificacao::TNivel::Erro)
            ++porRegra[p.Regra];
    std::printf("validação: %s\n", verificacao::Resumo(geracao.Problemas()).c_str());
    for (const auto& [regra, n] : porRegra)
        std::printf("  erro %-28s %d\n", regra.c_str(), n);
}
