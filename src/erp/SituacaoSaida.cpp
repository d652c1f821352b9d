#include "SituacaoSaida.h"

namespace SituacaoSaida {

// The codes are compared without TRIM and without an empty literal: a status kept as a number, a
// CHAR(3) or a VARCHAR compares the same way, and '' would not convert to a number. The date is cast as
// the grouped statements group it.
// Cancelled: 135, and 155 when homologated out of time. Authorised: 100, and 150 out of time.
// Denied: 110, 205, 233, 234, 301, 302, 303. A voided number: 102, or an answer with no authorisation
// date (the second store selects it by its voiding date).
std::string Sql(std::string_view retorno)
{
    const std::string r(retorno);
    return "CASE WHEN " + r + "CANCELA_CODSTATUS IN ('135', '155') THEN '02'"
           " WHEN " + r + "RECIBO_CODSTATUS = '102' OR CAST(" + r + "DATA_AUTORIZACAO AS DATE) IS NULL THEN '05'"
           " WHEN " + r + "RECIBO_CODSTATUS IN ('100', '150') THEN '00'"
           " WHEN " + r + "RECIBO_CODSTATUS IN ('110', '205', '233', '234', '301', '302', '303') THEN '04' END";
}

std::string Regular(std::string_view retorno) { return "(" + Sql(retorno) + ") = '00'"; }

} // namespace SituacaoSaida
