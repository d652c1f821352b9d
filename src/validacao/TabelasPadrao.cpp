/*
 * Default municipality and CEP tables from the data folder beside the executable, each loaded by a
 * function-local static.
 */
#include "TabelasPadrao.h"

#include "Plataforma.h"

namespace validacao {

std::string PastaDadosPadrao() { return JuntaCaminho(PastaExecutavel(), "data"); }

const TTabelaMunicipios& MunicipiosPadrao()
{
    // If Carrega throws, the static stays uninitialised, so the next call reads the file again.
    static const TTabelaMunicipios tabela = TTabelaMunicipios::Carrega(PastaDadosPadrao());
    return tabela;
}

const TFaixasCEP& FaixasCEPPadrao()
{
    static const TFaixasCEP faixas = TFaixasCEP::Carrega(PastaDadosPadrao());
    return faixas;
}

bool CodMunValido(int codigo) { return MunicipiosPadrao().Contem(codigo); }

bool CEPValido(std::string_view cep, std::string_view uf) { return FaixasCEPPadrao().CEPValido(cep, uf); }
} // namespace validacao
