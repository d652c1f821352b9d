// Queries of blocks D, H, K and 1 on hand-made ERP rows: the joins, filters and computed columns
// that decide what the transport, inventory, stock and card registers receive.
#include "ArquivoConexoes.h"
#include "BancoEscrita.h"
#include "BancoTemporario.h"
#include "EsquemaErp.h"
#include "TXTClass.h"
#include "UDm_SpedFiscal.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test starts from a new database file in its own temporary folder, filled with the reference
// rows of SetUp. The helpers only write rows through escrita, while queries read them through the
// TDm built on the settings file, so Abre commits before each query opens.
class BlocosDHK1Test : public ::testing::Test {
protected:
    // Order matters: schema and rows are committed before the settings file is written and TDm is
    // built from that folder, and TDm_SpedFiscal is built last from the TDm.
    void SetUp() override
    {
        CriaEsquemaErp(escrita);
        // Reference rows every test relies on: cities 3550308 and 3509502 for the addresses, unit
        // 1 ('UN'), ICMS row 1 at 18 and CST '000' behind the items' tax columns, fiscal class 1,
        // and the cost-centre accounts that the COD_CTA columns print.
        for (const char* sql : {
                 "insert into pais values (105, 'BRASIL', '1058')",
                 "insert into uf values (35, 'SP', 'SAO PAULO', 105)",
                 "insert into cid values (3550308, 'SAO PAULO', 35)",
                 "insert into cid values (3509502, 'CAMPINAS', 35)",
                 "insert into emp_produto_undmedida values (1, 'UN', 'UNIDADE')",
                 "insert into emp_icms values (1, 18)",
                 "insert into emp_cst values (1, '000')",
                 "insert into emp_produto_classfiscal values (1, 'TRIBUTADA', 1)",
                 "insert into fin_doccentrocusto (ccu_id, ccu_ctacontabil) values (1, '1.1.3.01.005')",
                 "insert into fin_doccentrocusto (ccu_id, ccu_ctacontabil) values (2, '3.1.1.01.001')",
                 "insert into fin_doccentrocusto (ccu_id, ccu_ctacontabil) values (3, '3.1.1.01.009')",
                 "insert into emp_cfop values (1, '1353', 'AQUISICAO DE TRANSPORTE', 1)",
                 "insert into emp_cfop values (2, '5102', 'VENDA', 3)",
                 "insert into emp_cfop values (3, '6102', 'VENDA FORA DO ESTADO', 2)",
                 // The class's nature differs by state: two cost centres, the lowest account wins.
                 "insert into param_uf values (1, 1, 35, 2)",
                 "insert into param_uf values (2, 1, 31, 3)",
             })
            escrita.Executa(sql);
        // Entity 1 is the emitter and store of every entry and exit the helpers write. Its type-1
        // address in 3550308 is the one the block 1400 rows report, while 3509502 sits on a type-2
        // address.
        Entidade(1, "LIC", "ZELVAR", {{1, 3550308}, {2, 3509502}});
        escrita.Confirma();
        EscreveArquivoConexoes(pasta.Caminho(), banco, "SYSDBA", "masterkey");
        dm = std::make_unique<TDm>(pasta.Caminho());
        // fiscal is declared after dm, so it is destroyed first and never outlives the TDm it was
        // built from.
        fiscal = std::make_unique<TDm_SpedFiscal>(*dm);
    }

    void Executa(const std::string& sql) { escrita.Executa(sql); }

    // An entity with one address per (type, city) given.
    void Entidade(int id, const char* classe, const std::string& nome, std::initializer_list<std::pair<int, int>> enderecos)
    {
        const std::string chave = std::to_string(id);
        Executa("insert into ent (ent_id, ent_idclasse, ent_nome) values (" + chave + ", '" + classe + "', '" + nome + "')");
        // Address keys are id * 10 + n with n counted from 1, so entity 5's two addresses get 51
        // and 52. Keys of different entities stay apart while each has at most ten addresses.
        int n = 0;
        for (auto [tipo, cidade] : enderecos)
            Executa("insert into ent_end (ente_id, ente_fkent_id, ente_tipo, ente_fkcid_id) values (" +
                    std::to_string(id * 10 + ++n) + ", " + chave + ", " + std::to_string(tipo) + ", " +
                    std::to_string(cidade) + ")");
    }

