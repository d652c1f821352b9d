#pragma once
// The connection module: owns MyDB, the one connection every query module uses, and loads its
// settings from the files in the settings folder (the executable's folder unless told otherwise).
#include "Conexao.h"
#include <string>

class TDm {
public:
    explicit TDm(std::string pastaConfiguracao);
    TDm();
    TDm(const TDm&) = delete;
    TDm& operator=(const TDm&) = delete;

    TConexao MyDB;

    // Before-connect hook of MyDB: the section of dbxconnections.ini replaces the parameters;
    // dbxdrivers.ini is then offered to the same loading step, which ignores it once loaded.
    void MyDBBeforeConnect(TConexao& sender);

    const std::string& PastaConfiguracao() const { return FPastaConfiguracao; }

private:
    std::string FPastaConfiguracao;
};
