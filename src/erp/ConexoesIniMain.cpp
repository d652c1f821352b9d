// zelvar-erp-ini: writes dbxconnections.ini beside the program that will read the database.
//   zelvar-erp-ini --banco FILE.fdb [--pasta DIR] [--usuario SYSDBA]
// The password comes from the environment variable ZELVAR_DB_SENHA, or --senha; without either it is
// left empty (the embedded engine needs none; a server's is the user's to give, never a built-in one).
// Beside it, when missing, zelvar-sped.ini with the apuração settings of the sample company (in
// São Paulo): ICMS revenue code 046-2, due on the 20th. An existing one is kept: its values are the
// user's.
#include "ArquivoApuracao.h"
#include "GeradorExemplo.h"
#include "ArquivoConexoes.h"
#include "ArquivoIni.h"
#include "EnderecoBanco.h"
#include "Plataforma.h"
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {
const char* const Ajuda =
    "Uso: zelvar-erp-ini --banco ARQUIVO.fdb [--pasta PASTA] [--usuario USUARIO] [--senha SENHA]\n"
    "Grava dbxconnections.ini na PASTA (padrão: a do programa). O banco é um arquivo local ou, num\n"
    "servidor, host[/porta]:caminho. A senha vem de --senha ou da variável ZELVAR_DB_SENHA.\n"
    "Exemplos:\n"
    "  zelvar-erp-ini --banco /dados/erp.fdb\n"
    "  zelvar-erp-ini --banco servidor/3050:/dados/erp.fdb --usuario SYSDBA\n";
} // namespace

int main(int argc, char** argvSistema)
{
    PreparaConsole();
    const std::vector<std::string> argv = ArgumentosUtf8(argc, argvSistema);
    for (int i = 1; i < argc; ++i)
        if (argv[i] == "--help" || argv[i] == "-h") {
            std::cout << Ajuda;
            return 0;
        }
    std::string banco, pasta = PastaExecutavel(), usuario = "SYSDBA";
    const char* ambiente = std::getenv("ZELVAR_DB_SENHA");
    std::string senha = ambiente ? ambiente : "";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcao = argv[i];
        const std::string valor = argv[i + 1];
        if (opcao == "--banco") banco = valor;
        else if (opcao == "--pasta") pasta = valor;
        else if (opcao == "--usuario") usuario = valor;
        else if (opcao == "--senha") senha = valor;
        else {
            std::cerr << "Opção desconhecida: " << opcao << "\n";
            return 2;
        }
    }
    if (banco.empty()) {
        std::cerr << Ajuda;
        return 2;
    }
    // A settings file naming a database that is not there would only fail at the first run.
    if (!BancoNoServidor(banco) && !std::filesystem::is_regular_file(CaminhoUtf8(banco))) {
        std::cerr << "Erro: o banco de dados \"" << banco << "\" não existe\n";
        return 1;
    }
    try {
        EscreveArquivoConexoes(pasta, banco, usuario, senha);
        if (!ArquivoExiste(JuntaCaminho(pasta, ArquivoApuracao))) {
            EscreveConfigApuracao(pasta, ConfigApuracaoExemplo());
        }
    } catch (const std::exception& erro) {
        std::cerr << erro.what() << "\n";
        return 1;
    }
    std::cout << "Arquivo de conexões gravado em " << pasta << "\n";
    return 0;
}