    // classe is pasted into the SQL as text, so "null" leaves the item without a fiscal class.
    // Every item gets unit 1, ICMS row 1, average cost 2.5, sale price 10.55, previous stock 4 and
    // current stock 7, the figures behind the H010 and K200 expectations.
    void Item(int id, int situacao, const char* classe = "1")
    {
        Executa("insert into emp_produto (prd_id, prd_nomecomp, prd_fksit_id, prd_fkund1_id, prd_fkicm_id, prd_fkclf_id,"
                " prd_customedio, prd_pcovenda_emb1, prd_estoque_anterior, prd_estoque_atual) values (" +
                std::to_string(id) + ", 'ITEM', " + std::to_string(situacao) + ", 1, 1, " + classe +
                ", 2.5, 10.55, 4, 7)");
    }

    // The access key is 'CHAVE' followed by the id, which the CT-e references written by Cte
    // match, and emission and movement both take the movement text. frete and balanco are pasted
    // as SQL text, so a non-null balanco links the entry to a stock count.
    void Entrada(int id, const std::string& movimento, const char* frete = "9", const char* balanco = "null")
    {
        Executa("insert into emp_entrada (nfe_id, nfe_fkemitente_id, nfe_fkloja_id, nfe_emissor_documento, nfe_nf_chaveacesso,"
                " nfe_dtemissao, nfe_dtmovimento, nfe_frete_indicador, nfe_icmssubvlrnf, nfe_ipivlr, nfe_lkbalanco_id)"
                " values (" + std::to_string(id) + ", 1, 1, 'T', 'CHAVE" + std::to_string(id) + "', '" + movimento + "', '" +
                movimento + "', '" + frete + "', 1.5, 2, " + balanco + ")");
    }

    // An entry line: quantity, unit price and the three costs.
    void LinhaEntrada(int id, int entrada, int item, const char* quantidade, const char* unitario, const char* custos)
    {
        // The same cost value goes into the accounting, purchase and average cost columns, so one
        // number checks all three.
        Executa("insert into emp_entradai (nfei_id, nfei_nfe_id, nfei_fkprd_id, nfei_prdqtdemov, nfei_prdvlrunitario,"
                " nfei_vlrcustocontabil, nfei_vlrcustodecompra, nfei_vlrcustomedio) values (" + std::to_string(id) + ", " +
                std::to_string(entrada) + ", " + std::to_string(item) + ", " + quantidade + ", " + unitario + ", " + custos +
                ", " + custos + ", " + custos + ")");
    }

    // An exit invoice with one line, answered by the authority on its issue day.
    void Saida(int id, int item, const char* quantidade, const std::string& dia, const char* finalidade = "NORMAL",
               const char* status = "100", const char* cancelamento = "null")
    {
        const std::string chave = std::to_string(id);
        // Invoice, line and authority return all take the invoice id as key, and every invoice
        // carries ICMS ST 3 and IPI 0.25.
        Executa("insert into emp_nfs (nfs_id, nfs_fkcliente_id, nfs_fkloja_id, nfs_ped_dtemissao, nfs_finalidade,"
                " nfs_nf_finalidade, nfs_tipo_finalidade, nfs_nf_tipo, nfs_icms_sub_vlr, nfs_ipi_vlr) values (" + chave +
                ", 1, 1, '" + dia + "', '" + finalidade + "', '1', '1', '1', 3, 0.25)");
        Executa("insert into emp_nfsi (nfsi_id, nfsi_nfs_id, nfsi_fkprd_id, nfsi_prd_qtd_mov) values (" + chave + ", " +
                chave + ", " + std::to_string(item) + ", " + quantidade + ")");
        // status is quoted here but cancelamento is pasted as SQL text, so callers pass "'135'"
        // for a cancellation, and the default null means none.
        Executa("insert into emp_nfs_retorno (nfsr_id, nfsr_fknfs_id, nfsr_data_autorizacao, nfsr_recibo_codstatus,"
                " nfsr_cancela_codstatus, nfsr_nf_modelo) values (" + chave + ", " + chave + ", '" + dia + "', '" + status +
                "', " + cancelamento + ", '55')");
    }

