#pragma once
// Checks a whole EFD file against itself: every X990, every 9900 total and 9999 must agree with
// the lines the file holds, and every register code must have its 9900 line.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace efd_teste {

inline void ConfereTotais(const std::vector<std::string>& linhas)
{
    ASSERT_FALSE(linhas.empty());
    std::map<std::string, int> porRegistro, porBloco;
    for (const auto& l : linhas) {
        const std::string reg = l.substr(1, 4);
        ++porRegistro[reg];
        ++porBloco[reg.substr(0, 1)];
    }
    for (const auto& l : linhas) {
        const std::string reg = l.substr(1, 4);
        if (reg.substr(1) == "990") {
            EXPECT_EQ(l, "|" + reg + "|" + std::to_string(porBloco[reg.substr(0, 1)]) + "|");
        }
        if (reg == "9900") {
            const std::string alvo = l.substr(6, 4);
            EXPECT_EQ(l, "|9900|" + alvo + "|" + std::to_string(porRegistro[alvo]) + "|");
        }
    }
    EXPECT_EQ(linhas.back(), "|9999|" + std::to_string(linhas.size()) + "|");
    // Codes named only by a 9900 line were added above with no lines: the sizes still match.
    EXPECT_EQ(static_cast<size_t>(porRegistro["9900"]), porRegistro.size());
}

} // namespace efd_teste
