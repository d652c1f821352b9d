/*
 * Builds the EFD ICMS/IPI query module in the same way. There is one TConsulta per statement on
 * dm.MyDB, with SQL from the block 0, 1, C and D headers and from SqlEstoque for the inventory and
 * stock registers, and Consultas returns all of them. Many queries carry a width list of their
 * own, so the same column name can have a different width in different queries.
 */
#include "UDm_SpedFiscal.h"

#include "SqlBloco0.h"
#include "SqlBloco1.h"
#include "SqlBlocoC.h"
#include "SqlBlocoD.h"
#include "SqlEstoque.h"

namespace {

// Works like the Contribuições module's helper: copies the SQL into an owned string and passes the
// optional width list along.
TConsulta Consulta(TDm& dm, const char* nome, std::string_view sql, std::vector<TLarguraFixa> larguras = {})
{
    return TConsulta(dm.MyDB, nome, std::string(sql), std::move(larguras));
}

} // namespace

// Holds both dm and its MyDB by reference, so dm must outlive this module. Widths apply per query:
// COD_STATUS and COD_CANCELAMENTO get 1 in RegistroC100E but 3 in RegistroK200, and the inventory
// variant of 0200 lists UNIDADE where the other two list UNI_INVENTARIO. RegistroH010 takes the
// inventory date for every parameter, while RegistroK200 takes start and end alternately.
// SaidasSemSituacao and DocumentosRepetidos are texts built by calls, made once here.
TDm_SpedFiscal::TDm_SpedFiscal(TDm& dm)
    : Dm(dm)
    , Conexao(dm.MyDB)
    , Registro0000_CadCds(Consulta(dm, "Registro0000_CadCds", SqlBloco0::Registro0000))
    , Registro0005_CadCds(Consulta(dm, "Registro0005_CadCds", SqlBloco0::Registro0005))
    , Registro0100_CadCds(Consulta(dm, "Registro0100_CadCds", SqlBloco0::Registro0100))
    , Registro0150_CadCds(Consulta(dm, "Registro0150_CadCds", SqlBloco0::Registro0150))
    , Registro0190_CadCds(Consulta(dm, "Registro0190_CadCds", SqlBloco0::Registro0190))
    , Registro0200_CadCds(Consulta(dm, "Registro0200_CadCds", SqlBloco0::Registro0200,
                                   {{"UNI_INVENTARIO", 2}, {"TIPO_ITEM", 2}, {"EX_IPI", 3}, {"COD_GENERO", 2}}))
    , Registro0200Estoque_CadCds(Consulta(dm, "Registro0200Estoque_CadCds", SqlBloco0::Registro0200Estoque,
                                          {{"UNI_INVENTARIO", 2}, {"TIPO_ITEM", 2}, {"EX_IPI", 3}, {"COD_GENERO", 2}}))
    , Registro0200Inv_CadCds(Consulta(dm, "Registro0200Inv_CadCds", SqlBloco0::Registro0200Inv,
                                      {{"UNIDADE", 2}, {"TIPO_ITEM", 2}, {"EX_IPI", 3}, {"COD_GENERO", 2}}))
    , Registro0220_CadCds(Consulta(dm, "Registro0220_CadCds", SqlBloco0::Registro0220))
    , Registro0400_CadCds(Consulta(dm, "Registro0400_CadCds", SqlBloco0::Registro0400))
    , Registro0450_CadCds(Consulta(dm, "Registro0450_CadCds", SqlBloco0::Registro0450))
    , Registro0450S_CadCds(Consulta(dm, "Registro0450S_CadCds", SqlBloco0::Registro0450S))
    , RegistroC100E_CadCds(Consulta(dm, "RegistroC100E_CadCds", SqlBlocoC::RegistroC100E,
                                    {{"COD_STATUS", 1}, {"ID_INUTIL", 1}, {"COD_CANCELAMENTO", 1}}))
    , RegistroC100S_CadCds(Consulta(dm, "RegistroC100S_CadCds", SqlBlocoC::RegistroC100S))
    , RegistroC110_CadCds(Consulta(dm, "RegistroC110_CadCds", SqlBlocoC::RegistroC110))
    , RegistroC110Saida_CadCds(Consulta(dm, "RegistroC110Saida_CadCds", SqlBlocoC::RegistroC110Saida))
    , RegistroC113_CadCds(Consulta(dm, "RegistroC113_CadCds", SqlBlocoC::RegistroC113))
    , RegistroC113Saida_CadCds(Consulta(dm, "RegistroC113Saida_CadCds", SqlBlocoC::RegistroC113Saida, {{"SUB", 1}}))
    , RegistroC120_CadCds(Consulta(dm, "RegistroC120_CadCds", SqlBlocoC::RegistroC120))
    , RegistroC170E_CadCds(Consulta(dm, "RegistroC170E_CadCds", SqlBlocoC::RegistroC170E, {{"TIPO", 7}}))
    , RegistroC170S_CadCds(Consulta(dm, "RegistroC170S_CadCds", SqlBlocoC::RegistroC170S))
    , RegistroC190E_CadCds(Consulta(dm, "RegistroC190E_CadCds", SqlBlocoC::RegistroC190E))
    , RegistroC190S_CadCds(Consulta(dm, "RegistroC190S_CadCds", SqlBlocoC::RegistroC190S))
    , ContaNatureza_CadCds(Consulta(dm, "ContaNatureza_CadCds", SqlBlocoC::ContaNatureza))
    , ContaItemPdv_CadCds(Consulta(dm, "ContaItemPdv_CadCds", SqlBlocoC::ContaItemPdv))
    , ContaItemPdvLx_CadCds(Consulta(dm, "ContaItemPdvLx_CadCds", SqlBlocoC::ContaItemPdvLx))
    , RegistroD100_CadCds(Consulta(dm, "RegistroD100_CadCds", SqlBlocoD::RegistroD100,
                                   {{"IND_FRETE", 1}, {"UF_EMI", 2}, {"UF_DEST", 2}, {"TP_CTE", 1}}))
    , RegistroD190_CadCds(Consulta(dm, "RegistroD190_CadCds", SqlBlocoD::RegistroD190,
                                   {{"CST_00", 2}, {"CST_20", 2}, {"CST_45", 2}, {"CST_90", 2}, {"CST_OUTRAS", 2},
                                    {"CST_SN", 2}}))
    , ConhecimentosForaDoD100_CadCds(Consulta(dm, "ConhecimentosForaDoD100_CadCds", SqlBlocoD::ConhecimentosForaDoD100))
    , RegistroH010_CadCds(Consulta(dm, "RegistroH010_CadCds", SqlEstoque::RegistroH010,
                                   {{"UNIDADE", 2}, {"CST_ICMS", 3}}))
    , RegistroK200_CadCds(Consulta(dm, "RegistroK200_CadCds", SqlEstoque::RegistroK200,
                                   {{"TIPO", 7}, {"COD_STATUS", 3}, {"COD_CANCELAMENTO", 3}}))
    , Registro1400E_CadCds(Consulta(dm, "Registro1400E_CadCds", SqlBloco1::Registro1400E))
    , Registro1400S_CadCds(Consulta(dm, "Registro1400S_CadCds", SqlBloco1::Registro1400S))
    , Registro1601_CadCds(Consulta(dm, "Registro1601_CadCds", SqlBloco1::Registro1601))
    , DocumentosSemItens_CadCds(Consulta(dm, "DocumentosSemItens_CadCds", SqlBlocoC::DocumentosSemItens))
    , SaidasSemAutorizacao_CadCds(Consulta(dm, "SaidasSemAutorizacao_CadCds", SqlBlocoC::SaidasSemAutorizacao))
    , SaidasSemSituacao_CadCds(Consulta(dm, "SaidasSemSituacao_CadCds", SqlBlocoC::SaidasSemSituacao()))
    , DocumentosRepetidos_CadCds(Consulta(dm, "DocumentosRepetidos_CadCds", SqlBlocoC::DocumentosRepetidos()))
    , DocumentosDoPeriodo_CadCds(Consulta(dm, "DocumentosDoPeriodo_CadCds", SqlBlocoC::DocumentosDoPeriodo))
{
}