    void Cte(int id, const char* ufOrigem, std::initializer_list<int> entradas, const char* dia = "2024-03-05 09:00")
    {
        const std::string chave = std::to_string(id);
        // The emitter is entity 2, the destination SP and the number 3000 + id (Cte 2 prints
        // 3002). Each CT-e gets nature code '1.353', total 100, CST 00 and 20 with rate 12, base
        // 80, ICMS 9.6 and 0.5 in the ST retained column; the D190 expectations repeat these
        // figures.
        Executa("insert into emp_cte (cte_id, cte_lkemitente_id, cte_lknat_id, cte_lknat_cod, cte_dtemissao,"
                " cte_ufsigla_emitente, cte_ufsigla_destinatario, cte_modelo, cte_prot_codstatus, cte_serie, cte_ct_numero,"
                " cte_vltot_prestserv, cte_imp_cst_icms00, cte_imp_cst_icms20, cte_imp_percaliq_icms20,"
                " cte_imp_vlbc_icms20, cte_imp_vl_icms20, cte_imp_vl_icmsstret60) values (" + chave + ", 2, 1, '1.353', '" +
                dia + "', '" + ufOrigem + "', 'SP', '57', '100', '1', '" + std::to_string(3000 + id) +
                "', 100, '00', '20', 12, 80, 9.6, 0.5)");
        int n = 0;
        // Reference keys are id * 10 + n, and each names 'CHAVE' plus an entry id, so an id with
        // no Entrada, such as 99, refers to no invoice of the database.
        for (int entrada : entradas)
            Executa("insert into emp_cte_nfref (ctenf_id, ctenf_fkcte_id, ctenf_chave_nf) values (" +
                    std::to_string(id * 10 + ++n) + ", " + chave + ", 'CHAVE" + std::to_string(entrada) + "')");
    }

    void Abre(TConsulta& q, TDate inicio, TDate fim, std::optional<int> chave = {})
    {
        // Commits first so the rows the test wrote are visible to the TDm connection the query
        // reads through.
        escrita.Confirma();
        q.Close();
        q.FetchParams();
        // Date parameters are taken to alternate start and end, and a key must be the last
        // parameter. A query with four parameters and a key gets inicio, fim, inicio and then the
        // key.
        const int datas = q.ParamCount() - (chave ? 1 : 0);
        for (int i = 0; i < datas; ++i)
            q.Params(i).SetAsDate(i % 2 == 0 ? inicio : fim);
        if (chave)
            q.Params(datas).SetAsInteger(*chave);
        q.Open();
    }
    void AbreMarco(TConsulta& q, std::optional<int> chave = {})
    {
        // The period is the whole of March 2024. As the tests expect, 2024-03-31 23:59 falls
        // inside it and 2024-04-01 00:00 outside.
        Abre(q, TDate::Encode(2024, 3, 1), TDate::Encode(2024, 3, 31), chave);
    }
    // Every parameter the inventory date.
    void AbreNaData(TConsulta& q, TDate data) { Abre(q, data, data); }

    // The given columns of every row, '|' between them.
    static std::vector<std::string> Linhas(TConsulta& q, std::initializer_list<const char*> campos)
    {
        std::vector<std::string> linhas;
        // Rows are gathered from First to Eof, so the expected vectors also fix the order the
        // query returns. The text carries each column's decimals as AsString gives them, such as
        // 12.00 for ALIQ_20 against 100.0000 for VL_OPR.
        for (q.First(); !q.Eof(); q.Next()) {
            std::string linha;
            for (const char* campo : campos)
                linha += (linha.empty() ? "" : "|") + q.FieldByName(campo).AsString();
            linhas.push_back(linha);
        }
        return linhas;
    }

