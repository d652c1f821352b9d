/*
 * Drives one run of the contributions file, from the ERP database to the written and checked text.
 * Executa resets the run's state, validates the period and settings, and checks the database for
 * what the queries need. It then reads blocks C and D or block F, then block 1, and block 0 last,
 * once the document blocks have recorded through the Usa methods what block 0 must define. Each
 * query is opened through Abre or AbrePeriodo, so a database error is retold naming what was being
 * read. Errors found while reading pile up in FAchados and become FProblemas once the file is
 * saved and verified.
 */
#include "GeracaoContribuicoes.h"

#include "ColunasDoErp.h"

#include <chrono>
#include <cstdio>
#include <map>

#include "ArquivoApuracao.h"
#include "AchadosDaLeitura.h"
#include "ArquivoSaida.h"
#include "CamposConsulta.h"
#include "ErroBanco.h"
#include "PeriodoFiscal.h"
#include "Plataforma.h"
#include "Numeros.h"
#include "RemoveAcentos.h"
#include "ValorContribuicao.h"
#include "VersaoContribuicoes.h"
#include "VerificaArquivo.h"

using namespace epc;

namespace {

// What each query reads, as the user is told (the step shown and the subject of its errors).
std::string Leitura(const TConsulta& consulta)
{
    // The map is keyed by the query's Name(); a query left out is still named, as "a consulta"
    // followed by its name.
    static const std::map<std::string, std::string> Leituras = {
        {"Cont_Registro0000_CadCds", "os dados da empresa (registro 0000)"},
        {"Cont_Registro0100_CadCds", "os dados do contabilista (registro 0100)"},
        {"Cont_Registro0150_CadCds", "o participante (registro 0150)"},
        {"Cont_Registro0190_CadCds", "as unidades de medida (registro 0190)"},
        {"Cont_Registro0200_CadCds", "o item (registro 0200)"},
        {"Cont_Registro0400_CadCds", "as naturezas da operação (registro 0400)"},
        {"Cont_Registro0500_CadCds", "o plano de contas (registro 0500)"},
        {"Cont_ContaNatureza_CadCds", "as contas contábeis das naturezas da operação"},
        {"Cont_DocumentosDoPeriodo_CadCds", "a quantidade de documentos do período"},
        {"Cont_RegistroC120_CadCds", "as informações de importação das notas de entrada (registro C120)"},
        {"Cont_SaidasSemAutorizacao_CadCds", "os documentos de saída sem autorização"},
        {"Cont_SaidasSemSituacao_CadCds", "os documentos de saída com autorização não reconhecida"},
        {"Cont_DocumentosRepetidos_CadCds", "os documentos repetidos no ERP"},
        {"Cont_RegistroC100E_CadCds", "as notas de entrada (registro C100)"},
        {"Cont_RegistroC170E_CadCds", "os itens das notas de entrada (registro C170)"},
        {"Cont_RegistroC100S_CadCds", "as notas de saída e os cupons (registro C100)"},
        {"Cont_RegistroC170S_CadCds", "os itens das notas de saída (registro C170)"},
        {"Cont_RegistroC175_CadCds", "as operações das NFC-e (registro C175)"},
        {"Cont_TextosNfce_CadCds", "as informações complementares das NFC-e (registro C175)"},
        {"Cont_RegistroC180_CadCds", "a consolidação das vendas por item (registro C180)"},
        {"Cont_RegistroC181_CadCds", "o PIS das vendas por item (registro C181)"},
        {"Cont_RegistroC185_CadCds", "a COFINS das vendas por item (registro C185)"},
        {"Cont_RegistroC190_CadCds", "as compras por item (registro C190)"},
        {"Cont_RegistroC191_CadCds", "o PIS das compras por item (registro C191)"},
        {"Cont_RegistroC195_CadCds", "a COFINS das compras por item (registro C195)"},
        {"Cont_DocumentosSemItens_CadCds", "os documentos sem itens"},
        {"Cont_EntradasBalanco_CadCds", "as entradas de balanço"},
        {"RegistroD100_CadCds", "os conhecimentos de transporte (registro D100)"},
        {"RegistroD101_105_CadCds", "o PIS e a COFINS dos fretes (registros D101 e D105)"},
        {"Cont_ConhecimentosForaDoD100_CadCds", "os conhecimentos de transporte que o D100 não leva"},
        {"Cont_RegistroF550_CadCds", "a receita consolidada (registro F550)"},
        {"Cont_Registro1900_CadCds", "os documentos consolidados (registro 1900)"},
    };
    const auto it = Leituras.find(consulta.Name());
    return it != Leituras.end() ? it->second : "a consulta " + consulta.Name();
}

// Only EErroBanco gets the context; other exceptions, including an interruption, pass through
// unchanged.
template <class F>
void Lendo(TConsulta& consulta, F passo)
{
    try {
        passo();
    } catch (const EErroBanco& erro) {
        throw erro.NoContexto("Erro ao ler " + Leitura(consulta));
    }
}
} // namespace

