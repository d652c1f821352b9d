/*
 * Turns an exception that ends a run into the text shown to the user. MensagemDeErro tries a
 * filesystem error, a system error and an allocation failure in that order, since a
 * filesystem_error is also a system_error and must be caught first. The first two hand their
 * error_code to Razao, which gives a Portuguese reason with advice. Any other exception, the
 * program's own messages included, is shown by its what() unchanged.
 */
#include "MensagemErro.h"

#include <filesystem>
#include <new>
#include <system_error>

#include "Plataforma.h"

namespace {
struct TErroArquivo {
    std::errc Codigo;
    const char* Texto;
};

// Rows are tried from the top and the first match wins; permission_denied and
// operation_not_permitted share one text.
constexpr TErroArquivo ErrosArquivo[] = {
    {std::errc::permission_denied, "sem permissão de gravação. Escolha outra pasta ou peça acesso a ela"},
    {std::errc::operation_not_permitted, "sem permissão de gravação. Escolha outra pasta ou peça acesso a ela"},
    {std::errc::read_only_file_system, "o disco é somente leitura. Escolha outra pasta"},
    {std::errc::no_space_on_device, "o disco está cheio. Libere espaço e tente de novo"},
    {std::errc::file_exists, "já existe um arquivo com esse nome no lugar da pasta. Renomeie-o ou escolha outra pasta"},
    {std::errc::not_a_directory, "uma parte do caminho é um arquivo, não uma pasta. Confira o caminho"},
    {std::errc::no_such_file_or_directory, "a pasta não existe. Confira o caminho"},
    {std::errc::filename_too_long, "o caminho é longo demais. Escolha uma pasta de caminho mais curto"},
    {std::errc::too_many_files_open, "há arquivos abertos demais. Feche outros programas e tente de novo"},
};

// The in-use check runs before the table, so a code it accepts gets that text even if a row would
// also match it. A code that matches nothing falls back to the system's own message in
// parentheses.
std::string Razao(const std::error_code& codigo)
{
    if (ArquivoEmUso(codigo))
        return "o arquivo está aberto em outro programa. Feche-o e tente de novo";
    // Compared as an error condition, so a platform-specific code matches the portable errc its
    // category maps it to.
    for (const auto& e : ErrosArquivo)
        if (codigo == std::make_error_condition(e.Codigo))
            return e.Texto;
    return "erro do sistema (" + codigo.message() + ")";
}
} // namespace

std::string MensagemDeErro(const std::exception& erro)
{
    if (const auto* arquivo = dynamic_cast<const std::filesystem::filesystem_error*>(&erro)) {
        // An error with no first path gives "a pasta" instead of an empty pair of quotes.
        const std::string caminho = TextoCaminho(arquivo->path1());
        return "Não foi possível usar " + (caminho.empty() ? std::string("a pasta") : "\"" + caminho + "\"") + ": " +
               Razao(arquivo->code()) + ".\nDetalhe: " + arquivo->what();
    }
    if (const auto* sistema = dynamic_cast<const std::system_error*>(&erro))
        return "Erro do sistema: " + Razao(sistema->code()) + ".\nDetalhe: " + sistema->what();
    if (dynamic_cast<const std::bad_alloc*>(&erro))
        return "Memória insuficiente para gerar o arquivo. Feche outros programas e tente de novo.";
    return erro.what();
}
