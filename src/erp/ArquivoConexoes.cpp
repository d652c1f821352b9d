#include "ArquivoConexoes.h"

#include "ErroBanco.h"
#include "Plataforma.h"
#include <fstream>

void EscreveArquivoConexoes(const std::string& pasta, const std::string& banco, const std::string& usuario,
                            const std::string& senha)
{
    const std::string caminho = JuntaCaminho(pasta, "dbxconnections.ini");
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida << "[ZELVAREMPRESARIAL]\n"
          << "DriverName=Firebird\n"
          << "Database=" << banco << "\n"
          << "User_Name=" << usuario << "\n"
          << "Password=" << senha << "\n"
          << "Role=\n"
          << "MaxBlobSize=-1\n"
          << "IsolationLevel=ReadCommitted\n"
          << "SQLDialect=3\n"
          << "WaitOnLocks=True\n"
          << "TrimChar=False\n";
    if (!saida.flush())
        throw EErroBanco("Não foi possível gravar o arquivo '" + caminho + "'");
}
