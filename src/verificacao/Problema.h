#pragma once
// A problem the checker found in a written file: where, in which register and document, and which rule.
#include <string>
#include <string_view>

namespace verificacao {

// The validator refuses a file that breaks an error rule and only lists warnings.
enum class TNivel { Erro, Aviso };

// One rule of the authority's validator as this checker restates it.
struct TRegra {
    std::string_view Codigo; // stable short name, e.g. "c100.chave_dv"
    TNivel Nivel;
    std::string_view Texto;  // the rule, in Portuguese
};

struct TProblema {
    int Linha = 0;           // 1-based; 0 for the file as a whole
    std::string Registro;    // the register code of the line, or empty
    std::string Documento;   // "NF-e 123 série 1", "item 001"...; empty when the line belongs to none
    TNivel Nivel = TNivel::Erro;
    std::string Regra;       // TRegra::Codigo
    std::string Texto;       // the rule's text, then the found values in parentheses
};

} // namespace verificacao
