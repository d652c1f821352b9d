#pragma once
// A block of a SPED file as its file writer sees it, whatever the file: an opening X001 line with
// its IND_MOV, the registers below it when the block has data, a closing X990 line with the
// block's line count. Every line it adds counts in QTD_LIN and under its register code.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SpedBase.h"
#include "TotaisRegistros.h"

struct TDescricaoCampos;

class TBlocoSped : public TSPED {
public:
    virtual std::string_view Letra() const = 0;
    virtual int& QTD_LIN() = 0;
    // IND_MOV of X001 as written: 0 when the block has data, 1 when it has none.
    virtual int IndMov() = 0;
    bool ComDados() { return IndMov() == 0; }

    void AdicionaLinhaRegistro(std::string Linha, const TWriteHooks* Hooks) override;
    // Whether the block is written at all in its period (its X001 layout row says from when).
    bool Presente() const;
    // The lines of the block written so far, by register code.
    int Linhas(std::string_view reg) const { return LinhasDoRegistro(reg); }

    // The X001 line (once: a block written in instalments opens with its first lines) and, when
    // the block has data, everything below it.
    virtual void WriteRegistroX001();
    // Counts its own line, then writes the block's line count.
    void WriteRegistroX990(const TWriteHooks* hooks = nullptr);
    // One register of every kind the block holds below its opening register, each with one of each
    // of its children, and the block marked as having data: the whole layout, for a test to write.
    virtual void UmDeCada() {}
    // The descriptions of every register the block writes through them, for the binding test.
    virtual void Descricoes(std::vector<TDescricaoCampos>& d) const = 0;

protected:
    // The registers below X001, in layout order.
    virtual void WriteRegistrosFilhos() {}
    // Adds a register line built by hand, counting it under the code it starts with.
    void AddLinha(std::string linha, const TWriteHooks* hooks = nullptr);
};

// The file assembly steps that do not depend on which file is written.
// A whole block, appended to the file; its register totals, none when its period leaves it out.
std::vector<TTotalRegistro> EscreveBloco(TBlocoSped& bloco);
// What a block written in instalments holds now, appended to the file; closing it (always when it
// has no data) writes X990 and gives its totals.
std::vector<TTotalRegistro> EscreveParteDoBloco(TBlocoSped& bloco, bool fecha);

// The register a register hangs below in a layout table ("C100" for "C170"); empty when none.
std::string PaiNoLeiaute(std::span<const TRegistroLayout> tabela, std::string_view reg);

// A new register in the child list of the last parent; with no parent, the file's exception E
// naming the register and the parent it needs.
template <class E, class Pai, class Lista>
auto NovoFilhoDe(std::span<const TRegistroLayout> tabela, Pai* pai, Lista Pai::*lista, std::string_view filho)
    -> decltype((pai->*lista).New())
{
    if (!pai)
        throw E(MensagemSemPai(std::string(filho), PaiNoLeiaute(tabela, filho)));
    return (pai->*lista).New();
}

// A block of a file (Base, the file's block base) with its opening and closing registers, owned
// and rebuilt with it.
template <class Base, class T001, class T990, int T990::*QtdLin>
class TBlocoComAberturaDe : public Base {
public:
    T001& RegistroX001() override { return *F001; }
    int& QTD_LIN() override { return (*F990).*QtdLin; }

protected:
    void MontaAbertura()
    {
        F001 = std::make_unique<T001>();
        F990 = std::make_unique<T990>();
    }
    void DescartaAbertura()
    {
        F001.reset();
        F990.reset();
    }
    std::unique_ptr<T001> F001;
    std::unique_ptr<T990> F990;
};
