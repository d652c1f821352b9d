#pragma once
// One EFD ICMS/IPI run: the block population steps in their fixed order, the file name, the
// confirmation and the save. Reads no widget: options in, progress out.
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ApuracaoICMS.h"
#include "ConsolidacaoIPI.h"
#include "DocumentosDoPeriodo.h"
#include "OpcoesFiscal.h"
#include "Problema.h"
#include "ProgressoGeracao.h"
#include "SpedFiscal.h"
#include "UDm_SpedFiscal.h"

// The columns of block C's document, line and total queries, resolved once per statement.
struct TCamposC100;
struct TCamposC170;
struct TCamposC190;
class TListaDocumentos;

class TGeracaoFiscal {
public:
    TGeracaoFiscal(TDm_SpedFiscal& dm, efd::TSPEDFiscal& sped, IProgressoGeracao* progresso = nullptr);

    // Checks the period, populates every block, names the file, asks `confirma` and saves on yes, then
    // checks the written file against the validator's rules. Returns whether the file was written. The
    // writer starts empty and is left empty, whatever happens. Throws EPeriodoInvalido, or a
    // std::filesystem::filesystem_error when the output folder cannot be written, before reading
    // anything, and EGeracaoInterrompida when the progress interface says the user asked to stop. A
    // run that does not end well leaves the previous file of the period as it was, and no new one.
    bool Executa(const TOpcoesFiscal& opcoes, const std::function<bool()>& confirma);
    // Every finding of the last written file, in one list: what the reading of the database found
    // (documents left out, nulls, the writer's checks of block 0...), then what the check of the
    // written file found. Empty when no file was written.
    const std::vector<verificacao::TProblema>& Problemas() const { return FProblemas; }
    // The reading's findings so far (the steps run one by one).
    const std::vector<verificacao::TProblema>& AchadosDaLeitura() const { return FAchados; }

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

    // The inventory date of the options; a clear message when it is missing or not a date.
    static TDate DataInventario(const TOpcoesFiscal& opcoes);
    // "Registro_H.log" in "logs" beside the executable (or under the options' log folder).
    std::string ArquivoLogInventario() const;

private:
    void Registro0000();
    void Registros0005e0100();
    void Registros0150();
    // The units the items, their conversions and the C170 lines use, and the natures of the lines.
    struct TUsoBloco0 {
        std::set<std::string> Unidades;
        std::set<std::string> Naturezas;
    };
    void Registros0190(const std::set<std::string>& usadas);
    TUsoBloco0 Registros0200();
    // A unit conversion of the period's entry lines, as the ERP writes it (unit and text holding the factor).
    struct TConversao {
        std::string Unidade;
        std::string Fator;
    };
    // The period's conversions by item, each item's in the order the step takes them.
    using TConversoesDoPeriodo = std::unordered_map<int64_t, std::vector<TConversao>>;
    TConversoesDoPeriodo ConversoesDoPeriodo();
    void Registros0220(efd::TBloco_0& bloco, const efd::TRegistro0200& item, const std::vector<TConversao>& conversoes,
                       std::set<std::string>& unidades);
    void Registros0400(const std::set<std::string>& usadas);
    void Registros0450();
    void Registro1400(TConsulta& consulta, const char* item);
    // Documents of the period by table (ORIGEM: 0 entries, 1 to 4 the exit tables).
    using TPorTabela = TDocumentosPorTabela;
    // Warns of the period's documents that have no item lines; how many each table has.
    TPorTabela DocumentosSemItens();
    bool Escrevivel(const std::string& documento, const std::string& modelo, bool semParticipante,
                    const char* participante);
    void ConfereDocumentos(const TPorTabela& tratados);
    // A whole-period query of block C walked beside its document list.
    class TLinhasDocumento;
    struct TFilhos;
    void AbreFilhos(TFilhos& filhos, const TListaDocumentos& lista, bool saida, TConsulta& c110, TConsulta& c113,
                    TConsulta* c120, TConsulta& c170, TConsulta& c190);
    // A new C100; the one before it is complete: it goes to the apurações, and every so many
    // documents what block C holds is written to the file when the file is open.
    efd::TRegistroC100* NovoC100();
    void ConcluiC100();
    efd::TRegistroC100* FC100Aberto = nullptr;
    int FC100Escritos = 0;
    void SaidaRegular(efd::TRegistroC100& r, const TCamposC100& campos, int origem, const std::string& documento,
                      int posicao, TFilhos& filhos);
    TListaDocumentos LeListaDocumentos(TConsulta& lista, bool saida);
    // The accounts (COD_CTA) of the lines, resolved once per nature, or per item for point-of-sale lines.
    void CarregaContas();
    std::string ContaNatureza(const TCampo& natureza);
    std::string ContaItemPdv(TConsulta& consulta, int64_t item);
    // How a query's rows are held: all of them, one at a time read once, or in a temporary file
    // (one row in memory, read again from the start as often as needed).
    enum class TLeitura { Inteira, Sequencial, EmArquivo };
    // Reopens a query with the period bound to every parameter, start and end alternating.
    void AbrePeriodo(TConsulta& consulta, TLeitura leitura = TLeitura::Inteira);
    // Closes a query and binds the period as AbrePeriodo does, without running it.
    void VinculaPeriodo(TConsulta& consulta);
    // Reopens a query with one date in every parameter.
    void AbreNaData(TConsulta& consulta, TDate data);
    // A finding of the reading: a warning goes through the writer's OnError handler (which the run
    // points at its list of findings); an error is something the file will miss, told with the
    // document and the reason.
    void Aviso(const std::string& mensagem) const;
    void Erro(const std::string& mensagem);
    // Runs the query, adding the time it takes to the time spent in queries.
    void AbreMedindo(TConsulta& consulta, TLeitura leitura = TLeitura::Inteira);
    void SomaTempo(const TConsulta& consulta, std::chrono::nanoseconds tempo);
    // The next row of a query read one row at a time: its fetch counts as the query's time.
    void Avanca(TConsulta& consulta);
    // Runs a step on a query; a database error then says what was being read.
    void Lendo(TConsulta& consulta, const std::function<void()>& passo);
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
    std::vector<verificacao::TProblema> FProblemas;
    // The reading's findings of the run under way.
    std::vector<verificacao::TProblema> FAchados;
    // The apurações of block E, fed by block C one document at a time as it is written.
    efd::TApuracaoICMS FApuracaoICMS;
    efd::TConsolidacaoIPI FConsolidacaoIPI;
    std::unordered_map<int64_t, std::string> FContasNatureza;
    std::unordered_map<int64_t, std::string> FContasItemPdv;
    std::unordered_map<int64_t, std::string> FContasItemPdvLx;
};
