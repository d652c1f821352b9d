#pragma once
// SQL texts of the consolidated revenue of the EFD Contribuições file: F550 and 1900 (8 date
// parameters each), over the regular exit documents of every exit table.
#include <string>

namespace SqlContribuicoesF {

// By PIS and COFINS situation and rate, model and CFOP.
std::string RegistroF550();
// By model, series, PIS and COFINS situation and CFOP, with the number of documents.
std::string Registro1900();

} // namespace SqlContribuicoesF
