/*
 * Keeps the connection's key/value lines in their given order and finds keys by a linear,
 * case-insensitive scan. Define overwrites the first matching line or appends one.
 */
#include "ParametrosConexao.h"

#include <charconv>

TParametrosConexao TParametrosConexao::Padrao()
{
    return TParametrosConexao({
        {"DriverName", "Firebird"},
        {"Database", "C:\\Zelvar\\ZelvarEmpresarial\\DB\\ZELVAR.FDB"},
        {"User_Name", "sysdba"},
        {"Password", ""},
        {"Role", "RoleName"},
        {"MaxBlobSize", "-1"},
        {"LocaleCode", "0000"},
        {"IsolationLevel", "ReadCommitted"},
        {"SQLDialect", "3"},
        {"CommitRetain", "False"},
        {"WaitOnLocks", "True"},
        {"TrimChar", "False"},
        {"VendorLib", "fbclient.dll"},
        {"LibraryName", "dbxfb.dll"},
    });
}

// The first match wins, so a key repeated in the lines passed to the constructor is shadowed by
// its earlier copy.
std::string TParametrosConexao::Valor(std::string_view chave) const
{
    for (const auto& [k, v] : FLinhas)
        if (MesmoTextoSemCaixa(k, chave))
            return v;
    return {};
}

void TParametrosConexao::Define(std::string_view chave, std::string valor)
{
    for (auto& [k, v] : FLinhas)
        if (MesmoTextoSemCaixa(k, chave)) {
            v = std::move(valor);
            return;
        }
    // A new key is appended with its spelling as given.
    FLinhas.emplace_back(std::string(chave), std::move(valor));
}

bool TParametrosConexao::ReadCommitted() const
{
    const std::string nivel = Valor("IsolationLevel");
    // An absent IsolationLevel also counts as ReadCommitted; "snapshot" in any case gives false.
    return !MesmoTextoSemCaixa(nivel, "Snapshot") && !MesmoTextoSemCaixa(nivel, "RepeatableRead");
}

bool TParametrosConexao::WaitOnLocks() const
{
    // Only "False", in any case, disables waiting; an absent key or "0" gives true.
    return !MesmoTextoSemCaixa(Valor("WaitOnLocks"), "False");
}
