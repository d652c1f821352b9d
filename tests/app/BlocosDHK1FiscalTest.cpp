// Blocks D, H, K and 1 of the fiscal run on small sample databases changed to build each case: the
// CT-e kept and skipped, the inventory with its log, the stock of moved items and the card totals;
// and the sample month's whole file, with and without the inventory, against its own totals and
// the validator's rules.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "Currency.h"
#include "ExecucaoFiscal.h"
#include "Numeros.h"
#include "PeriodoFiscal.h"
#include "TotaisArquivo.h"
#include "VerificaArquivo.h"

using namespace app_teste;

namespace {

// One integer the sample database answers.
int64_t Numero(const TBaseExemplo& base, const std::string& sql)
{
    // Opens its own connection on each call and reads the first column of the first row as an
    // integer.
    TDm dm(base.Pasta());
    TConsulta q(dm.MyDB, "numero", sql);
    q.Open();
    return q.Fields(0).AsLargeInt();
}

Currency Valor(const std::string& campo) { return Currency::FromString(campo); }

// Inventory options at the period's end; valor and motivo are the option indexes as the form
// passes them.
TOpcoesFiscal ComInventario(int valor = 0, int motivo = 0)
{
    TOpcoesFiscal o;
    o.Inventario = true;
    o.DataInventario = "31/03/2024";
    o.ValorInventario = valor;
    o.MotivoInventario = motivo;
    return o;
}

} // namespace

TEST(BlocoDFiscal, OneD100PerCteWithItsD190AndInterstateFreightBySenderSkipped)
{
    TBaseExemplo base("blocod");
    // A CT-e in situation 20 (the ERP writes the CFOP with a dot, the other situations empty) for
    // freight paid by the buyer of an invoice of its own.
    base.Altera({
        "insert into emp_entrada (nfe_id, nfe_fkemitente_id, nfe_fkloja_id, nfe_emissor_documento, nfe_nf_chaveacesso,"
        " nfe_dtemissao, nfe_dtmovimento, nfe_frete_indicador) values (900, 2, 1, 'T', 'K900', '2024-03-04 10:00',"
        " '2024-03-04 10:00', '1')",
        "insert into emp_cte (cte_id, cte_lkemitente_id, cte_lknat_id, cte_lknat_cod, cte_dtemissao, cte_ufsigla_emitente,"
        " cte_ufsigla_destinatario, cte_modelo, cte_prot_codstatus, cte_serie, cte_ct_numero, cte_prot_chave, cte_tp_cte,"
        " cte_infcarga_vlcarga, cte_vltot_prestserv, cte_imp_cst_icms20, cte_imp_percaliq_icms20, cte_imp_vlbc_icms20,"
        " cte_imp_vl_icms20, cte_imp_vl_icmsstret60, cte_codcid_inicio, cte_codcid_fim) select 100, min(ent_id), 6,"
        " '1.353', '2024-03-05 09:00', 'SP', 'SP', '57', '100', '1', '9100', 'K9100', '0', 1000, 100, '20', 12, 80, 9.6,"
        " 0.5, 3550308, 3509502 from ent where ent_idclasse = 'TRA'",
        "insert into emp_cte_nfref (ctenf_id, ctenf_fkcte_id, ctenf_chave_nf) values (900, 100, 'K900')",
    });
    // The carrier's id is the participant code D100 writes.
    const std::string transportadora = std::to_string(Numero(base, "select min(ent_id) from ent where ent_idclasse = 'TRA'"));
    // Counts the distinct freight indicators of the entries a CT-e refers to; the number is
    // appended in quotes.
    const std::string referidas = "select count(distinct e.nfe_frete_indicador) from emp_cte c"
                                  " join emp_cte_nfref r on r.ctenf_fkcte_id = c.cte_id"
                                  " join emp_entrada e on e.nfe_nf_chaveacesso = r.ctenf_chave_nf where c.cte_ct_numero = ";
    // Preconditions of the sample: CT-e 3001 refers to one entry with indicator '0' and comes from
    // outside SP, and CT-e 3002 refers to entries with two indicators.
    ASSERT_EQ(Numero(base, referidas + "'3001' and e.nfe_frete_indicador = '0' and c.cte_ufsigla_emitente <> 'SP'"), 1);
    ASSERT_EQ(Numero(base, referidas + "'3002'"), 2);
    const Execucao e = Gera(base);
    const auto d100 = Registros(e, "D100");
    std::vector<std::string> numeros;
    for (const auto& l : d100)
        numeros.push_back(Campos(l).at(8));
    // 3001: freight by the sender from another state; 3002: two rows (two freight indicators).
    EXPECT_EQ(std::ranges::count(numeros, "3001"), 0);
    // The two indicators would give two joined rows; the CT-e must still be written once.
    EXPECT_EQ(std::ranges::count(numeros, "3002"), 1);
    ASSERT_EQ(std::ranges::count(numeros, "9100"), 1);
    const auto linha = std::ranges::find_if(e.linhas, [](const std::string& l) { return l.find("|9100|") != std::string::npos; });
    // The first line holding "|9100|" is the new CT-e's D100, with its own D190 right after it.
    EXPECT_EQ(*linha, "|D100|0|1|" + transportadora + "|57|00|1||9100|K9100|05032024|05032024|0||1000,00|0,00|1|100,00|"
                      "80,00|9,60|0,00||1.1.3.01.005|3550308|3509502|");
    // The CFOP stored with a point, "1.353", is written as 1353.
    EXPECT_EQ(*(linha + 1), "|D190|020|1353|12,00|100,00|80,00|9,60|0,50||");
    // Every D100 has its D190 with the same ICMS, and the date of acquisition of its entry.
    for (auto l = e.linhas.begin(); l != e.linhas.end(); ++l) {
        if (!l->starts_with("|D100|"))
            continue;
        const auto d = Campos(*l), a = Campos(*(l + 1));
        ASSERT_EQ(a.at(0), "D190");
        // Field 11 must equal field 10, and the ICMS base and value in fields 18 and 19 must match
        // D190 fields 5 and 6.
        EXPECT_EQ(d.at(11), d.at(10)) << *l;
        EXPECT_EQ(d.at(18), a.at(5)) << *l;
        EXPECT_EQ(d.at(19), a.at(6)) << *l;
    }
}

