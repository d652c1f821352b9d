#pragma once
// What a run ended with, in the words the window's result panel shows.
#include <span>
#include <string>

#include "Problema.h"

// "Arquivo gravado: <caminho> — N linhas — 0 erros, 382 avisos — pronto para o validador", or ending
// "…: o validador recusará o arquivo" when there are errors.
std::string TextoArquivoGravado(const std::string& caminho, long long linhas,
                                std::span<const verificacao::TProblema> achados);
// "Arquivo não gerado; o arquivo anterior de mm/aaaa continua como estava" (or only "Arquivo não
// gerado" when there was none), then the reason.
std::string TextoArquivoNaoGerado(bool haviaAnterior, const std::string& mesAno, const std::string& motivo);
// "mm/aaaa" of a "dd/mm/aaaa" date; the text as it is when it is not one.
std::string MesAno(const std::string& data);
