/*
 * Builds, writes and reads the connection settings file. EscreveArquivoConexoes first has
 * CriaSoDoDono create the file, or narrow an existing one, to owner-only permissions. Only then
 * does it truncate the file and write the section from LinhasConexoes, so on POSIX systems the
 * password goes into a file already restricted to its owner. LeArquivoConexoes reads the same
 * section back.
 */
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
    // O_CREAT's mode covers a new file only; fchmod narrows an existing one as well. The file is
    // not truncated here: the stream below does that.
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        if (fd >= 0)
            ::close(fd);
        // Either failure stops the write before any password is written.
        throw EErroBanco("Não foi possível gravar o arquivo '" + caminho + "'");
    }
    ::close(fd);
#else
    // Windows: the folder's inherited permissions (the program's folder of the user who runs it).
    (void)caminho;
#endif
}
} // namespace

TLinhasIni LinhasConexoes(const std::string& banco, const std::string& usuario, const std::string& senha)
{
    return {
        {"DriverName", "Firebird"},
        {"Database", banco},
        {"User_Name", usuario},
        {"Password", senha},
        {"Role", ""},
        {"MaxBlobSize", "-1"},
        {"IsolationLevel", "ReadCommitted"},
        {"SQLDialect", "3"},
        {"WaitOnLocks", "True"},
        {"TrimChar", "False"},
    };
}

void EscreveArquivoConexoes(const std::string& pasta, const std::string& banco, const std::string& usuario,
                            const std::string& senha)
{
    const std::string caminho = JuntaCaminho(pasta, "dbxconnections.ini");
    CriaSoDoDono(caminho);
    std::ofstream saida(CaminhoUtf8(caminho), std::ios::binary | std::ios::trunc);
    saida << "[ZELVAREMPRESARIAL]\n";
    for (const auto& [chave, valor] : LinhasConexoes(banco, usuario, senha))
        saida << chave << "=" << valor << "\n";
    // A stream that failed to open or to write is reported here.
    if (!saida.flush())
        throw EErroBanco("Não foi possível gravar o arquivo '" + caminho + "'");
}

std::optional<TParametrosConexao> LeArquivoConexoes(const std::string& pasta)
{
    const std::string caminho = JuntaCaminho(pasta, "dbxconnections.ini");
    if (!ArquivoExiste(caminho))
        return std::nullopt;
    auto linhas = LeSecaoIni(caminho, "ZELVAREMPRESARIAL");
    if (!linhas)
        return std::nullopt;
    // A section that is present but empty is still returned, built from no lines.
    return TParametrosConexao(std::move(*linhas));
}
