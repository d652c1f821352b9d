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

// Lower-case accented letters of fields that are not folded reach the file as their Windows-1252 bytes:
// the company's name (0000) and address (0005) as the ERP holds them, and in a complementary text (C110)
// the letters the clean-up does not fold.
TEST(TextoErp, LowerCaseAccentedLettersAreWrittenAsTheirWindows1252Bytes)
{
    TBaseExemplo base("acentos");
    base.Altera({
        "update ent set ent_nome = 'Comércio Ação Põe Müller', ent_apelido = 'Açougue São Tomé' "
        "where ent_idclasse = 'LIC'",
        "update ent_end set ente_end = 'Rua da Conceição', ente_compl = 'Sobreloja ü', ente_bai = 'Jardim Itaúna' "
        "where ente_fkent_id in (select ent_id from ent where ent_idclasse = 'LIC')",
        "update emp_nfs_inf_adicionais set infadic_infcompl = 'Citroën Noël naïve île maçã'",
    });
    const Execucao e = Gera(base);
    ASSERT_FALSE(e.linhas.empty());
    std::ifstream f(base.Pasta() + "/ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt", std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(f, l);)
        linhas.push_back(l);
    ASSERT_GE(linhas.size(), 3u);
    EXPECT_NE(linhas[0].find("|Com\xE9rcio A\xE7\xE3o P\xF5" "e M\xFCller|"), std::string::npos) << linhas[0];
    EXPECT_EQ(linhas[2].rfind("|0005|", 0), 0u) << linhas[2];
    for (const char* trecho : {"|A\xE7ougue S\xE3o Tom\xE9|", "|Rua da Concei\xE7\xE3o|", "|Sobreloja \xFC|", "|Jardim Ita\xFA" "na|"})
        EXPECT_NE(linhas[2].find(trecho), std::string::npos) << trecho << " in " << linhas[2];
    const auto c110 = std::ranges::count_if(linhas, [](const std::string& l) {
        return l.rfind("|C110|", 0) == 0 && l.find("|Citro\xEBn No\xEBl na\xEFve \xEEle maca|") != std::string::npos;
    });
    EXPECT_GE(c110, 1);
}
