#pragma once
// What every EFD Contribuições block shares: the opening register, its counters and its link to block 0.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "BlocoSped.h"
#include "LayoutEPC.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Validador.h"

namespace epc {

struct TOpenBlocos {
    TIndMov IND_MOV = imSemDados;
};

class TBloco_0;

// A new register in the child list of the last parent; with no parent, the parent-missing exception.
template <class Pai, class Lista>
auto NovoFilho(Pai* pai, Lista Pai::*lista, std::string_view filho) -> decltype((pai->*lista).New())
{
    return NovoFilhoDe<ESPEDException>(LayoutEPC(), pai, lista, filho);
}

// The layout code of COD_VER: the enumerator's value.
constexpr int CodigoLeiaute(TVersaoLeiauteSPEDContribuicoes v) { return static_cast<int>(v); }

// Base of the blocks of the EFD Contribuições file: they read the version and the company of 0000
// through Bloco_0.
class TBlocoEPC : public TBlocoSped {
public:
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* b) { FBloco_0 = b; }

    virtual TOpenBlocos& RegistroX001() = 0;
    int IndMov() override { return static_cast<int>(RegistroX001().IND_MOV); }

    std::span<const TRegistroLayout> TabelaLayout() const override;
    int VersaoLeiaute() const override;
    // The registry checks ask block 0's validator.
    const TValidador& Validador() const;
    // The establishment check of A010, C010, D010, F010, I010 and P010: an empty CNPJ passes.
    void ConfereCNPJ(std::string_view reg, const std::string& cnpj);

    // Sees every register line of the block once, as the file gets it (after the caller's OnWrite hook),
    // without its closing delimiter: what the writer's apuração of block M reads.
    using TObservaLinha = std::function<void(std::string_view linha)>;
    void SetObservaLinha(TObservaLinha v) { FObservaLinha = std::move(v); }
    void AdicionaLinhaRegistro(std::string Linha, const TWriteHooks* Hooks) override;

private:
    TBloco_0* FBloco_0 = nullptr;
    TObservaLinha FObservaLinha;
};

// The opening and closing registers of a block, owned and rebuilt with it.
template <class T001, class T990, int T990::*QtdLin>
using TBlocoComAbertura = TBlocoComAberturaDe<TBlocoEPC, T001, T990, QtdLin>;

} // namespace epc

#include "EscritaRegistro.h"

namespace epc {

// The establishments of a block written in instalments (A010, C010): what the last one written
// received since the previous instalment, then those added since, each with what it holds. What is
// written is freed, so that an instalment never writes a document twice and memory holds only the
// documents of one instalment.
template <const auto& D, class Lista>
void EscreveParteDosEstabelecimentos(TBlocoSped& b, Lista& lista)
{
    int& escritos = b.ContadorLinhas(D.REG);
    const size_t anteriores = static_cast<size_t>(escritos);
    if (anteriores > 0 && anteriores <= lista.Count()) {
        EscreveFilhos<D>(b, lista.Items(anteriores - 1));
        EsvaziaFilhos<D>(lista.Items(anteriores - 1));
    }
    for (size_t i = anteriores; i < lista.Count(); ++i) {
        EscreveRegistro<D>(b, lista.Items(i), escritos, b.HooksDoRegistro(D.REG));
        EsvaziaFilhos<D>(lista.Items(i));
    }
}

// The establishment check of A010, C010, D010, F010, I010 and P010, as a line rule.
template <class T>
void AjustaEstabelecimento(const T& r, TLinhaRegistro&, TSPED& b)
{
    auto& bloco = static_cast<TBlocoEPC&>(b);
    bloco.ConfereCNPJ(std::string(bloco.Letra()) + "010", r.CNPJ);
}

} // namespace epc
