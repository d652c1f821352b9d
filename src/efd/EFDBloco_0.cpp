/*
 * Lookups on the block 0 register lists. They tell whether a participant, unit, item, asset,
 * nature, information or observation code exists. For 0450 and 0460, they also give the 1-based
 * position of the first entry that matches a code or a text.
 */
#include "EFDBloco_0.h"

#include <algorithm>

namespace efd {
namespace {
template <class Lista, class Campo>
bool Existe(const Lista& lista, Campo campo, std::string_view valor)
{
    return std::any_of(lista.begin(), lista.end(), [&](const auto& r) { return (*r).*campo == valor; });
}

template <class Lista, class Campo>
std::string Posicao(const Lista& lista, Campo campo, std::string_view valor)
{
    // Counts from 1; an empty string means that no entry matched.
    size_t i = 1;
    for (const auto& r : lista) {
        if ((*r).*campo == valor)
            return std::to_string(i);
        ++i;
    }
    return {};
}
} // namespace

bool TRegistro0150List::LocalizaRegistro(std::string_view valor) const
{
    // The value's length picks the field: 14 characters are searched as CNPJ, 11 as CPF, and any
    // other length as COD_PART, so a COD_PART of 11 or 14 characters is never found by its code.
    switch (valor.size()) {
    case 14: return Existe(*this, &TRegistro0150::CNPJ, valor);
    case 11: return Existe(*this, &TRegistro0150::CPF, valor);
    default: return Existe(*this, &TRegistro0150::COD_PART, valor);
    }
}

bool TRegistro0190List::LocalizaRegistro(std::string_view v) const { return Existe(*this, &TRegistro0190::UNID, v); }
bool TRegistro0206List::LocalizaRegistro(std::string_view v) const { return Existe(*this, &TRegistro0206::COD_COMB, v); }
bool TRegistro0200List::LocalizaRegistro(std::string_view v) const { return Existe(*this, &TRegistro0200::COD_ITEM, v); }
bool TRegistro0300List::LocalizaRegistro(std::string_view v) const { return Existe(*this, &TRegistro0300::COD_IND_BEM, v); }
bool TRegistro0400List::LocalizaRegistro(std::string_view v) const { return Existe(*this, &TRegistro0400::COD_NAT, v); }
bool TRegistro0450List::LocalizaRegistro(std::string_view v) const { return Existe(*this, &TRegistro0450::COD_INF, v); }
bool TRegistro0460List::LocalizaRegistro(std::string_view v) const { return Existe(*this, &TRegistro0460::COD_OBS, v); }

std::string TRegistro0450List::LocalizaRegistro(std::string_view v, bool ABuscaTxt) const
{
    // ABuscaTxt chooses the text over the code; the result is the position as a string, for
    // example "2" for the second entry.
    return ABuscaTxt ? Posicao(*this, &TRegistro0450::TXT, v) : Posicao(*this, &TRegistro0450::COD_INF, v);
}

std::string TRegistro0460List::LocalizaRegistro(std::string_view v, bool ABuscaTxt) const
{
    return ABuscaTxt ? Posicao(*this, &TRegistro0460::TXT, v) : Posicao(*this, &TRegistro0460::COD_OBS, v);
}

} // namespace efd
