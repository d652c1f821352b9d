#pragma once
// A look at the ERP database before a run, what a support call asks first: the server and its
// version, the database's structure version and character set, its company, whether every table and
// column each run reads is there with a usable type, and how many documents each month holds.
#include <string>
#include <vector>

#include "Date.h"

class TDm;

struct TDiagnosticoBanco {
    std::vector<std::string> Linhas;
    bool FiscalLe = false;         // the EFD ICMS/IPI run finds all it reads
    bool ContribuicoesLe = false;  // the EFD Contribuições run too
    std::vector<std::string> Faltas; // each table or column a run lacks, as Linhas tells it
    bool Legivel() const { return FiscalLe && ContribuicoesLe; }
};

// Connects through the module's settings; `hoje` closes the 13 months counted. Throws EErroBanco
// when the database cannot be opened.
TDiagnosticoBanco DiagnosticaBanco(TDm& dm, TDate hoje);