    // Members are initialised in declaration order: the folder first, then the database path
    // inside it, then escrita, which creates that file. Reordering them would use the folder
    // before it is set up.
    TPastaTemporaria pasta;
    std::string banco = pasta.Arquivo("erp.fdb");
    TBancoEscrita escrita = TBancoEscrita::Cria(banco);
    std::unique_ptr<TDm> dm;
    std::unique_ptr<TDm_SpedFiscal> fiscal;
};

TEST_F(BlocosDHK1Test, ConhecimentoUmaLinhaPorIndicadorDeFreteDasNotasReferidas)
{
    Entidade(2, "TRA", "TRANSPORTADORA", {{1, 3550308}, {2, 3509502}}); // two addresses: still one row
    Entrada(1, "2024-03-02 10:00", "9");
    Entrada(2, "2024-03-03 10:00", "0");
    Entrada(3, "2024-03-03 11:00", "9");
    Cte(1, "MG", {2});         // freight paid by the sender, from another state
    Cte(2, "SP", {3, 2, 1});   // two indicators among three invoices: two rows
    Cte(3, "SP", {99});        // refers to no invoice of the database: absent
    Cte(4, "SP", {1}, "2024-04-01 00:10"); // next month

    // UF_EMI is the origin state passed to Cte, UF_DEST is always SP and SITUACAO is status 100.
    // COD_CTA 1.1.3.01.005 is the account of cost centre 1.
    auto& q = fiscal->RegistroD100_CadCds;
    AbreMarco(q);
    EXPECT_EQ(Linhas(q, {"ID", "NUM_CTE", "IND_FRETE", "UF_EMI", "UF_DEST", "SITUACAO", "COD_CTA"}),
              (std::vector<std::string>{"1|3001|0|MG|SP|100|1.1.3.01.005", "2|3002|0|SP|SP|100|1.1.3.01.005",
                                        "2|3002|9|SP|SP|100|1.1.3.01.005"}));
    q.First();
    // The emission is stored at 09:00 on 5 March, yet DT_EMISSAO compares equal to the date alone.
    EXPECT_EQ(q.FieldByName("DT_EMISSAO").AsDate(), TDate::Encode(2024, 3, 5));
}

TEST_F(BlocosDHK1Test, DadosDoIcmsDeUmConhecimento)
{
    Entidade(2, "TRA", "TRANSPORTADORA", {{1, 3550308}});
    Entrada(1, "2024-03-02 10:00");
    Cte(1, "SP", {1});
    Cte(2, "SP", {1});

    Cte(3, "SP", {1}, "2024-04-01 00:00"); // next month

    auto& q = fiscal->RegistroD190_CadCds;
    AbreMarco(q);
    // Both March CT-e rows appear, though they refer to the same entry. CST_45 is empty because no
    // CST 45 column is written, and CFOP is the nature code '1.353' with its dot, as Cte stores
    // it.
    EXPECT_EQ(Linhas(q, {"ID", "CST_00", "CST_20", "CST_45", "CFOP", "ALIQ_20", "VL_OPR", "VL_BC_ICMS_20", "VL_ICMS_20",
                         "VL_RED_BC"}),
              (std::vector<std::string>{"1|00|20||1.353|12.00|100.0000|80.0000|9.6000|0.5000",
                                        "2|00|20||1.353|12.00|100.0000|80.0000|9.6000|0.5000"}));
}

