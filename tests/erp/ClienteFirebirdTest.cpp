// Where the Windows build looks for fbclient.dll, and what it says when it finds none. Plain text
// work: it runs on every system.
#include <gtest/gtest.h>

#include "ClienteFirebird.h"

namespace {

TEST(ClienteFirebird, PastaDoProgramaDepoisInstalacoesDepoisPath)
{
    // Candidates come in this order: the executable's folder, then each installation folder
    // followed by its bin subfolder, then each PATH entry with no bin variant. A backslash is
    // added only where the folder lacks one, as D:\FB25 shows.
    fb::TLocaisCliente locais;
    locais.PastaExecutavel = "C:\\Users\\João Silva\\Área de Trabalho\\Zelvar SPED\\";
    locais.Instalacoes = {"C:\\Program Files\\Firebird\\Firebird_3_0\\", "D:\\FB25"};
    locais.Path = "C:\\Windows\\system32;\"C:\\Program Files\\Firebird\\Firebird_3_0\";;C:\\Ferramentas\\";
    const std::vector<std::string> esperado = {
        "C:\\Users\\João Silva\\Área de Trabalho\\Zelvar SPED\\fbclient.dll",
        "C:\\Program Files\\Firebird\\Firebird_3_0\\fbclient.dll",
        "C:\\Program Files\\Firebird\\Firebird_3_0\\bin\\fbclient.dll",
        "D:\\FB25\\fbclient.dll",
        "D:\\FB25\\bin\\fbclient.dll",
        "C:\\Windows\\system32\\fbclient.dll",
        // the installation's folder again through PATH, quoted: tried once
        "C:\\Ferramentas\\fbclient.dll",
    };
    // The empty entry between the two semicolons adds no candidate.
    EXPECT_EQ(fb::CandidatosCliente(locais), esperado);
}

TEST(ClienteFirebird, MesmaPastaComOutraCaixaEUmaVezSo)
{
    fb::TLocaisCliente locais;
    locais.PastaExecutavel = "C:\\Zelvar";
    locais.Instalacoes = {"c:\\zelvar\\"};
    locais.Path = "C:/Zelvar/bin";
    EXPECT_EQ(fb::CandidatosCliente(locais),
              (std::vector<std::string>{"C:\\Zelvar\\fbclient.dll", "c:\\zelvar\\bin\\fbclient.dll",
                                        "C:/Zelvar/bin\\fbclient.dll"}));
}

TEST(ClienteFirebird, MensagemDizOndeProcurouPorqueEOQueInstalar)
{
    // Each tried path is listed on its own line, indented two spaces, with its reason in
    // parentheses. The last argument is the folder the message suggests copying the client into.
    const std::string texto = fb::MensagemClienteAusente(
        {{"C:\\Zelvar SPED\\fbclient.dll", "não existe"},
         {"C:\\Program Files (x86)\\Firebird\\Firebird_3_0\\fbclient.dll", "é de 32 bits; este programa precisa do de 64 bits"}},
        "C:\\Zelvar SPED\\");
    EXPECT_NE(texto.find("fbclient.dll) não foi encontrado"), std::string::npos) << texto;
    EXPECT_NE(texto.find("  C:\\Zelvar SPED\\fbclient.dll (não existe)\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Firebird_3_0\\fbclient.dll (é de 32 bits; este programa precisa do de 64 bits)"),
              std::string::npos) << texto;
    EXPECT_NE(texto.find("Instale o Firebird 3.0 de 64 bits"), std::string::npos) << texto;
    EXPECT_NE(texto.find("para a pasta deste programa (C:\\Zelvar SPED\\)"), std::string::npos) << texto;
}

} // namespace
