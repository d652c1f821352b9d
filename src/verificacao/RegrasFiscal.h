#pragma once
// The cross-record rules of the EFD ICMS/IPI validator: references into block 0, documents and their
// analytical records, the ICMS apuração of block E and the inventory of block H.
#include <memory>

#include "TipoArquivo.h"

namespace verificacao {
std::unique_ptr<IRegrasArquivo> CriaRegrasFiscal();
}
