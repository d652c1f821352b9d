#pragma once
// The period of one EFD ICMS/IPI file: one calendar month, or the part of it in which the company
// was active (activity started or ended in the month).
#include <stdexcept>
#include <string>

#include "Date.h"

// A period the file cannot cover; the message says what to correct.
class EPeriodoInvalido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TPeriodoFiscal {
    TDate Inicio;
    TDate Fim;
    // Set when the period is only part of its month: the run goes on and tells the user.
    std::string Aviso;
};

// Reads the period fields ("dd/mm/aaaa") and checks them; throws EPeriodoInvalido for a missing or
// invalid date, an end before the start, or a period that leaves its month.
TPeriodoFiscal ValidaPeriodo(const std::string& dtInicial, const std::string& dtFinal);
