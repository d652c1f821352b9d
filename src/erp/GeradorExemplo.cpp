#include "GeradorExemplo.h"

TResumoExemplo GeraBancoExemplo(const TOpcoesExemplo&)
{
    return {};
}
