// The Database setting read into its parts and written back, as the window's connection dialog does.
#include "EnderecoBanco.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// One Database setting and the parts it should read into. Port and host are empty for a local
// file.
struct TCasoEndereco {
    const char* Banco;
    bool Servidor;
    const char* Host;
    const char* Porta;
    const char* Caminho;
};

// A single drive letter before a colon keeps the setting local, so the colon of a Windows path is
// never taken as the host separator. A host in square brackets keeps its inner colons, and an
// optional "/port" may follow the host.
constexpr TCasoEndereco Casos[] = {
    {"/dados/erp.fdb", false, "", "", "/dados/erp.fdb"},
    {"C:\\Zelvar\\ZelvarEmpresarial\\DB\\ZELVAR.FDB", false, "", "", "C:\\Zelvar\\ZelvarEmpresarial\\DB\\ZELVAR.FDB"},
    {"servidor:/dados/erp.fdb", true, "servidor", "", "/dados/erp.fdb"},
    {"192.168.0.10/3051:C:\\DB\\ZELVAR.FDB", true, "192.168.0.10", "3051", "C:\\DB\\ZELVAR.FDB"},
    // The forms the ERP itself writes on Windows.
    {"C:\\ZELVAR\\DADOS.FDB", false, "", "", "C:\\ZELVAR\\DADOS.FDB"},
    {"servidor:C:\\ZELVAR\\DADOS.FDB", true, "servidor", "", "C:\\ZELVAR\\DADOS.FDB"},
    {"servidor/3051:C:\\ZELVAR\\DADOS.FDB", true, "servidor", "3051", "C:\\ZELVAR\\DADOS.FDB"},
    {"servidor:ZELVAR", true, "servidor", "", "ZELVAR"},
    {"localhost:/dados/erp.fdb", true, "localhost", "", "/dados/erp.fdb"},
    {"[::1]:/dados/erp.fdb", true, "[::1]", "", "/dados/erp.fdb"},
    {"[fe80::1]/3051:C:\\ZELVAR\\DADOS.FDB", true, "[fe80::1]", "3051", "C:\\ZELVAR\\DADOS.FDB"},
};

TEST(EnderecoBancoTest, LidoEEscritoDeVolta)
{
    for (const TCasoEndereco& c : Casos) {
        const TEnderecoBanco e = TEnderecoBanco::Le(c.Banco);
        EXPECT_EQ(e.Servidor, c.Servidor) << c.Banco;
        EXPECT_EQ(e.Host, c.Host) << c.Banco;
        EXPECT_EQ(e.Porta, c.Porta) << c.Banco;
        EXPECT_EQ(e.Caminho, c.Caminho) << c.Banco;
        // Texto must rebuild exactly the original text from the parts, so reading and writing back
        // round-trips.
        EXPECT_EQ(e.Texto(), c.Banco);
        // BancoNoServidor must agree with the Servidor flag that Le sets.
        EXPECT_EQ(BancoNoServidor(c.Banco), c.Servidor) << c.Banco;
    }
}

struct TCasoRecusado {
    // The aggregate fields are filled in order: Servidor, Host, Porta, Caminho.
    TEnderecoBanco Endereco;
    const char* Mensagem;
};

TEST(EnderecoBancoTest, UmaParteQueFaltaOuErradaEDitaPeloNome)
{
    const TCasoRecusado casos[] = {
        {{false, "", "", " "}, "Informe o arquivo do banco de dados."},
        {{true, "", "", "/dados/erp.fdb"}, "Informe o nome ou endereço do servidor do banco de dados."},
        {{true, "serv:idor", "", "/d.fdb"}, "O nome do servidor \"serv:idor\" não pode ter ':', '/' nem '\\'."},
        {{true, "servidor", "30a0", "/d.fdb"}, "A porta do servidor \"30a0\" deve ser um número de 1 a 65535."},
        {{true, "servidor", "70000", "/d.fdb"}, "A porta do servidor \"70000\" deve ser um número de 1 a 65535."},
        {{true, "servidor", "3050", ""}, "Informe o caminho do banco de dados no servidor."},
    };
    // Texto reports the first missing or wrong part by throwing std::invalid_argument with that
    // part's Portuguese message.
    for (const TCasoRecusado& c : casos) {
        try {
            (void)c.Endereco.Texto();
            // ADD_FAILURE does not stop the test, so the remaining cases still run.
            ADD_FAILURE() << "aceito: " << c.Mensagem;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.Mensagem);
        }
    }
}

} // namespace
