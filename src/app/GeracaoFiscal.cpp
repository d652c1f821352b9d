#include "GeracaoFiscal.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "AchadosDaLeitura.h"
#include "ArquivoSaida.h"
#include "ErroBanco.h"
#include "Numeros.h"
#include "VerificaArquivo.h"
#include "PeriodoFiscal.h"

namespace {
// What each query reads, as the user is told: the step shown while it runs (the queries of the
// period, some of them long on a big month) and the subject of its errors.
struct TLeituraConsulta {
    std::string_view Consulta;
    std::string_view Leitura;
};
constexpr TLeituraConsulta Leituras[] = {
    {"Registro0000_CadCds", "os dados da empresa (registro 0000)"},
    {"Registro0005_CadCds", "os dados complementares da empresa (registro 0005)"},
    {"Registro0100_CadCds", "os dados do contabilista (registro 0100)"},
    {"Registro0150_CadCds", "os participantes (registro 0150)"},
    {"Registro0190_CadCds", "as unidades de medida (registro 0190)"},
    {"Registro0190Inv_CadCds", "as unidades de medida do inventário (registro 0190)"},
    {"Registro0200_CadCds", "os itens e suas conversões de unidade (registros 0200 e 0220)"},
    {"Registro0200Estoque_CadCds", "os itens do estoque e suas conversões de unidade (registros 0200 e 0220)"},
    {"Registro0200Inv_CadCds", "os itens do inventário e suas conversões de unidade (registros 0200 e 0220)"},
    {"Registro0220_CadCds", "as conversões de unidade dos itens"},
    {"Registro0400_CadCds", "as naturezas da operação (registro 0400)"},
    {"Registro0450_CadCds", "as informações complementares (registro 0450)"},
    {"Registro0450S_CadCds", "as informações complementares das saídas (registro 0450)"},
    {"RegistroC100E_CadCds", "as notas de entrada (registro C100)"},
    {"RegistroC100S_CadCds", "as notas de saída e os cupons (registro C100)"},
    {"RegistroC110_CadCds", "as informações complementares das notas de entrada"},
    {"RegistroC110Saida_CadCds", "as informações complementares das notas de saída"},
    {"RegistroC113_CadCds", "os documentos referenciados das notas de entrada"},
    {"RegistroC113Saida_CadCds", "os documentos referenciados das notas de saída"},
    {"RegistroC120_CadCds", "as informações de importação das notas de entrada"},
    {"RegistroC170E_CadCds", "os itens das notas de entrada"},
    {"RegistroC170S_CadCds", "os itens das notas de saída"},
    {"RegistroC190E_CadCds", "os totais por CST das notas de entrada"},
    {"RegistroC190S_CadCds", "os totais por CST das notas de saída"},
    {"ContaNatureza_CadCds", "as contas contábeis das naturezas da operação"},
    {"ContaItemPdv_CadCds", "a conta contábil do item do cupom"},
    {"ContaItemPdvLx_CadCds", "a conta contábil do item do cupom"},
    {"RegistroD100_CadCds", "os conhecimentos de transporte (registro D100)"},
    {"RegistroD190_CadCds", "os impostos dos conhecimentos de transporte (registro D190)"},
    {"ConhecimentosForaDoD100_CadCds", "os conhecimentos de transporte fora do registro D100"},
    {"RegistroH010_CadCds", "o inventário (registro H010)"},
    {"RegistroK200_CadCds", "o estoque dos itens movimentados (registro K200)"},
    {"Registro1400E_CadCds", "os valores das entradas por município (registro 1400)"},
    {"Registro1400S_CadCds", "os valores das saídas por município (registro 1400)"},
    {"Registro1601_CadCds", "os recebimentos por cartão (registro 1601)"},
    {"DocumentosSemItens_CadCds", "os documentos sem itens"},
    {"DocumentosDoPeriodo_CadCds", "a quantidade de documentos do período"},
    {"SaidasSemAutorizacao_CadCds", "os documentos de saída sem autorização"},
    {"SaidasSemSituacao_CadCds", "os documentos de saída com autorização não reconhecida"},
    {"DocumentosRepetidos_CadCds", "os documentos repetidos no ERP"},
};

std::string Leitura(const TConsulta& consulta)
{
    for (const auto& l : Leituras)
        if (l.Consulta == consulta.Name())
            return std::string(l.Leitura);
    return "a consulta " + consulta.Name();
}

// Runs a step on a query; a database error then says what was being read rather than the query.
template <class F>
void Lendo(TConsulta& consulta, F passo)
{
    try {
        passo();
    } catch (const EErroBanco& erro) {
        std::string contexto = "Erro ao ler " + Leitura(consulta);
        // Per-document queries take the document's key last.
        if (consulta.ParamCount() > 0)
            if (const int64_t chave = consulta.Params(consulta.ParamCount() - 1).AsLargeInt())
                contexto += " de código " + std::to_string(chave);
        throw erro.NoContexto(contexto);
    }
}
} // namespace