// Returns pointers to the 39 queries the constructor builds, each once and in the same order. They
// are valid only while this module lives. A query added to the constructor must also be added here
// to take part in anything that goes over the whole set.
std::vector<TConsulta*> TDm_SpedFiscal::Consultas()
{
    return {&Registro0000_CadCds,
            &Registro0005_CadCds,
            &Registro0100_CadCds,
            &Registro0150_CadCds,
            &Registro0190_CadCds,
            &Registro0200_CadCds,
            &Registro0200Estoque_CadCds,
            &Registro0200Inv_CadCds,
            &Registro0220_CadCds,
            &Registro0400_CadCds,
            &Registro0450_CadCds,
            &Registro0450S_CadCds,
            &RegistroC100E_CadCds,
            &RegistroC100S_CadCds,
            &RegistroC110_CadCds,
            &RegistroC110Saida_CadCds,
            &RegistroC113_CadCds,
            &RegistroC113Saida_CadCds,
            &RegistroC120_CadCds,
            &RegistroC170E_CadCds,
            &RegistroC170S_CadCds,
            &RegistroC190E_CadCds,
            &RegistroC190S_CadCds,
            &ContaNatureza_CadCds,
            &ContaItemPdv_CadCds,
            &ContaItemPdvLx_CadCds,
            &RegistroD100_CadCds,
            &RegistroD190_CadCds,
            &ConhecimentosForaDoD100_CadCds,
            &RegistroH010_CadCds,
            &RegistroK200_CadCds,
            &Registro1400E_CadCds,
            &Registro1400S_CadCds,
            &Registro1601_CadCds,
            &DocumentosSemItens_CadCds,
            &SaidasSemAutorizacao_CadCds,
            &SaidasSemSituacao_CadCds,
            &DocumentosRepetidos_CadCds,
            &DocumentosDoPeriodo_CadCds};
}
