#pragma once
// What a generation run finds while it reads the ERP (a document left out, a code the ERP lacks), as
// findings beside those of the file check.
#include <string>
#include <vector>

#include "ArquivoSped.h"
#include "Problema.h"

verificacao::TProblema AchadoDaLeitura(verificacao::TNivel nivel, const std::string& texto);

// While a run lasts, the writer's soft messages also go to the run's findings; the caller's own
// handler (the command line's, a test's) still gets them.
class TAvisosNaLista {
public:
    TAvisosNaLista(TArquivoSped& sped, std::vector<verificacao::TProblema>& lista);
    ~TAvisosNaLista();
    TAvisosNaLista(const TAvisosNaLista&) = delete;
    TAvisosNaLista& operator=(const TAvisosNaLista&) = delete;

private:
    TArquivoSped& FSped;
    TErrorEvent FAnterior;
};
