/*
 * Each case gives an input, the remove flag and the expected LimpaTexto result. Accented letters
 * such as Ã, Ç and ç fold to plain ones while ë, ï, î and ÿ stay unchanged. Tabs, CR, LF and
 * no-break spaces become spaces. The ends are trimmed before symbols are dropped, so spaces left
 * by removed characters stay. Symbols are dropped only when remove is true; when it is false, a
 * pipe becomes a space instead.
 */
#include "LimpaTexto.h"

#include <gtest/gtest.h>

TEST(LimpaTexto, FoldsRemovesAndBlanks)
{
    struct Caso { const char* entrada; bool remove; const char* esperado; };
    const Caso casos[] = {
        {"  Ação | Nº 5 (fundos)  ", true, "Acao  N 5 fundos"},
        {"  Ação | Nº 5 (fundos)  ", false, "Acao   Nº 5 (fundos)"},
        {"", true, ""},
        {"ÃÇÜ", true, "ACU"},
        {"ëïîËÏÎÿ", true, "ëïîËÏÎÿ"},
        {"<>!@#$%&*()", true, ""},
        {"<>!@#$%&*()", false, "<>!@#$%&*()"},
        {"a|b", false, "a b"},
        {"a\r\nb\tc\u00A0d", true, "a  b c d"},
        {"\t x \n", true, "x"},
        {"R. São João, 12-A/B 'x' \\ ½ ß æ", true, "R. Sao Joao 12-A/B 'x' \\   "},
        {"ÁÀÃÂÄÉÈÊÍÌÓÒÖÕÔÚÙÜÑ", false, "AAAAAEEEIIOOOOOUUUN"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LimpaTexto(c.entrada, c.remove), c.esperado) << c.entrada;
}
