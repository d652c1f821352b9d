// The window's run beside the command line's on the same generated month: the window (offscreen)
// must not be much slower nor hold much more memory than the command-line tool.
// Usage: bench_janela_fiscal [entradas=20000] [itens=5] [pasta]
// The database of bench_geracao_fiscal in the same folder is reused (created in a child when missing).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BancoBench.h"
#include "TabelasInicio.h"
#include "U_ZelvarSpedFiscal.h"
#include "UDM.h"
#include "UDm_SpedFiscal.h"

namespace {
using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::duration d) { return std::chrono::duration<double>(d).count(); }

struct TMedida {
    double Segundos = 0;
    double PicoMB = 0;
};

// zelvar-sped-cli in a child process: its time and its own peak memory.
TMedida LinhaComando(const std::filesystem::path& pasta)
{
    const std::filesystem::path saida = pasta / "cli";
    std::filesystem::create_directories(saida);
    const std::string config = (pasta / "dbxconnections.ini").string();
    const auto inicio = Relogio::now();
    std::fflush(stdout); // the child must not print what this process has buffered
    const pid_t filho = fork();
    if (filho == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(ZELVAR_CLI, ZELVAR_CLI, "fiscal", "--inicio", "01/03/2024", "--fim", "31/03/2024", "--sim", "--config",
              config.c_str(), "--saida", saida.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    wait4(filho, &estado, 0, &uso);
    if (!WIFEXITED(estado) || (WEXITSTATUS(estado) != 0 && WEXITSTATUS(estado) != 4))
        std::fprintf(stderr, "a linha de comando terminou com o estado %d\n", estado);
    return {Segundos(Relogio::now() - inicio), uso.ru_maxrss / 1024.0};
}
} // namespace

int main(int argc, char** argv)
{
    const auto [entradas, itens, pasta] = MesDoBench(argc, argv);
    if (BancoDoBench(pasta, entradas, itens).empty())
        return 1;

    const TMedida cli = LinhaComando(pasta);
    std::printf("linha de comando: %.1f s, pico de memória %.0f MB\n", cli.Segundos, cli.PicoMB);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CarregaTabelasReferencia();
    TDm dm(pasta.string());
    TDm_SpedFiscal consultas(dm);
    TF_ZelvarSPEDFiscal janela(consultas);
    const std::filesystem::path saida = pasta / "janela";
    std::filesystem::create_directories(saida);
    janela.show();
    janela.SPEDFiscal1().SetPath(saida.string());
    janela.findChild<QLineEdit*>("edtDtInicial")->setText("01/03/2024");
    janela.findChild<QLineEdit*>("edtDtFinal")->setText("31/03/2024");
    janela.Confirma = [](QWidget*) { return true; };
    const auto inicio = Relogio::now();
    janela.findChild<QPushButton*>("btnGerar")->click();
    const double tempo = Segundos(Relogio::now() - inicio);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const double pico = uso.ru_maxrss / 1024.0;
    std::printf("janela (offscreen): %.1f s, pico de memória %.0f MB\n", tempo, pico);
    // Again after the window, the database's pages now as warm for it as they were for the window
    // (detached first: the embedded engine gives the file to one process at a time).
    dm.MyDB.Close();
    const TMedida depois = LinhaComando(pasta);
    std::printf("linha de comando, de novo: %.1f s, pico de memória %.0f MB\n", depois.Segundos, depois.PicoMB);
    const double melhor = std::min(cli.Segundos, depois.Segundos);
    std::printf("razão de tempo janela / linha de comando (a mais rápida): %.2f (meta: até 1,10)\n", tempo / melhor);
    std::printf("diferença de memória: %+.0f MB (meta: até 50 MB)\n", pico - std::max(cli.PicoMB, depois.PicoMB));
    return 0;
}
