#pragma once
// The accent folding of the contributions run's free texts: 40 letters of Portuguese and Spanish
// become their bare letter; everything else passes unchanged (no trimming).
#include <string>

std::string RemoveAcentos(const std::string& texto, bool removeSimbolos = false);
