#pragma once
// The generated month the benchmarks share: March 2024 with three exits per entry, in a folder where
// an existing database is reused; created in a child process so its memory does not count as the
// benchmark's.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "ArquivoConexoes.h"
#include "GeradorExemplo.h"

// The month's size and folder from the command line: [entradas=20000] [itens=5] [pasta].
struct TMesBench {
    int Entradas;
    int Itens;
    std::filesystem::path Pasta;
};
inline TMesBench MesDoBench(int argc, char** argv)
{
    return {argc > 1 ? std::atoi(argv[1]) : 20000, argc > 2 ? std::atoi(argv[2]) : 5,
            argc > 3 ? std::filesystem::path(argv[3]) : std::filesystem::temp_directory_path() / "zelvar_bench_fiscal"};
}

// The database's path, or empty when it could not be created; dbxconnections.ini written beside it.
inline std::string BancoDoBench(const std::filesystem::path& pasta, int entradas, int itens)
{
    std::filesystem::create_directories(pasta);
    const std::string banco =
        (pasta / ("erp-" + std::to_string(entradas) + "-" + std::to_string(itens) + ".fdb")).string();
    if (!std::filesystem::exists(banco)) {
        TOpcoesExemplo o;
        o.Arquivo = banco;
        o.Ano = 2024;
        o.Mes = 3;
        o.Tamanho = entradas;
        o.ItensPorDocumento = itens;
        const pid_t filho = fork();
        if (filho == 0) {
            const auto t = std::chrono::steady_clock::now();
            const TResumoExemplo r = GeraBancoExemplo(o);
            std::printf("banco criado em %.1f s: %d entradas, %d NF-e, %d NFC-e, %lld linhas de itens\n",
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count(), r.NotasEntrada,
                        r.NotasSaida, r.CuponsPdv, static_cast<long long>(r.LinhasItens));
            std::fflush(stdout);
            _exit(0);
        }
        int estado = 0;
        waitpid(filho, &estado, 0);
        if (filho < 0 || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            std::fprintf(stderr, "falha ao criar o banco %s\n", banco.c_str());
            return {};
        }
    }
    EscreveArquivoConexoes(pasta.string(), banco, "SYSDBA", "masterkey");
    return banco;
}
