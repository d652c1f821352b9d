#pragma once
// One line of a written file split into its fields, with the layout of its register in the file's version.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Layout.h"
#include "PosicaoPorNome.h"

namespace verificacao {

// Position of each field of a register by name, built once per layout version: most lookups of the
// rules ask a register for a field it lacks, which a scan of the names answers only at its end.
using TNomesCampos = std::unordered_map<std::string_view, int>;

struct TLinhaLida {
    int Numero = 0;                             // 1-based line number
    std::string_view REG;
    std::span<const std::string_view> Campos;   // as written, Campos[0] is REG
    std::span<const TCampoLayout* const> Layout; // the fields of this layout version, at the same positions
    const TNomesCampos* Nomes = nullptr;        // Layout's names, when the reader built them
    char Direcao = 0;                           // '0' entry, '1' exit (IND_OPER of the line or its document), 0 unknown
    const std::string* Documento = nullptr;     // the document or block 0 code the line belongs to, UTF-8

    // Position of the named field, or -1 when the register has none.
    int Indice(std::string_view nome) const
    {
        const auto nomeDe = [](const TCampoLayout* c) { return c->Nome; };
        if (!Nomes)
            return PosicaoPorNome(Layout, nome, nomeDe);
        return PosicaoPorNome(Layout, nome, nomeDe, [this](std::string_view n) {
            const auto it = Nomes->find(n);
            return it == Nomes->end() ? -1 : it->second;
        });
    }
    // The named field as written; empty when the register has no such field.
    std::string_view operator[](std::string_view nome) const
    {
        const int i = Indice(nome);
        return i < 0 || static_cast<size_t>(i) >= Campos.size() ? std::string_view() : Campos[i];
    }
};

} // namespace verificacao
