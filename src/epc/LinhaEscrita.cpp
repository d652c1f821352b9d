/*
 * Splits one written register line into fields and names each field through the contributions
 * layout of that register. The names are filtered by layout code and period start, so a field that
 * is not written under this version is left out and the remaining ones keep their written
 * positions. The name list of each register is built once and cached for the object's lifetime,
 * and each Le replaces the current line.
 */
#include "LinhaEscrita.h"

#include <span>

#include "LayoutEPC.h"
#include "PosicaoPorNome.h"

namespace epc {

TLinhaEscrita::TLinhaEscrita(std::string delimitador, int versao, int inicio)
    : FDelimitador(std::move(delimitador)), FVersao(versao), FInicio(inicio)
{
}

const std::vector<std::string_view>& TLinhaEscrita::Nomes(std::string_view reg)
{
    // Entries of an unordered_map keep their address across later inserts, so the reference
    // returned here, and the FNomes pointer kept from it, stays valid.
    const auto it = FNomesPorRegistro.find(std::string(reg));
    if (it != FNomesPorRegistro.end())
        return it->second;
    std::vector<std::string_view> nomes;
    if (const TRegistroLayout* l = ProcuraLayout(LayoutEPC(), reg))
        for (const TCampoLayout& c : l->Campos)
            if (c.Escrito(FVersao, FInicio))
                nomes.push_back(c.Nome);
    return FNomesPorRegistro.emplace(std::string(reg), std::move(nomes)).first->second;
}

bool TLinhaEscrita::Le(std::string_view linha)
{
    // State is cleared first, so after a false return Reg() is empty and every field lookup gives
    // empty text.
    FCampos.clear();
    FReg = {};
    FNomes = nullptr;
    const size_t d = FDelimitador.size();
    if (d == 0 || !linha.starts_with(FDelimitador))
        return false;
    linha.remove_prefix(d);
    // Only one closing delimiter is removed: "|C170|1|X|" leaves "C170|1|X", which splits into
    // "C170", "1" and "X".
    if (linha.ends_with(FDelimitador))
        linha.remove_suffix(d);
    for (size_t i = 0;;) {
        const size_t fim = d == 1 ? linha.find(FDelimitador[0], i) : linha.find(FDelimitador, i);
        // Fields are views into the caller's text, so that text must outlive any read of the line;
        // empty fields are kept, so "|A||B|" gives "A", "" and "B".
        FCampos.push_back(linha.substr(i, fim == std::string_view::npos ? std::string_view::npos : fim - i));
        if (fim == std::string_view::npos)
            break;
        i = fim + d;
    }
    FReg = FCampos.front();
    FNomes = &Nomes(FReg);
    return true;
}

std::string_view TLinhaEscrita::operator[](std::string_view nome) const
{
    if (!FNomes)
        return {};
    const int i = PosicaoPorNome(std::span<const std::string_view>(*FNomes), nome, [](std::string_view n) { return n; });
    // A name that is not in the layout, or one past the fields this line carries, gives empty
    // text.
    return i < 0 || static_cast<size_t>(i) >= FCampos.size() ? std::string_view() : FCampos[static_cast<size_t>(i)];
}

} // namespace epc
