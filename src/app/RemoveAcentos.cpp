/*
 * Folds accented letters into bare ones by applying each pair of the table, in order, across the
 * whole text, then hands the result to LimpaTexto when removeSimbolos is set; "Ação" comes out as
 * "Acao".
 */
#include "RemoveAcentos.h"

#include <string_view>
#include <utility>

#include "LimpaTexto.h"

namespace {
// In the order they are applied.
constexpr std::pair<std::string_view, std::string_view> Pares[] = {
    {"á", "a"}, {"à", "a"}, {"ã", "a"}, {"â", "a"}, {"ä", "a"}, {"Á", "A"}, {"À", "A"}, {"Ã", "A"}, {"Â", "A"}, {"Ä", "A"},
    {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"í", "i"}, {"ì", "i"}, {"Í", "I"}, {"Ì", "I"},
    {"ó", "o"}, {"ò", "o"}, {"ö", "o"}, {"õ", "o"}, {"ô", "o"}, {"Ó", "O"}, {"Ò", "O"}, {"Ö", "O"}, {"Õ", "O"}, {"Ô", "O"},
    {"ú", "u"}, {"ù", "u"}, {"ü", "u"}, {"Ú", "U"}, {"Ù", "U"}, {"Ü", "U"}, {"ç", "c"}, {"Ç", "C"}, {"ñ", "n"}, {"Ñ", "N"},
};
} // namespace

std::string RemoveAcentos(const std::string& texto, bool removeSimbolos)
{
    std::string r = texto;
    for (const auto& [de, para] : Pares)
        for (size_t i = r.find(de); i != std::string::npos; i = r.find(de, i + para.size()))
            r.replace(i, de.size(), para);
    return removeSimbolos ? LimpaTexto(r, true) : r;
}
