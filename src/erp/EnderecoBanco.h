#pragma once
// Where the ERP database is, as the Database setting writes it: a local file (opened by the embedded
// engine) or a path on a Firebird server, "host:path" or "host/port:path".
#include <string>

struct TEnderecoBanco {
    bool Servidor = false;
    std::string Host;    // the server's name or address
    std::string Porta;   // empty: the server's default port
    std::string Caminho; // the file: local, or on the server

    // Reads a Database setting; "C:\..." is a local drive, not a server called C.
    static TEnderecoBanco Le(const std::string& banco);
    // The Database setting; throws std::invalid_argument naming the part that is missing or wrong
    // (a port that is not a number from 1 to 65535, a host with ':' or '/').
    std::string Texto() const;
};

// Whether a Database setting names a database on a server.
bool BancoNoServidor(const std::string& banco);
