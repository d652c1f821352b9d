// Block K of the EFD ICMS/IPI run: the stock at the end of the period of every item moved in it.
#include <set>

#include "CamposConsulta.h"
#include "GeracaoFiscal.h"

using namespace efd;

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

    // One row per item moved by a document that moved goods, in item order, read one at a time.
    TConsulta& q = FDm.RegistroK200_CadCds;
    AbrePeriodo(q, TLeitura::Sequencial);
    const TCampo item = q.FieldByName("COD_ITEM");
    const TCampo quantidade = q.FieldByName("QUANTIDADE");
    for (; !q.Eof(); Avanca(q)) {
        std::string codigo = std::to_string(item.AsLargeInt());
        if (!definidos.contains(codigo))
            continue;
        TRegistroK200* k200 = bloco.RegistroK200New();
        k200->COD_ITEM = std::move(codigo);
        const Currency qtd = quantidade.AsCurrency();
        k200->QTD = qtd > Currency() ? qtd.ToDouble() : 0;
        k200->IND_EST = estPropInformantePoder;
        k200->DT_EST = FSped.DT_FIN();
    }
    q.Close();
}
