#pragma once
// The options of one EFD Contribuições run, as the window's controls (or the command line) give them.
#include <string>

struct TOpcoesContribuicoes {
    std::string DtInicial; // "dd/mm/yyyy"
    std::string DtFinal;   // "dd/mm/yyyy"
    int Incidencia = 0;    // 0 "1 - Não-Cumulativo(Lucro Real)", 1 "2 - Cumulativo(Lucro Presumido)"
    int Regime = 1;        // 0 "1 - ... Escrituração Consolidada(Registro F550)", 1 "2 - ... Escrituração Detalhada"
    int Indicador = 1;     // 0 "1 - ... consolidação ... (C180 e C190)", 1 "2 - ... individualizado ... (C100 e C170)"
    std::string PastaConfiguracao; // folder of zelvar-sped.ini (natures of revenue); empty: the executable's folder
};

// The consolidated regime is a cumulative one: it forces the cumulative incidence, as the window does.
inline TOpcoesContribuicoes Normalizadas(TOpcoesContribuicoes o)
{
    if (o.Regime == 0)
        o.Incidencia = 1;
    return o;
}
