#pragma once
#include <string_view>

namespace validacao {
// 14 characters exactly as held (no punctuation), both check digits right, not all the same character.
// Positions 1-12 may hold upper-case letters: the alphanumeric CNPJ issued since July 2026.
bool CNPJValido(std::string_view cnpj);
}
