// Creates a large sample month (default 20,000 entry invoices and 60,000 exit documents of 5 items)
// and reads it through the query layer: creation time, rows per second of full scans, block 0 queries,
// and the reopen rate of a per-document query.
//   bench_erp [tamanho=20000] [itens=5] [pasta=/tmp/zelvar_bench_erp]
#include "ArquivoConexoes.h"
#include "GeradorExemplo.h"
#include "UDm_SpedFiscal.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace {

// Seconds elapsed from the given point to now.
double Segundos(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// Peak resident size in whole MB; ru_maxrss is in KB and the integer division truncates.
long PicoMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024;
}

// Binds every parameter in turn to the month's first and last day (even index 1 March, odd index
// 31 March), so a query with three parameters gets 1, 31, 1. It closes before fetching the
// parameters so a query opened earlier takes the new values, and it uses Open, whose RecordCount
// the caller prints.
void AbreNoMes(TConsulta& q)
{
    q.Close();
    q.FetchParams();
    for (int i = 0; i < q.ParamCount(); ++i)
        q.Params(i).SetAsDate(i % 2 == 0 ? TDate::Encode(2024, 3, 1) : TDate::Encode(2024, 3, 31));
    q.Open();
}

} // namespace

int main(int argc, char** argv)
{
    const int tamanho = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int itens = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::filesystem::path pasta = argc > 3 ? argv[3] : std::filesystem::temp_directory_path() / "zelvar_bench_erp";
    // The folder is emptied first, so the database is created again on every run and the creation
    // time is always measured.
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    const std::string banco = (pasta / "erp.fdb").string();

    auto inicio = std::chrono::steady_clock::now();
    // Options in declaration order: the database file, March 2024, the entry count and the items
    // per document.
    const TResumoExemplo resumo = GeraBancoExemplo({banco, 2024, 3, tamanho, itens, 2024});
    const double criacao = Segundos(inicio);
    std::printf("Criação: %.1f s  (%d entradas, %d NF-e, %d NFC-e, %d CT-e, %lld linhas de itens, %lld linhas gravadas,"
                " %.0f linhas/s)\n",
                criacao, resumo.NotasEntrada, resumo.NotasSaida, resumo.CuponsPdv, resumo.Conhecimentos,
                static_cast<long long>(resumo.LinhasItens), static_cast<long long>(resumo.LinhasGravadas),
                resumo.LinhasGravadas / criacao);
    std::printf("Arquivo: %.0f MB\n", std::filesystem::file_size(banco) / 1048576.0);

    // Written before TDm is built from the same folder.
    EscreveArquivoConexoes(pasta.string(), banco, "SYSDBA", "masterkey");
    TDm dm(pasta.string());
    TDm_SpedFiscal fiscal(dm);

    // Full scans of the widest tables: every cell decoded into memory, then read back typed.
    for (const char* tabela : {"emp_nfsi", "emp_entradai"}) {
        TConsulta q(dm.MyDB, tabela, std::string("select * from ") + tabela);
        inicio = std::chrono::steady_clock::now();
        // The opening time covers the statement and the decoding of every row; the walk below only
        // reads values already in memory.
        q.Open();
        const double abertura = Segundos(inicio);
        const auto leitura = std::chrono::steady_clock::now();
        // Looked up once outside the loop; each table names its value and product columns
        // differently.
        const TCampo total = q.FieldByName(std::string(tabela) == "emp_nfsi" ? "NFSI_PRD_VLR_TOTAL" : "NFEI_VLRITEMNF");
        const TCampo nome = q.FieldByName(std::string(tabela) == "emp_nfsi" ? "NFSI_LKPRD_NOME" : "NFEI_LKPRD_NOME");
        Currency soma;
        size_t caracteres = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            soma += total.AsCurrency();
            // The sum is printed and the character count kept so that each row's typed reads are
            // put to use.
            caracteres += nome.AsString().size();
        }
        const double percurso = Segundos(leitura);
        // Rows per second is RecordCount divided by the opening time alone, not the walk.
        std::printf("%-14s %8d linhas  abertura %6.3f s (%9.0f linhas/s)  percurso %6.3f s  soma %s\n", tabela,
                    q.RecordCount(), abertura, q.RecordCount() / abertura, percurso, soma.ToString().c_str());
        (void)caracteres;
    }

    struct TBloco0 { const char* nome; TConsulta* q; };
    for (const TBloco0& b : {TBloco0{"Registro0150", &fiscal.Registro0150_CadCds},
                             TBloco0{"Registro0190", &fiscal.Registro0190_CadCds},
                             TBloco0{"Registro0200", &fiscal.Registro0200_CadCds},
                             TBloco0{"Registro0200Inv", &fiscal.Registro0200Inv_CadCds},
                             TBloco0{"Registro0220", &fiscal.Registro0220_CadCds},
                             TBloco0{"Registro0400", &fiscal.Registro0400_CadCds},
                             TBloco0{"Registro0450", &fiscal.Registro0450_CadCds},
                             TBloco0{"Registro0450S", &fiscal.Registro0450S_CadCds}}) {
        inicio = std::chrono::steady_clock::now();
        // Each block 0 query opened over March 2024; the time includes the full load of its rows.
        AbreNoMes(*b.q);
        std::printf("%-16s %7d linhas  %6.3f s\n", b.nome, b.q->RecordCount(), Segundos(inicio));
    }

    // Item lines of each entry invoice, reopened per invoice (the shape of the block C steps).
    TConsulta linhasDaNota(dm.MyDB, "ItensDaEntrada", "select * from emp_entradai where nfei_nfe_id = ? order by nfei_prd_numero_ordem");
    inicio = std::chrono::steady_clock::now();
    int linhas = 0;
    // Walks invoice ids from 1 to the entry count the generator reported, one close, parameter
    // fetch, bind and open per invoice, the same order AbreNoMes keeps.
    for (int nota = 1; nota <= resumo.NotasEntrada; ++nota) {
        linhasDaNota.Close();
        linhasDaNota.FetchParams();
        linhasDaNota.Params(0).SetAsInteger(nota);
        linhasDaNota.Open();
        linhas += linhasDaNota.RecordCount();
    }
    const double porNota = Segundos(inicio);
    // Openings per second and rows per second, both over the whole loop's time.
    std::printf("Itens por nota de entrada: %d aberturas, %d linhas, %.3f s (%.0f aberturas/s, %.0f linhas/s)\n",
                resumo.NotasEntrada, linhas, porNota, resumo.NotasEntrada / porNota, linhas / porNota);
    // The peak covers the whole process, creation of the database included, since it ran here and
    // not in a child.
    std::printf("Pico de memória: %ld MB\n", PicoMb());
    return 0;
}