TGeracaoFiscal::TGeracaoFiscal(TDm_SpedFiscal& dm, efd::TSPEDFiscal& sped, IProgressoGeracao* progresso)
    : FDm(dm), FSped(sped), FProgresso(progresso)
{
}

void TGeracaoFiscal::Etapa(const std::string& nome)
{
    VerificaInterrupcao();
    if (FProgresso)
        FProgresso->Etapa(nome);
}

void TGeracaoFiscal::VerificaInterrupcao() const
{
    if (FProgresso && FProgresso->Interrompida())
        throw EGeracaoInterrompida();
}

std::string TGeracaoFiscal::NomeArquivo(TDate inicio, TDate fim)
{
    auto formata = [](TDate d) {
        int a, m, dia;
        d.Decode(a, m, dia);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", dia, m, a);
        return std::string(buf);
    };
    return "ZelvarSpedFiscal (" + formata(inicio) + " - " + formata(fim) + ").txt";
}

bool TGeracaoFiscal::Executa(const TOpcoesFiscal& opcoes, const std::function<bool()>& confirma)
{
    FOpcoes = opcoes;
    FProblemas.clear();
    FAchados.clear();
    const TAvisosNaLista avisos(FSped, FAchados);
    // Registers of a declined or failed run must not leak into this one.
    FSped.CancelaGeracao();
    // The file covers one month: a wrong period stops here, before the database is opened.
    const TPeriodoFiscal periodo = ValidaPeriodo(FOpcoes.DtInicial, FOpcoes.DtFinal);
    if (FOpcoes.Inventario)
        DataInventario(FOpcoes);
    if (!periodo.Aviso.empty()) {
        Aviso(periodo.Aviso);
        if (FProgresso)
            FProgresso->Aviso(periodo.Aviso);
    }
    // A folder the file cannot be written to is told now, not after minutes of reading.
    VerificaPastaGravavel(FSped.Path());
    try {
        // The settings as the file holds them now: a file corrected since the last run is used.
        FDm.Conexao.ReleParametros();
        FDm.Conexao.NovaLeitura();
        Bloco_0();
        // Block C is written while it is read, right after blocks 0 and B, into the file being built
        // (under its temporary name until the answer and the check): the month never sits in memory
        // whole.
        FSped.SetArquivo(NomeArquivo(periodo.Inicio, periodo.Fim));
        FSped.IniciaGeracao();
        FSped.WriteBloco_B();
        Bloco_C();
        Bloco_D();
        Bloco_E();
        Bloco_G();
        Bloco_H();
        Bloco_K();
        Bloco_1();
        if (!confirma || !confirma()) {
            FSped.CancelaGeracao();
            VerificaInterrupcao(); // a stop during the question is a stop, not a no
            return false;
        }
        Etapa("Gravando o arquivo");
        // The new file takes its name once written and checked: a stop asked for meanwhile leaves
        // the previous file as it was and no new one.
        FSped.SaveFileTXT([this](const std::string& escrito) {
            Etapa("Validando o arquivo");
            FProblemas = FAchados;
            const auto verificados = verificacao::VerificaArquivo(CaminhoUtf8(escrito), verificacao::TArquivo::Fiscal);
            FProblemas.insert(FProblemas.end(), verificados.begin(), verificados.end());
            VerificaInterrupcao();
        });
        return true;
    } catch (...) {
        FSped.CancelaGeracao();
        FProblemas.clear();
        // A query cut short by the stop fails as cancelled: that is the stop, not an error.
        if (FProgresso && FProgresso->Interrompida())
            throw EGeracaoInterrompida();
        throw;
    }
}

