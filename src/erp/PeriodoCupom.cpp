/*
 * Builds a condition on four placeholders. With an end of 31/01, authorisations before 04/03 pass,
 * while issues must fall before 01/02.
 */
#include "PeriodoCupom.h"

std::string PeriodoCupom(std::string_view retorno, std::string_view cabecalho)
{
    const std::string r(retorno), h(cabecalho);
    return r + "DATA_AUTORIZACAO >= CAST(? AS DATE) AND " + r + "DATA_AUTORIZACAO < DATEADD(32 DAY TO CAST(? AS DATE)) AND " +
           h + "NF_DTEMISSAO >= CAST(? AS DATE) AND " + h + "NF_DTEMISSAO < DATEADD(1 DAY TO CAST(? AS DATE))";
}
