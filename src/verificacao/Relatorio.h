#pragma once
// The problems as lines of text: how the command-line tool shows them.
#include <span>
#include <string>

#include "Problema.h"

namespace verificacao {

// "erro na linha 12, registro C100, NF-e 123 série 1: <regra> (<valores>)"
std::string DescreveProblema(const TProblema& p);
// "3 erros, 12 avisos"; "nenhum problema" when there is none.
std::string Resumo(std::span<const TProblema> problemas);
bool TemErro(std::span<const TProblema> problemas);

} // namespace verificacao
