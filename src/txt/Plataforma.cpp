#include "Plataforma.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

char SeparadorPasta()
{
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

std::string PastaExecutavel()
{
    std::error_code ec;
#ifdef _WIN32
    std::filesystem::path exe = std::filesystem::current_path(ec) / "x"; // replaced by GetModuleFileName on Windows
#else
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
#endif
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

namespace {
std::error_code UltimoErro() { return {errno, std::generic_category()}; }
} // namespace

TArquivoGravacao::~TArquivoGravacao() { Fecha(); }

TArquivoGravacao::TArquivoGravacao(TArquivoGravacao&& outro) noexcept : FDescritor(outro.FDescritor)
{
    outro.FDescritor = -1;
}

TArquivoGravacao& TArquivoGravacao::operator=(TArquivoGravacao&& outro) noexcept
{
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
#ifdef _WIN32
    _close(FDescritor);
#else
    ::close(FDescritor);
#endif
    FDescritor = -1;
}

TArquivoGravacao TArquivoGravacao::CriaNovo(const std::string& caminho, std::error_code& erro)
{
    TArquivoGravacao a;
#ifdef _WIN32
    a.FDescritor = _wopen(std::filesystem::path(caminho).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                          _S_IREAD | _S_IWRITE);
#else
    a.FDescritor = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
    erro = a.Aberto() ? std::error_code() : UltimoErro();
    return a;
}

std::error_code TArquivoGravacao::Grava(std::string_view dados)
{
    if (!Aberto())
        return std::make_error_code(std::errc::bad_file_descriptor);
    while (!dados.empty()) {
#ifdef _WIN32
        const int n = _write(FDescritor, dados.data(), static_cast<unsigned>(std::min<size_t>(dados.size(), 1u << 30)));
#else
        const ssize_t n = ::write(FDescritor, dados.data(), dados.size());
        if (n < 0 && errno == EINTR)
            continue;
#endif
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
#ifdef _WIN32
    const bool sincronizado = _commit(FDescritor) == 0;
    std::error_code erro = sincronizado ? std::error_code() : UltimoErro();
    const bool fechado = _close(FDescritor) == 0;
#else
    const bool sincronizado = ::fsync(FDescritor) == 0;
    std::error_code erro = sincronizado ? std::error_code() : UltimoErro();
    // Some file systems report a failed write only when the file is closed.
    const bool fechado = ::close(FDescritor) == 0;
#endif
    if (!erro && !fechado)
        erro = UltimoErro();
    FDescritor = -1;
    return erro;
}

std::error_code SubstituiArquivo(const std::string& de, const std::string& para)
{
    // On Windows the library's rename replaces an existing file as well (MoveFileEx).
    std::error_code erro;
    std::filesystem::rename(std::filesystem::path(de), std::filesystem::path(para), erro);
    return erro;
}

void SincronizaPasta(const std::string& pasta)
{
#ifndef _WIN32
    const int d = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return;
    ::fsync(d);
    ::close(d);
#else
    (void)pasta;
#endif
}

std::FILE* ArquivoTemporarioAnonimo()
{
#ifdef _WIN32
    // Under the user's temporary folder, deleted on close (tmpfile may aim at the drive's root).
    wchar_t pasta[MAX_PATH + 1];
    wchar_t nome[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, pasta) == 0 || GetTempFileNameW(pasta, L"zsp", 0, nome) == 0)
        return nullptr;
    std::FILE* arquivo = nullptr;
    return _wfopen_s(&arquivo, nome, L"w+bD") == 0 ? arquivo : nullptr;
#else
    return std::tmpfile();
#endif
}

long IdProcesso()
{
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(::getpid());
#endif
}

bool ProcessoAtivo(long id)
{
#ifdef _WIN32
    (void)id;
    return true; // not asked on Windows: another run's file is left alone
#else
    return id > 0 && (::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM);
#endif
}
