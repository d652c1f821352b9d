/*
 * Builds the EFD Contribuições query module. The constructor creates one TConsulta per statement
 * on the shared connection dm.MyDB, taking each SQL text from the block headers, and Consultas
 * hands all of them out for checks over the whole run. ContaNatureza and the SqlBlocoC checks use
 * the same texts as the fiscal module, but each module owns its own query objects.
 */
#include "UDm_SpedContribuicoes.h"

#include "SqlBlocoC.h"
#include "SqlContribuicoes0.h"
#include "SqlContribuicoesC.h"
#include "SqlContribuicoesD.h"
#include "SqlContribuicoesF.h"

namespace {

// Copies the SQL view into a string the query owns, so a constant and a text built by a call can
// be passed alike. Without widths the list stays empty.
TConsulta Consulta(TDm& dm, const char* nome, std::string_view sql, std::vector<TLarguraFixa> larguras = {})
{
    return TConsulta(dm.MyDB, nome, std::string(sql), std::move(larguras));
}

} // namespace

// Conexao is a reference to dm.MyDB, so dm must outlive this module. Each query is given its
// member's name. The texts written with () are built by calls made once here, and the others are
// constants. RegistroD100_CadCds is the only query here given a width list, as pairs of column
// name and number.
TDm_SpedContribuicoes::TDm_SpedContribuicoes(TDm& dm)
    : Conexao(dm.MyDB)
    , Cont_Registro0000_CadCds(Consulta(dm, "Cont_Registro0000_CadCds", SqlContribuicoes0::Registro0000))
    , Cont_Registro0100_CadCds(Consulta(dm, "Cont_Registro0100_CadCds", SqlContribuicoes0::Registro0100))
    , Cont_Registro0150_CadCds(Consulta(dm, "Cont_Registro0150_CadCds", SqlContribuicoes0::Registro0150))
    , Cont_Registro0190_CadCds(Consulta(dm, "Cont_Registro0190_CadCds", SqlContribuicoes0::Registro0190))
    , Cont_Registro0200_CadCds(Consulta(dm, "Cont_Registro0200_CadCds", SqlContribuicoes0::Registro0200))
    , Cont_Registro0400_CadCds(Consulta(dm, "Cont_Registro0400_CadCds", SqlContribuicoes0::Registro0400))
    , Cont_Registro0500_CadCds(Consulta(dm, "Cont_Registro0500_CadCds", SqlContribuicoes0::Registro0500))
    , Cont_ContaNatureza_CadCds(Consulta(dm, "Cont_ContaNatureza_CadCds", SqlBlocoC::ContaNatureza))
    , Cont_RegistroC100E_CadCds(Consulta(dm, "Cont_RegistroC100E_CadCds", SqlContribuicoesC::RegistroC100E()))
    , Cont_RegistroC120_CadCds(Consulta(dm, "Cont_RegistroC120_CadCds", SqlContribuicoesC::RegistroC120()))
    , Cont_RegistroC170E_CadCds(Consulta(dm, "Cont_RegistroC170E_CadCds", SqlContribuicoesC::RegistroC170E))
    , Cont_RegistroC100S_CadCds(Consulta(dm, "Cont_RegistroC100S_CadCds", SqlContribuicoesC::RegistroC100S()))
    , Cont_RegistroC170S_CadCds(Consulta(dm, "Cont_RegistroC170S_CadCds", SqlContribuicoesC::RegistroC170S()))
    , Cont_RegistroC175_CadCds(Consulta(dm, "Cont_RegistroC175_CadCds", SqlContribuicoesC::RegistroC175()))
    , Cont_TextosNfce_CadCds(Consulta(dm, "Cont_TextosNfce_CadCds", SqlContribuicoesC::TextosNfce()))
    , Cont_RegistroC180_CadCds(Consulta(dm, "Cont_RegistroC180_CadCds", SqlContribuicoesC::RegistroC180()))
    , Cont_RegistroC181_CadCds(Consulta(dm, "Cont_RegistroC181_CadCds", SqlContribuicoesC::RegistroC181()))
    , Cont_RegistroC185_CadCds(Consulta(dm, "Cont_RegistroC185_CadCds", SqlContribuicoesC::RegistroC185()))
    , Cont_RegistroC190_CadCds(Consulta(dm, "Cont_RegistroC190_CadCds", SqlContribuicoesC::RegistroC190()))
    , Cont_RegistroC191_CadCds(Consulta(dm, "Cont_RegistroC191_CadCds", SqlContribuicoesC::RegistroC191()))
    , Cont_RegistroC195_CadCds(Consulta(dm, "Cont_RegistroC195_CadCds", SqlContribuicoesC::RegistroC195()))
    , Cont_DocumentosSemItens_CadCds(Consulta(dm, "Cont_DocumentosSemItens_CadCds", SqlBlocoC::DocumentosSemItens))
    , Cont_EntradasBalanco_CadCds(Consulta(dm, "Cont_EntradasBalanco_CadCds", SqlContribuicoesC::EntradasBalanco))
    , Cont_DocumentosDoPeriodo_CadCds(Consulta(dm, "Cont_DocumentosDoPeriodo_CadCds", SqlBlocoC::DocumentosDoPeriodo))
    , Cont_SaidasSemAutorizacao_CadCds(Consulta(dm, "Cont_SaidasSemAutorizacao_CadCds", SqlBlocoC::SaidasSemAutorizacao))
    , Cont_SaidasSemSituacao_CadCds(Consulta(dm, "Cont_SaidasSemSituacao_CadCds", SqlBlocoC::SaidasSemSituacao()))
    , Cont_DocumentosRepetidos_CadCds(Consulta(dm, "Cont_DocumentosRepetidos_CadCds", SqlBlocoC::DocumentosRepetidos()))
    , RegistroD100_CadCds(Consulta(dm, "RegistroD100_CadCds", SqlContribuicoesD::RegistroD100,
                                   {{"IND_FRETE", 1}, {"UF_EMI", 2}, {"UF_DEST", 2}, {"TP_CTE", 1}}))
    , RegistroD101_105_CadCds(Consulta(dm, "RegistroD101_105_CadCds", SqlContribuicoesD::RegistroD101_105))
    , Cont_ConhecimentosForaDoD100_CadCds(
          Consulta(dm, "Cont_ConhecimentosForaDoD100_CadCds", SqlContribuicoesD::ConhecimentosForaDoD100))
    , Cont_RegistroF550_CadCds(Consulta(dm, "Cont_RegistroF550_CadCds", SqlContribuicoesF::RegistroF550()))
    , Cont_Registro1900_CadCds(Consulta(dm, "Cont_Registro1900_CadCds", SqlContribuicoesF::Registro1900()))
{
}

