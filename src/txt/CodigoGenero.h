#pragma once
// COD_GEN of register 0200, the same in both files: the ERP's code trimmed ("7 " from a CHAR(2) column,
// 7 from a number) and padded to the layout's two digits.
#include <string>
#include <string_view>

std::string CodigoGenero(std::string_view doErp);
// Two digits, or nothing.
bool CodigoGeneroValido(std::string_view escrito);
