#include "ArquivoConexoes.h"

#include "ErroBanco.h"
#include "Plataforma.h"
#include <fstream>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// The file holds the database password: readable by its owner only, from the moment it exists (an
// older file of laxer permissions is narrowed too).
void CriaSoDoDono(const std::string& caminho)
{
#ifndef _WIN32
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw EErroBanco("Não foi possível gravar o arquivo '" + caminho + "'");
    }
    ::close(fd);
#else
    // Windows: the folder's inherited permissions (the program's folder of the user who runs it).
    (void)caminho;
#endif
}
} // namespace

void EscreveArquivoConexoes(const std::string& pasta, const std::string& banco, const std::string& usuario,
                            const std::string& senha)
{
    const std::string caminho = JuntaCaminho(pasta, "dbxconnections.ini");
    CriaSoDoDono(caminho);
    std::ofstream saida(CaminhoUtf8(caminho), std::ios::binary | std::ios::trunc);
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
