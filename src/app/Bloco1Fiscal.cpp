// Block 1 of the EFD ICMS/IPI run: the questionnaire 1010, the values of 1400 on request and the
// card receipts of 1601.
#include "CamposConsulta.h"
#include "GeracaoFiscal.h"

namespace {
using namespace efd;

const char* SimNao(bool sim) { return sim ? "S" : "N"; }
} // namespace

// The entries' or exits' ICMS-ST and IPI of the store's municipality, under the item code given.
void TGeracaoFiscal::Registro1400(TConsulta& q, const char* item)
{
    AbrePeriodo(q);
    const Currency valor = Valor(q, "VALOR");
    if (q.RecordCount() == 0 || valor <= Currency())
        return;
    TRegistro1400* r = FSped.Bloco_1().Registro1400New();
    r->COD_ITEM = item;
    r->MUN = std::to_string(q.FieldByName("MUN").AsLargeInt());
    r->VALOR = valor;
}

void TGeracaoFiscal::Bloco_1()
{
    Etapa("Bloco 1");
    TBloco_1& bloco = FSped.Bloco_1();
    bloco.Registro1001New()->IND_MOV = imComDados;
    TConsulta& cartoes = FDm.Registro1601_CadCds;
    AbrePeriodo(cartoes);
    TRegistro1010* r1010 = bloco.Registro1010New();
    r1010->IND_VA = SimNao(FOpcoes.Registro1400);
    r1010->IND_CART = SimNao(cartoes.RecordCount() > 0);

    if (FOpcoes.BAE05)
        Registro1400(FDm.Registro1400E_CadCds, "BAE05");
    if (FOpcoes.BAS05)
        Registro1400(FDm.Registro1400S_CadCds, "BAS05");

    const TCampo portador = cartoes.FieldByName("COD_PART_IP");
    const TCampo valor = cartoes.FieldByName("TIT_VL");
    for (int i = 0, total = cartoes.RecordCount(); i < total; ++i, cartoes.Next()) {
        TRegistro1601* r = bloco.Registro1601New();
        r->COD_PART_IP = std::to_string(portador.AsLargeInt());
        r->TOT_VS = valor.AsCurrency();
    }
}