TEST(BlocoHFiscal, InventoryBelowZeroDriftedStockInactiveItemAndLog)
{
    TBaseExemplo base("blocoh");
    // Active items that have a fiscal class; three of them are picked by id.
    const std::string ativos = "select prd_id from emp_produto where prd_fksit_id = 1 and prd_fkclf_id is not null";
    const int64_t negativo = Numero(base, "select min(prd_id) from (" + ativos + ")");
    const int64_t divergente = Numero(base, "select min(prd_id) from (" + ativos + ") where prd_id > " + std::to_string(negativo));
    const int64_t inativo = Numero(base, "select max(prd_id) from (" + ativos + ")");
    base.Altera({
        "update emp_produto set prd_estoque_anterior = -10000, prd_estoque_atual = -10000 where prd_id = " +
            std::to_string(negativo),
        "update emp_produto set prd_estoque_atual = prd_estoque_atual + 2 where prd_id = " + std::to_string(divergente),
        "update emp_produto set prd_fksit_id = 2 where prd_id = " + std::to_string(inativo),
    });
    const Execucao e = Gera(base, ComInventario(1, 1));
    const auto h005 = Registros(e, "H005");
    ASSERT_EQ(h005.size(), 1u);
    EXPECT_EQ(Campos(h005[0]).at(1), "31032024");
    // Motive index 1 is written as "02".
    EXPECT_EQ(Campos(h005[0]).at(3), "02") << "the motive chosen";
    Currency soma;
    std::map<std::string, std::vector<std::string>> itens;
    for (const auto& l : Registros(e, "H010")) {
        const auto c = Campos(l);
        itens[c.at(1)] = c;
        soma += Valor(c.at(5));
        // VL_ITEM is QTD times VL_UNIT to the cent.
        const Currency qtd = Valor(c.at(3)), unitario = Valor(c.at(4));
        // Rounds the product of the raw values half up: raws 20000 and 12345 give 246900000, plus
        // 500000 and divided by 1000000 gives 247, times 100 gives 24700.
        const int64_t produto = (qtd.Raw() * unitario.Raw() + 500000) / 1000000 * 100;
        EXPECT_EQ(Valor(c.at(5)).Raw(), produto) << l;
    }
    EXPECT_EQ(FormataFixo(soma, 2), Campos(h005[0]).at(2)) << "VL_INV is the sum of the H010 values";
    EXPECT_EQ(Registros(e, "H020").size(), itens.size()) << "a motive other than the period's end: one H020 per item";
    EXPECT_FALSE(itens.contains(std::to_string(inativo)));
    ASSERT_TRUE(itens.contains(std::to_string(negativo)));
    // Stock below zero is listed at quantity and value zero.
    EXPECT_EQ(itens[std::to_string(negativo)].at(3), "0,000");
    EXPECT_EQ(itens[std::to_string(negativo)].at(5), "0,00");

    // Read in binary so each line keeps its trailing "\r", which the pattern below requires.
    std::ifstream log(base.Pasta() + "/logs/Registro_H.log", std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(log, l);)
        linhas.push_back(l);
    // The item below zero is logged too (it once was left out), and warned of with its computed stock.
    ASSERT_EQ(linhas.size(), 2u) << "the item below zero and the drifted item";
    EXPECT_NE(linhas[0].find("Codigo do Item: " + std::to_string(negativo) + " | Estoque Calculada: -"),
              std::string::npos) << linhas[0];
    EXPECT_TRUE(std::ranges::any_of(e.avisos, [&](const std::string& a) {
        return a.find("item " + std::to_string(negativo) + " com estoque calculado negativo (-") != std::string::npos;
    }));
    std::string calculado = itens[std::to_string(divergente)].at(3);
    // Keeps the integer part of the quantity, "15,000" giving "15"; the recorded stock is that
    // plus 2.
    calculado = calculado.substr(0, calculado.find(','));
    // A line holds a time stamp in brackets, the item, its computed stock and its recorded stock.
    const std::regex forma(R"(\[ \d\d/\d\d/\d{4} \d\d:\d\d:\d\d \] : Codigo do Item: )" + std::to_string(divergente) +
                           R"( \| Estoque Calculada: )" + calculado + R"( \| Estoque Gravado: )" +
                           std::to_string(std::stoi(calculado) + 2) + "\r");
    EXPECT_TRUE(std::regex_match(linhas[1], forma)) << linhas[1];
}