void TGeracaoFiscal::Lendo(TConsulta& consulta, const std::function<void()>& passo)
{
    ::Lendo(consulta, passo);
}

void TGeracaoFiscal::SomaTempo(const TConsulta& consulta, std::chrono::nanoseconds tempo)
{
    FTempoConsultas += tempo;
    FTempoPorConsulta[consulta.Name()] += tempo;
}

void TGeracaoFiscal::Avanca(TConsulta& consulta)
{
    const auto inicio = std::chrono::steady_clock::now();
    Lendo(consulta, [&] { consulta.Next(); });
    SomaTempo(consulta, std::chrono::steady_clock::now() - inicio);
}

void TGeracaoFiscal::AbrePeriodo(TConsulta& consulta, TLeitura leitura)
{
    Etapa("Lendo " + Leitura(consulta));
    Lendo(consulta, [&] { VinculaPeriodo(consulta); });
    AbreMedindo(consulta, leitura);
}

void TGeracaoFiscal::VinculaPeriodo(TConsulta& consulta)
{
    consulta.Close();
    consulta.FetchParams();
    for (int i = 0; i < consulta.ParamCount(); ++i)
        consulta.Params(i).SetAsDate(i % 2 == 0 ? FInicio : FFim);
}

void TGeracaoFiscal::AbreNaData(TConsulta& consulta, TDate data)
{
    Etapa("Lendo " + Leitura(consulta));
    Lendo(consulta, [&] {
        consulta.Close();
        consulta.FetchParams();
        for (int i = 0; i < consulta.ParamCount(); ++i)
            consulta.Params(i).SetAsDate(data);
    });
    AbreMedindo(consulta);
}

void TGeracaoFiscal::Aviso(const std::string& mensagem) const
{
    if (FSped.OnError())
        FSped.OnError()(mensagem);
}

void TGeracaoFiscal::Erro(const std::string& mensagem)
{
    FAchados.push_back(AchadoDaLeitura(verificacao::TNivel::Erro, mensagem));
}

void TGeracaoFiscal::AbreMedindo(TConsulta& consulta, TLeitura leitura)
{
    // The stop is checked before each query (block C also checks it between documents).
    VerificaInterrupcao();
    const auto inicio = std::chrono::steady_clock::now();
    Lendo(consulta, [&] {
        switch (leitura) {
        case TLeitura::Sequencial:
            consulta.OpenSequencial();
            break;
        case TLeitura::EmArquivo:
            consulta.OpenEmArquivo();
            break;
        case TLeitura::Inteira:
            consulta.Open();
            consulta.First();
            break;
        }
    });
    SomaTempo(consulta, std::chrono::steady_clock::now() - inicio);
}

double TGeracaoFiscal::FatorConversao(const std::string& texto, const std::string& item)
{
    if (texto.empty())
        return 0;
    auto falha = [&] {
        return std::runtime_error("Fator de conversão inválido no item " + item + ": \"" + texto +
                                  "\" (esperado, por exemplo, \"CX (UN * 12)\").");
    };
    std::string s = texto;
    for (char& c : s) {
        if (c == '(')
            c = '|';
        else if (c == ')')
            c = ':';
    }
    const size_t barra = s.find('|');
    if (barra == std::string::npos)
        throw falha();
    s.erase(0, barra);
    const size_t doisPontos = s.find(':');
    if (doisPontos == std::string::npos || doisPontos < 1)
        throw falha();
    std::string parte = s.substr(1, doisPontos - 1);
    if (const size_t vezes = parte.find('*'); vezes != std::string::npos)
        parte = parte.substr(vezes + 1);
    else if (const size_t divide = parte.find('/'); divide != std::string::npos)
        parte = parte.substr(divide + 1);
    const std::string_view numero = TrimBrancos(parte);
    // The ERP writes the factor with a decimal comma.
    const bool formato = !numero.empty() && numero.find('.') == std::string_view::npos &&
                         numero.find_first_not_of("+-0123456789,") == std::string_view::npos;
    if (!formato)
        throw falha();
    try {
        return Currency::FromString(numero).ToDouble();
    } catch (const std::invalid_argument&) {
        throw falha();
    }
}

