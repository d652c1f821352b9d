#pragma once
// Writes the connection settings file the program reads at start (dbxconnections.ini), so a
// sample database can be run beside an executable.
#include <string>

// Writes <pasta>/dbxconnections.ini with the section ZELVAREMPRESARIAL pointing at the database.
// The password is a setting value given by the caller; nothing here knows a default one.
void EscreveArquivoConexoes(const std::string& pasta, const std::string& banco, const std::string& usuario,
                            const std::string& senha);
