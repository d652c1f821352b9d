/*
 * Loads each default reference table once at program start.
 */
#include "TabelasInicio.h"

#include "TabelasPadrao.h"

void CarregaTabelasReferencia()
{
    validacao::MunicipiosPadrao();
    validacao::FaixasCEPPadrao();
}
