// The command-line tool end to end: a written file that breaks an error rule leaves exit code 4 and
// the problems on stderr. The sample month is March 2024, whose layout is 018; the tool is asked for 019.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "BaseExemplo.h"

TEST(LinhaComando, ValidationErrorGivesExitCodeFour)
{
    TBaseExemplo base("cli");
    const std::string erros = base.Pasta() + "/stderr.txt";
    const std::string comando = "'" + std::string(ZELVAR_CLI) + "' fiscal --inicio 01/03/2024 --fim 31/03/2024 --versao 019 --sim" +
                                " --config '" + base.Pasta() + "/dbxconnections.ini' --saida '" + base.Pasta() +
                                "' > /dev/null 2> '" + erros + "'";
    const int estado = std::system(comando.c_str());
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 4);
    EXPECT_TRUE(std::filesystem::exists(base.Pasta() + "/ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt"));
    std::ifstream f(erros);
    std::stringstream texto;
    texto << f.rdbuf();
    EXPECT_NE(texto.str().find("Validação: erro na linha 1, registro 0000: COD_VER deve ser o leiaute do ano do período "
                               "(COD_VER 019; 2024 pede 018)\n"),
              std::string::npos)
        << texto.str();
    // The summary closes the list.
    const std::string s = texto.str();
    const size_t ultima = s.rfind("Validação: ");
    ASSERT_NE(ultima, std::string::npos);
    EXPECT_NE(s.find(" erro", ultima), std::string::npos) << s.substr(ultima);
    EXPECT_NE(s.find(" aviso", ultima), std::string::npos) << s.substr(ultima);
}
