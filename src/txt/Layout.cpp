/*
 * Finds a register's layout in a table by its REG code, and writes a layout code as its three
 * zero-padded digits.
 */
#include "Layout.h"

#include <algorithm>
#include <array>

const TRegistroLayout* ProcuraLayout(std::span<const TRegistroLayout> tabela, std::string_view reg)
{
    const auto it = std::ranges::find(tabela, reg, &TRegistroLayout::REG);
    return it == tabela.end() ? nullptr : &*it;
}

std::string_view DigitosLeiaute(int codigo)
{
    // Built at compile time: entry v holds v's hundreds, tens and units digits, so 6 gives
    // '0','0','6'.
    static constexpr auto digitos = [] {
        std::array<std::array<char, 3>, 1000> t{};
        for (std::size_t v = 0; v < t.size(); ++v)
            t[v] = {static_cast<char>('0' + v / 100), static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
        return t;
    }();
    if (codigo < 1 || codigo > 999)
        return {};
    return {digitos[static_cast<std::size_t>(codigo)].data(), 3};
}
