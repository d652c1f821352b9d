/*
 * Holds the two fixed tables of inventory choices and turns what the user gives into positions in
 * them. IndiceMotivo accepts only the exact code. IndiceValor lower-cases the input and accepts a
 * code, a name, a text or the full label. Each throws std::invalid_argument with a message that
 * lists the accepted choices through Lista.
 */
#include "OpcoesInventario.h"

#include <algorithm>
#include <stdexcept>

namespace {
// The order here is the index kept in TOpcoesFiscal::MotivoInventario. Motives have no
// command-line name, so Nome is empty.
constexpr TOpcaoInventario Motivos[] = {
    {"01", "No final no período", ""},
    {"02", "Na mudança de forma de tributação da mercadoria (ICMS)", ""},
    {"03", "Na solicitação da baixa cadastral, paralisação temporária e outras situações", ""},
    {"04", "Na alteração de regime de pagamento - condição do contribuinte", ""},
    {"05", "Por determinação dos fiscos", ""},
    {"06", "Para controle das mercadorias sujeitas ao regime de substituição tributária - restituição/ "
           "ressarcimento/ complementação",
     ""},
};

// Positions 0 to 4 are the values of TOpcoesFiscal::ValorInventario.
constexpr TOpcaoInventario Valores[] = {
    {"0", "Preço de Venda", "preco-venda"},     {"1", "Custo Médio", "custo-medio"},
    {"2", "Custo Unitário", "custo-unitario"},  {"3", "Custo Contábil", "custo-contabil"},
    {"4", "Última Compra", "ultima-compra"},
};

// Lower case of the ASCII letters; accented letters are compared as typed.
std::string Minusculas(std::string_view s)
{
    std::string r(s);
    // Bytes at 128 and above, which are parts of UTF-8 accented letters, pass unchanged, so "CUSTO
    // MÉDIO" becomes "custo mÉdio" and does not match.
    std::ranges::transform(r, r.begin(), [](unsigned char c) { return static_cast<char>(c < 128 ? std::tolower(c) : c); });
    return r;
}

// comNome lists the command-line names ("0 preco-venda, 1 custo-medio"); otherwise it lists the
// window texts.
std::string Lista(std::span<const TOpcaoInventario> opcoes, bool comNome)
{
    std::string s;
    for (const TOpcaoInventario& o : opcoes) {
        if (!s.empty())
            s += ", ";
        s += std::string(o.Codigo) + " " + (comNome ? std::string(o.Nome) : std::string(o.Texto));
    }
    return s;
}
} // namespace

std::span<const TOpcaoInventario> MotivosInventario() { return Motivos; }
std::span<const TOpcaoInventario> ValoresInventario() { return Valores; }

std::string RotuloInventario(const TOpcaoInventario& opcao)
{
    return std::string(opcao.Codigo) + " - " + std::string(opcao.Texto);
}

int IndiceMotivo(const std::string& codigo)
{
    // The comparison is exact and case-sensitive, so "1" and " 01" both throw.
    const auto it = std::ranges::find(Motivos, codigo, &TOpcaoInventario::Codigo);
    if (it == std::end(Motivos))
        throw std::invalid_argument("motivo do inventário inválido: \"" + codigo +
                                    "\" (use o código de dois dígitos: " + Lista(Motivos, false) + ")");
    return static_cast<int>(it - std::begin(Motivos));
}

int IndiceValor(const std::string& valor)
{
    const std::string procurado = Minusculas(valor);
    for (size_t i = 0; i < std::size(Valores); ++i) {
        const TOpcaoInventario& v = Valores[i];
        // With the input "1 - custo médio", the label "1 - Custo Médio" is lowered to the same
        // text and position 1 is returned.
        if (procurado == v.Codigo || procurado == v.Nome || procurado == Minusculas(v.Texto) ||
            procurado == Minusculas(RotuloInventario(v)))
            return static_cast<int>(i);
    }
    throw std::invalid_argument("valor do inventário inválido: \"" + valor + "\" (use " + Lista(Valores, true) + ")");
}