TEST(BlocoHFiscal, InventoryDateMissingOrInvalidStopsBeforeTheRun)
{
    TBaseExemplo base("blocoh_data");
    // An empty date and an impossible day each get their own message.
    for (auto [data, mensagem] : {std::pair{"", "Gerar Inventário: informe a data do inventário (dd/mm/aaaa)."},
                                  std::pair{"31/02/2024", "Gerar Inventário: a data do inventário \"31/02/2024\" não é "
                                                          "uma data válida (dd/mm/aaaa)."}}) {
        TOpcoesFiscal o = ComInventario();
        o.DataInventario = data;
        o.DtInicial = "01/03/2024";
        o.DtFinal = "31/03/2024";
        TDm dm(base.Pasta() + "/sem_configuracao"); // no settings file: the database is never opened
        TDm_SpedFiscal consultas(dm);
        efd::TSPEDFiscal sped;
        sped.SetPath(base.Pasta());
        TGeracaoFiscal geracao(consultas, sped);
        try {
            geracao.Executa(o, [] { return true; });
            ADD_FAILURE() << "no message for \"" << data << "\"";
        } catch (const EPeriodoInvalido& erro) {
            EXPECT_STREQ(erro.what(), mensagem);
        }
    }
}

TEST(BlocoKFiscal, OneK200PerMovedItemOfBlock0AtThePeriodsEnd)
{
    TBaseExemplo base("blocok");
    // Every item recorded below zero.
    base.Altera({"update emp_produto set prd_estoque_atual = -5"});
    const Execucao e = Gera(base);
    EXPECT_EQ(Registros(e, "K100"), std::vector<std::string>{"|K100|01032024|31032024|"});
    std::set<std::string> itens0200, itensK200;
    for (const auto& l : Registros(e, "0200"))
        itens0200.insert(Campos(l).at(1));
    const auto k200 = Registros(e, "K200");
    ASSERT_FALSE(k200.empty());
    for (const auto& l : k200) {
        const auto c = Campos(l);
        EXPECT_TRUE(itensK200.insert(c.at(2)).second) << "one K200 per item: " << l;
        EXPECT_TRUE(itens0200.contains(c.at(2))) << l;
        // A recorded stock below zero is listed as 0,000.
        EXPECT_EQ(l, "|K200|31032024|" + c.at(2) + "|0,000|0||") << "recorded stock below zero: 0";
    }
}

