// Block 0 queries on hand-made ERP rows: the joins and filters that decide which rows come back.
// Block 0 defines what block C writes, so the documents here are complete enough for block C.
#include "ArquivoConexoes.h"
#include "BancoEscrita.h"
#include "BancoTemporario.h"
#include "EsquemaErp.h"
#include "TXTClass.h"
#include "UDm_SpedFiscal.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Reads one field of every row, in the query's order, starting from the first row. The cursor ends
// past the last row, so a caller that reads a field afterwards calls First again.
std::vector<std::string> Coluna(TConsulta& q, const char* campo)
{
    std::vector<std::string> valores;
    const TCampo f = q.FieldByName(campo);
    q.First();
    for (int i = 0, total = q.RecordCount(); i < total; ++i, q.Next())
        valores.push_back(f.AsString());
    return valores;
}

// Each test gets a new ERP database in its own folder. It holds the schema, a country, a state and
// a city, two units, and three products: product 11 has no fiscal class, and product 12 has
// another situation. Entity 1 (class LIC) is the one Registro0000_CadCds returns.
class Bloco0Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        CriaEsquemaErp(escrita);
        for (const char* sql : {
                 "insert into pais values (105, 'BRASIL', '1058')",
                 "insert into uf values (35, 'SP', 'SAO PAULO', 105)",
                 "insert into cid values (3550308, 'SAO PAULO', 35)",
                 "insert into emp_produto_undmedida values (1, 'UN', 'UNIDADE')",
                 "insert into emp_produto_undmedida values (2, 'KG', 'QUILOGRAMA')",
                 "insert into emp_icms values (1, 18)",
                 "insert into emp_produto_classfiscal (clf_id, clf_nome) values (1, 'TRIBUTADA')",
                 "insert into emp_produto (prd_id, prd_nomecomp, prd_fksit_id, prd_fkund1_id, prd_fkicm_id, prd_fkclf_id)"
                 " values (10, 'PARAFUSO', 1, 1, 1, 1)",
                 "insert into emp_produto (prd_id, prd_nomecomp, prd_fksit_id, prd_fkund1_id, prd_fkicm_id, prd_fkclf_id)"
                 " values (11, 'ARROZ', 1, 2, 1, null)",
                 "insert into emp_produto (prd_id, prd_nomecomp, prd_fksit_id, prd_fkund1_id, prd_fkicm_id, prd_fkclf_id)"
                 " values (12, 'ITEM ANTIGO', 2, 1, 1, 1)",
             })
            escrita.Executa(sql);
        Participante(1, "LIC", {1});
        // The seed rows are committed before the connections file and the data modules are made,
        // so the queries see them.
        escrita.Confirma();
        EscreveArquivoConexoes(pasta.Caminho(), banco, "SYSDBA", "masterkey");
        dm = std::make_unique<TDm>(pasta.Caminho());
        fiscal = std::make_unique<TDm_SpedFiscal>(*dm);
    }

    // Executes and commits at once; it is used for rows a test adds after SetUp.
    void Grava(const std::string& sql)
    {
        escrita.Executa(sql);
        escrita.Confirma();
    }

    // An entity with its document row and one address per type given.
    void Participante(int id, const char* classe, std::initializer_list<int> tiposDeEndereco)
    {
        const std::string chave = std::to_string(id);
        // The CNPJ is "1234567800019" plus the id's first digit, so entity 1 gets "12345678000191"
        // and entities 1 to 9 each get a different document.
        escrita.Executa("insert into ent (ent_id, ent_idclasse, ent_nome, ent_cnpjcpf) values (" + chave + ", '" + classe +
                        "', 'ENTIDADE " + chave + "', '1234567800019" + chave.substr(0, 1) + "')");
        // Every entity gets a document row with the same registration. The company's query returns
        // no row when this row is missing.
        escrita.Executa("insert into ent_doc (entd_id, entd_fkent_id, entdj_insce) values (" + chave + ", " + chave +
                        ", '110042490114')");
        int n = 0;
        for (int tipo : tiposDeEndereco) {
            ++n;
            // Address ids are id * 10 + position, so entity 2's two addresses get 21 and 22. Type
            // 1 is the main address; the company's query gives no row once its only address is
            // changed to type 2.
            escrita.Executa("insert into ent_end (ente_id, ente_fkent_id, ente_tipo, ente_fkcid_id, ente_end) values (" +
                            std::to_string(id * 10 + n) + ", " + chave + ", " + std::to_string(tipo) +
                            ", 3550308, 'RUA " + std::to_string(n) + "')");
        }
    }

    // The entry is model 55, numbered 1000 + id and dated 10 March 2024. The default issuer "T"
    // makes its lines C170 lines; tests pass "P" for an entry of their own, which has none.
    void Entrada(int id, int emitente, const std::string& mensagem = "", const char* emissor = "T")
    {
        escrita.Executa("insert into emp_entrada (nfe_id, nfe_fkemitente_id, nfe_emissor_documento, nfe_modelonf, nfe_nf,"
                        " nfe_dtmovimento, nfe_msg_nf01) values (" + std::to_string(id) + ", " + std::to_string(emitente) +
                        ", '" + emissor + "', '55', '" + std::to_string(1000 + id) + "', '2024-03-10 14:00', '" + mensagem +
                        "')");
    }

    void LinhaDeEntrada(int id, int entrada, int item, const char* unidade)
    {
        // The line keeps the given base unit, the physical unit CX and the text "CX (<unit> *
        // 12)". The 0220 query returns that text as FAT_CONV, and the 0200 query shows CX as the
        // line's C170 unit.
        escrita.Executa("insert into emp_entradai (nfei_id, nfei_nfe_id, nfei_fkprd_id, nfei_lkund_base_sigla,"
                        " nfei_lkund_fisica_sigla, nfei_cal_conv) values (" + std::to_string(id) + ", " +
                        std::to_string(entrada) + ", " + std::to_string(item) + ", '" + unidade + "', 'CX', 'CX (" +
                        unidade + " * 12)')");
    }

    // One sale with one line in unit PC and CFOP 5102. Its return row is authorised on 20 March
    // 2024 with the status given, "100" by default, and the model given.
    void Saida(int id, int cliente, const char* modelo, int item, const char* status = "100")
    {
        const std::string chave = std::to_string(id);
        escrita.Executa("insert into emp_nfs (nfs_id, nfs_fkcliente_id, nfs_finalidade, nfs_nf_tipo) values (" + chave +
                        ", " + std::to_string(cliente) + ", 'NORMAL', '1')");
        escrita.Executa("insert into emp_nfsi (nfsi_id, nfsi_nfs_id, nfsi_fkprd_id, nfsi_lkundemb_nome, nfsi_lkcfop_nome)"
                        " values (" + chave + ", " + chave + ", " + std::to_string(item) + ", 'PC', '5102')");
        escrita.Executa("insert into emp_nfs_retorno (nfsr_id, nfsr_fknfs_id, nfsr_data_autorizacao,"
                        " nfsr_recibo_codstatus, nfsr_nf_modelo) values (" + chave + ", " + chave +
                        ", '2024-03-20 10:00', '" + status + "', '" + modelo + "')");
    }

    // March 2024 in every date parameter.
    void AbreNoPeriodo(TConsulta& q)
    {
        // Closing first lets a query that is already open be reopened after rows are added.
        q.Close();
        q.FetchParams();
        for (int i = 0; i < q.ParamCount(); ++i)
            q.Params(i).SetAsDate(i % 2 == 0 ? TDate::Encode(2024, 3, 1) : TDate::Encode(2024, 3, 31));
        q.Open();
    }

    // pasta must stay declared before banco and escrita, because members are initialised in
    // declaration order and both of those use it.
    TPastaTemporaria pasta;
    std::string banco = pasta.Arquivo("erp.fdb");
    TBancoEscrita escrita = TBancoEscrita::Cria(banco);
    std::unique_ptr<TDm> dm;
    std::unique_ptr<TDm_SpedFiscal> fiscal;
};

