// Text as the ERP holds it, with delimiters, line breaks, tabs and control characters, reaches the
// file without breaking a line or a field.
#include "ExecucaoFiscal.h"
#include "LayoutEFD.h"

using namespace app_teste;

TEST(TextoErp, DelimitersAndControlCharactersOfTheDatabaseKeepEveryLineInItsLayout)
{
    TBaseExemplo base("texto_erp");
    // '|', CR, LF, TAB and SOH inside the company name, its bairro, the accountant's name and bairro,
    // and the units' descriptions.
    const std::string ruins = "'X' || ascii_char(124) || ascii_char(13) || ascii_char(10) || ascii_char(9) || "
                              "ascii_char(1) || 'Y'";
    base.Altera({
        "update ent set ent_nome = " + ruins + " where ent_idclasse = 'LIC'",
        "update ent_end set ente_bai = " + ruins +
            " where ente_fkent_id in (select ent_id from ent where ent_idclasse = 'LIC')",
        "update ent_contador set ctd_nome = " + ruins + ", ctd_bai = " + ruins,
        "update emp_produto_undmedida set und_nome = " + ruins,
    });
    const Execucao e = Gera(base);
    ASSERT_FALSE(e.linhas.empty());
    const int versao = std::stoi(Campos(e.linhas.at(0)).at(1));
    int limpos = 0;
    for (const std::string& l : e.linhas) {
        EXPECT_TRUE(std::ranges::none_of(l, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) << l;
        const TRegistroLayout* layout = ProcuraLayout(efd::LayoutEFD(), l.substr(1, 4));
        ASSERT_NE(layout, nullptr) << l;
        const auto escritos = std::ranges::count_if(
            layout->Campos, [&](const TCampoLayout& c) { return c.Escrito(versao, DataNumerica(2024, 3, 1)); });
        EXPECT_EQ(static_cast<long>(Campos(l).size()), escritos) << l;
        limpos += std::ranges::count(Campos(l), std::string("X     Y"));
    }
    // 0000 NOME, 0005 BAIRRO, 0100 NOME and BAIRRO, one 0190 DESCR at least.
    EXPECT_GE(limpos, 5);
}
