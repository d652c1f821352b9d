#pragma once
// The contribution of a base at a percentage rate, in money arithmetic: base × rate ÷ 100 to the
// cent (half away from zero), as the file writes it and the validator recomputes it.
#include <string_view>

#include "CstSemContribuicao.h"
#include "Currency.h"

Currency ValorContribuicao(Currency base, Currency aliquotaPercentual);
// A percentage rate read as money (four decimals) from a real number of the ERP.
inline Currency Aliquota(double percentual) { return Currency::FromDouble(percentual); }
// Situations whose lines carry no contribution value (besides those without contribution, 49 other exits
// and 98 other entries): the base, rate and value stay empty.
inline bool SemValor(std::string_view cst) { return CstSemContribuicao(cst) || cst == "49" || cst == "98"; }
