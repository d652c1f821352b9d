/*
 * Checks the TSPED base. LimpaRegistros must rebuild a block's records and counters while keeping
 * its settings and written flag. The write hooks can replace, extend or add lines around a
 * register.
 */
#include "SpedBase.h"

#include <gtest/gtest.h>

namespace {
struct TItem {
    std::string COD;
};

// A minimal block: one list, one counter, rebuilt by LimpaRegistros.
class TBlocoTeste : public TSPED {
public:
    TBlocoTeste() { MontaRegistros(); }
    ~TBlocoTeste() override { DescartaRegistros(); }
    // LimpaRegistros calls this pair to rebuild the list and reset the counter, as the first test
    // shows.
    void MontaRegistros() override { FLista = std::make_unique<TRegistroList<TItem>>(); FContador = 0; }
    void DescartaRegistros() override { FLista.reset(); }
    TRegistroList<TItem>& Lista() { return *FLista; }
    int FContador = 0;
    // Runs one register between the before and after hooks. AddRegistro closes it with the
    // delimiter.
    void Escreve(const TWriteHooks* h) { HookAntes(h); AddRegistro("|X|1", h); HookDepois(h); }

private:
    std::unique_ptr<TRegistroList<TItem>> FLista;
};
} // namespace

TEST(TSPED, LimpaRegistrosRebuildsButKeepsSettings)
{
    TBlocoTeste b;
    b.SetDelimitador("|");
    b.SetGravado(true);
    b.Lista().New()->COD = "1";
    b.Add("|L");
    b.FContador = 7;
    b.LimpaRegistros();
    EXPECT_EQ(b.Lista().Count(), 0u);
    EXPECT_EQ(b.FContador, 0);
    EXPECT_TRUE(b.Conteudo().empty());
    EXPECT_TRUE(b.Gravado());
    EXPECT_EQ(b.Delimitador(), "|");
}

TEST(TSPED, WriteHooks)
{
    TBlocoTeste b;
    b.SetDelimitador("|");
    TWriteHooks h;
    b.Escreve(&h);
    h.OnBeforeWrite = [](std::string& s) { s = "|ANTES|"; };
    h.OnWrite = [](std::string& s) { s += "|2"; };
    h.OnAfterWrite = [](std::string&) {};
    b.Escreve(&h);
    // With no hook set, only "|X|1|" is written. OnBeforeWrite then adds its own line. OnWrite
    // extends the register before the closing delimiter. The OnAfterWrite that leaves its text
    // empty adds no line.
    const std::vector<std::string> esperado = {"|X|1|", "|ANTES|", "|X|1|2|"};
    EXPECT_EQ(b.Conteudo(), esperado);
    EXPECT_EQ(MensagemSemPai("0175", "0150"), "O registro 0175 deve ser filho do registro 0150, e não existe nenhum 0150 pai!");
}
