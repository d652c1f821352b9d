#include "Layout.h"

#include <algorithm>

const TRegistroLayout* ProcuraLayout(std::span<const TRegistroLayout> tabela, std::string_view reg)
{
    const auto it = std::ranges::find(tabela, reg, &TRegistroLayout::REG);
    return it == tabela.end() ? nullptr : &*it;
}
