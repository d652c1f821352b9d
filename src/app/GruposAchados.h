#pragma once
// The findings of a run grouped by rule, as the window lists them and the command line summarises
// them: each group with its count, the rule's text and what to fix in the ERP.
#include <span>
#include <string>
#include <vector>

#include "Problema.h"

struct TGrupoAchados {
    std::string Regra;          // the rule's code
    verificacao::TNivel Nivel;
    std::string Titulo;         // the rule's text, without the values found
    std::string Correcao;       // what to fix in the ERP
    std::vector<size_t> Achados; // positions in the list given, in its order
};

// Errors first, then warnings; within each, the most frequent rule first.
std::vector<TGrupoAchados> AgrupaAchados(std::span<const verificacao::TProblema> achados);
// Where a finding is fixed in the ERP, from its register: the company, participant or item record,
// the document, the inventory...
std::string CorrecaoNoErp(const verificacao::TProblema& achado);
// "1.832": thousands separated by dots, as the window and the reports write counts.
std::string Milhares(long long n);