// Item 10: its last line (by number) is on its latest entry with a zero unit price; item 11: its
// highest line number is on an earlier entry, so no line qualifies.
TEST_F(BlocosDHK1Test, InventarioUltimaEntradaEstoqueCalculado)
{
    Item(10, 1);
    Item(11, 1);
    Item(12, 2);           // inactive
    Item(13, 1, "null");   // no fiscal class
    Entrada(1, "2024-03-02 10:00");
    Entrada(2, "2024-03-20 10:00");
    Entrada(3, "2024-04-02 10:00");                  // after the inventory date
    LinhaEntrada(1, 1, 10, "5", "3.1", "3.2");
    // This zero-price line is still the one item 10's cost columns take: 3.3 in CUSTO_CONTABIL,
    // ULTIMA_COMPRA and CUSTO_MEDIO.
    LinhaEntrada(2, 2, 10, "6", "0", "3.3");
    LinhaEntrada(3, 2, 11, "1", "4", "4.1");
    LinhaEntrada(4, 1, 11, "2", "5", "5.1");
    LinhaEntrada(5, 3, 10, "100", "9", "9");
    Saida(1, 10, "3", "2024-03-25 10:00");
    Saida(2, 10, "1", "2024-03-26 10:00", "ENTRADA"); // not an exit
    Saida(3, 10, "50", "2024-04-05 10:00");            // after the date
    Executa("insert into emp_pdv (pdv_id) values (1)");
    Executa("insert into emp_pdvi (pdvi_id, pdvi_pdv_id, pdvi_fkprd_id, pdvi_prd_qtd_mov) values (1, 1, 10, 2)");

    auto& q = fiscal->RegistroH010_CadCds;
    AbreNaData(q, TDate::Encode(2024, 3, 31));
    // Item 12 is inactive and item 13 has no class, so only 10 and 11 remain. For item 11, 4
    // before plus 1 and 2 entered gives 7, and with no qualifying line its cost columns show 2.5,
    // the item's average cost. ESTOQUE_GRAVADO is the stored current stock, 7, for both.
    EXPECT_EQ(Linhas(q, {"COD_ITEM", "UNIDADE", "CST_ICMS", "VL_UNIT_ITEM_PV", "PRECO_UNITARIO", "CUSTO_CONTABIL",
                         "ULTIMA_COMPRA", "CUSTO_MEDIO", "ESTOQUE_CALCULADO", "ESTOQUE_GRAVADO"}),
              (std::vector<std::string>{
                  // 5 + 6 entered, 3 sold by invoice (the point of sale is not subtracted), 4 before
                  "10|UN|000|10.5500|2.5000|3.3000|3.3000|3.3000|12.0000|7.0000",
                  "11|UN|000|10.5500|2.5000|2.5000|2.5000|2.5000|7.0000|7.0000",
              }));
    q.First();
    EXPECT_EQ(q.FieldByName("VLR_ICMS").AsString(), "1.899000") << "18% of 10.55, six decimals";
    EXPECT_EQ(q.FieldByName("COD_CTA").AsString(), "3.1.1.01.001") << "the lowest of the class's accounts";
}

TEST_F(BlocosDHK1Test, EstoqueDosItensMovimentadosNoPeriodo)
{
    for (int item : {10, 11, 13, 14, 15, 16, 17})
        Item(item, 1);
    Item(12, 2);
    Entrada(1, "2024-03-02 10:00");
    LinhaEntrada(1, 1, 10, "1", "1", "1");
    LinhaEntrada(2, 1, 12, "1", "1", "1");   // inactive
    LinhaEntrada(4, 1, 10, "2", "1", "1");   // the same item again: one row
    Entrada(2, "2024-03-02 11:00", "9", "1"); // a stock count
    LinhaEntrada(3, 2, 13, "1", "1", "1");
    Saida(1, 11, "1", "2024-03-10 10:00", "NORMAL", "100", "'135'"); // cancelled: moved nothing
    Saida(2, 14, "1", "2024-02-10 10:00");     // last month
    Saida(3, 15, "1", "2024-03-31 23:59");     // last minute of the period
    Saida(4, 16, "1", "2024-03-12 10:00", "NORMAL", "110"); // denied
    Saida(5, 17, "1", "2024-03-12 10:00", "NORMAL", "0");   // never authorised
    Executa("update emp_produto set prd_estoque_atual = null where prd_id = 15");

    auto& q = fiscal->RegistroK200_CadCds;
    AbreMarco(q);
    // Item 10 prints 7, its stored current stock, not the 3 units entered, and item 15's null
    // stock prints as 0.0000. None of the other items appears.
    EXPECT_EQ(Linhas(q, {"COD_ITEM", "QUANTIDADE"}), (std::vector<std::string>{"10|7.0000", "15|0.0000"}));
}

