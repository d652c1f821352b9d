/*
 * Hands the sample database's construction to exemplo::TGerador and fills the settings the sample
 * company keeps beside the program.
 */
#include "GeradorExemplo.h"

#include "GeradorInterno.h"

TResumoExemplo GeraBancoExemplo(const TOpcoesExemplo& opcoes)
{
    return exemplo::TGerador(opcoes).Gera();
}

TConfigApuracao ConfigApuracaoExemplo()
{
    TConfigApuracao config;
    config.COD_REC = "046-2";
    config.DIA_VCTO = 20;
    for (const char* cst : {"04", "06", "07", "08", "09"})
        config.NAT_REC[cst] = "999";
    return config;
}
