#pragma once
#include <string_view>

namespace validacao {
// State registration judged by the rule of the given state, exactly as held: digits only, except the
// leading "P" of a São Paulo rural producer. "ISENTO" is valid for any of the 27 states; an unknown UF,
// or "EX", is not.
bool IEValida(std::string_view ie, std::string_view uf);
}
