#pragma once
// SQL texts of the lookups that feed block 0 of the EFD Contribuições file. The run defines in block 0
// what its documents use, so each lookup is asked by code (one '?' parameter) or reads a small table
// whole.
#include <string_view>

namespace SqlContribuicoes0 {

extern const std::string_view Registro0000;  // the company, no parameters
extern const std::string_view Registro0100;  // the accountant, no parameters
extern const std::string_view Registro0150;  // one participant: its code
extern const std::string_view Registro0190;  // every unit of measure
extern const std::string_view Registro0200;  // one item: its code
extern const std::string_view Registro0400;  // every nature of operation
extern const std::string_view Registro0500;  // every account

} // namespace SqlContribuicoes0
