#include "GeracaoFiscal.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "Numeros.h"
#include "VerificaArquivo.h"

TGeracaoFiscal::TGeracaoFiscal(TDm_SpedFiscal& dm, efd::TSPEDFiscal& sped, IProgressoGeracao* progresso)
    : FDm(dm), FSped(sped), FProgresso(progresso)
{
}

void TGeracaoFiscal::Etapa(const std::string& nome)
{
    if (FProgresso)
        FProgresso->Etapa(nome);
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
    // Registers of a declined or failed run must not leak into this one.
    FSped.CancelaGeracao();
    try {
        Bloco_0();
        Bloco_C();
        Bloco_D();
        Bloco_E();
        Bloco_G();
        Bloco_H();
        Bloco_K();
        Bloco_1();
        FSped.SetArquivo(NomeArquivo(TDate::FromText(FOpcoes.DtInicial), TDate::FromText(FOpcoes.DtFinal)));
        if (!confirma || !confirma()) {
            FSped.CancelaGeracao();
            return false;
        }
        Etapa("Gravando o arquivo");
        FSped.SaveFileTXT();
        Etapa("Validando o arquivo");
        FProblemas = verificacao::VerificaArquivo(FSped.Path() + FSped.Arquivo(), verificacao::TArquivo::Fiscal);
        return true;
    } catch (...) {
        FSped.CancelaGeracao();
        throw;
    }
}

void TGeracaoFiscal::AbrePeriodo(TConsulta& consulta)
{
    consulta.Close();
    consulta.FetchParams();
    for (int i = 0; i < consulta.ParamCount(); ++i)
        consulta.Params(i).SetAsDate(i % 2 == 0 ? FInicio : FFim);
    AbreMedindo(consulta);
}

void TGeracaoFiscal::Aviso(const std::string& mensagem) const
{
    if (FSped.OnError())
        FSped.OnError()(mensagem);
}

void TGeracaoFiscal::AbreMedindo(TConsulta& consulta)
{
    const auto inicio = std::chrono::steady_clock::now();
    consulta.Open();
    consulta.First();
    const auto tempo = std::chrono::steady_clock::now() - inicio;
    FTempoConsultas += tempo;
    FTempoPorConsulta[consulta.Name()] += tempo;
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

// Blocks whose population arrives with later work: the writer's defaults (no data) stand.
void TGeracaoFiscal::Bloco_D() {}
void TGeracaoFiscal::Bloco_G() {}
void TGeracaoFiscal::Bloco_H() {}
void TGeracaoFiscal::Bloco_K() {}
void TGeracaoFiscal::Bloco_1() {}
