/*
 * Resets a block to its built state, keeps the period start also as a yyyymmdd number, counts
 * lines by register code and runs the write hooks around register lines.
 */
#include "SpedBase.h"

void TSPED::LimpaRegistros()
{
    // Old registers are freed before MontaRegistros builds new ones; lines and counts are cleared
    // in between.
    DescartaRegistros();
    LimpaConteudo();
    ZeraLinhasPorRegistro();
    MontaRegistros();
}

void TSPED::SetDT_INI(TDate v)
{
    FDT_INI = v;
    FInicioNumerico = 0;
    if (!v.IsZero()) {
        int a, m, d;
        v.Decode(a, m, d);
        FInicioNumerico = DataNumerica(a, m, d);
    }
}

int TSPED::LinhasDoRegistro(std::string_view reg) const
{
    const auto it = FLinhasPorRegistro.find(reg);
    return it == FLinhasPorRegistro.end() ? 0 : it->second;
}

int& TSPED::ContadorLinhas(std::string_view reg)
{
    auto it = FLinhasPorRegistro.find(reg);
    if (it == FLinhasPorRegistro.end())
        it = FLinhasPorRegistro.emplace(std::string(reg), 0).first;
    return it->second;
}

void TSPED::AddRegistro(std::string Linha, const TWriteHooks* Hooks)
{
    // OnWrite receives the line by reference and may change it before it is added.
    if (Hooks && Hooks->OnWrite)
        Hooks->OnWrite(Linha);
    Add(std::move(Linha));
}

void TSPED::HookAntes(const TWriteHooks* Hooks)
{
    if (Hooks && Hooks->OnBeforeWrite) {
        std::string s;
        Hooks->OnBeforeWrite(s);
        if (!s.empty())
            Add(s, false);
    }
}

void TSPED::HookDepois(const TWriteHooks* Hooks)
{
    if (Hooks && Hooks->OnAfterWrite) {
        std::string s;
        Hooks->OnAfterWrite(s);
        if (!s.empty())
            Add(s, false);
    }
}

std::string MensagemSemPai(const std::string& Filho, const std::string& Pai)
{
    return "O registro " + Filho + " deve ser filho do registro " + Pai + ", e não existe nenhum " + Pai + " pai!";
}
