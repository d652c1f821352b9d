// Block K of the EFD ICMS/IPI run: the stock at the end of the period of every item moved in it.
#include <set>

#include "CamposConsulta.h"
#include "GeracaoFiscal.h"

namespace {
using namespace efd;

// Answers of the authority whose document moved nothing: not authorised, denied, or cancelled.
bool SemMovimento(const std::string& status, const std::string& cancelamento)
{
    static constexpr std::string_view Status[] = {"0  ", "110", "205", "233", "234", "301", "302"};
    for (std::string_view s : Status)
        if (status == s)
            return true;
    return cancelamento == "135";
}
} // namespace

void TGeracaoFiscal::Bloco_K()
{
    Etapa("Bloco K");
    TBloco_K& bloco = FSped.Bloco_K();
    bloco.RegistroK001New()->IND_MOV = imComDados;
    TRegistroK100* k100 = bloco.RegistroK100New();
    k100->DT_INI = FInicio;
    k100->DT_FIN = FFim;

    // The validator refuses a K200 item that block 0 does not define: items only moved by documents
    // block C lists without lines (NFC-e, own entries) are left out.
    std::set<std::string, std::less<>> definidos;
    for (const auto& item : FSped.Bloco_0().Registro0001().Registro0200)
        definidos.insert(item->COD_ITEM);

    // Read one row at a time: the query has a row per movement of the month.
    TConsulta& q = FDm.RegistroK200_CadCds;
    AbrePeriodo(q, true);
    int64_t ultimo = 0;
    for (; !q.Eof(); Avanca(q)) {
        if (SemMovimento(Texto(q, "COD_STATUS"), Texto(q, "COD_CANCELAMENTO")))
            continue;
        const int64_t item = q.FieldByName("COD_ITEM").AsLargeInt();
        if (item == ultimo)
            continue;
        const std::string codigo = std::to_string(item);
        if (!definidos.contains(codigo))
            continue;
        TRegistroK200* k200 = bloco.RegistroK200New();
        k200->COD_ITEM = codigo;
        const Currency quantidade = Valor(q, "QUANTIDADE");
        k200->QTD = quantidade > Currency() ? quantidade.ToDouble() : 0;
        k200->IND_EST = estPropInformantePoder;
        k200->DT_EST = FSped.DT_FIN();
        ultimo = item;
    }
    q.Close();
}
