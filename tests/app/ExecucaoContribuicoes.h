#pragma once
// Runs the contributions generation on a sample database and reads the written file back.
#include "ArquivoApuracao.h"
#include "ArquivoIni.h"
#include "ExecucaoFiscal.h"
#include "GeradorExemplo.h"
#include "Plataforma.h"
#include "GeracaoContribuicoes.h"
#include "UDm_SpedContribuicoes.h"

namespace app_teste {

struct RodadaContribuicoes {
    explicit RodadaContribuicoes(const TBaseExemplo& base) : dm(base.Pasta()), consultas(dm), geracao(consultas, sped)
    {
        sped.SetPath(base.Pasta());
        // The sample company's settings, as the program keeps them beside itself.
        opcoes.PastaConfiguracao = base.Pasta();
        if (!ArquivoExiste(JuntaCaminho(base.Pasta(), ArquivoApuracao)))
            EscreveConfigApuracao(base.Pasta(), ConfigApuracaoExemplo());
        opcoes.DtInicial = "01/03/2024";
        opcoes.DtFinal = "31/03/2024";
    }
    TDm dm;
    TDm_SpedContribuicoes consultas;
    epc::TSPEDPisCofins sped;
    TGeracaoContribuicoes geracao;
    TOpcoesContribuicoes opcoes;
};

// incidencia, regime, indicador as the window's item numbers (1 or 2); the sample's month unless a
// period is given.
inline Execucao GeraContribuicoes(const TBaseExemplo& base, int incidencia = 1, int regime = 2, int indicador = 2,
                                  const std::string& inicio = "01/03/2024", const std::string& fim = "31/03/2024")
{
    RodadaContribuicoes r(base);
    r.opcoes.DtInicial = inicio;
    r.opcoes.DtFinal = fim;
    r.opcoes.Incidencia = incidencia - 1;
    r.opcoes.Regime = regime - 1;
    r.opcoes.Indicador = indicador - 1;
    Execucao e;
    r.sped.SetOnError([&](const std::string& m) { e.avisos.push_back(m); });
    EXPECT_TRUE(r.geracao.Executa(r.opcoes, [] { return true; }));
    e.problemas = r.geracao.Problemas();
    std::ifstream f(base.Pasta() + "/" + r.sped.Arquivo(), std::ios::binary);
    std::string l;
    while (std::getline(f, l)) {
        l.pop_back(); // CR
        e.linhas.push_back(Cp1252ToUtf8(l));
    }
    return e;
}

} // namespace app_teste
