#pragma once
// Where the generated files go: folders under the executable's folder, created on demand.
#include <string>

// "<executable folder>/Arquivos Sped/FISCAL/", created with its parents when missing.
std::string PastaSpedFiscal();
// "<executable folder>/Arquivos Sped/CONTRIBUICOES/", created with its parents when missing.
std::string PastaSpedContribuicoes();
