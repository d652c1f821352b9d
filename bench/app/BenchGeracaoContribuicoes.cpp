// The contributions run on the large generated month, in each of its three option combinations,
// beside a bare read of the statements that combination reads (executed and fetched, nothing built):
// time, the ratio of the two, and peak memory, each mode in a process of its own.
// Usage: bench_geracao_contribuicoes [entradas=20000] [itens=5] [pasta]
// With BENCH_POR_CONSULTA set, the bare read also prints each statement's time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ArquivoApuracao.h"
#include "ArquivoIni.h"
#include "BancoBench.h"
#include "GeradorExemplo.h"
#include "Plataforma.h"
#include "GeracaoContribuicoes.h"
#include "Relatorio.h"
#include "UDM.h"

namespace {
using Relogio = std::chrono::steady_clock;
double Segundos(Relogio::duration d) { return std::chrono::duration<double>(d).count(); }
double PicoMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;
}

struct TModo {
    const char* Nome;
    int Regime, Indicador;
};
constexpr TModo Modos[] = {{"detalhada individual", 1, 1}, {"detalhada consolidada", 1, 0}, {"consolidada F550", 0, 1}};

std::vector<TConsulta*> Consultas(TDm_SpedContribuicoes& c, const TModo& m)
{
    std::vector<TConsulta*> q = {&c.Cont_Registro0000_CadCds, &c.Cont_ContaNatureza_CadCds, &c.Cont_Registro0400_CadCds,
                                 &c.Cont_Registro0190_CadCds, &c.Cont_Registro0500_CadCds,
                                 &c.Cont_DocumentosRepetidos_CadCds};
    if (m.Regime == 0) {
        q.insert(q.end(), {&c.Cont_RegistroF550_CadCds, &c.Cont_Registro1900_CadCds, &c.Cont_SaidasSemSituacao_CadCds});
        return q;
    }
    q.insert(q.end(), {&c.Cont_DocumentosSemItens_CadCds, &c.Cont_EntradasBalanco_CadCds,
                       &c.Cont_SaidasSemAutorizacao_CadCds, &c.Cont_SaidasSemSituacao_CadCds,
                       &c.Cont_DocumentosDoPeriodo_CadCds, &c.RegistroD100_CadCds, &c.RegistroD101_105_CadCds,
                       &c.Cont_ConhecimentosForaDoD100_CadCds});
    // Both detailed options read the documents (the consolidation keeps NFC-e, paper invoices and
    // purchases of other models as documents); the consolidation adds the NF-e by item.
    q.insert(q.end(), {&c.Cont_RegistroC100S_CadCds, &c.Cont_RegistroC170S_CadCds, &c.Cont_RegistroC175_CadCds,
                       &c.Cont_TextosNfce_CadCds, &c.Cont_RegistroC100E_CadCds, &c.Cont_RegistroC170E_CadCds,
                       &c.Cont_RegistroC120_CadCds});
    if (m.Indicador == 0)
        q.insert(q.end(), {&c.Cont_RegistroC180_CadCds, &c.Cont_RegistroC181_CadCds, &c.Cont_RegistroC185_CadCds,
                           &c.Cont_RegistroC190_CadCds, &c.Cont_RegistroC191_CadCds, &c.Cont_RegistroC195_CadCds});
    return q;
}

void Mede(const std::filesystem::path& pasta, const TModo& m, bool nua)
{
    TDm dm(pasta.string());
    TDm_SpedContribuicoes consultas(dm);
    const auto inicio = Relogio::now();
    if (nua) {
        for (TConsulta* q : Consultas(consultas, m)) {
            const auto antes = Relogio::now();
            q->Close();
            q->FetchParams();
            for (int i = 0; i < q->ParamCount(); ++i)
                q->Params(i).SetAsDate(i % 2 == 0 ? TDate::Encode(2024, 3, 1) : TDate::Encode(2024, 3, 31));
            q->OpenSequencial();
            for (; !q->Eof(); q->Next()) {
            }
            q->Close();
            if (std::getenv("BENCH_POR_CONSULTA"))
                std::printf("    %-40s %6.2f s\n", q->Name().c_str(), Segundos(Relogio::now() - antes));
        }
        std::printf("  %-22s leitura nua %7.2f s  pico %5.0f MB\n", m.Nome, Segundos(Relogio::now() - inicio), PicoMB());
        return;
    }
    epc::TSPEDPisCofins sped;
    sped.SetPath(pasta.string());
    TGeracaoContribuicoes geracao(consultas, sped);
    TOpcoesContribuicoes o;
    o.DtInicial = "01/03/2024";
    o.DtFinal = "31/03/2024";
    o.Regime = m.Regime;
    o.Indicador = m.Indicador;
    // The sample company's settings (natures of revenue) beside its database.
    o.PastaConfiguracao = pasta.string();
    if (!ArquivoExiste(JuntaCaminho(o.PastaConfiguracao, ArquivoApuracao)))
        EscreveConfigApuracao(o.PastaConfiguracao, ConfigApuracaoExemplo());
    geracao.Executa(o, [] { return true; });
    std::printf("  %-22s geração    %7.2f s  pico %5.0f MB  %s\n", m.Nome, Segundos(Relogio::now() - inicio), PicoMB(),
                verificacao::Resumo(geracao.Problemas()).c_str());
}
} // namespace

int main(int argc, char** argv)
{
    const auto [entradas, itens, pasta] = MesDoBench(argc, argv);
    if (BancoDoBench(pasta, entradas, itens).empty())
        return 1;
    std::printf("EFD Contribuições, %d entradas, %d itens por documento:\n", entradas, itens);
    for (const TModo& m : Modos)
        for (const bool nua : {true, false}) {
            std::fflush(stdout);
            const pid_t filho = fork();
            if (filho == 0) {
                Mede(pasta, m, nua);
                std::fflush(stdout);
                _exit(0);
            }
            int estado = 0;
            waitpid(filho, &estado, 0);
        }
}
