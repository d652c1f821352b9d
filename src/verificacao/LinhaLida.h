#pragma once
// One line of a written file split into its fields, with the layout of its register in the file's version.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Layout.h"

namespace verificacao {

struct TLinhaLida {
    int Numero = 0;                             // 1-based line number
    std::string_view REG;
    std::span<const std::string_view> Campos;   // as written, Campos[0] is REG
    std::span<const TCampoLayout* const> Layout; // the fields of this layout version, at the same positions
    char Direcao = 0;                           // '0' entry, '1' exit (IND_OPER of the line or its document), 0 unknown
    const std::string* Documento = nullptr;     // the document or block 0 code the line belongs to, UTF-8

    // Position of the named field, or -1 when the register has none. The rules ask the same few names
    // of every line of a register: the last answer for this layout and name is tried first, and taken
    // only when the field there has that name (a reused address never answers wrong).
    int Indice(std::string_view nome) const
    {
        struct TPalpite {
            const void* Layout = nullptr;
            const char* Nome = nullptr;
            size_t Posicao = 0;
        };
        thread_local std::array<TPalpite, 1024> palpites{};
        const auto chave = reinterpret_cast<std::uintptr_t>(Layout.data()) * 31 + reinterpret_cast<std::uintptr_t>(nome.data());
        TPalpite& p = palpites[(chave ^ (chave >> 11)) % palpites.size()];
        if (p.Layout == Layout.data() && p.Nome == nome.data() && p.Posicao < Layout.size() &&
            Layout[p.Posicao]->Nome == nome)
            return static_cast<int>(p.Posicao);
        for (size_t i = 0; i < Layout.size(); ++i)
            if (Layout[i]->Nome == nome) {
                p = {Layout.data(), nome.data(), i};
                return static_cast<int>(i);
            }
        return -1;
    }
    // The named field as written; empty when the register has no such field.
    std::string_view operator[](std::string_view nome) const
    {
        const int i = Indice(nome);
        return i < 0 || static_cast<size_t>(i) >= Campos.size() ? std::string_view() : Campos[i];
    }
};

} // namespace verificacao
