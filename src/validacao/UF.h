#pragma once
#include <string_view>

namespace validacao {
// One of the 27 federation units (26 states and DF), upper case.
bool UFBrasileira(std::string_view uf);
// A Brazilian UF or "EX" (participant abroad).
bool UFValida(std::string_view uf);
}
