/*
 * Groups a run's findings by level, rule and title, and gives each group the place in the ERP
 * where it is fixed. The place comes from the longest prefix of the register code found in a fixed
 * table. AgrupaAchados builds the groups in the order their first finding appears, storing each
 * finding's position in the given span. It then stable-sorts them so errors come before other
 * levels and bigger groups come first, with ties keeping first-appearance order. Milhares writes
 * counts with dots as thousands separators.
 */
#include "GruposAchados.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

namespace {
struct TCorrecao {
    std::string_view Prefixo; // of the register code; the longest prefix that matches wins
    std::string_view Texto;
};

// Entries overlap on purpose: register "0150" matches both "0" and "015", and "015" wins because
// it is longer. Table order matters only between prefixes of equal length.
constexpr TCorrecao Correcoes[] = {
    {"0", "Cadastro da empresa (filial, contabilista) no ERP"},
    {"015", "Cadastro do participante (cliente ou fornecedor) no ERP"},
    {"0175", "Cadastro do participante (cliente ou fornecedor) no ERP"},
    {"019", "Cadastro do item (unidade de medida) no ERP"},
    {"02", "Cadastro do item (descrição, NCM, unidade, tipo) no ERP"},
    {"04", "Natureza da operação no ERP"},
    {"045", "Informação complementar do documento no ERP"},
    {"046", "Observação do documento no ERP"},
    {"B", "Documento de serviço (ISS) no ERP"},
    {"C", "Documento (nota, itens, impostos) no ERP"},
    {"D", "Documento de transporte ou comunicação no ERP"},
    {"E", "Apuração: ajustes e códigos de receita (zelvar-sped.ini)"},
    {"G", "Bens do ativo imobilizado (CIAP) no ERP"},
    {"H", "Inventário: estoque e custo do item no ERP"},
    {"K", "Estoque do item no ERP"},
    {"1", "Informações complementares (bloco 1) no ERP"},
    {"9", "Estrutura do arquivo: informe o suporte"},
};

// Returned when no prefix matches, as for a finding whose register code is empty.
constexpr std::string_view SemRegistro = "Leitura do banco: veja o documento ou cadastro citado";

std::string Titulo(const verificacao::TProblema& p)
{
    // The reading's findings each say their own document: one group for them all.
    if (p.Regra == "leitura")
        return "Leitura do banco de dados";
    // The rule's text is followed by the values found, in parentheses.
    const std::string& t = p.Texto;
    // "Valor inválido (12,50)" gives "Valor inválido". The abre > 0 test keeps a text that starts
    // with " (" whole instead of giving an empty title, and a text not ending in ')' is kept as it
    // is.
    if (t.ends_with(')'))
        if (const size_t abre = t.rfind(" ("); abre != std::string::npos && abre > 0)
            return t.substr(0, abre);
    return t;
}
} // namespace

std::string CorrecaoNoErp(const verificacao::TProblema& achado)
{
    const TCorrecao* melhor = nullptr;
    for (const TCorrecao& c : Correcoes)
        if (achado.Registro.starts_with(c.Prefixo) && (!melhor || c.Prefixo.size() > melhor->Prefixo.size()))
            melhor = &c;
    return std::string(melhor ? melhor->Texto : SemRegistro);
}

std::vector<TGrupoAchados> AgrupaAchados(std::span<const verificacao::TProblema> achados)
{
    std::vector<TGrupoAchados> grupos;
    // A rule of the check has one text; the reading's findings share a code but not a text.
    std::map<std::tuple<verificacao::TNivel, std::string, std::string>, size_t> posicao;
    for (size_t i = 0; i < achados.size(); ++i) {
        const verificacao::TProblema& p = achados[i];
        std::string titulo = Titulo(p);
        const auto chave = std::make_tuple(p.Nivel, p.Regra, titulo);
        // try_emplace records the index the new group will get. For a key already seen, it returns
        // the stored index and inserts nothing, so a group's Correcao always comes from its first
        // finding.
        auto [it, novo] = posicao.try_emplace(chave, grupos.size());
        if (novo)
            grupos.push_back({p.Regra, p.Nivel, std::move(titulo), CorrecaoNoErp(p), {}});
        // Indices into the caller's span are added as i grows, so each group's list is ascending.
        grupos[it->second].Achados.push_back(i);
    }
    // A group with level Erro sorts before a group of any other level. Among groups of the same
    // level, the larger count comes first, and stable_sort keeps the first-appearance order for
    // equal counts.
    std::ranges::stable_sort(grupos, [](const TGrupoAchados& a, const TGrupoAchados& b) {
        if (a.Nivel != b.Nivel)
            return a.Nivel == verificacao::TNivel::Erro;
        return a.Achados.size() > b.Achados.size();
    });
    return grupos;
}

std::string Milhares(long long n)
{
    const std::string digitos = std::to_string(n < 0 ? -n : n);
    std::string s = n < 0 ? "-" : "";
    for (size_t i = 0; i < digitos.size(); ++i) {
        // A dot goes before digit i when the digits from i to the end number a multiple of three.
        // "1234567" gives "1.234.567", and the i > 0 test keeps a leading dot off "123".
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            s += '.';
        s += digitos[i];
    }
    return s;
}