// An item sold only through NFC-e (written without item lines) still holds stock: block 0 defines
// it, with its unit, and block K lists it.
TEST(BlocoKFiscal, ItemMovedOnlyByNfceIsDefinedAndListed)
{
    TBaseExemplo base("so_nfce");
    // A new item id one above the highest, copied from item 1 with stock 12; one authorised,
    // uncancelled NFC-e line is moved to it.
    const int64_t item = Numero(base, "select max(p.prd_id) + 1 from emp_produto p");
    base.Altera({"insert into emp_produto (prd_id, prd_nomecomp, prd_fksit_id, prd_fkund1_id, prd_fkicm_id, prd_fkclf_id, "
                 "prd_ncm, prd_estoque_atual) select " + std::to_string(item) + ", 'BALA DE GOMA AVULSA', 1, prd_fkund1_id, "
                 "prd_fkicm_id, prd_fkclf_id, prd_ncm, 12 from emp_produto where prd_id = 1",
                 "update emp_pdvi set pdvi_fkprd_id = " + std::to_string(item) + " where pdvi_id = "
                 "(select min(i.pdvi_id) from emp_pdvi i inner join emp_pdv_retorno r on r.pdvr_fkpdv_id = i.pdvi_pdv_id "
                 "where r.pdvr_recibo_codstatus = '100' and r.pdvr_cancela_codstatus is null)"});
    const std::string codigo = std::to_string(item);
    // Runs with the default options and with Perfil 2, the second built by a lambda called at
    // once.
    for (const TOpcoesFiscal& o : {TOpcoesFiscal{}, [] { TOpcoesFiscal c; c.Perfil = 2; return c; }()}) {
        SCOPED_TRACE("perfil " + std::to_string(o.Perfil));
        const Execucao e = Gera(base, o);
        const auto k200 = Registros(e, "K200");
        EXPECT_NE(std::find(k200.begin(), k200.end(), "|K200|31032024|" + codigo + "|12,000|0||"), k200.end());
        const auto itens = Registros(e, "0200");
        const auto definido = std::find_if(itens.begin(), itens.end(),
                                           [&](const std::string& l) { return Campos(l).at(1) == codigo; });
        ASSERT_NE(definido, itens.end());
        EXPECT_EQ(Campos(*definido).at(2), "BALA DE GOMA AVULSA");
        const std::string unidade = Campos(*definido).at(5);
        const auto unidades = Registros(e, "0190");
        // The item's unit must be defined in 0190 too.
        EXPECT_TRUE(std::any_of(unidades.begin(), unidades.end(),
                                [&](const std::string& l) { return Campos(l).at(1) == unidade; }))
            << unidade;
    }
}

