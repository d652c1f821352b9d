#pragma once
// Where the checks put what they find.
#include <string_view>
#include <vector>

#include "Problema.h"

namespace verificacao {

class TRelato {
public:
    // `detalhe` (UTF-8) follows the rule's text in parentheses: the values found.
    void Reporta(const TRegra& regra, int linha, std::string_view registro, std::string_view documento,
                 std::string_view detalhe = {});

    std::vector<TProblema>& Problemas() { return FProblemas; }

private:
    std::vector<TProblema> FProblemas;
};

} // namespace verificacao
