#pragma once
// The connection settings file the program reads at each run (dbxconnections.ini): written by
// zelvar-erp-ini and by the window's "Banco de dados...", both through here, so the two write the same.
#include <optional>
#include <string>

#include "ParametrosConexao.h"

// The lines of the section ZELVAREMPRESARIAL for a database, as the file holds them. The password is a
// setting value given by the caller; nothing here knows a default one.
TLinhasIni LinhasConexoes(const std::string& banco, const std::string& usuario, const std::string& senha);
// Writes <pasta>/dbxconnections.ini with those lines, readable by its owner only (it holds the password).
void EscreveArquivoConexoes(const std::string& pasta, const std::string& banco, const std::string& usuario,
                            const std::string& senha);
// The section of <pasta>/dbxconnections.ini as it is now; nullopt when the file or its section is missing.
std::optional<TParametrosConexao> LeArquivoConexoes(const std::string& pasta);
