#include <set>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "ExecucaoFiscal.h"
#include "RegrasCruzadas.h"

using namespace app_teste;

TEST(Bloco0Fiscal, SampleMonthFromTheDatabase)
{
    TBaseExemplo base("amostra");
    const Execucao e = Gera(base);
    for (const auto& a : e.avisos)
        EXPECT_NE(a.substr(0, 3), "(0-") << a; // block 0 of the sample is clean
    const auto c0000 = Campos(e.linhas.at(0));
    EXPECT_EQ(c0000[0], "0000");
    EXPECT_EQ(c0000[1], "018"); // the layout of 2024
    EXPECT_EQ(c0000[3], "01032024");
    EXPECT_EQ(c0000[6].size(), 14u); // company CNPJ, CPF empty
    EXPECT_EQ(c0000[7], "");
    EXPECT_EQ(c0000[13], "A");
    EXPECT_EQ(c0000[14], "1");
    EXPECT_EQ(e.linhas.at(1), "|0001|0|");
    // Participants: a document of 11 characters is a CPF, 14 a CNPJ; foreigners get 9999999.
    bool temCpf = false, temCnpj = false;
    for (const auto& l : Registros(e, "0150")) {
        const auto c = Campos(l);
        EXPECT_TRUE(c[4].empty() != c[5].empty() || (c[4].empty() && c[5].empty())) << l;
        temCpf |= c[5].size() == 11 && c[4].empty();
        temCnpj |= c[4].size() == 14 && c[5].empty();
        if (c[3] != "1058" && c[3] != "01058") {
            EXPECT_EQ(c[7], "9999999") << l;
        }
    }
    EXPECT_TRUE(temCpf);
    EXPECT_TRUE(temCnpj);
    for (const auto& l : Registros(e, "0200"))
        EXPECT_EQ(Campos(l).at(6), "00") << l; // every item is goods for resale
    for (const auto& l : Registros(e, "0450"))
        EXPECT_LE(Utf8Length(Campos(l).at(1)), 6u) << l;
    EXPECT_FALSE(Registros(e, "0400").empty());
    EXPECT_EQ(e.linhas.back(), "|9999|" + std::to_string(e.linhas.size()) + "|");
    // Block 0 defines, once, every code the file uses and nothing else.
    EXPECT_EQ(RegrasCruzadas(e), std::vector<std::string>{});
    EXPECT_EQ(DefinidosSemUso(e), std::vector<std::string>{});
}

TEST(Bloco0Fiscal, ParticipantRegistrationsAndDuplicates)
{
    TBaseExemplo base("participantes");
    // Four domestic participants of the month with a state registration.
    std::vector<std::string> cod;
    for (const auto& l : Registros(Gera(base), "0150")) {
        const auto c = Campos(l);
        if (c.at(3) == "1058" && !c.at(6).empty() && cod.size() < 4)
            cod.push_back(c.at(1));
    }
    ASSERT_EQ(cod.size(), 4u);
    base.Altera({
        "update ent_doc set entdj_insce = 'ISENTO' where entd_fkent_id = " + cod[0],
        "update ent_doc set entdj_insce = '123.456.789' where entd_fkent_id = " + cod[1],
        "update ent_doc set entdj_insce = '12-345/6' where entd_fkent_id = " + cod[2],
        "update ent set ent_nome = '  Comércio & Cia | (Filial)  ' where ent_id = " + cod[3],
        // a second main address: the participant's rows arrive together and make one 0150
        "insert into ent_end (ente_id, ente_fkent_id, ente_tipo, ente_fkcid_id, ente_end, ente_no, ente_bai) "
        "select 900000, ente_fkent_id, 1, ente_fkcid_id, 'RUA NOVA', '1', 'CENTRO' from ent_end "
        "where ente_fkent_id = " + cod[0] + " and ente_tipo = 1",
    });
    const Execucao e = Gera(base);
    EXPECT_EQ(Campos(Registro0150(e, cod[0])).at(6), "");
    EXPECT_EQ(Campos(Registro0150(e, cod[1])).at(6), "123456789");
    EXPECT_EQ(Campos(Registro0150(e, cod[2])).at(6), "12-345/6");
    EXPECT_EQ(Campos(Registro0150(e, cod[3])).at(2), "Comercio  Cia  Filial");
    const auto r0150 = Registros(e, "0150");
    EXPECT_EQ(std::count_if(r0150.begin(), r0150.end(), [&](const std::string& l) { return Campos(l).at(1) == cod[0]; }),
              1);
}

TEST(Bloco0Fiscal, ItemsBarCodesAndProfileC)
{
    TBaseExemplo base("itens");
    base.Altera({"update emp_produto_fornecedor set fpd_codbarra = 'SEM GTIN'"});
    const auto itens = Registros(Gera(base), "0200");
    ASSERT_FALSE(itens.empty());
    for (const auto& l : itens)
        EXPECT_EQ(Campos(l).at(3), "") << l;
    TOpcoesFiscal opcoes;
    opcoes.Perfil = 2;
    opcoes.Versao = 0;
    const Execucao e = Gera(base, opcoes);
    EXPECT_EQ(Campos(e.linhas.at(0))[1], "016");
    EXPECT_EQ(Campos(e.linhas.at(0))[13], "C");
    EXPECT_TRUE(Registros(e, "0400").empty());
    EXPECT_TRUE(Registros(e, "0450").empty());
    // Profile C writes no C170: its items are those block K lists, with their units and conversions.
    std::set<std::string> itens0200, itensK200, unidades0190, unidades0200;
    for (const auto& l : Registros(e, "0200")) {
        itens0200.insert(Campos(l).at(1));
        unidades0200.insert(Campos(l).at(5));
    }
    for (const auto& l : Registros(e, "0220"))
        unidades0200.insert(Campos(l).at(1));
    for (const auto& l : Registros(e, "K200"))
        itensK200.insert(Campos(l).at(2));
    for (const auto& l : Registros(e, "0190"))
        unidades0190.insert(Campos(l).at(1));
    EXPECT_FALSE(itensK200.empty());
    EXPECT_EQ(itens0200, itensK200);
    EXPECT_EQ(unidades0190, unidades0200);
}

