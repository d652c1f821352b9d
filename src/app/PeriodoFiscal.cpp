/*
 * Checks the two period fields of a fiscal run. Each date is read by LeData, which turns an empty
 * field or an unreadable date into EPeriodoInvalido. Then ValidaPeriodo rejects an end before the
 * start and a period that crosses months. A period shorter than its month is allowed and only sets
 * Aviso.
 */
#include "PeriodoFiscal.h"

namespace {
TDate LeData(const std::string& texto, const char* qual)
{
    // An empty field gets its own message instead of a parse error.
    if (texto.empty())
        throw EPeriodoInvalido("Informe a data " + std::string(qual) + " do período (dd/mm/aaaa).");
    try {
        return TDate::FromText(texto);
    } catch (const std::invalid_argument&) {
        throw EPeriodoInvalido("A data " + std::string(qual) + " \"" + texto +
                               "\" não é válida: use o formato dd/mm/aaaa com uma data que exista.");
    }
}

// Relies on ToText giving "dd/mm/aaaa", so "15/03/2024" becomes "03/2024".
std::string MesAno(TDate d)
{
    // "mm/aaaa": the date's own text without the day.
    return d.ToText().substr(3);
}
} // namespace

TPeriodoFiscal ValidaPeriodo(const std::string& dtInicial, const std::string& dtFinal)
{
    TPeriodoFiscal p;
    p.Inicio = LeData(dtInicial, "inicial");
    p.Fim = LeData(dtFinal, "final");
    const std::string periodo = "O período de " + p.Inicio.ToText() + " a " + p.Fim.ToText();
    // Tested before the month, so a reversed range gets this clearer message.
    if (p.Fim < p.Inicio)
        throw EPeriodoInvalido("A data final (" + p.Fim.ToText() + ") é anterior à data inicial (" +
                               p.Inicio.ToText() + "). Corrija o período: o arquivo não foi gerado.");
    // A period from the 1st of one month to the 5th of the next throws, and the message suggests
    // the start's month, from its 1st to its EndOfMonth.
    if (p.Inicio.Year() != p.Fim.Year() || p.Inicio.Month() != p.Fim.Month())
        throw EPeriodoInvalido(periodo +
                               " passa de um mês para outro. O arquivo cobre um único mês: informe datas do "
                               "mesmo mês e ano (por exemplo, 01/" + MesAno(p.Inicio) + " a " +
                               p.Inicio.EndOfMonth().ToText() + "). O arquivo não foi gerado.");
    // A start after the 1st or an end before the last day still generates the file, with the
    // warning.
    if (p.Inicio.Day() != 1 || p.Fim != p.Fim.EndOfMonth())
        p.Aviso = periodo + " não cobre o mês " + MesAno(p.Inicio) +
                  " inteiro; o arquivo será gerado assim (início ou fim de atividade no mês).";
    return p;
}
