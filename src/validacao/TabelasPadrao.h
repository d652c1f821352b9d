#pragma once
// The tables beside the executable, each read once, at first use (thread-safe static init).
// Throw ErroTabela when a file is missing; a later call tries again.
#include "FaixasCEP.h"
#include "TabelaMunicipios.h"

#include <string>

namespace validacao {
// The data folder beside the executable.
std::string PastaDadosPadrao();
const TTabelaMunicipios& MunicipiosPadrao();
const TFaixasCEP& FaixasCEPPadrao();
}
