#include "Plataforma.h"

// The POSIX-like rename (FileRenameInfoEx) is of Windows 10 1607 on; older systems refuse it at run time.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0A000002

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <process.h>
#include <windows.h>
#include <restartmanager.h>
#include <shellapi.h>

// The Windows side; the POSIX one is Plataforma.cpp.

namespace {
std::error_code ErroWindows(DWORD codigo) { return {static_cast<int>(codigo), std::system_category()}; }
std::error_code UltimoErroCrt() { return {errno, std::generic_category()}; }

std::string Utf8(const wchar_t* texto, size_t tamanho)
{
    if (tamanho == 0)
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, texto, static_cast<int>(tamanho), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texto, static_cast<int>(tamanho), s.data(), n, nullptr, nullptr);
    return s;
}

// Locked by another program: it opened the file without sharing it, or holds a range of it.
bool CodigoEmUso(DWORD codigo)
{
    return codigo == ERROR_SHARING_VIOLATION || codigo == ERROR_LOCK_VIOLATION || codigo == ERROR_ACCESS_DENIED;
}

// The rename of Windows 10 that, like POSIX's, replaces a file others still read (they keep the old
// one); refused by older systems and some file systems, which then get MoveFileEx.
bool RenomeiaComoPosix(const std::wstring& de, const std::wstring& para)
{
    const HANDLE h = CreateFileW(de.c_str(), DELETE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const size_t bytesNome = para.size() * sizeof(wchar_t);
    const size_t tamanho = sizeof(FILE_RENAME_INFO) + bytesNome;
    auto memoria = std::make_unique<unsigned char[]>(tamanho);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(memoria.get());
    info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(bytesNome);
    std::memcpy(info->FileName, para.c_str(), bytesNome);
    const bool feito = SetFileInformationByHandle(h, FileRenameInfoEx, info, static_cast<DWORD>(tamanho)) != 0;
    CloseHandle(h);
    return feito;
}

// Where the rename that replaces a file still read is not available (Windows before 10, Wine, FAT and
// some network shares) a reader that shares deletion still lets the previous file be moved aside: the
// new file takes the name, and the previous one is deleted once its last reader closes it. If the new
// one cannot take the name, the previous one gets it back, so the name is never left empty.
bool SubstituiPassandoOAnteriorDeLado(const std::wstring& de, const std::wstring& para)
{
    const std::wstring deLado = para + L"." + std::to_wstring(GetCurrentProcessId()) + L".anterior.tmp";
    if (!MoveFileExW(para.c_str(), deLado.c_str(), MOVEFILE_WRITE_THROUGH))
        return false;
    if (!MoveFileExW(de.c_str(), para.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD codigo = GetLastError();
        MoveFileExW(deLado.c_str(), para.c_str(), MOVEFILE_WRITE_THROUGH);
        SetLastError(codigo);
        return false;
    }
    DeleteFileW(deLado.c_str());
    return true;
}
} // namespace

char SeparadorPasta() { return '\\'; }

bool EhSeparadorPasta(char c) { return c == '\\' || c == '/'; }

std::string PastaExecutavel()
{
    // Long paths and accented folder names ("C:\Users\João Silva\Área de Trabalho") included.
    std::wstring nome(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, nome.data(), static_cast<DWORD>(nome.size()));
        if (n == 0)
            return TextoCaminho(std::filesystem::current_path()) + SeparadorPasta();
        if (n < nome.size()) {
            nome.resize(n);
            break;
        }
        nome.resize(nome.size() * 2);
    }
    std::string pasta = TextoCaminho(std::filesystem::path(nome).parent_path());
    if (pasta.empty() || !EhSeparadorPasta(pasta.back()))
        pasta += SeparadorPasta();
    return pasta;
}

std::string JuntaCaminho(const std::string& pasta, const std::string& nome)
{
    if (pasta.empty() || EhSeparadorPasta(pasta.back()))
        return pasta + nome;
    return pasta + SeparadorPasta() + nome;
}

std::filesystem::path CaminhoUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string TextoCaminho(const std::filesystem::path& caminho)
{
    const std::u8string s = caminho.u8string();
    return {s.begin(), s.end()};
}

std::vector<std::string> ArgumentosUtf8(int argc, char** argv)
{
    // argv is in the ANSI code page, where a name outside it ("Łódź") is already lost.
    int n = 0;
    LPWSTR* largos = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!largos || n != argc) {
        if (largos)
            LocalFree(largos);
        return {argv, argv + argc};
    }
    std::vector<std::string> args;
    for (int i = 0; i < n; ++i)
        args.push_back(Utf8(largos[i], std::wcslen(largos[i])));
    LocalFree(largos);
    return args;
}

void PreparaConsole()
{
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
}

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
    _close(FDescritor);
    FDescritor = -1;
}

