/*
 * Hooks MyDB so that each connect first loads its parameters from the two ini files. The hook
 * captures this, which stays valid because TDm cannot be copied or moved.
 */
#include "UDM.h"

#include "Plataforma.h"

TDm::TDm(std::string pastaConfiguracao) : FPastaConfiguracao(std::move(pastaConfiguracao))
{
    MyDB.BeforeConnect = [this](TConexao& sender) { MyDBBeforeConnect(sender); };
}

TDm::TDm() : TDm(PastaExecutavel()) {}

void TDm::MyDBBeforeConnect(TConexao& sender)
{
    sender.LoadParamsFromIniFile(JuntaCaminho(FPastaConfiguracao, "dbxconnections.ini"));
    sender.LoadParamsFromIniFile(JuntaCaminho(FPastaConfiguracao, "dbxdrivers.ini"));
}
