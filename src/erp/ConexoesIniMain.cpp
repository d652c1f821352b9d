// zelvar-erp-ini: writes dbxconnections.ini beside the program that will read the database.
//   zelvar-erp-ini --banco FILE.fdb [--pasta DIR] [--usuario SYSDBA]
// The password comes from the environment variable ZELVAR_DB_SENHA, or --senha.
// Beside it, when missing, zelvar-sped.ini with the apuração settings of the sample company (in
// São Paulo): ICMS revenue code 046-2, due on the 20th. An existing one is kept: its values are the
// user's.
#include "ArquivoApuracao.h"
#include "ArquivoConexoes.h"
#include "ArquivoIni.h"
#include "Plataforma.h"
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    std::string banco, pasta = PastaExecutavel(), usuario = "SYSDBA";
    const char* ambiente = std::getenv("ZELVAR_DB_SENHA");
    std::string senha = ambiente ? ambiente : "masterkey";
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
        std::cerr << "Uso: zelvar-erp-ini --banco ARQUIVO.fdb [--pasta PASTA] [--usuario USUARIO] [--senha SENHA]\n";
        return 2;
    }
    try {
        EscreveArquivoConexoes(pasta, banco, usuario, senha);
        if (!ArquivoExiste(JuntaCaminho(pasta, ArquivoApuracao))) {
            TConfigApuracao apuracao;
            apuracao.COD_REC = "046-2";
            apuracao.DIA_VCTO = 20;
            EscreveConfigApuracao(pasta, apuracao);
        }
    } catch (const std::exception& erro) {
        std::cerr << erro.what() << "\n";
        return 1;
    }
    std::cout << "Arquivo de conexões gravado em " << pasta << "\n";
    return 0;
}
