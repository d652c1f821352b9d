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

    // Every statement of the run, for what must hold of the whole (the columns it needs).
    std::vector<TConsulta*> Consultas();

    // The connection module (where its settings file is) and the connection every query below reads through.
    TDm& Dm;
    TConexao& Conexao;

    // Block 0
    TConsulta Registro0000_CadCds;    // no parameters
    TConsulta Registro0005_CadCds;    // no parameters
    TConsulta Registro0100_CadCds;    // no parameters
    // The period queries below take start and end of the period alternately, as many times as they
    // have parameters (ParamCount).
    TConsulta Registro0150_CadCds;
    TConsulta Registro0190_CadCds;
    TConsulta Registro0200_CadCds;
    TConsulta Registro0200Estoque_CadCds;
    TConsulta Registro0200Inv_CadCds;
    TConsulta Registro0220_CadCds;
    TConsulta Registro0400_CadCds;
    TConsulta Registro0450_CadCds;
    TConsulta Registro0450S_CadCds;

    // Block C
    TConsulta RegistroC100E_CadCds;     // 0: start, 1: end
    TConsulta RegistroC100S_CadCds;     // 0-7: start, end, four times
    // The queries below read the whole period (start, end alternating, as many times as they have
    // parameters), in the order of the document lists, each row naming its document.
    TConsulta RegistroC110_CadCds;
    TConsulta RegistroC110Saida_CadCds;
    TConsulta RegistroC113_CadCds;
    TConsulta RegistroC113Saida_CadCds;
    TConsulta RegistroC120_CadCds;
    TConsulta RegistroC170E_CadCds;
    TConsulta RegistroC170S_CadCds;
    TConsulta RegistroC190E_CadCds;
    TConsulta RegistroC190S_CadCds;
    TConsulta ContaNatureza_CadCds;     // no parameters
    TConsulta ContaItemPdv_CadCds;      // 0: item code
    TConsulta ContaItemPdvLx_CadCds;    // 0: item code

    // Block D
    TConsulta RegistroD100_CadCds;      // 0: start, 1: end
    TConsulta RegistroD190_CadCds;      // 0: start, 1: end, 2: CT-e key
    TConsulta ConhecimentosForaDoD100_CadCds;

    // Blocks H and K
    TConsulta RegistroH010_CadCds;      // the inventory date in every parameter
    TConsulta RegistroK200_CadCds;      // start, end, three times

    // Block 1
    TConsulta Registro1400E_CadCds;     // 0: start, 1: end
    TConsulta Registro1400S_CadCds;     // 0: start, 1: end
    TConsulta Registro1601_CadCds;      // 0: start, 1: end
    TConsulta DocumentosSemItens_CadCds; // 0-9: start, end, five times
    TConsulta SaidasSemAutorizacao_CadCds;
    TConsulta SaidasSemSituacao_CadCds;
    TConsulta DocumentosRepetidos_CadCds;
    TConsulta DocumentosDoPeriodo_CadCds; // 0-9: start, end, five times
};
