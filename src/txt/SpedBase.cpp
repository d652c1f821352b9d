#include "SpedBase.h"

void TSPED::LimpaRegistros()
{
    DescartaRegistros();
    LimpaConteudo();
    MontaRegistros();
}

void TSPED::AddRegistro(std::string Linha, const TWriteHooks* Hooks)
{
    if (Hooks && Hooks->OnWrite)
        Hooks->OnWrite(Linha);
    Add(Linha);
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