TEST_F(Bloco0Test, EmpresaExigeEnderecoPrincipalEDocumento)
{
    auto& q = fiscal->Registro0000_CadCds;
    q.Open();
    EXPECT_EQ(Coluna(q, "COD_MUN"), std::vector<std::string>{"3550308"});

    Grava("delete from ent_doc where entd_fkent_id = 1");
    q.Close();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 0) << "no document row";
    // A result with no row still yields an empty string for a field, instead of failing.
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "") << "an empty result reads as empty";

    // The document row is back without a registration and the address becomes type 2, so only the
    // missing main address keeps the company out.
    Grava("insert into ent_doc (entd_id, entd_fkent_id) values (1, 1)");
    Grava("update ent_end set ente_tipo = 2 where ente_fkent_id = 1");
    q.Close();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 0) << "no main address";
}

TEST_F(Bloco0Test, ParticipantesPorRamoChegamAgrupadosPorCodigo)
{
    Participante(2, "FOR", {1, 1});  // supplier with two main addresses
    Entrada(1, 2);
    LinhaDeEntrada(1, 1, 10, "UN");
    Participante(3, "TRA", {1, 2});  // carrier: every address counts
    Grava("insert into emp_cte (cte_id, cte_lkemitente_id, cte_dtemissao) values (1, 3, '2024-03-05 09:00')");
    Participante(4, "CLI", {1});     // customer of a model 65 invoice paid by card
    Participante(5, "POR", {1});     // the holder of its title
    Saida(1, 4, "65", 10);
    Grava("insert into emp_recebimento (erec_id, erec_fkdoc_id) values (1, 1)");
    // The holder is linked to invoice 1 through receipt 1 (erec_fkdoc_id = 1) and the title's
    // tar_fkrec_id.
    Grava("insert into fin_titar (tar_id, tar_fkrec_id, tar_fkpor_id, tar_fkdoc_id) values (1, 1, 5, 13)");
    Participante(6, "CLI", {1});     // customer of a model 55 invoice
    Saida(2, 6, "55", 10);
    Participante(7, "CLI", {1});     // customer of an invoice the authority denied: none in C100
    Saida(3, 7, "55", 10, "110");
    Participante(8, "CLI", {1});     // customer of an invoice with status "0": never authorised, no C100
    Saida(4, 8, "55", 10, "0");
    Participante(9, "FOR", {1});     // issuer of an entry without lines: no C100
    Entrada(2, 9);
    escrita.Confirma();

    auto& q = fiscal->Registro0150_CadCds;
    AbreNoPeriodo(q);
    // Supplier 2 comes once per main address, and carrier 3 once per address whatever its type.
    // Holder 5 stands in for model 65 customer 4. Customers 7 and 8 and issuer 9 are absent, and
    // the rows come sorted by code.
    EXPECT_EQ(Coluna(q, "COD_PART"), (std::vector<std::string>{"2", "2", "3", "3", "5", "6"}));
    q.First();
    // The country code is the pais row's third column, not its id 105.
    EXPECT_EQ(q.FieldByName("COD_PAIS").AsString(), "1058");
}

