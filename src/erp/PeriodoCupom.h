#pragma once
// The period of a point-of-sale document (NFC-e): the day it was issued, the date the file gives it.
// One issued in contingency on the last evening of a month and authorised the next morning belongs to
// the month of its issue in both files.
#include <string>
#include <string_view>

// The condition over the answer (columns beginning with `retorno`, as "PR.PDVR_") and the document
// (`cabecalho`, as "PDV.PDV_"), 4 date parameters (start, end, start, end): issued in the period,
// read through the authorisation date's index, from the period's start to a month after its end (the
// law gives a contingency sale days, never weeks, to be authorised).
std::string PeriodoCupom(std::string_view retorno, std::string_view cabecalho);
