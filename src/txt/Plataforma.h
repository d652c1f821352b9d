#pragma once
// Platform specifics kept in one place: the executable's folder, the path separator, paths and
// arguments as UTF-8, and the few file operations the safe writing of an output file needs (write,
// flush to disk, rename over). Plataforma.cpp is the POSIX side, PlataformaWindows.cpp the Windows one.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Folder of the running executable, ending with the path separator.
std::string PastaExecutavel();
char SeparadorPasta();
// Whether the character ends a folder (on Windows '/' does too).
bool EhSeparadorPasta(char c);
// Folder + name, adding the separator when the folder lacks it ('/' ends a folder on Windows too).
std::string JuntaCaminho(const std::string& pasta, const std::string& nome);

// Text in memory is UTF-8; a path built from a std::string on Windows would read it in the ANSI code
// page ("João" becoming "JoÃ£o"). Every path goes through these two.
std::filesystem::path CaminhoUtf8(std::string_view utf8);
std::string TextoCaminho(const std::filesystem::path& caminho);
// The command line as UTF-8 (on Windows read again as the wide text the system keeps).
std::vector<std::string> ArgumentosUtf8(int argc, char** argv);
// A console that shows UTF-8 as written (the Windows console's code page is the OEM one).
void PreparaConsole();

// A file open for writing, closed when it goes out of scope.
class TArquivoGravacao {
public:
    TArquivoGravacao() = default;
    ~TArquivoGravacao();
    TArquivoGravacao(TArquivoGravacao&& outro) noexcept;
    TArquivoGravacao& operator=(TArquivoGravacao&& outro) noexcept;
    TArquivoGravacao(const TArquivoGravacao&) = delete;
    TArquivoGravacao& operator=(const TArquivoGravacao&) = delete;

    // A new file; fails when one of that name exists.
    static TArquivoGravacao CriaNovo(const std::string& caminho, std::error_code& erro);
    bool Aberto() const { return FDescritor >= 0; }
    // Every byte, or the system's error (a full disk is std::errc::no_space_on_device).
    std::error_code Grava(std::string_view dados);
    // What was written reaches the disk, then the file is closed.
    std::error_code SincronizaEFecha();

private:
    void Fecha() noexcept;
    int FDescritor = -1;
};

// Gives the file `de` the name `para` in one step, replacing the file of that name.
std::error_code SubstituiArquivo(const std::string& de, const std::string& para);
// Whether a failure to replace or remove a file means another program holds it open (Windows).
bool ArquivoEmUso(const std::error_code& erro);
// The programs holding the file open, as the system names them ("EXCEL.EXE, notepad.exe"); empty
// when the system cannot tell.
std::string ProgramasUsandoArquivo(const std::string& caminho);
// The folder's entries (a rename just made) reach the disk; ignored where there is no such thing.
void SincronizaPasta(const std::string& pasta);
// A temporary file with no name, open for reading and writing, removed by the system when it is
// closed or the process ends; null when it cannot be made.
std::FILE* ArquivoTemporarioAnonimo();
// This process's id, and whether a process of that id is running.
long IdProcesso();
bool ProcessoAtivo(long id);
