#pragma once
// What every EFD ICMS/IPI block shares: the opening register, its counters and its link to block 0.
#include <memory>
#include <span>
#include <vector>
#include <string>
#include <string_view>

#include "EFDBlocos.h"
#include "BlocoSped.h"
#include "LayoutEFD.h"
#include "SpedBase.h"

namespace efd {

class ESPEDFiscalException : public ESPEDException {
public:
    using ESPEDException::ESPEDException;
};

struct TOpenBlocos {
    TIndMov IND_MOV = imSemDados;
};

class TBloco_0;

// A new register in the child list of the last parent; with no parent, the parent-missing exception.
template <class Pai, class Lista>
auto NovoFilho(Pai* pai, Lista Pai::*lista, std::string_view filho) -> decltype((pai->*lista).New())
{
    return NovoFilhoDe<ESPEDFiscalException>(LayoutEFD(), pai, lista, filho);
}

// The layout code as the layout tables hold it: vl019 is 19.
constexpr int CodigoLeiaute(TVersaoLeiauteSPEDFiscal v) { return static_cast<int>(v); }

// Base of the blocks of the EFD ICMS/IPI file: they read the version, state and activity of 0000
// through Bloco_0.
class TBlocoEFD : public TBlocoSped {
public:
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* b) { FBloco_0 = b; }

    virtual TOpenBlocos& RegistroX001() = 0;
    int IndMov() override { return static_cast<int>(RegistroX001().IND_MOV); }

    std::span<const TRegistroLayout> TabelaLayout() const override;
    // The layout code of COD_VER of 0000 (19 for vl019); 0 for a block not linked to a block 0.
    int VersaoLeiaute() const override;

private:
    TBloco_0* FBloco_0 = nullptr;
};

// The opening and closing registers of a block, owned and rebuilt with it.
template <class T001, class T990, int T990::*QtdLin>
using TBlocoComAbertura = TBlocoComAberturaDe<TBlocoEFD, T001, T990, QtdLin>;

} // namespace efd
