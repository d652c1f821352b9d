/*
 * Implements the platform layer on POSIX systems: path helpers, the executable's folder, and a
 * move-only holder of a file descriptor that creates a file that did not exist, writes all of it,
 * syncs it and closes it. The descriptor is -1 whenever nothing is open, which the destructor, the
 * moves and Fecha all check, so a moved-from or already closed object closes nothing. Replacing a
 * file is a single rename, after which SincronizaPasta pushes the folder entry to disk. The
 * queries about files held open by other programs answer no and nothing here.
 */
#include "Plataforma.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The POSIX side; the Windows one is PlataformaWindows.cpp.

char SeparadorPasta() { return '/'; }

bool EhSeparadorPasta(char c) { return c == '/'; }

std::string PastaExecutavel()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the working folder is used instead.
    std::string pasta = ec ? std::filesystem::current_path().string() : exe.parent_path().string();
    if (pasta.empty() || pasta.back() != SeparadorPasta())
        pasta += SeparadorPasta();
    return pasta;
}

std::string JuntaCaminho(const std::string& pasta, const std::string& nome)
{
    if (pasta.empty() || pasta.back() == SeparadorPasta())
        return pasta + nome;
    return pasta + SeparadorPasta() + nome;
}

std::filesystem::path CaminhoUtf8(std::string_view utf8) { return std::filesystem::path(utf8); }

std::string TextoCaminho(const std::filesystem::path& caminho) { return caminho.string(); }

std::vector<std::string> ArgumentosUtf8(int argc, char** argv) { return {argv, argv + argc}; }

void PreparaConsole() {}

namespace {
std::error_code UltimoErro() { return {errno, std::generic_category()}; }
} // namespace

TArquivoGravacao::~TArquivoGravacao() { Fecha(); }

TArquivoGravacao::TArquivoGravacao(TArquivoGravacao&& outro) noexcept : FDescritor(outro.FDescritor)
{
    // The source is left at -1 so that its destructor closes nothing.
    outro.FDescritor = -1;
}

TArquivoGravacao& TArquivoGravacao::operator=(TArquivoGravacao&& outro) noexcept
{
    // Without this check a self-move would close the descriptor it then keeps.
    if (this != &outro) {
        Fecha();
        FDescritor = outro.FDescritor;
        outro.FDescritor = -1;
    }
    return *this;
}

void TArquivoGravacao::Fecha() noexcept
{
    if (FDescritor < 0)
        return;
    ::close(FDescritor);
    FDescritor = -1;
}

TArquivoGravacao TArquivoGravacao::CriaNovo(const std::string& caminho, std::error_code& erro)
{
    TArquivoGravacao a;
    // O_EXCL makes the call fail with EEXIST when the name exists, O_CLOEXEC keeps the descriptor
    // out of child processes, and the umask narrows 0666.
    a.FDescritor = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Set on both paths, so a caller's earlier error never survives a success.
    erro = a.Aberto() ? std::error_code() : UltimoErro();
    return a;
}

std::error_code TArquivoGravacao::Grava(std::string_view dados)
{
    if (!Aberto())
        return std::make_error_code(std::errc::bad_file_descriptor);
    while (!dados.empty()) {
        // A write may take fewer bytes than asked; the loop resumes after them, and EINTR retries
        // the same data.
        const ssize_t n = ::write(FDescritor, dados.data(), dados.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return UltimoErro();
        // A write that takes nothing is a full disk that said so quietly.
        if (n == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        dados.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

std::error_code TArquivoGravacao::SincronizaEFecha()
{
    if (!Aberto())
        return std::make_error_code(std::errc::bad_file_descriptor);
    // Both steps are attempted and the fsync error wins; the descriptor is dropped either way, so
    // the destructor does not close it again.
    const bool sincronizado = ::fsync(FDescritor) == 0;
    std::error_code erro = sincronizado ? std::error_code() : UltimoErro();
    // Some file systems report a failed write only when the file is closed.
    const bool fechado = ::close(FDescritor) == 0;
    if (!erro && !fechado)
        erro = UltimoErro();
    FDescritor = -1;
    return erro;
}

std::error_code SubstituiArquivo(const std::string& de, const std::string& para)
{
    // rename(2) replaces the file of that name even while others read it: they keep the old one.
    std::error_code erro;
    std::filesystem::rename(std::filesystem::path(de), std::filesystem::path(para), erro);
    return erro;
}

bool ArquivoEmUso(const std::error_code&) { return false; }

std::string ProgramasUsandoArquivo(const std::string&) { return {}; }

void SincronizaPasta(const std::string& pasta)
{
    // An empty folder means the working one; syncing the folder makes a rename inside it durable,
    // and any failure is ignored.
    const int d = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return;
    ::fsync(d);
    ::close(d);
}

std::FILE* ArquivoTemporarioAnonimo() { return std::tmpfile(); }

long IdProcesso() { return static_cast<long>(::getpid()); }

bool ProcessoAtivo(long id)
{
    // Signal 0 only tests for the process; EPERM means it exists under another user, and ids of 0
    // or below are refused because kill would then address a process group.
    return id > 0 && (::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM);
}
