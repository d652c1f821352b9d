#pragma once
// The file a SPED run writes, whichever file it is. It is built under a temporary name in its own
// folder and takes its final name only once it is whole and on the disk: a run that fails, is
// stopped or is killed leaves the previous file as it was, and no partial file under the final name.
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "Plataforma.h"

// Writes one chunk to the open file: the system's write, or a test's that fails as a full disk would.
using TGravaParte = std::function<std::error_code(TArquivoGravacao& arquivo, std::string_view dados)>;

class TArquivoSaida {
public:
    // Creates the temporary file beside `nome` (removing those left by runs that no longer exist).
    // Throws std::filesystem::filesystem_error naming the final file when it cannot be created.
    explicit TArquivoSaida(std::string nome, TGravaParte grava = {});
    // A file not concluded goes away with its writer.
    ~TArquivoSaida();
    TArquivoSaida(const TArquivoSaida&) = delete;
    TArquivoSaida& operator=(const TArquivoSaida&) = delete;

    const std::string& Nome() const { return FNome; }
    const std::string& Temporario() const { return FTemporario; }

    void Acrescenta(std::string_view dados);
    // Everything written reaches the disk and the file is closed, still under its temporary name.
    void Fecha();
    // Closed to be read back and dropped (a file of parts that never takes a name): no wait for the disk.
    void FechaParaLeitura();
    // The closed file takes the final name, replacing the previous one.
    void Conclui();

private:
    [[noreturn]] void Falha(const std::error_code& erro) const;

    std::string FNome;
    std::string FTemporario;
    TArquivoGravacao FArquivo;
    TGravaParte FGrava;
    bool FFechado = false;
    bool FConcluido = false;
};

// Whether a file can be created in the folder, asked before a long run: throws
// std::filesystem::filesystem_error naming the folder when it cannot.
void VerificaPastaGravavel(const std::string& pasta);
