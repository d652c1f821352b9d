#pragma once
// The check-digit rule of each state's registration, over a string already known to be all digits.
#include <string_view>

namespace validacao::ie {
using Regra = bool (*)(std::string_view digitos);

// nullptr for anything but the 27 federation units.
Regra RegraDaUF(std::string_view uf);

// São Paulo rural producer: the 12 digits after the "P".
bool ProdutorRuralSP(std::string_view digitos);
}