TGeracaoContribuicoes::TGeracaoContribuicoes(TDm_SpedContribuicoes& dm, TSPEDPisCofins& sped,
                                             IProgressoGeracao* progresso)
    : FDm(dm), FSped(sped), FProgresso(progresso)
{
}

std::string TGeracaoContribuicoes::NomeArquivo(TDate inicio, TDate fim)
{
    // Day, month and year are each zero-padded, so day 5 of month 3 is written "05.03." followed
    // by the four-digit year.
    auto formata = [](TDate d) {
        int a, m, dia;
        d.Decode(a, m, dia);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", dia, m, a);
        return std::string(buf);
    };
    return "ZelvarSpedContribuicoes (" + formata(inicio) + " - " + formata(fim) + ").txt";
}

bool TGeracaoContribuicoes::Executa(const TOpcoesContribuicoes& opcoes, const std::function<bool()>& confirma)
{
    // Every per-run collection is emptied here, since the same object may run again after a
    // declined or failed run.
    FOpcoes = Normalizadas(opcoes);
    FProblemas.clear();
    FAchados.clear();
    FParticipantes.clear();
    FItens.clear();
    FUnidades.clear();
    FNaturezasUsadas.clear();
    FContas.clear();
    FReceitaConsolidada = Currency();
    FForaDaIncidencia.clear();
    FDocumentosNaParte = 0;
    FTratados = {};
    FNoPeriodo = {};
    FTotalTratados = FTotalNoPeriodo = 0;
    const TAvisosNaLista avisos(FSped, FAchados);
    // Registers of a declined or failed run must not leak into this one.
    FSped.LimpaRegistros();
    const TPeriodoFiscal periodo = ValidaPeriodo(FOpcoes.DtInicial, FOpcoes.DtFinal);
    FInicio = periodo.Inicio;
    FFim = periodo.Fim;
    VersaoContribuicoes(FFim); // a period of a layout the file does not write stops here, before any reading
    // A period warning goes both to the registered OnError and to the progress window, when there
    // is one.
    if (!periodo.Aviso.empty()) {
        Aviso(periodo.Aviso);
        if (FProgresso)
            FProgresso->Aviso(periodo.Aviso);
    }
    // The output folder is checked before the database is touched.
    VerificaPastaGravavel(FSped.Path());
    // The settings are read before the month is: a wrong line fails at once, naming itself.
    const TConfigApuracao config =
        LeConfigApuracao(FOpcoes.PastaConfiguracao.empty() ? PastaExecutavel() : FOpcoes.PastaConfiguracao);
    FSped.SetNaturezasReceita(config.NAT_REC);
    try {
        FDm.Conexao.NovaLeitura();
        // What the run reads is looked up first: a table or column this installation lacks is named
        // with what needs it, before anything is read or written.
        for (const std::string& aviso : ConfereBanco(FDm.Conexao, FDm.Consultas()))
            Aviso(aviso);
        FSped.SetDT_INI(FInicio);
        FSped.SetDT_FIN(FFim);
        LeEmpresa();
        CarregaNaturezas();
        // Block C goes to the file while it is read (ahead of block 0, which is filled once the
        // documents say what it must define); the file stays under its temporary name until the
        // answer and the check.
        FSped.SetArquivo(NomeArquivo(FInicio, FFim));
        FSped.IniciaGeracao();
        // Block 0 defines what the document blocks use, so they are read first.
        // A document the ERP holds twice would be booked twice, whatever the mode.
        TConsulta& repetidos = FDm.Cont_DocumentosRepetidos_CadCds;
        // Each repeated document becomes an error rather than a stop, and the query is closed as
        // soon as its rows are reported.
        AbrePeriodo(repetidos);
        AvisaDocumentosRepetidos(repetidos, [this](const std::string& m) { Erro(m); });
        repetidos.Close();
        // A Regime other than 0 reads the documents into blocks C and D; 0 reads only block F.
        if (FOpcoes.Regime != 0) {
            Bloco_C();
            Bloco_D();
        } else {
            Bloco_F();
        }
        // Rates are reported only after every document is read, so each tribute, CST and rate
        // collects all its places first.
        RelataAliquotas();
        Bloco_1();
        Bloco_0();
        // A missing or refusing confirma drops every register; an interruption during the question
        // still throws rather than returning false.
        if (!confirma || !confirma()) {
            FSped.LimpaRegistros();
            VerificaInterrupcao();
            return false;
        }
        Etapa("Gravando o arquivo");
        // This callback runs after the text is written. It starts from the reading's findings,
        // adds each CST lacking a NAT_REC, and then adds the checks on the written file.
        FSped.SaveFileTXT([this, &config](const std::string& escrito) {
            Etapa("Validando o arquivo");
            FProblemas = FAchados;
            for (const std::string& cst : FSped.Apuracao().SemNatureza(config.NAT_REC))
                FProblemas.push_back(AchadoDaLeitura(
                    verificacao::TNivel::Erro,
                    "Receita com CST " + cst + " (sem contribuição) sem natureza da receita: o M410/M810 sai sem "
                    "NAT_REC. Informe-a em " + ArquivoApuracao + ", seção [" + SecaoNaturezaReceita + "], linha " +
                    cst + "=código da tabela da natureza da receita (4.3.10 a 4.3.16)."));
            const auto verificados = verificacao::VerificaArquivo(CaminhoUtf8(escrito), verificacao::TArquivo::Contribuicoes);
            FProblemas.insert(FProblemas.end(), verificados.begin(), verificados.end());
            VerificaInterrupcao();
        });
        return true;
    } catch (...) {
        FSped.LimpaRegistros();
        FProblemas.clear();
        if (FProgresso && FProgresso->Interrompida())
            throw EGeracaoInterrompida();
        throw;
    }
}

