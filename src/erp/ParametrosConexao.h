#pragma once
// The key=value parameter list of the connection (as in the section of dbxconnections.ini) and
// the settings the connection takes from it.
#include "ArquivoIni.h"
#include <string>
#include <string_view>

class TParametrosConexao {
public:
    TParametrosConexao() = default;
    explicit TParametrosConexao(TLinhasIni linhas) : FLinhas(std::move(linhas)) {}

    // The stored defaults of the connection; the password is deliberately left empty: it lives
    // only in the settings file.
    static TParametrosConexao Padrao();

    const TLinhasIni& Linhas() const { return FLinhas; }
    // Empty text when the key is absent; keys compare without regard to case.
    std::string Valor(std::string_view chave) const;
    void Define(std::string_view chave, std::string valor);

    std::string Database() const { return Valor("Database"); }
    std::string UserName() const { return Valor("User_Name"); }
    std::string Password() const { return Valor("Password"); }
    std::string Role() const { return Valor("Role"); }
    // false for "Snapshot"/"RepeatableRead", true otherwise (ReadCommitted is the default).
    bool ReadCommitted() const;
    bool WaitOnLocks() const;

private:
    TLinhasIni FLinhas;
};
