#include "GeradorExemplo.h"

#include "GeradorInterno.h"

TResumoExemplo GeraBancoExemplo(const TOpcoesExemplo& opcoes)
{
    return exemplo::TGerador(opcoes).Gera();
}
