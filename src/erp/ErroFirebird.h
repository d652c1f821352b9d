#pragma once
// The database client's errors told to the user: what happened and what to do, in Portuguese,
// with the client's own text kept as the detail.
#include "ErroBanco.h"
#include "FbCliente.h"
#include <string>

// `banco` is the Database setting ("path", "host:path" or "host/port:path"), named by the message.
EErroBanco TraduzErroFb(const fb::FbException& erro, const std::string& banco);
// The same for a failure to attach, where a refusal is the file's (a read-only database file).
EErroBanco TraduzErroAnexo(const fb::FbException& erro, const std::string& banco);
// The server part of a Database setting; empty for a local file (a Windows drive letter is no server).
std::string ServidorDoBanco(const std::string& banco);
