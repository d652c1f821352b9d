/*
 * Reads and writes the apuração settings file beside the program. LeConfigApuracao reads the
 * [NATUREZA_RECEITA] section first and then [APURACAO], both through Linhas, which refuses a key
 * given twice in any case. Each recognised key is checked, and a bad value raises EConfigApuracao
 * naming the file, section, key and value; unknown keys are ignored. EscreveConfigApuracao writes
 * the same keys back.
 */
#include "ArquivoApuracao.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

#include "ArquivoIni.h"
#include "CstSemContribuicao.h"
#include "Numeros.h"
#include "Plataforma.h"

namespace {
std::string Caminho(const std::string& pasta) { return JuntaCaminho(pasta, ArquivoApuracao); }

// The section defaults to [APURACAO]; LeNaturezas passes its own section so the message names the
// right one.
[[noreturn]] void Invalido(const std::string& arquivo, const std::string& chave, const std::string& valor,
                           const char* secao = SecaoApuracao)
{
    throw EConfigApuracao("Valor inválido em " + arquivo + ", seção [" + secao + "], " + chave + "=" + valor);
}

// The section's lines, a key given twice named (which of the two holds would be a guess).
TLinhasIni Linhas(const std::string& arquivo, const char* secao)
{
    auto linhas = LeSecaoIni(arquivo, secao);
    // A missing section reads as no lines, so every setting keeps its default.
    if (!linhas)
        return {};
    // Each key is compared with all the keys before it, so the second occurrence of a key, in any
    // case, is the one reported.
    for (auto i = linhas->begin(); i != linhas->end(); ++i)
        if (std::any_of(linhas->begin(), i, [&](const auto& l) { return MesmoTextoSemCaixa(l.first, i->first); }))
            throw EConfigApuracao("Chave " + i->first + " repetida em " + arquivo + ", seção [" + secao +
                                  "]: deixe uma só.");
    return *linhas;
}

// A code is exactly three letters or digits, e.g. "999"; "99" or "9-9" is refused.
bool CodigoNatureza(const std::string& codigo)
{
    return codigo.size() == 3 &&
           std::all_of(codigo.begin(), codigo.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

void LeNaturezas(const std::string& arquivo, TConfigApuracao& config)
{
    for (const auto& [chave, valor] : Linhas(arquivo, SecaoNaturezaReceita)) {
        // An empty value leaves that CST without a nature rather than failing.
        if (valor.empty())
            continue;
        // The key must be a CST of revenue without contribution and the value a three-character
        // code; failing either check stops the whole read.
        if (!CstSemContribuicao(chave) || !CodigoNatureza(valor))
            Invalido(arquivo, chave, valor, SecaoNaturezaReceita);
        config.NAT_REC[chave] = valor;
    }
}
} // namespace

TDate TConfigApuracao::Vencimento(TDate fimPeriodo) const
{
    // DIA_VCTO of zero means unset, so no due date can be computed.
    if (DIA_VCTO <= 0)
        return TDate();
    int ano, mes, dia;
    fimPeriodo.Decode(ano, mes, dia);
    // The month after the period: a period ending in December rolls to January of the next year.
    if (++mes > 12) {
        mes = 1;
        ++ano;
    }
    // The day is capped at the month's length: DIA_VCTO 31 with a period ending in March gives 30
    // April.
    return TDate::Encode(ano, mes, std::min(DIA_VCTO, DaysInMonth(ano, mes)));
}

TConfigApuracao LeConfigApuracao(const std::string& pasta)
{
    TConfigApuracao config;
    const std::string arquivo = Caminho(pasta);
    // Without the file every field keeps its empty default and no error is raised.
    if (!ArquivoExiste(arquivo))
        return config;
    LeNaturezas(arquivo, config);
    for (const auto& [chave, valor] : Linhas(arquivo, SecaoApuracao)) {
        if (MesmoTextoSemCaixa(chave, "COD_REC")) {
            // COD_REC is taken as written, empty included.
            config.COD_REC = valor;
        } else if (MesmoTextoSemCaixa(chave, "DIA_VCTO")) {
            if (valor.empty())
                continue;
            int dia = 0;
            const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), dia);
            // The whole value must be an integer from 1 to 31: "20x" leaves characters unread and
            // "32" is out of range, so both fail.
            if (erro != std::errc() || fim != valor.data() + valor.size() || dia < 1 || dia > 31)
                Invalido(arquivo, chave, valor);
            config.DIA_VCTO = dia;
        } else if (MesmoTextoSemCaixa(chave, "VL_SLD_CREDOR_ANT") || MesmoTextoSemCaixa(chave, "VL_SD_ANT_IPI")) {
            if (valor.empty())
                continue;
            Currency v;
            try {
                v = Currency::FromString(valor);
            } catch (const std::invalid_argument&) {
                Invalido(arquivo, chave, valor);
            }
            // A negative carried credit is refused just like an unreadable one.
            if (v < Currency())
                Invalido(arquivo, chave, valor);
            (MesmoTextoSemCaixa(chave, "VL_SD_ANT_IPI") ? config.VL_SD_ANT_IPI : config.VL_SLD_CREDOR_ANT) = v;
        }
    }
    return config;
}

void EscreveConfigApuracao(const std::string& pasta, const TConfigApuracao& config)
{
    const std::string caminho = Caminho(pasta);
    std::ofstream saida(CaminhoUtf8(caminho), std::ios::binary | std::ios::trunc);
    // Unset fields are written empty (DIA_VCTO 0 as "DIA_VCTO="), which the reader skips, so they
    // stay unset.
    saida << "[" << SecaoApuracao << "]\n"
          << "COD_REC=" << config.COD_REC << "\n"
          << "DIA_VCTO=" << (config.DIA_VCTO > 0 ? std::to_string(config.DIA_VCTO) : "") << "\n"
          << "VL_SLD_CREDOR_ANT=" << FormataFixo(config.VL_SLD_CREDOR_ANT, 2) << "\n"
          << "VL_SD_ANT_IPI=" << FormataFixo(config.VL_SD_ANT_IPI, 2) << "\n";
    // The nature section is left out when there are no codes, which the reader treats the same as
    // an empty section.
    if (!config.NAT_REC.empty()) {
        saida << "\n[" << SecaoNaturezaReceita << "]\n";
        for (const auto& [cst, natureza] : config.NAT_REC)
            saida << cst << "=" << natureza << "\n";
    }
    // This is the only write check: a stream that failed to open or to write reports it here.
    if (!saida.flush())
        throw EConfigApuracao("Não foi possível gravar o arquivo '" + caminho + "'");
}