TEST_F(BlocosDHK1Test, CartoesPorPortadorSemCarteirasNemEspeciesForaDosCartoes)
{
    Entidade(5, "POR", "CIELO S.A.", {{1, 3550308}, {1, 3509502}}); // two main addresses: counted once
    Entidade(6, "POR", "CARTEIRA", {{1, 3550308}});
    Entidade(7, "POR", "REDE S.A.", {{2, 3550308}});                  // no main address
    Entidade(8, "POR", "GETNET S.A.", {{1, 3550308}});
    Item(10, 1);
    // Invoices 1 to 5 are dated 10 March and invoice 6 April 1. Each gets a receipt with its own
    // id, which the titles below reference.
    for (int nota = 1; nota <= 6; ++nota) {
        Saida(nota, 10, "1", nota == 6 ? "2024-04-01 10:00" : "2024-03-10 10:00");
        Executa("insert into emp_recebimento (erec_id, erec_fkdoc_id) values (" + std::to_string(nota) + ", " +
                std::to_string(nota) + ")");
    }
    // The species goes into tar_fkdoc_id, while the receipt links the title to its invoice through
    // erec_fkdoc_id.
    auto titulo = [&](int id, int recebimento, int portador, int especie, const char* valor) {
        Executa("insert into fin_titar (tar_id, tar_fkrec_id, tar_fkpor_id, tar_fkdoc_id, tar_titvlro) values (" +
                std::to_string(id) + ", " + std::to_string(recebimento) + ", " + std::to_string(portador) + ", " +
                std::to_string(especie) + ", " + valor + ")");
    };
    titulo(1, 1, 5, 5, "100");
    titulo(2, 2, 5, 18, "50.5");
    titulo(3, 3, 6, 5, "70");     // the company's own wallet
    titulo(4, 3, 7, 13, "80");
    titulo(5, 4, 8, 1, "90");     // not a card title
    titulo(6, 5, 8, 14, "10");
    titulo(7, 6, 8, 14, "11");    // invoice of next month

    auto& q = fiscal->Registro1601_CadCds;
    AbreMarco(q);
    // Holder 5 sums 100 + 50.5 = 150.5 over its two March titles, and its two main addresses do
    // not double that sum. Holder 8 keeps only title 6's 10.
    EXPECT_EQ(Linhas(q, {"COD_PART_IP", "TIT_VL"}), (std::vector<std::string>{"5|150.5000", "8|10.0000"}));
}

TEST_F(BlocosDHK1Test, IcmsStEIpiPorMunicipioDoEnderecoPrincipalDaLoja)
{
    Entrada(1, "2024-03-02 10:00");
    Entrada(2, "2024-03-05 10:00");
    Item(10, 1);
    Saida(1, 10, "1", "2024-03-10 10:00");
    Saida(2, 10, "1", "2024-03-11 10:00", "ENTRADA");

    auto& entradas = fiscal->Registro1400E_CadCds;
    AbreMarco(entradas);
    // Entries 1 and 2 each carry ICMS ST 1.5 and IPI 2, so 2 × 3.5 = 7.0, reported under the city
    // of the store's type-1 address.
    EXPECT_EQ(Linhas(entradas, {"MUN", "VALOR"}), std::vector<std::string>{"3550308|7.0000"});
    auto& saidas = fiscal->Registro1400S_CadCds;
    AbreMarco(saidas);
    // Only invoice 1 counts as an exit, because invoice 2's finalidade is ENTRADA: 3 + 0.25 =
    // 3.25.
    EXPECT_EQ(Linhas(saidas, {"MUN", "VALOR"}), std::vector<std::string>{"3550308|3.2500"});
}

} // namespace
