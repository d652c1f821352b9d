#include "UDm_SpedFiscal.h"

#include "SqlBloco0.h"

namespace {

TConsulta Consulta(TDm& dm, const char* nome, std::string_view sql, std::vector<TLarguraFixa> larguras = {})
{
    return TConsulta(dm.MyDB, nome, std::string(sql), std::move(larguras));
}

} // namespace

TDm_SpedFiscal::TDm_SpedFiscal(TDm& dm)
    : Registro0000_CadCds(Consulta(dm, "Registro0000_CadCds", SqlBloco0::Registro0000))
    , Registro0005_CadCds(Consulta(dm, "Registro0005_CadCds", SqlBloco0::Registro0005))
    , Registro0100_CadCds(Consulta(dm, "Registro0100_CadCds", SqlBloco0::Registro0100))
    , Registro0150_CadCds(Consulta(dm, "Registro0150_CadCds", SqlBloco0::Registro0150))
    , Registro0190_CadCds(Consulta(dm, "Registro0190_CadCds", SqlBloco0::Registro0190,
                                   {{"SIGLA", 2}, {"COD_STATUS", 3}, {"COD_CANCELAMENTO", 3}}))
    , Registro0190Inv_CadCds(Consulta(dm, "Registro0190Inv_CadCds", SqlBloco0::Registro0190Inv, {{"UNIDADE", 2}}))
    , Registro0200_CadCds(Consulta(dm, "Registro0200_CadCds", SqlBloco0::Registro0200,
                                   {{"COD_ANTERIOR_ITEM", 1}, {"UNI_INVENTARIO", 2}, {"TIPO_ITEM", 2}, {"EX_IPI", 3},
                                    {"COD_GENERO", 2}, {"COD_STATUS", 3}, {"COD_CANCELAMENTO", 3}, {"TIPO", 7}}))
    , Registro0200Inv_CadCds(Consulta(dm, "Registro0200Inv_CadCds", SqlBloco0::Registro0200Inv,
                                      {{"UNIDADE", 2}, {"TIPO_ITEM", 2}, {"EX_IPI", 3}, {"COD_GENERO", 2}}))
    , Registro0220_CadCds(Consulta(dm, "Registro0220_CadCds", SqlBloco0::Registro0220))
    , Registro0400_CadCds(Consulta(dm, "Registro0400_CadCds", SqlBloco0::Registro0400))
    , Registro0450_CadCds(Consulta(dm, "Registro0450_CadCds", SqlBloco0::Registro0450))
    , Registro0450S_CadCds(Consulta(dm, "Registro0450S_CadCds", SqlBloco0::Registro0450S))
{
}
