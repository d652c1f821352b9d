#include "Plataforma.h"

#include <filesystem>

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
