/*
 * Recognises the 27 federation units, with "EX" also accepted by UFValida.
 */
#include "UF.h"

#include <algorithm>
#include <array>

namespace validacao {
namespace {
using namespace std::string_view_literals;

constexpr std::array kUFs = {
    "AC"sv, "AL"sv, "AM"sv, "AP"sv, "BA"sv, "CE"sv, "DF"sv, "ES"sv, "GO"sv,
    "MA"sv, "MG"sv, "MS"sv, "MT"sv, "PA"sv, "PB"sv, "PE"sv, "PI"sv, "PR"sv,
    "RJ"sv, "RN"sv, "RO"sv, "RR"sv, "RS"sv, "SC"sv, "SE"sv, "SP"sv, "TO"sv,
};
// binary_search needs this order, so a code added out of place stops the build.
static_assert(std::ranges::is_sorted(kUFs));
} // namespace

bool UFBrasileira(std::string_view uf) { return std::ranges::binary_search(kUFs, uf); }

bool UFValida(std::string_view uf) { return uf == "EX" || UFBrasileira(uf); }
} // namespace validacao
