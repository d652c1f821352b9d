#pragma once
// The situation of an exit document from the authority's answers the ERP kept. Every statement that
// lists, books or leaves out exits takes it from here, so a month gives one set of sales whatever the
// file or the mode.
#include <string>
#include <string_view>

namespace SituacaoSaida {

// A CASE over the answer row whose columns begin with `retorno` (as "RET.NFSR_" or "PR.PDVR_"): '02'
// cancelled, '05' a voided number, '04' use denied, '00' authorised; NULL for an answer the rule does
// not know (status '0', blank or another code), which is no document of the file and is told.
std::string Sql(std::string_view retorno);

// The condition that holds for an authorised exit that was not cancelled: the month's sales.
std::string Regular(std::string_view retorno);

} // namespace SituacaoSaida
