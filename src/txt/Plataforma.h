#pragma once
// Platform specifics kept in one place: the executable's folder and the path separator.
#include <string>

// Folder of the running executable, ending with the path separator.
std::string PastaExecutavel();
char SeparadorPasta();
// Folder + name, adding the separator when the folder lacks it.
std::string JuntaCaminho(const std::string& pasta, const std::string& nome);
