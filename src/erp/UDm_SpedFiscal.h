#pragma once
// The query module of the EFD ICMS/IPI run: one query object per register it feeds, all on the
// connection MyDB of TDm. Usable without any window.
#include "Consulta.h"
#include "UDM.h"

class TDm_SpedFiscal {
public:
    explicit TDm_SpedFiscal(TDm& dm);
    TDm_SpedFiscal(const TDm_SpedFiscal&) = delete;
    TDm_SpedFiscal& operator=(const TDm_SpedFiscal&) = delete;

    // Block 0
    TConsulta Registro0000_CadCds;    // no parameters
    TConsulta Registro0005_CadCds;    // no parameters
    TConsulta Registro0100_CadCds;    // no parameters
    // The period queries below take start and end of the period alternately, as many times as they
    // have parameters (ParamCount).
    TConsulta Registro0150_CadCds;
    TConsulta Registro0190_CadCds;
    TConsulta Registro0200_CadCds;
    TConsulta Registro0200Inv_CadCds;
    TConsulta Registro0220_CadCds;    // 0: start, 1: end, 2: item code (integer)
    TConsulta Registro0400_CadCds;
    TConsulta Registro0450_CadCds;
    TConsulta Registro0450S_CadCds;

    // Block C
    TConsulta RegistroC100E_CadCds;     // 0: start, 1: end
    TConsulta RegistroC100S_CadCds;     // 0-9: start, end, five times
    TConsulta RegistroC110_CadCds;      // 0: start, 1: end, 2: entry key
    TConsulta RegistroC110Saida_CadCds; // 0: start, 1: end, 2: exit key
    TConsulta RegistroC113_CadCds;      // 0: start, 1: end, 2: entry key
    TConsulta RegistroC113Saida_CadCds; // 0: start, 1: end, 2: exit key
    TConsulta RegistroC120_CadCds;      // 0: start, 1: end, 2: entry key
    TConsulta RegistroC170E_CadCds;     // 0-1, 2-3: start, end; 4: entry key
    TConsulta RegistroC170S_CadCds;     // start, end, exit key: once per exit table (ORIGEM 1-4)
    TConsulta RegistroC190E_CadCds;     // 0: start, 1: end, 2: entry key
    TConsulta RegistroC190S_CadCds;     // start, end, exit key: once per exit table (ORIGEM 1-4)

    // Block D
    TConsulta RegistroD100_CadCds;      // 0: start, 1: end
    TConsulta RegistroD190_CadCds;      // 0: start, 1: end, 2: CT-e key

    // Blocks H and K
    TConsulta RegistroH010_CadCds;      // the inventory date in every parameter
    TConsulta RegistroK200_CadCds;      // start, end, three times

    // Block 1
    TConsulta Registro1400E_CadCds;     // 0: start, 1: end
    TConsulta Registro1400S_CadCds;     // 0: start, 1: end
    TConsulta Registro1601_CadCds;      // 0: start, 1: end
    TConsulta DocumentosSemItens_CadCds; // 0-9: start, end, five times
};
