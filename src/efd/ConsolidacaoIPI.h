#pragma once
// The IPI apuração of an IPI taxpayer (E500, E510, E520): the items' IPI consolidated by CFOP and
// IPI tax code, exits as debits and entries as credits. Fed one document at a time, like the ICMS
// apuração.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Currency.h"
#include "EFDBloco_C.h"
#include "EFDBloco_E.h"
#include "EFDBlocos.h"

namespace efd {

struct TValoresE510 {
    Currency VL_CONT_IPI, VL_BC_IPI, VL_IPI;
};
using TChaveE510 = std::pair<std::string, std::string>; // CFOP, CST_IPI

class TConsolidacaoIPI {
public:
    // One item of a document in the situation given; indApur is the item's IPI period indicator.
    void Adiciona(TCodSit codSit, std::string_view cfop, std::string_view cstIpi, TApuracaoIPI indApur,
                  const TValoresE510& valores);
    // Every C170 of a document; an item's accounting value is what it adds to the document.
    void AdicionaC100(const TRegistroC100& documento);

    // E510 lines, ordered by CFOP and CST_IPI.
    const std::map<TChaveE510, TValoresE510>& PorCfopCst() const { return FPorCfopCst; }
    // IND_APUR of E500: the items' indicator; monthly when no item gives one.
    TApuracaoIPI IND_APUR() const { return FIndApur; }
    // Documents kept in the apuração whose C190 carry IPI but that have no items to consolidate
    // (own exit documents are written without C170).
    int DocumentosSemItens() const { return FDocumentosSemItens; }

    // E520 of the items added so far and the previous period's credit.
    void PreencheE520(TRegistroE520& r, Currency saldoCredorAnterior) const;

private:
    std::map<TChaveE510, TValoresE510> FPorCfopCst;
    TApuracaoIPI FIndApur = iaMensal;
    bool FIndApurDefinido = false;
    int FDocumentosSemItens = 0;
};

// VL_SC_IPI (credit to carry) and VL_SD_IPI (balance to pay) from the other fields of E520.
void CalculaSaldosE520(TRegistroE520& r);

} // namespace efd
