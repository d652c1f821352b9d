#pragma once
// The PIS/COFINS tax situations of revenue that pays no contribution (04 single-phase resale, 06 zero
// rate, 07 exempt, 08 no incidence, 09 suspension): block M totals them in M400/M800 and details them
// by nature of revenue, which the settings give per CST.
#include <string_view>

inline bool CstSemContribuicao(std::string_view cst)
{
    return cst == "04" || cst == "06" || cst == "07" || cst == "08" || cst == "09";
}
