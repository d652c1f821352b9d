/*
 * Loads fbclient.dll on demand on Windows. LocaisDoSistema gathers the executable's folder, the
 * registered instances, the Program Files installations and PATH, and CandidatosCliente turns them
 * into an ordered list of files. Carrega tries each file until one yields a master interface,
 * recording why each other file failed. CarregaMaster runs this under a lock and keeps the first
 * success.
 */
#include "ClienteFirebird.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <windows.h>

#include "Plataforma.h"

namespace fb {

namespace {
std::string Utf8(const std::wstring& largo) { return TextoCaminho(std::filesystem::path(largo)); }

std::wstring Largo(const std::string& utf8) { return CaminhoUtf8(utf8).wstring(); }

std::string Variavel(const wchar_t* nome)
{
    // Called with no buffer, this returns the size needed including the terminator; zero means the
    // variable is missing or empty.
    const DWORD n = GetEnvironmentVariableW(nome, nullptr, 0);
    if (n == 0)
        return {};
    std::wstring valor(n, L'\0');
    // The second call returns the length without the terminator, so the resize drops it.
    valor.resize(GetEnvironmentVariableW(nome, valor.data(), n));
    return Utf8(valor);
}

// The folders of the registered Firebird instances ("DefaultInstance" and any other), 64-bit view
// first: a 32-bit client is of no use to this program but is named in the message all the same.
std::vector<std::string> InstanciasRegistradas()
{
    std::vector<std::string> pastas;
    // Each registry view is read separately, and a key absent from one view is simply skipped.
    for (const REGSAM visao : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        HKEY chave = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Firebird Project\\Firebird Server\\Instances", 0,
                          KEY_READ | visao, &chave) != ERROR_SUCCESS)
            continue;
        for (DWORD i = 0;; ++i) {
            wchar_t nome[256];
            DWORD tamanhoNome = 256;
            wchar_t valor[MAX_PATH * 2];
            // One character is held back so that a value stored without a terminator can still be
            // ended below.
            DWORD bytes = sizeof valor - sizeof(wchar_t);
            DWORD tipo = 0;
            const LSTATUS r = RegEnumValueW(chave, i, nome, &tamanhoNome, nullptr, &tipo,
                                            reinterpret_cast<BYTE*>(valor), &bytes);
            if (r == ERROR_NO_MORE_ITEMS)
                break;
            // Values that fail to read (too long, for instance) or are not strings are skipped
            // rather than treated as fatal.
            if (r != ERROR_SUCCESS || (tipo != REG_SZ && tipo != REG_EXPAND_SZ))
                continue;
            // bytes now holds the size actually read, so this puts the terminator right after the
            // data.
            valor[bytes / sizeof(wchar_t)] = L'\0';
            pastas.push_back(Utf8(valor));
        }
        RegCloseKey(chave);
    }
    return pastas;
}

// "%ProgramFiles%\Firebird\Firebird_3_0" and its kin, version 3 first (the ERP's), then newer ones.
std::vector<std::string> InstalacoesProgramFiles()
{
    std::vector<std::string> pastas;
    // ProgramFiles and ProgramW6432 often name the same folder; CandidatosCliente removes the
    // repeats later.
    for (const wchar_t* variavel : {L"ProgramFiles", L"ProgramW6432", L"ProgramFiles(x86)"}) {
        const std::string base = Variavel(variavel);
        if (base.empty())
            continue;
        const std::filesystem::path firebird = CaminhoUtf8(base) / "Firebird";
        std::vector<std::string> versoes;
        std::error_code erro;
        // With an error_code, a missing Firebird folder gives an empty listing instead of
        // throwing.
        for (const auto& e : std::filesystem::directory_iterator(firebird, erro))
            if (e.is_directory(erro))
                versoes.push_back(TextoCaminho(e.path()));
        std::sort(versoes.begin(), versoes.end(), [](const std::string& a, const std::string& b) {
            const bool a3 = a.ends_with("Firebird_3_0"), b3 = b.ends_with("Firebird_3_0");
            // Firebird_3_0 comes first and the rest follow in descending name order, e.g.
            // Firebird_5_0 before Firebird_4_0.
            return a3 != b3 ? a3 : a > b;
        });
        pastas.insert(pastas.end(), versoes.begin(), versoes.end());
    }
    return pastas;
}

TLocaisCliente LocaisDoSistema()
{
    TLocaisCliente locais;
    locais.PastaExecutavel = PastaExecutavel();
    locais.Instalacoes = InstanciasRegistradas();
    for (std::string& p : InstalacoesProgramFiles())
        locais.Instalacoes.push_back(std::move(p));
    locais.Path = Variavel(L"PATH");
    return locais;
}

std::string MotivoFalha(DWORD codigo)
{
    switch (codigo) {
    // Loading a library of the other bitness reports this code.
    case ERROR_BAD_EXE_FORMAT:
        return "é de 32 bits; este programa precisa do de 64 bits";
    case ERROR_MOD_NOT_FOUND:
        return "falta uma biblioteca de que ele depende; reinstale o Firebird";
    case ERROR_ACCESS_DENIED:
        return "sem permissão de leitura";
    default:
        return "não pôde ser carregado (erro " + std::to_string(codigo) + " do Windows)";
    }
}

using TFbGetMaster = Firebird::IMaster*(ISC_EXPORT*)();

Firebird::IMaster* Carrega()
{
    std::vector<TTentativa> tentativas;
    const TLocaisCliente locais = LocaisDoSistema();
    for (const std::string& arquivo : CandidatosCliente(locais)) {
        std::error_code erro;
        // A missing file is recorded instead of being passed to LoadLibrary, so the message tells
        // absence apart from load errors.
        if (!std::filesystem::is_regular_file(CaminhoUtf8(arquivo), erro)) {
            tentativas.push_back({arquivo, "não existe"});
            continue;
        }
        // Its own folder first for what it needs in turn (its plugins, ICU, the C runtime).
        const HMODULE biblioteca = LoadLibraryExW(Largo(arquivo).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (!biblioteca) {
            tentativas.push_back({arquivo, MotivoFalha(GetLastError())});
            continue;
        }
        const auto entrada = reinterpret_cast<TFbGetMaster>(
            reinterpret_cast<void*>(GetProcAddress(biblioteca, "fb_get_master_interface")));
        // A library without the entry point, or one that returns no master, counts as an old
        // client.
        Firebird::IMaster* master = entrada ? entrada() : nullptr;
        if (master)
            return master; // kept loaded until the process ends
        // Unloaded before moving on, since only a library that gave a master is kept.
        FreeLibrary(biblioteca);
        tentativas.push_back({arquivo, "é de uma versão antiga do Firebird (anterior à 3.0)"});
    }
    // Reached only when every candidate has failed; the message lists each one with its reason.
    throw EClienteAusente(MensagemClienteAusente(tentativas, locais.PastaExecutavel));
}
} // namespace

Firebird::IMaster* CarregaMaster()
{
    // Asked again after a failure: the user may install Firebird and try again without restarting.
    static std::mutex trava;
    static Firebird::IMaster* master = nullptr;
    // The lock makes concurrent first connections load the library only once.
    const std::lock_guard guarda(trava);
    if (!master)
        master = Carrega();
    return master;
}

} // namespace fb