TEST_F(Bloco0Test, TitularDeNotaComStatusZeroOuEmBrancoFicaDeFora)
{
    Participante(4, "CLI", {1}); // customer of model 65 invoices: no 0150 of its own
    const struct {
        int nota;
        int titular;
        const char* status;
    } casos[] = {{1, 5, "100"}, {2, 6, "000"}, {3, 7, "   "}};
    for (const auto& c : casos) {
        Participante(c.titular, "POR", {1});
        Saida(c.nota, 4, "65", 10, c.status);
        const std::string n = std::to_string(c.nota);
        Grava("insert into emp_recebimento (erec_id, erec_fkdoc_id) values (" + n + ", " + n + ")");
        Grava("insert into fin_titar (tar_id, tar_fkrec_id, tar_fkpor_id) values (" + n + ", " + n + ", " +
              std::to_string(c.titular) + ")");
    }

    auto& q = fiscal->Registro0150_CadCds;
    AbreNoPeriodo(q); // a blank status is no conversion error
    // Only the holder of the invoice with status "100" is returned; the ones with "000" and blanks
    // are left out.
    EXPECT_EQ(Coluna(q, "COD_PART"), std::vector<std::string>{"5"});
}

TEST_F(Bloco0Test, ItensUnidadesENaturezasSaoOsDasLinhasC170)
{
    Participante(2, "FOR", {1});
    Entrada(1, 2);
    LinhaDeEntrada(1, 1, 10, "UN");
    LinhaDeEntrada(2, 1, 11, "ZZ"); // a unit the ERP does not list: the item is still used
    Entrada(2, 2, "", "P");          // own entry: no C170
    LinhaDeEntrada(3, 2, 12, "UN");
    Participante(6, "CLI", {1});
    Saida(1, 6, "55", 11);
    Saida(2, 6, "65", 12);           // NFC-e: no C170
    Saida(3, 6, "55", 12, "110");    // denied: no C170
    // Every entry line gets nature 1102, so both C170 lines of entry 1 carry it.
    Grava("update emp_entradai set nfei_lknat_codigo = '1102'");

    auto& itens = fiscal->Registro0200_CadCds;
    AbreNoPeriodo(itens);
    std::vector<std::string> linhas;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas.push_back(itens.FieldByName("COD_ITEM").AsString() + " " +
                         std::string(TrimBrancos(itens.FieldByName("UNI_INVENTARIO").AsString())) + " " +
                         itens.FieldByName("UNIDADE_C170").AsString() + " " + itens.FieldByName("NATUREZA_C170").AsString());
    // Item, its unit, and the unit and nature its C170 lines write; the items moved in the period
    // once more, without a line's unit or nature, for block K.
    EXPECT_EQ(linhas, (std::vector<std::string>{"10 UN CX 1102", "10 UN  ", "11 KG CX 1102", "11 KG PC 5102", "11 KG  "}));
}