void TGeracaoContribuicoes::Etapa(const std::string& nome)
{
    // The check comes before the step is shown, so a stop takes effect at the next step boundary.
    VerificaInterrupcao();
    if (FProgresso)
        FProgresso->Etapa(nome);
}

void TGeracaoContribuicoes::VerificaInterrupcao() const
{
    if (FProgresso && FProgresso->Interrompida())
        throw EGeracaoInterrompida();
}

void TGeracaoContribuicoes::Aviso(const std::string& mensagem) const
{
    // With no OnError handler, a warning is dropped; it never enters FAchados.
    if (FSped.OnError())
        FSped.OnError()(mensagem);
}

void TGeracaoContribuicoes::Erro(const std::string& mensagem)
{
    // Errors are kept, not thrown, so the run goes on and they reach FProblemas once the file is
    // written.
    FAchados.push_back(AchadoDaLeitura(verificacao::TNivel::Erro, mensagem));
}

void TGeracaoContribuicoes::AbrePeriodo(TConsulta& consulta, TLeitura leitura)
{
    Etapa("Lendo " + Leitura(consulta));
    Lendo(consulta, [&] {
        consulta.Close();
        consulta.FetchParams();
        // Parameters alternate between start and end, so four of them get FInicio, FFim, FInicio,
        // FFim; a query must list its dates in such pairs.
        for (int i = 0; i < consulta.ParamCount(); ++i)
            consulta.Params(i).SetAsDate(i % 2 == 0 ? FInicio : FFim);
        // Sequential reading skips First(), while the other mode positions on the first row after
        // Open.
        if (leitura == TLeitura::Sequencial) {
            consulta.OpenSequencial();
        } else {
            consulta.Open();
            consulta.First();
        }
    });
}

void TGeracaoContribuicoes::Abre(TConsulta& consulta)
{
    VerificaInterrupcao();
    Lendo(consulta, [&] {
        consulta.Open();
        consulta.First();
    });
}

void TGeracaoContribuicoes::Avanca(TConsulta& consulta)
{
    Lendo(consulta, [&] { consulta.Next(); });
}

void TGeracaoContribuicoes::LeEmpresa()
{
    TConsulta& q = FDm.Cont_Registro0000_CadCds;
    q.Close();
    Abre(q);
    FEmpresa = {};
    // A missing company row is an error, not an exception: the run goes on and FEmpresa stays
    // empty.
    if (q.Eof()) {
        Erro("Empresa não encontrada no ERP (cadastro da classe LIC): o arquivo sai sem nome nem CNPJ.");
        return;
    }
    FEmpresa.Nome = RemoveAcentos(Texto(q, "NOME"));
    FEmpresa.Cnpj = Codigo(q, "CNPJ");
    FEmpresa.Uf = Codigo(q, "UF");
    FEmpresa.Suframa = Codigo(q, "SUFRAMA");
    FEmpresa.CodMun = q.FieldByName("COD_MUN").AsInteger();
}

