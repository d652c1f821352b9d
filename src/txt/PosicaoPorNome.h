#pragma once
// The position of a field by its name in a register's list of names, as the file check and block M's
// apuração ask it of every line: the same few names of the same few registers, over and over. The last
// answer for a list and a name is tried first, and taken only when the name there is the one asked (a
// reused address never answers wrong); names are unique within a register.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

// -1 when the list has no such name; `nomeDe(elemento)` gives an element's name. `procura(nome)`, when
// given, answers in place of a scan of the list (an index of its names).
template <class T, class F, class P = std::nullptr_t>
int PosicaoPorNome(std::span<const T> lista, std::string_view nome, F nomeDe, P procura = nullptr)
{
    struct TPalpite {
        const void* Lista = nullptr;
        const char* Nome = nullptr;
        size_t Posicao = 0;
    };
    thread_local std::array<TPalpite, 1024> palpites{};
    const auto chave = reinterpret_cast<std::uintptr_t>(lista.data()) * 31 + reinterpret_cast<std::uintptr_t>(nome.data());
    TPalpite& p = palpites[static_cast<size_t>((static_cast<std::uint64_t>(chave) * 0x9E3779B97F4A7C15ULL) >> 54)];
    if (p.Lista == lista.data() && p.Nome == nome.data() && p.Posicao < lista.size() && nomeDe(lista[p.Posicao]) == nome)
        return static_cast<int>(p.Posicao);
    if constexpr (!std::is_null_pointer_v<P>) {
        const int i = procura(nome);
        if (i >= 0)
            p = {lista.data(), nome.data(), static_cast<size_t>(i)};
        return i;
    }
    for (size_t i = 0; i < lista.size(); ++i)
        if (nomeDe(lista[i]) == nome) {
            p = {lista.data(), nome.data(), i};
            return static_cast<int>(i);
        }
    return -1;
}
