#pragma once
// The ERP schema script and its execution on a new database.
#include <string>
#include <string_view>
#include <vector>

class TBancoEscrita;

std::string_view ScriptEsquemaErp();
// The statements of a script: split at ';' outside quotes, "--" comments and blank text dropped.
std::vector<std::string> ComandosDoScript(std::string_view script);
// Runs every statement of the schema (its variant typing, see EsquemaVariante) and commits.
void CriaEsquemaErp(TBancoEscrita& banco, bool variante = false);
