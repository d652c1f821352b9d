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
    TConsulta Registro0150_CadCds;    // 0-9: start, end of the period, five times
    TConsulta Registro0190_CadCds;    // 0-5: start, end, three times
    TConsulta Registro0190Inv_CadCds; // 0: start, 1: end
    TConsulta Registro0200_CadCds;    // 0-5: start, end, three times
    TConsulta Registro0200Inv_CadCds; // 0: start, 1: end
    TConsulta Registro0220_CadCds;    // 0: start, 1: end, 2: item code (integer)
    TConsulta Registro0400_CadCds;    // 0: start, 1: end
    TConsulta Registro0450_CadCds;    // 0: start, 1: end
    TConsulta Registro0450S_CadCds;   // 0: start, 1: end
};