TEST_F(Bloco0Test, InventarioDeixaForaItemSemClasseFiscalQueNenhumaLinhaUsa)
{
    Participante(2, "FOR", {1});
    Entrada(1, 2, "", "P");
    LinhaDeEntrada(1, 1, 12, "UN"); // inactive item entered in the period (own entry: no C170)
    escrita.Confirma();

    auto& q = fiscal->Registro0200Inv_CadCds;
    AbreNoPeriodo(q);
    // Item 10 is active with a class, and item 12 was entered in the period. Item 11 has no class
    // and no line, so it is left out.
    EXPECT_EQ(Coluna(q, "COD_ITEM"), (std::vector<std::string>{"10", "12"}));
    EXPECT_EQ(Coluna(q, "UNIDADE"), (std::vector<std::string>{"UN", "UN"}));

    // The default issuer makes this line a C170 line, which brings item 11 in.
    Entrada(2, 2);
    LinhaDeEntrada(2, 2, 11, "KG"); // the item without a fiscal class on a C170 line, and moved
    escrita.Confirma();
    AbreNoPeriodo(q);
    EXPECT_EQ(Coluna(q, "COD_ITEM"), (std::vector<std::string>{"10", "11", "11", "12"}));
}

TEST_F(Bloco0Test, MensagemDaEntradaChegaCortadaEm255)
{
    Participante(2, "FOR", {1});
    // The 256-character message is cut to 255, leaving 254 'A' and "B". The entry with an empty
    // message and the entry without lines give no row.
    Entrada(7, 2, std::string(254, 'A') + "BC");
    LinhaDeEntrada(1, 7, 10, "UN");
    Entrada(8, 2, "");
    LinhaDeEntrada(2, 8, 10, "UN");
    Entrada(9, 2, "SEM LINHAS, SEM C100");
    escrita.Confirma();

    auto& q = fiscal->Registro0450_CadCds;
    AbreNoPeriodo(q);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("COD_INFORMACAO").AsString(), "10077");
    EXPECT_EQ(q.FieldByName("TXT").AsString(), std::string(254, 'A') + "B");
}

TEST_F(Bloco0Test, ConversoesDoPeriodoUmaVezPorItemUnidadeETexto)
{
    Participante(2, "FOR", {1});
    Entrada(1, 2);
    LinhaDeEntrada(1, 1, 11, "KG");
    LinhaDeEntrada(2, 1, 10, "UN");
    LinhaDeEntrada(3, 1, 10, "UN"); // the same conversion again: once
    LinhaDeEntrada(4, 1, 99, "UN"); // an item the ERP does not register: no conversion
    Entrada(2, 2, "", "P");          // an own entry's lines count as well
    LinhaDeEntrada(5, 2, 10, "PC");
    Entrada(3, 2);                   // out of the period
    LinhaDeEntrada(6, 3, 12, "UN");
    // Moving entry 3 to 1 April puts its line, the only one of item 12, out of the period.
    Grava("update emp_entrada set nfe_dtmovimento = '2024-04-01 08:00' where nfe_id = 3");

    auto& q = fiscal->Registro0220_CadCds;
    AbreNoPeriodo(q);
    // The count is taken after the first open, so only the reopens in the loop below are measured;
    // reopening with new parameters must reuse the prepared statement.
    const int preparacoes = dm->MyDB.Preparacoes();
    // Each item, unit and text comes once, sorted by item and then by unit. The repeated UN line
    // of item 10 and unregistered item 99 add nothing.
    const std::vector<std::string> esperadas = {"10 CX CX (PC * 12)", "10 CX CX (UN * 12)", "11 CX CX (KG * 12)"};
    for (int vez = 0; vez < 2; ++vez) {
        std::vector<std::string> linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas.push_back(q.FieldByName("COD_ITEM").AsString() + " " + q.FieldByName("UNID_CONV").AsString() + " " +
                             q.FieldByName("FAT_CONV").AsString());
        EXPECT_EQ(linhas, esperadas);
        AbreNoPeriodo(q);
    }
    EXPECT_EQ(dm->MyDB.Preparacoes(), preparacoes) << "reopened without a new preparation";
}

} // namespace
