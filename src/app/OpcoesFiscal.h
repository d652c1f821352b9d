#pragma once
// The options of one EFD ICMS/IPI run, as the window's controls (or the command line) give them.
#include <string>

struct TOpcoesFiscal {
    std::string DtInicial;          // "dd/mm/yyyy"
    std::string DtFinal;            // "dd/mm/yyyy"
    int Perfil = 0;                 // 0 "Perfil A", 1 "Perfil B", 2 "Perfil C"
    int Versao = -1;                // 0 "Versão 16(2022)" .. 4 "Versão 20(2026)" (VersoesOferecidas); -1 the
                                    // layout of the period (of its final date)
    bool Inventario = false;
    int MotivoInventario = 0;       // index of "00 - No final do período" ..
    int ValorInventario = 0;        // index of "0 - Preço de Venda" ..
    std::string DataInventario;     // "dd/mm/yyyy" or empty
    bool Registro1400 = false;
    bool BAE05 = false;
    bool BAS05 = false;
    std::string PastaLog;           // folder of logs/Registro_H.log; empty: the executable's folder
    std::string PastaConfiguracao;  // folder of zelvar-sped.ini; empty: the executable's folder
};