void TGeracaoContribuicoes::CarregaNaturezas()
{
    FContasNatureza.clear();
    FNomesNatureza.clear();
    TConsulta& contas = FDm.Cont_ContaNatureza_CadCds;
    contas.Close();
    Abre(contas);
    for (; !contas.Eof(); Avanca(contas)) {
        // The first account of a nature (the lowest), as the fiscal file takes it.
        const int64_t nat = contas.FieldByName("NAT_ID").AsLargeInt();
        FContasNatureza.try_emplace(nat, Codigo(contas, "COD_CTA"));
    }
    TConsulta& naturezas = FDm.Cont_Registro0400_CadCds;
    naturezas.Close();
    Abre(naturezas);
    // try_emplace keeps the first description of a repeated nature code.
    for (; !naturezas.Eof(); Avanca(naturezas))
        FNomesNatureza.try_emplace(Codigo(naturezas, "COD_NAT_OP"), RemoveAcentos(Texto(naturezas, "DESC_NAT_OP")));
}

void TGeracaoContribuicoes::UsaParticipante(int64_t codigo, const std::string& documento)
{
    // A code already used keeps the document it was first seen with.
    FParticipantes.try_emplace(codigo, documento);
}

void TGeracaoContribuicoes::UsaItem(int64_t codigo, const std::string& documento)
{
    FItens.try_emplace(codigo, documento);
}

void TGeracaoContribuicoes::ConfereAliquota(const std::string& cst, const TCampo& coluna, epc::TTributo t,
                                            const std::string& origem)
{
    // A taxed line without a rate would be written at zero, its contribution lost without a word.
    if (!SemValor(cst) && coluna.IsNull()) {
        Erro(origem + ": " + (t == epc::TTributo::Pis ? "PIS" : "COFINS") + " com CST " + cst +
             " sem alíquota no ERP; a contribuição sai zerada. Informe a alíquota do item no ERP.");
        return;
    }
    const Currency aliquota = coluna.AsCurrency();
    // Incidencia 1 is checked as regime '2', and any other choice as '1'.
    const char regime = FOpcoes.Incidencia == 1 ? '2' : '1';
    if (epc::AliquotaDaIncidencia(cst, regime, t, aliquota))
        return;
    // Entries are grouped by tribute, CST and rate, so one wrong rate on many lines gives a single
    // error in RelataAliquotas; an origin repeated on consecutive lines is stored once.
    std::vector<std::string>& onde = FForaDaIncidencia[{t, cst, aliquota}];
    if (onde.empty() || onde.back() != origem)
        onde.push_back(origem);
}

void TGeracaoContribuicoes::RelataAliquotas()
{
    const bool cumulativa = FOpcoes.Incidencia == 1;
    for (const auto& [chave, onde] : FForaDaIncidencia) {
        const auto& [tributo, cst, aliquota] = chave;
        const bool pis = tributo == epc::TTributo::Pis;
        std::string exemplos;
        // At most five places are quoted, while the count covers all of them.
        for (size_t i = 0; i < onde.size() && i < 5; ++i)
            exemplos += (i > 0 ? "; " : "") + onde[i];
        Erro(std::string(pis ? "PIS" : "COFINS") + " com CST " + cst + " à alíquota de " + FormataFixo(aliquota, 4) +
             "%, que a incidência " + (cumulativa ? "cumulativa" : "não cumulativa") + " escolhida não admite (nela o CST " +
             cst + " é tributado a " + (cumulativa ? (pis ? "0,65%" : "3,00%") : (pis ? "1,65%" : "7,60%")) + "), em " +
             std::to_string(onde.size()) + (onde.size() == 1 ? " lançamento: " : " lançamentos, entre eles: ") +
             exemplos + ". Confira a incidência escolhida ou as alíquotas dos itens no ERP.");
    }
}

void TGeracaoContribuicoes::UsaUnidade(const std::string& unidade, const std::string& item)
{
    // Empty units are ignored; each unit keeps the set of items that use it.
    if (!unidade.empty())
        FUnidades[unidade].insert(item);
}

std::string TGeracaoContribuicoes::UsaNatureza(const std::string& codigo)
{
    // An empty code is not recorded but is still returned, so callers can write it as it is.
    if (!codigo.empty())
        FNaturezasUsadas.insert(codigo);
    return codigo;
}

std::string TGeracaoContribuicoes::Conta(int64_t natureza)
{
    // A nature with no account gives an empty string and marks nothing as used.
    const auto it = FContasNatureza.find(natureza);
    if (it == FContasNatureza.end())
        return {};
    UsaConta(it->second);
    return it->second;
}

void TGeracaoContribuicoes::UsaConta(const std::string& conta)
{
    // Empty accounts are never added to FContas.
    if (!conta.empty())
        FContas.insert(conta);
}
