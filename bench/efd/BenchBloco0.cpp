// Formats and writes a large block 0: N participants (0150) and N items (0200), default 200,000 each.
// Reports fill time, write time, lines per second, peak memory and the memory one 0150 costs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

#include "SpedFiscal.h"

namespace {
// Reads the current resident size rather than the peak: the second field of /proc/self/statm is
// resident pages, turned into KB by the page size in KB. Only this current value can show how much
// one loop grew the process, since the peak never drops.
long RssAtualKb()
{
    std::ifstream f("/proc/self/statm");
    long paginas = 0, residentes = 0;
    f >> paginas >> residentes;
    return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

// On Linux ru_maxrss is in KB, so callers divide by 1024 for MB.
long PicoKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

double Segundos(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}
} // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 200000;
    const auto pasta = std::filesystem::temp_directory_path() / "zelvar_bench_bloco0";
    std::filesystem::create_directories(pasta);

    efd::TSPEDFiscal s;
    s.SetPath(pasta.string());
    s.SetArquivo("bloco0.txt");
    s.SetDT_INI(TDate::Encode(2024, 3, 1));
    s.SetDT_FIN(TDate::Encode(2024, 3, 31));
    efd::TBloco_0& b = s.Bloco_0();
    efd::TRegistro0000* r = b.Registro0000New();
    r->COD_VER = efd::vl019;
    r->NOME = "EMPRESA DE BENCHMARK LTDA";
    r->CNPJ = "11222333000181";
    r->UF = "SP";
    r->IE = "110042490114";
    r->COD_MUN = 3550308;
    r->IND_ATIV = efd::atOutros;
    b.Registro0001New()->IND_MOV = efd::imComDados;
    b.Registro0005New()->CEP = "01310100";
    b.Registro0100New()->NOME = "CONTADOR";

    const auto t0 = std::chrono::steady_clock::now();
    // Taken after the header records exist and before any 0150, so the difference at the end of
    // the loop counts only the participants.
    const long rssAntes = RssAtualKb();
    for (int i = 0; i < n; ++i) {
        efd::TRegistro0150* p = b.Registro0150New();
        p->COD_PART = "F" + std::to_string(100000 + i);
        p->NOME = "FORNECEDOR DE MERCADORIAS NUMERO " + std::to_string(i);
        p->COD_PAIS = "01058";
        p->CNPJ = "11444777000161";
        p->IE = "110042490114";
        p->COD_MUN = 3550308;
        p->ENDERECO = "RUA DAS FLORES DO JARDIM";
        p->NUM = std::to_string(i % 5000);
        p->BAIRRO = "CENTRO";
    }
    // Measured before the 0200 loop, so the items' memory stays out of the per-0150 figure.
    const long rss0150 = RssAtualKb() - rssAntes;
    for (int i = 0; i < n; ++i) {
        efd::TRegistro0200* p = b.Registro0200New();
        p->COD_ITEM = std::to_string(500000 + i);
        p->DESCR_ITEM = "PRODUTO DE TESTE COM DESCRIÇÃO LONGA " + std::to_string(i);
        p->COD_BARRA = "7891234567895";
        p->UNID_INV = "UN";
        p->TIPO_ITEM = efd::tiMercadoriaRevenda;
        p->COD_NCM = "73181500";
        p->ALIQ_ICMS = TVariante(18.0);
        p->CEST = "0100100";
    }
    const double preenche = Segundos(t0);

    const auto t1 = std::chrono::steady_clock::now();
    s.SaveFileTXT();
    const double grava = Segundos(t1);
    // The 0150 and 0200 lines plus a fixed five others; with the default 200,000 this gives
    // 400,005 lines.
    const long linhas = 2L * n + 5;
    std::printf("registros: %d 0150 + %d 0200 (%ld linhas no bloco 0)\n", n, n, linhas);
    std::printf("preenchimento: %.3f s\n", preenche);
    std::printf("formatação e gravação: %.3f s = %.0f linhas/s\n", grava, linhas / grava);
    std::printf("arquivo: %.1f MB\n", std::filesystem::file_size(pasta / "bloco0.txt") / 1e6);
    // Resident growth per participant in bytes, beside sizeof, which leaves out whatever the
    // record's strings hold on the heap.
    std::printf("memória por registro 0150: %.0f bytes (sizeof %zu)\n", rss0150 * 1024.0 / n,
                sizeof(efd::TRegistro0150));
    std::printf("pico de memória: %.1f MB\n", PicoKb() / 1024.0);
    // The whole folder goes, so repeated runs leave no file behind.
    std::filesystem::remove_all(pasta);
}