// Returns pointers into this object, valid only while it lives. The list holds each of the 32
// queries the constructor builds once, in declaration order. A new query member must be added here
// too, or checks over the whole run will skip it.
std::vector<TConsulta*> TDm_SpedContribuicoes::Consultas()
{
    return {&Cont_Registro0000_CadCds,
            &Cont_Registro0100_CadCds,
            &Cont_Registro0150_CadCds,
            &Cont_Registro0190_CadCds,
            &Cont_Registro0200_CadCds,
            &Cont_Registro0400_CadCds,
            &Cont_Registro0500_CadCds,
            &Cont_ContaNatureza_CadCds,
            &Cont_RegistroC100E_CadCds,
            &Cont_RegistroC120_CadCds,
            &Cont_RegistroC170E_CadCds,
            &Cont_RegistroC100S_CadCds,
            &Cont_RegistroC170S_CadCds,
            &Cont_RegistroC175_CadCds,
            &Cont_TextosNfce_CadCds,
            &Cont_RegistroC180_CadCds,
            &Cont_RegistroC181_CadCds,
            &Cont_RegistroC185_CadCds,
            &Cont_RegistroC190_CadCds,
            &Cont_RegistroC191_CadCds,
            &Cont_RegistroC195_CadCds,
            &Cont_DocumentosSemItens_CadCds,
            &Cont_EntradasBalanco_CadCds,
            &Cont_DocumentosDoPeriodo_CadCds,
            &Cont_SaidasSemAutorizacao_CadCds,
            &Cont_SaidasSemSituacao_CadCds,
            &Cont_DocumentosRepetidos_CadCds,
            &RegistroD100_CadCds,
            &RegistroD101_105_CadCds,
            &Cont_ConhecimentosForaDoD100_CadCds,
            &Cont_RegistroF550_CadCds,
            &Cont_Registro1900_CadCds};
}
