/*
 * Classifies one written value against its layout entry and returns the first failure found. For N
 * fields it checks digits and decimals, and for any field it then checks size. A leading minus is
 * checked by calling the function again on the rest. The result is NaoNumerico when the rest is
 * not a number at all, and Negativo otherwise, even if the rest also breaks decimals or size.
 */
#include "Formato.h"

#include "Valores.h"

namespace verificacao {

TFalhaCampo ConfereCampo(const TCampoLayout& campo, std::string_view valor)
{
    // The size > 1 test sends a lone "-" past this branch to the ordinary numeric checks below.
    if (campo.Tipo == 'N' && valor.size() > 1 && valor.front() == '-') {
        const TFalhaCampo resto = ConfereCampo(campo, valor.substr(1));
        return resto == TFalhaCampo::NaoNumerico ? resto : TFalhaCampo::Negativo;
    }
    if (campo.Tipo == 'N') {
        const size_t virgula = valor.find(',');
        if (campo.Decimais > 0) {
            if (virgula == std::string_view::npos)
                return SoAlgarismos(valor) ? TFalhaCampo::Decimais : TFalhaCampo::NaoNumerico;
            if (!SoAlgarismos(valor.substr(0, virgula)) || !SoAlgarismos(valor.substr(virgula + 1)))
                return TFalhaCampo::NaoNumerico;
            if (valor.size() - virgula - 1 != static_cast<size_t>(campo.Decimais))
                return TFalhaCampo::Decimais;
        } else if (!SoAlgarismos(valor)) {
            // An integer field holding a well-formed decimal, such as "12,50", is reported as
            // Decimais, not as NaoNumerico.
            return virgula != std::string_view::npos && SoAlgarismos(valor.substr(0, virgula)) &&
                           SoAlgarismos(valor.substr(virgula + 1))
                       ? TFalhaCampo::Decimais
                       : TFalhaCampo::NaoNumerico;
        }
    }
    // Size is checked only after the numeric shape passes. So "12,5" in a field with 2 decimals
    // reports Decimais even when it is also too long.
    if (campo.Tamanho > 0) {
        if (campo.Fixo && valor.size() != static_cast<size_t>(campo.Tamanho))
            return TFalhaCampo::TamanhoExato;
        if (valor.size() > static_cast<size_t>(campo.Tamanho))
            return TFalhaCampo::Tamanho;
    }
    return TFalhaCampo::Nenhuma;
}

} // namespace verificacao
