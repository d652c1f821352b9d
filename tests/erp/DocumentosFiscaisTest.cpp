// Check digits of the generated documents and the statement splitting of the schema script.
#include "DocumentosFiscais.h"
#include "EsquemaErp.h"
#include <gtest/gtest.h>

namespace {

TEST(DocumentosFiscaisTest, DigitosVerificadoresDeDocumentosConhecidos)
{
    // Each Completa function computes the check digits and appends them: a 12-digit CNPJ and a
    // 9-digit CPF each gain two digits.
    EXPECT_EQ(CompletaCnpj("112223330001"), "11222333000181");
    EXPECT_EQ(CompletaCpf("529982247"), "52998224725");
    // For this registration the first check digit goes in ninth place, between the eighth and
    // ninth input digits, and the second is appended. So 10 digits become 12.
    EXPECT_EQ(CompletaInscricaoSP("1100424911"), "110042490114");
    // An EAN-13 gains one digit from its first 12, and Digitos pads with leading zeros up to the
    // given length.
    EXPECT_EQ(CompletaEan13("400638133393"), "4006381333931");
    EXPECT_EQ(Digitos(42, 5), "00042");
}

TEST(EsquemaErpTest, ScriptDivididoEmComandos)
{
    const struct {
        const char* script;
        std::vector<std::string> comandos;
    } casos[] = {
        {"create table a (x integer);\ncreate table b (y integer);", {"create table a (x integer)", "\ncreate table b (y integer)"}},
        {"-- comentário; com ponto e vírgula\ninsert into a values ('x;y');", {"\ninsert into a values ('x;y')"}},
        {"  ;\n;", {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ComandosDoScript(caso.script), caso.comandos) << caso.script;
    // The real schema script has to yield more than 30 commands.
    EXPECT_GT(ComandosDoScript(ScriptEsquemaErp()).size(), 30u);
}

} // namespace
