#pragma once
// Every registry check as a free function, plus the TValidador implementation.
#include "CNPJ.h"
#include "CPF.h"
#include "ErroTabela.h"
#include "FaixasCEP.h"
#include "InscricaoEstadual.h"
#include "TabelaMunicipios.h"
#include "TabelasPadrao.h"
#include "UF.h"
#include "ValidadorCadastro.h"