TEST(Bloco1Fiscal, CardHoldersAndMunicipalityValues)
{
    TBaseExemplo base("bloco1");
    // The lowest authorised, uncancelled invoice whose purpose is not an entry.
    const std::string nota = std::to_string(Numero(
        base, "select min(r.nfsr_fknfs_id) from emp_nfs_retorno r join emp_nfs n on n.nfs_id = r.nfsr_fknfs_id"
              " where r.nfsr_recibo_codstatus = '100' and r.nfsr_cancela_codstatus is null and n.nfs_finalidade <> 'ENTRADA'"));
    // Looks up a card holder's id by its name in the ERP.
    auto portador = [&](const char* nome) {
        return std::to_string(Numero(base, std::string("select ent_id from ent where ent_nome = '") + nome + "'"));
    };
    // Without receipts or titles, every 1010 indicator is "N" and no 1601 is written.
    base.Altera({"delete from fin_titar", "delete from emp_recebimento"});
    {
        const Execucao semCartoes = Gera(base);
        EXPECT_EQ(Registros(semCartoes, "1010"), std::vector<std::string>{"|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|"});
        EXPECT_TRUE(Registros(semCartoes, "1601").empty());
    }
    // Four titles on one receipt: two of the first holder with 100 and 25,5, one of the wallet
    // holder and one of the third holder.
    base.Altera({
        "insert into emp_recebimento (erec_id, erec_fkdoc_id) values (1, " + nota + ")",
        "insert into fin_titar (tar_id, tar_fkrec_id, tar_fkpor_id, tar_fkdoc_id, tar_titvlro) values (1, 1, " +
            portador("CIELO S.A.") + ", 5, 100)",
        "insert into fin_titar (tar_id, tar_fkrec_id, tar_fkpor_id, tar_fkdoc_id, tar_titvlro) values (2, 1, " +
            portador("CIELO S.A.") + ", 17, 25.5)",
        "insert into fin_titar (tar_id, tar_fkrec_id, tar_fkpor_id, tar_fkdoc_id, tar_titvlro) values (3, 1, " +
            portador("CARTEIRA") + ", 5, 70)",
        "insert into fin_titar (tar_id, tar_fkrec_id, tar_fkpor_id, tar_fkdoc_id, tar_titvlro) values (4, 1, " +
            portador("GETNET S.A.") + ", 1, 90)",
    });
    TOpcoesFiscal o;
    o.Registro1400 = true;
    o.BAE05 = true;
    o.BAS05 = true;
    const Execucao e = Gera(base, o);
    EXPECT_EQ(Registros(e, "1010"), std::vector<std::string>{"|1010|N|N|N|N|S|N|S|N|N|N|N|N|N|"});
    // Only the first holder's two titles are summed, to 125,50.
    EXPECT_EQ(Registros(e, "1601"), std::vector<std::string>{"|1601|" + portador("CIELO S.A.") + "||125,50|0,00|0,00|"});
    // Entries and the invoices sold to companies carry ST and IPI: one 1400 each.
    const auto r1400 = Registros(e, "1400");
    ASSERT_EQ(r1400.size(), 2u);
    EXPECT_TRUE(r1400[0].starts_with("|1400|BAE05|3550308|")) << r1400[0];
    EXPECT_TRUE(r1400[1].starts_with("|1400|BAS05|3550308|")) << r1400[1];

    // The item boxes count by their tick, also with "Gerar registro 1400" unticked.
    o.Registro1400 = false;
    const Execucao semVa = Gera(base, o);
    // Field 5 of 1010 follows the 1400 option, while the 1400 lines stay as before.
    EXPECT_EQ(Campos(Registros(semVa, "1010").at(0)).at(5), "N");
    EXPECT_EQ(Registros(semVa, "1400"), r1400);
}

