#pragma once
// One EFD Contribuições run: the document blocks by regime and option (C and D, or F), block 1,
// then block 0 with what those blocks use, the file name, the confirmation and the save. Reads no
// widget: options in, progress out.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "ApuracaoPisCofins.h"
#include "DocumentosDoPeriodo.h"
#include "OpcoesContribuicoes.h"
#include "Problema.h"
#include "ProgressoGeracao.h"
#include "SpedPisCofins.h"
#include "UDm_SpedContribuicoes.h"

class TGeracaoContribuicoes {
public:
    TGeracaoContribuicoes(TDm_SpedContribuicoes& dm, epc::TSPEDPisCofins& sped, IProgressoGeracao* progresso = nullptr);

    // Checks the period, populates the blocks of the options (the consolidated regime forcing the
    // cumulative incidence), names the file, asks `confirma` and saves on yes, then checks the written
    // file. Returns whether the file was written. The writer starts and ends empty. Throws
    // EPeriodoInvalido or a filesystem error before reading anything, EGeracaoInterrompida on a stop.
    bool Executa(const TOpcoesContribuicoes& opcoes, const std::function<bool()>& confirma);
    // Every finding of the last written file: the reading's, then the check's.
    const std::vector<verificacao::TProblema>& Problemas() const { return FProblemas; }
    const std::vector<verificacao::TProblema>& AchadosDaLeitura() const { return FAchados; }

    // "ZelvarSpedContribuicoes (dd.mm.yyyy - dd.mm.yyyy).txt".
    static std::string NomeArquivo(TDate inicio, TDate fim);

    void Bloco_0();
    void Bloco_C();
    void Bloco_D();
    void Bloco_F();
    void Bloco_1();

private:
    struct TEmpresa {
        std::string Nome, Cnpj, Uf, Suframa;
        int CodMun = 0;
    };
    void LeEmpresa();
    void CarregaNaturezas();
    void BlocoCIndividual(epc::TRegistroC010& c010);
    void BlocoCConsolidado();
    // The NF-e purchases consolidated by item (C190 with C191 and C195).
    void EntradasConsolidadas();
    // Entry documents; semNfe leaves out the NF-e the consolidation by item (C190) holds.
    void Entradas(bool semNfe);
    // Exit documents; semNfe leaves out the NF-e the consolidation by item (C180) already holds.
    void Saidas(bool semNfe);
    void DocumentosSemItens();
    void SaidasSemSituacao(bool conta);
    // Before each document (C100 or C180) is filled: every few hundred, those filled before go ahead to
    // the file, so the month never sits in memory whole.
    void ProximoDocumento();
    // Every document of the period's tables written or reported, or an error saying how many were not.
    void ConfereDocumentos();
    // Documents of a table written or reported: counted, and the progress told.
    void Tratados(int64_t origem, int64_t quantidade = 1);
    void ConhecimentosForaDoD100();
    // What block 0 must define: the codes the other blocks used, each with the first document that
    // used it (named when the code is missing from the ERP).
    void UsaParticipante(int64_t codigo, const std::string& documento);
    void UsaItem(int64_t codigo, const std::string& documento);
    // `item`: the code of the item that uses it, named when the ERP does not list the unit.
    void UsaUnidade(const std::string& unidade, const std::string& item);
    std::string UsaNatureza(const std::string& codigo);
    // A revenue line's rate held against the incidence: one its situation does not take under it is
    // gathered with the line's document (or consolidation) and told as an error once the blocks are read;
    // a taxed situation without a rate is an error naming where it is.
    void ConfereAliquota(const std::string& cst, const TCampo& aliquota, epc::TTributo t, const std::string& origem);
    void RelataAliquotas();
    std::string Conta(int64_t natureza);
    void UsaConta(const std::string& conta);

    enum class TLeitura { Inteira, Sequencial };
    void AbrePeriodo(TConsulta& consulta, TLeitura leitura = TLeitura::Inteira);
    void Abre(TConsulta& consulta);
    void Avanca(TConsulta& consulta);
    void Etapa(const std::string& nome);
    void VerificaInterrupcao() const;
    void Aviso(const std::string& mensagem) const;
    void Erro(const std::string& mensagem);

    TDm_SpedContribuicoes& FDm;
    epc::TSPEDPisCofins& FSped;
    IProgressoGeracao* FProgresso;
    TOpcoesContribuicoes FOpcoes;
    TDate FInicio;
    TDate FFim;
    TEmpresa FEmpresa;
    std::vector<verificacao::TProblema> FProblemas;
    std::vector<verificacao::TProblema> FAchados;
    std::map<int64_t, std::string> FParticipantes;
    std::map<int64_t, std::string> FItens;
    std::map<std::string, std::set<std::string>> FUnidades; // unit -> the items that use it
    std::set<std::string> FNaturezasUsadas;
    std::set<std::string> FContas;
    std::unordered_map<int64_t, std::string> FContasNatureza;
    std::map<std::string, std::string> FNomesNatureza;
    // Revenue lines at a rate the incidence does not take: by tax, situation and rate, where they are.
    std::map<std::tuple<epc::TTributo, std::string, Currency>, std::vector<std::string>> FForaDaIncidencia;
    // The consolidated revenue of this run (F550), read by block 1; a new run starts it at zero.
    Currency FReceitaConsolidada;
    int FDocumentosNaParte = 0;
    // The period's documents of each table written or reported so far.
    TDocumentosPorTabela FTratados{};
    // The period's documents of each table in the ERP.
    TDocumentosPorTabela FNoPeriodo{};
    // Their sums, the progress figures.
    int64_t FTotalTratados = 0;
    int64_t FTotalNoPeriodo = 0;
};
