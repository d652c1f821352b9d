/*
 * Cleans text for a register field in one pass. It trims leading and trailing bytes of value 32 or
 * below, then decodes UTF-8 one character at a time. Listed accented letters are folded to ASCII,
 * listed symbols are dropped on request, and the delimiter and whitespace characters become a
 * blank. Characters in none of the tables are copied through as their original bytes.
 */
#include "LimpaTexto.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Utf8.h"

namespace {
// Each mapping takes one character to one character (or none), so the passes can run as one.
constexpr std::array<std::pair<char32_t, char>, 40> Dobras = {{
    {U'á', 'a'}, {U'à', 'a'}, {U'ã', 'a'}, {U'â', 'a'}, {U'ä', 'a'}, {U'Á', 'A'}, {U'À', 'A'}, {U'Ã', 'A'},
    {U'Â', 'A'}, {U'Ä', 'A'}, {U'é', 'e'}, {U'è', 'e'}, {U'ê', 'e'}, {U'É', 'E'}, {U'È', 'E'}, {U'Ê', 'E'},
    {U'í', 'i'}, {U'ì', 'i'}, {U'Í', 'I'}, {U'Ì', 'I'}, {U'ó', 'o'}, {U'ò', 'o'}, {U'ö', 'o'}, {U'õ', 'o'},
    {U'ô', 'o'}, {U'Ó', 'O'}, {U'Ò', 'O'}, {U'Ö', 'O'}, {U'Õ', 'O'}, {U'Ô', 'O'}, {U'ú', 'u'}, {U'ù', 'u'},
    {U'ü', 'u'}, {U'Ú', 'U'}, {U'Ù', 'U'}, {U'Ü', 'U'}, {U'ç', 'c'}, {U'Ç', 'C'}, {U'ñ', 'n'}, {U'Ñ', 'N'},
}};

constexpr std::array<char32_t, 47> Removidos = {
    U'<', U'>', U'!', U'@', U'#', U'$', U'%', U'\u00A8', U'&', U'*', U'(', U')', U'_', U'+', U'=', U'{',
    U'}', U'[', U']', U'?', U';', U':', U',', U'|', U'"', U'~', U'^', U'\u00B4', U'`', U'\u00A8', U'æ', U'Æ',
    U'ø', U'£', U'Ø', U'ƒ', U'ª', U'º', U'¿', U'®', U'½', U'¼', U'ß', U'µ', U'þ', U'ý', U'Ý'};

constexpr std::array<char32_t, 5> ViramBranco = {U'|', U'\r', U'\n', U'\t', U'\u00A0'};

} // namespace

std::string LimpaTexto(std::string_view texto, bool removeSimbolos)
{
    size_t ini = 0, fim = texto.size();
    // The trim works on bytes, so spaces and control characters go, but a trailing no-break space
    // stays and becomes a blank inside the loop.
    while (ini < fim && static_cast<unsigned char>(texto[ini]) <= 32)
        ++ini;
    while (fim > ini && static_cast<unsigned char>(texto[fim - 1]) <= 32)
        --fim;
    const std::string_view t = texto.substr(ini, fim - ini);

    std::string r;
    r.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        const size_t inicio = i;
        // A broken sequence is taken as the byte it starts with.
        const char32_t cp = ProximoCaractere(t, i).value_or(static_cast<unsigned char>(t[inicio]));
        // Folding is tested first, so an accented letter is never dropped by the symbol table.
        const auto dobra = std::find_if(Dobras.begin(), Dobras.end(), [cp](const auto& p) { return p.first == cp; });
        if (dobra != Dobras.end()) {
            r += dobra->second;
            continue;
        }
        // With removeSimbolos, '|' is dropped here before the blank test is reached. "a|b" gives
        // "ab" with removeSimbolos and "a b" without it.
        if (removeSimbolos && std::find(Removidos.begin(), Removidos.end(), cp) != Removidos.end())
            continue;
        if (std::find(ViramBranco.begin(), ViramBranco.end(), cp) != ViramBranco.end()) {
            r += ' ';
            continue;
        }
        // Anything else keeps exactly the bytes consumed for it, including a broken sequence.
        r.append(t.substr(inicio, i - inicio));
    }
    return r;
}