// An item's conversions to one unit are taken in the order of their texts: one without a factor
// ("" comes first) is reported, the next one with a factor is the item's 0220 for that unit.
TEST(Bloco0Fiscal, ConversionWithoutFactorGivesWayToTheNextOfTheSameUnit)
{
    TBaseExemplo base("conversoes");
    // The 0220 lines of each item, as the file writes them under it.
    auto conversoes = [](const Execucao& e) {
        std::map<std::string, std::vector<std::string>> porItem;
        std::string item;
        for (const auto& l : e.linhas) {
            if (l.rfind("|0200|", 0) == 0)
                item = Campos(l).at(1);
            else if (l.rfind("|0220|", 0) == 0)
                porItem[item].push_back(l);
        }
        return porItem;
    };
    const auto antes = conversoes(Gera(base));
    std::string item;
    auto emCaixa = [](const std::string& l) { return l.rfind("|0220|CX|", 0) == 0; };
    for (const auto& [codigo, linhas] : antes)
        if (item.empty() && std::any_of(linhas.begin(), linhas.end(), emCaixa))
            item = codigo;
    ASSERT_FALSE(item.empty()) << "an item converted to CX";
    // On a stock count entry of the month: block C leaves it out, its conversions count.
    base.Altera({"insert into emp_entrada (nfe_id, nfe_dtmovimento, nfe_lkbalanco_id)"
                 " values (990001, '2024-03-15', 1)",
                 "insert into emp_entradai (nfei_id, nfei_nfe_id, nfei_fkprd_id, nfei_lkund_base_sigla,"
                 " nfei_lkund_fisica_sigla, nfei_cal_conv) values (990001, 990001, " + item + ", 'UN', 'CX', '')"});
    const Execucao e = Gera(base);
    EXPECT_EQ(conversoes(e), antes);
    EXPECT_EQ(std::count(e.avisos.begin(), e.avisos.end(),
                         "(0-0220) Item " + item +
                             ": a conversão para a unidade \"CX\" não tem fator (\"\"); o registro 0220 não foi gerado."),
              1);
}

TEST(Bloco0Fiscal, InventoryOptionTakesUnitsAndItemsFromTheMaster)
{
    TBaseExemplo base("inventario");
    TOpcoesFiscal opcoes;
    opcoes.Inventario = true;
    opcoes.DataInventario = "31/03/2024";
    const Execucao comInventario = Gera(base, opcoes);
    const Execucao semInventario = Gera(base);
    // The option adds exactly the items the inventory lists and the month's documents do not use, with
    // the units those items need (their own and those they convert to) that were not defined yet.
    auto codigos = [](const Execucao& e, const std::string& reg, size_t campo) {
        std::set<std::string> c;
        for (const auto& l : Registros(e, reg))
            c.insert(Campos(l).at(campo));
        return c;
    };
    auto menos = [](const std::set<std::string>& a, const std::set<std::string>& b) {
        std::set<std::string> r;
        std::ranges::set_difference(a, b, std::inserter(r, r.end()));
        return r;
    };
    const std::set<std::string> itensAntes = codigos(semInventario, "0200", 1), unidadesAntes = codigos(semInventario, "0190", 1);
    const std::set<std::string> itensDepois = codigos(comInventario, "0200", 1);
    EXPECT_EQ(menos(itensAntes, itensDepois), std::set<std::string>{}); // nothing goes
    const std::set<std::string> adicionados = menos(itensDepois, itensAntes);
    EXPECT_FALSE(adicionados.empty());
    EXPECT_EQ(adicionados, menos(codigos(comInventario, "H010", 1), itensAntes));
    std::set<std::string> unidadesDosAdicionados;
    std::string item;
    for (const auto& l : comInventario.linhas) {
        const auto c = Campos(l);
        if (c[0] == "0200")
            item = c[1];
        if (adicionados.contains(item) && (c[0] == "0200" || c[0] == "0220"))
            unidadesDosAdicionados.insert(c[0] == "0200" ? c[5] : c[1]);
    }
    EXPECT_EQ(menos(codigos(comInventario, "0190", 1), unidadesAntes), menos(unidadesDosAdicionados, unidadesAntes));
    auto u = Registros(comInventario, "0190");
    EXPECT_EQ(std::unique(u.begin(), u.end()), u.end());
}

TEST(Bloco0Fiscal, UnreadableConversionStopsTheRunNamingItemAndText)
{
    TBaseExemplo base("conversao");
    base.Altera({"update emp_entradai set nfei_cal_conv = 'CX 12'"});
    TDm dm(base.Pasta());
    TDm_SpedFiscal consultas(dm);
    efd::TSPEDFiscal sped;
    sped.SetPath(base.Pasta());
    TGeracaoFiscal geracao(consultas, sped);
    TOpcoesFiscal o;
    o.DtInicial = "01/03/2024";
    o.DtFinal = "31/03/2024";
    try {
        geracao.Executa(o, [] { return true; });
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"CX 12\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(sped.Bloco_0().Registro0001().Registro0200.Count(), 0u); // nothing left in the writer
}
