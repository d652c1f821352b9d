#pragma once
// The cross-record rules of the EFD Contribuições validator: the period and regime of block 0, the codes
// each establishment defines and uses, documents and their items, the tax situations of PIS and COFINS and
// their values, and block M against the file's own documents.
#include <memory>

#include "TipoArquivo.h"

namespace verificacao {
std::unique_ptr<IRegrasArquivo> CriaRegrasContribuicoes();
}