TArquivoGravacao TArquivoGravacao::CriaNovo(const std::string& caminho, std::error_code& erro)
{
    TArquivoGravacao a;
    // Shared for deletion: a stopped run removes its temporary file while a write may still hold it.
    const HANDLE h = CreateFileW(CaminhoUtf8(caminho).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD codigo = GetLastError();
        erro = codigo == ERROR_FILE_EXISTS ? std::make_error_code(std::errc::file_exists) : ErroWindows(codigo);
        return a;
    }
    a.FDescritor = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (a.FDescritor < 0) {
        erro = UltimoErroCrt();
        CloseHandle(h);
        return a;
    }
    erro = {};
    return a;
}

std::error_code TArquivoGravacao::Grava(std::string_view dados)
{
    if (!Aberto())
        return std::make_error_code(std::errc::bad_file_descriptor);
    while (!dados.empty()) {
        const int n = _write(FDescritor, dados.data(), static_cast<unsigned>(std::min<size_t>(dados.size(), 1u << 30)));
        if (n < 0)
            return UltimoErroCrt();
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
    const bool sincronizado = _commit(FDescritor) == 0;
    std::error_code erro = sincronizado ? std::error_code() : UltimoErroCrt();
    const bool fechado = _close(FDescritor) == 0;
    if (!erro && !fechado)
        erro = UltimoErroCrt();
    FDescritor = -1;
    return erro;
}

std::error_code SubstituiArquivo(const std::string& de, const std::string& para)
{
    const std::wstring origem = CaminhoUtf8(de).wstring();
    const std::wstring destino = CaminhoUtf8(para).wstring();
    // An antivirus or indexer may hold the new or the old file for a moment: a few tries before a
    // lock is taken for a program the user has to close.
    constexpr int Tentativas = 10;
    for (int tentativa = 1;; ++tentativa) {
        if (RenomeiaComoPosix(origem, destino) ||
            MoveFileExW(origem.c_str(), destino.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD codigo = GetLastError();
        if (CodigoEmUso(codigo) && SubstituiPassandoOAnteriorDeLado(origem, destino))
            return {};
        if (!CodigoEmUso(codigo) || tentativa == Tentativas)
            return ErroWindows(codigo);
        Sleep(100);
    }
}

bool ArquivoEmUso(const std::error_code& erro)
{
    return erro.category() == std::system_category() && CodigoEmUso(static_cast<DWORD>(erro.value()));
}

std::string ProgramasUsandoArquivo(const std::string& caminho)
{
    // The Restart Manager is the system's own answer to "who has this file open".
    DWORD sessao = 0;
    WCHAR chave[CCH_RM_SESSION_KEY + 1] = {};
    if (RmStartSession(&sessao, 0, chave) != ERROR_SUCCESS)
        return {};
    std::string nomes;
    const std::wstring largo = CaminhoUtf8(caminho).wstring();
    LPCWSTR arquivos[] = {largo.c_str()};
    if (RmRegisterResources(sessao, 1, arquivos, 0, nullptr, 0, nullptr) == ERROR_SUCCESS) {
        UINT precisa = 0;
        UINT tamanho = 0;
        DWORD motivo = 0;
        std::vector<RM_PROCESS_INFO> processos;
        DWORD r = RmGetList(sessao, &precisa, &tamanho, nullptr, &motivo);
        if (r == ERROR_MORE_DATA && precisa > 0) {
            processos.resize(precisa);
            tamanho = precisa;
            r = RmGetList(sessao, &precisa, &tamanho, processos.data(), &motivo);
            if (r == ERROR_SUCCESS)
                processos.resize(tamanho);
            else
                processos.clear();
        }
        for (const RM_PROCESS_INFO& p : processos) {
            const std::string nome = Utf8(p.strAppName, std::wcslen(p.strAppName));
            if (!nome.empty() && nomes.find(nome) == std::string::npos)
                nomes += (nomes.empty() ? "" : ", ") + nome;
        }
    }
    RmEndSession(sessao);
    return nomes;
}

void SincronizaPasta(const std::string&)
{
    // MOVEFILE_WRITE_THROUGH already waited for the rename to reach the disk.
}

std::FILE* ArquivoTemporarioAnonimo()
{
    // Under the user's temporary folder (tmpfile may aim at the drive's root, which a user cannot
    // write), deleted by the system when closed or when the process ends, however it ends.
    wchar_t pasta[MAX_PATH + 1];
    wchar_t nome[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, pasta) == 0 || GetTempFileNameW(pasta, L"zsp", 0, nome) == 0)
        return nullptr;
    const HANDLE h = CreateFileW(nome, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DeleteFileW(nome);
        return nullptr;
    }
    const int d = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_BINARY);
    if (d < 0) {
        CloseHandle(h);
        return nullptr;
    }
    std::FILE* arquivo = _fdopen(d, "w+b");
    if (!arquivo)
        _close(d);
    return arquivo;
}

long IdProcesso() { return static_cast<long>(GetCurrentProcessId()); }

bool ProcessoAtivo(long id)
{
    if (id <= 0)
        return false;
    const HANDLE h = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (!h)
        // A process of another user is there all the same; one that does not exist is not.
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool ativo = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return ativo;
}
