#pragma once
// One EFD ICMS/IPI run: the block population steps in their fixed order, the file name, the
// confirmation and the save. Reads no widget: options in, progress out.
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "OpcoesFiscal.h"
#include "ProgressoGeracao.h"
#include "SpedFiscal.h"
#include "UDm_SpedFiscal.h"

class TGeracaoFiscal {
public:
    TGeracaoFiscal(TDm_SpedFiscal& dm, efd::TSPEDFiscal& sped, IProgressoGeracao* progresso = nullptr);

    // Checks the period, populates every block, names the file, asks `confirma` and saves on yes.
    // Returns whether the file was written. The writer starts empty and is left empty, whatever
    // happens. Throws EPeriodoInvalido before reading anything, and EGeracaoInterrompida (leaving
    // no file) when the progress interface says the user asked to stop.
    bool Executa(const TOpcoesFiscal& opcoes, const std::function<bool()>& confirma);

    // The file name of a period: "ZelvarSpedFiscal (dd.mm.yyyy - dd.mm.yyyy).txt".
    static std::string NomeArquivo(TDate inicio, TDate fim);
    // The conversion factor held in a unit conversion text such as "CX (UN * 12)".
    static double FatorConversao(const std::string& texto, const std::string& item);

    // Time spent running queries and fetching their rows, since construction.
    std::chrono::nanoseconds TempoConsultas() const { return FTempoConsultas; }
    const std::map<std::string, std::chrono::nanoseconds>& TempoPorConsulta() const { return FTempoPorConsulta; }

    void Bloco_0();
    void Bloco_C();
    void Bloco_D();
    void Bloco_E();
    void Bloco_G();
    void Bloco_H();
    void Bloco_K();
    void Bloco_1();

private:
    void Registro0000();
    void Registros0005e0100();
    void Registros0150();
    void Registros0190();
    void Registros0200();
    void Registros0220(efd::TBloco_0& bloco, int codItem);
    void Registros0400e0450();
    // How a per-document query takes the period and the document key.
    enum class TLeiauteParametros { PeriodoChave, PeriodoPeriodoChave, PeriodoChaveDuasVezes };
    void AbreDocumento(TConsulta& consulta, int64_t chave, TLeiauteParametros leiaute);
    // Reopens a query with the period bound to its first parameters, start and end alternating.
    void AbrePeriodo(TConsulta& consulta, int parametros);
    // Runs the query, adding the time it takes to the time spent in queries.
    void AbreMedindo(TConsulta& consulta);
    void Etapa(const std::string& nome);
    // Throws EGeracaoInterrompida once the user asked to stop.
    void VerificaInterrupcao() const;

    TDm_SpedFiscal& FDm;
    efd::TSPEDFiscal& FSped;
    IProgressoGeracao* FProgresso;
    TOpcoesFiscal FOpcoes;
    TDate FInicio;
    TDate FFim;
    std::chrono::nanoseconds FTempoConsultas{0};
    std::map<std::string, std::chrono::nanoseconds> FTempoPorConsulta;
};

// The status codes of exit and point-of-sale rows that never become registers.
bool LinhaRejeitada(const std::string& codStatus, const std::string& codCancelamento);
