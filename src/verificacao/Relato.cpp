/*
 * Turns a rule and the place it fired into a problem, copying the rule's level, code and text, and
 * appends it in report order.
 */
#include "Relato.h"

namespace verificacao {

void TRelato::Reporta(const TRegra& regra, int linha, std::string_view registro, std::string_view documento,
                      std::string_view detalhe)
{
    TProblema p;
    p.Linha = linha;
    p.Registro = registro;
    p.Documento = documento;
    p.Nivel = regra.Nivel;
    p.Regra = regra.Codigo;
    p.Texto = regra.Texto;
    // An empty detail leaves the rule's text unchanged.
    if (!detalhe.empty()) {
        p.Texto += " (";
        p.Texto += detalhe;
        p.Texto += ")";
    }
    FProblemas.push_back(std::move(p));
}

} // namespace verificacao
