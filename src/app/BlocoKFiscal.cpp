// Block K of the EFD ICMS/IPI run: the stock at the end of the period of every item moved in it.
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

    // One row per item moved by a document that moved goods, in item order, read one at a time; block 0
    // defined each of them.
    TConsulta& q = FDm.RegistroK200_CadCds;
    AbrePeriodo(q, TLeitura::Sequencial);
    const TCampo item = q.FieldByName("COD_ITEM");
    const TCampo quantidade = q.FieldByName("QUANTIDADE");
    for (; !q.Eof(); Avanca(q)) {
        TRegistroK200* k200 = bloco.RegistroK200New();
        k200->COD_ITEM = std::to_string(item.AsLargeInt());
        const Currency qtd = quantidade.AsCurrency();
        k200->QTD = qtd > Currency() ? qtd.ToDouble() : 0;
        k200->IND_EST = estPropInformantePoder;
        k200->DT_EST = FSped.DT_FIN();
    }
    q.Close();
}
