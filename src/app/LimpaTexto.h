#pragma once
// Free text read from the ERP, made fit for a register field: accents folded, symbols removed on
// request, line breaks, tabs and the field delimiter turned into blanks.
#include <string>
#include <string_view>

std::string LimpaTexto(std::string_view texto, bool removeSimbolos);