// The sample month in its year's layout: every block total agrees with the lines and no error rule
// of the validator is broken, with and without the inventory.
TEST(ArquivoFiscal, SampleMonthWholeFileWithAndWithoutInventory)
{
    TBaseExemplo base("arquivo_inteiro");
    for (bool inventario : {false, true}) {
        SCOPED_TRACE(inventario ? "com inventário" : "sem inventário");
        TOpcoesFiscal o = inventario ? ComInventario() : TOpcoesFiscal{};
        // Each run must keep the totals of every block and pass the verifier without an error.
        o.Versao = 2; // "Versão 18(2024)"
        const Execucao e = Gera(base, o);
        efd_teste::ConfereTotais(e.linhas);
        for (const char* reg : {"D100", "D190", "E110", "K010", "K100", "K200", "1010"})
            EXPECT_FALSE(Registros(e, reg).empty()) << reg;
        // Without the inventory block H opens empty with indicator 1.
        EXPECT_EQ(Registros(e, "H001"), std::vector<std::string>{inventario ? "|H001|0|" : "|H001|1|"});
        EXPECT_EQ(Registros(e, "H010").empty(), !inventario);
        EXPECT_EQ(Registros(e, "G001"), std::vector<std::string>{"|G001|1|"});
        const auto problemas = verificacao::VerificaArquivo(
            base.Pasta() + "/" + TGeracaoFiscal::NomeArquivo(TDate::Encode(2024, 3, 1), TDate::Encode(2024, 3, 31)),
            verificacao::TArquivo::Fiscal);
        for (const auto& p : problemas)
            EXPECT_NE(p.Nivel, verificacao::TNivel::Erro) << p.Texto;
    }
}

// A CT-e the D100 joins leave out is named (an error when its issuer or nature is missing from the
// ERP), never gone with its ICMS credit in silence; two carriers' CT-e of the same number are both
// written.
TEST(BlocoDFiscal, ACteLeftOutIsToldByNameAndNumbersMayRepeat)
{
    const TBaseExemplo modelo("fiscal_cte");
    const auto d100 = Registros(Gera(modelo), "D100");
    ASSERT_GE(d100.size(), 2u);
    // Subqueries selecting the CT-e of the first and of the last D100 by the number in field 8.
    const std::string cte = "(select min(cte_id) from emp_cte where trim(cte_ct_numero) = '" +
                            Campos(d100.front()).at(8) + "')";
    const std::string outro = "(select min(cte_id) from emp_cte where trim(cte_ct_numero) = '" +
                              Campos(d100.back()).at(8) + "')";
    const struct {
        const char* nome;
        std::string alteracao;
        verificacao::TNivel nivel;
        // A case with an empty text must keep every D100.
        const char* texto; // empty: nothing left out
    } casos[] = {
        {"emitente", "update emp_cte set cte_lkemitente_id = 999999 where cte_id = " + cte, verificacao::TNivel::Erro,
         ": emitente não cadastrado no ERP"},
        {"natureza", "update emp_cte set cte_lknat_id = 999999 where cte_id = " + cte, verificacao::TNivel::Erro,
         ": natureza da operação (CFOP) não cadastrada no ERP"},
        {"sem entrada", "delete from emp_cte_nfref where ctenf_fkcte_id = " + cte, verificacao::TNivel::Aviso,
         ": não se refere a nenhuma nota de entrada do ERP"},
        {"mesmo numero",
         "update emp_cte set cte_ct_numero = (select cte_ct_numero from emp_cte where cte_id = " + cte +
             ") where cte_id = " + outro,
         verificacao::TNivel::Aviso, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case gets a fresh copy of the database, counted before and after its one change.
        const TBaseExemplo base(std::string("fiscal_cte_") + caso.nome);
        const size_t antes = Registros(Gera(base), "D100").size();
        base.Altera({caso.alteracao});
        const Execucao depois = Gera(base);
        const bool deixado = *caso.texto != '\0';
        // A CT-e left out lowers the count by exactly one; a repeated number keeps both.
        EXPECT_EQ(Registros(depois, "D100").size() + (deixado ? 1 : 0), antes);
        if (deixado) {
            // The problem must have the case's level, start with "CT-e " and carry the case's
            // text.
            EXPECT_TRUE(std::any_of(depois.problemas.begin(), depois.problemas.end(), [&](const auto& p) {
                return p.Nivel == caso.nivel && p.Texto.starts_with("CT-e ") &&
                       p.Texto.find(caso.texto) != std::string::npos;
            }));
        }
    }
}
