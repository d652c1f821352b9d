// File-system failures reach the user in Portuguese, saying what to do; the program's own
// messages pass unchanged.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <system_error>

#include "MensagemErro.h"

namespace {
using std::filesystem::filesystem_error;

// Each case builds a filesystem_error with a chosen code and checks that the message starts with
// the quoted path and the matching advice, then carries a detail line.
TEST(MensagemErro, FileSystemErrorsSayWhatToDo)
{
    struct Caso {
        std::errc codigo;
        const char* trecho;
    };
    const Caso casos[] = {
        {std::errc::permission_denied, "sem permissão de gravação. Escolha outra pasta ou peça acesso a ela."},
        {std::errc::read_only_file_system, "o disco é somente leitura. Escolha outra pasta."},
        {std::errc::no_space_on_device, "o disco está cheio. Libere espaço e tente de novo."},
    };
    for (const auto& c : casos) {
        // The text and path are the same in every case, so the advice can only have been chosen by
        // the error code.
        const filesystem_error erro("cannot create directories", "/srv/sped", std::make_error_code(c.codigo));
        const std::string m = MensagemDeErro(erro);
        // rfind with position 0 returns 0 only when the message begins with that text, not when it
        // merely contains it.
        EXPECT_EQ(m.rfind("Não foi possível usar \"/srv/sped\": " + std::string(c.trecho), 0), 0u) << m;
        EXPECT_NE(m.find("\nDetalhe: "), std::string::npos) << m;
    }
}

TEST(MensagemErro, ARealFailureAndTheProgramsOwnMessages)
{
    // A folder asked for where a file stands.
    const auto arquivo = std::filesystem::temp_directory_path() / ("mensagem_erro_" + std::to_string(::getpid()));
    // A real file at this path makes create_directories fail with the library's own error rather
    // than a built one.
    std::ofstream(arquivo) << "x";
    try {
        std::filesystem::create_directories(arquivo / "FISCAL");
        ADD_FAILURE() << "a folder under a file cannot be made";
    } catch (const filesystem_error& e) {
        EXPECT_NE(MensagemDeErro(e).find("é um arquivo, não uma pasta"), std::string::npos) << MensagemDeErro(e);
    }
    // Removed after the catch, so the temporary file goes away whether or not the call threw.
    std::filesystem::remove(arquivo);
    // A runtime_error that is not a file-system error passes through with its text unchanged.
    EXPECT_EQ(MensagemDeErro(std::runtime_error("Caminho ou nome do arquivo não informado!")),
              "Caminho ou nome do arquivo não informado!");
}
} // namespace
