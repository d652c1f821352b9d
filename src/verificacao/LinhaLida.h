#pragma once
// One line of a written file split into its fields, with the layout of its register in the file's version.
#include <span>
#include <string>
#include <string_view>

#include "Layout.h"
#include "PosicaoPorNome.h"

namespace verificacao {

struct TLinhaLida {
    int Numero = 0;                             // 1-based line number
    std::string_view REG;
    std::span<const std::string_view> Campos;   // as written, Campos[0] is REG
    std::span<const TCampoLayout* const> Layout; // the fields of this layout version, at the same positions
    char Direcao = 0;                           // '0' entry, '1' exit (IND_OPER of the line or its document), 0 unknown
    const std::string* Documento = nullptr;     // the document or block 0 code the line belongs to, UTF-8

    // Position of the named field, or -1 when the register has none.
    int Indice(std::string_view nome) const
    {
        return PosicaoPorNome(Layout, nome, [](const TCampoLayout* c) { return c->Nome; });
    }
    // The named field as written; empty when the register has no such field.
    std::string_view operator[](std::string_view nome) const
    {
        const int i = Indice(nome);
        return i < 0 || static_cast<size_t>(i) >= Campos.size() ? std::string_view() : Campos[i];
    }
};

} // namespace verificacao
