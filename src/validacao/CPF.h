#pragma once
#include <string_view>

namespace validacao {
// 11 digits exactly as held (no punctuation), both check digits right, not all the same digit.
bool CPFValido(std::string_view cpf);
}
