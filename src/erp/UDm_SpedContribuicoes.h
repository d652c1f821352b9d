#pragma once
// The query module of the EFD Contribuições run: one query object per register it feeds, all on the
// connection MyDB of TDm, each statement prepared once. Usable without any window.
#include "Consulta.h"
#include "UDM.h"

class TDm_SpedContribuicoes {
public:
    explicit TDm_SpedContribuicoes(TDm& dm);
    TDm_SpedContribuicoes(const TDm_SpedContribuicoes&) = delete;
    TDm_SpedContribuicoes& operator=(const TDm_SpedContribuicoes&) = delete;

    // Every statement of the run, for what must hold of the whole (the columns it needs).
    std::vector<TConsulta*> Consultas();

    TConexao& Conexao;

    // Block 0: the company and the accountant (no parameters), a participant and an item by code,
    // the small tables whole.
    TConsulta Cont_Registro0000_CadCds;
    TConsulta Cont_Registro0100_CadCds;
    TConsulta Cont_Registro0150_CadCds; // 0: participant
    TConsulta Cont_Registro0190_CadCds;
    TConsulta Cont_Registro0200_CadCds; // 0: item
    TConsulta Cont_Registro0400_CadCds;
    TConsulta Cont_Registro0500_CadCds;
    TConsulta Cont_ContaNatureza_CadCds;

    // The period queries below take start and end alternately, as many times as they have parameters.
    TConsulta Cont_RegistroC100E_CadCds;
    TConsulta Cont_RegistroC120_CadCds;
    TConsulta Cont_RegistroC170E_CadCds;
    TConsulta Cont_RegistroC100S_CadCds;
    TConsulta Cont_RegistroC170S_CadCds;
    TConsulta Cont_RegistroC175_CadCds;
    TConsulta Cont_TextosNfce_CadCds;
    TConsulta Cont_RegistroC180_CadCds;
    TConsulta Cont_RegistroC181_CadCds;
    TConsulta Cont_RegistroC185_CadCds;
    TConsulta Cont_RegistroC190_CadCds;
    TConsulta Cont_RegistroC191_CadCds;
    TConsulta Cont_RegistroC195_CadCds;
    TConsulta Cont_DocumentosSemItens_CadCds;
    TConsulta Cont_EntradasBalanco_CadCds;
    TConsulta Cont_DocumentosDoPeriodo_CadCds;
    TConsulta Cont_SaidasSemAutorizacao_CadCds;
    TConsulta Cont_SaidasSemSituacao_CadCds;
    TConsulta Cont_DocumentosRepetidos_CadCds;
    TConsulta RegistroD100_CadCds;
    TConsulta RegistroD101_105_CadCds;
    TConsulta Cont_ConhecimentosForaDoD100_CadCds;
    TConsulta Cont_RegistroF550_CadCds;
    TConsulta Cont_Registro1900_CadCds;
};
