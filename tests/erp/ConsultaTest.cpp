// The query object: typed reads, padding of fixed-width text, nulls, cursor, parameters and the
// prepared statement kept across reopenings.
#include "ArquivoConexoes.h"
#include "BancoEscrita.h"
#include "BancoTemporario.h"
#include "Consulta.h"
#include "ErroBanco.h"
#include "UDM.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets its own database file with one table of ten columns and three rows. Row 1 fills
// every column, row 2 sets only id so every other column is null, and row 3 sets status, a
// negative value of the smallest four-decimal step, and a day.
class ConsultaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The create is committed on its own before the inserts. Fecha must leave the three rows
        // in place, because the tests read them through another connection built from the
        // connections file.
        auto escrita = TBancoEscrita::Cria(banco);
        escrita.Executa("create table tipos (id integer, status char(3), nome varchar(40), valor numeric(18,4),"
                        " valor2 numeric(18,2), valor6 numeric(18,6), momento timestamp, dia date,"
                        " texto blob sub_type text, qtd double precision)");
        escrita.Confirma();
        escrita.Executa("insert into tipos values (1, '0', 'Ação Ltda', 99999999999999.9999, 12.34, 1.234567,"
                        " '2024-03-15 10:20:00', '2024-03-01', 'texto longo', 2.5)");
        escrita.Executa("insert into tipos (id) values (2)");
        escrita.Executa("insert into tipos (id, status, valor, dia) values (3, '135', -0.0001, '2024-03-31')");
        escrita.Fecha();
        EscreveArquivoConexoes(pasta.Caminho(), banco, "SYSDBA", "masterkey");
        // TDm is built last, after the connections file exists, since it reads that folder to
        // connect.
        dm = std::make_unique<TDm>(pasta.Caminho());
    }

    // Builds a query under the name "Tipos_CadCds" with optional fixed widths per field name,
    // opens it with Open so all rows are read at once, and hands ownership to the caller.
    std::unique_ptr<TConsulta> Abre(const std::string& sql, std::vector<TLarguraFixa> larguras = {})
    {
        auto consulta = std::make_unique<TConsulta>(dm->MyDB, "Tipos_CadCds", sql, std::move(larguras));
        consulta->Open();
        return consulta;
    }

    // Declaration order matters here. `banco` is initialised from `pasta`, so `pasta` must come
    // first. Members are destroyed in reverse order, so `dm` goes before `pasta` and its folder.
    TPastaTemporaria pasta;
    std::string banco = pasta.Arquivo("tipos.fdb");
    std::unique_ptr<TDm> dm;
};

TEST_F(ConsultaTest, LeituraTipadaDeUmaLinhaCompleta)
{
    // Only STATUS gets a width of 3. Stored as '0' in a char(3), it reads back padded to exactly
    // three characters.
    auto q = Abre("select * from tipos where id = 1", {{"STATUS", 3}});
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("status").AsString(), "0  ") << "declared three wide, it keeps exactly three characters";
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "Ação Ltda");
    // Currency holds four decimal places as a raw integer: 99999999999999.9999 × 10000 gives
    // 999999999999999999, the largest value the column allows.
    EXPECT_EQ(q->FieldByName("VALOR").AsCurrency(), Currency::FromRaw(999999999999999999));
    // A two-decimal column still maps onto four raw places: 12.34 × 10000 gives 123400.
    EXPECT_EQ(q->FieldByName("VALOR2").AsCurrency(), Currency::FromRaw(123400));
    // A six-decimal value is rounded to four places for Currency: 1.234567 becomes 1.2346, raw
    // 12346. AsFloat on the next line keeps all six.
    EXPECT_EQ(q->FieldByName("VALOR6").AsCurrency(), Currency::FromRaw(12346));
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR6").AsFloat(), 1.234567);
    // A timestamp read AsDate keeps only the day, so the time of day is dropped in the comparison.
    EXPECT_EQ(q->FieldByName("MOMENTO").AsDate(), TDate::Encode(2024, 3, 15));
    EXPECT_EQ(q->FieldByName("DIA").AsDate(), TDate::Encode(2024, 3, 1));
    EXPECT_EQ(q->FieldByName("TEXTO").AsString(), "texto longo");
    EXPECT_DOUBLE_EQ(q->FieldByName("QTD").AsFloat(), 2.5);
    EXPECT_EQ(q->FieldByName("ID").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("ID").AsString(), "1");
    EXPECT_FALSE(q->FieldByName("VALOR").IsNull());
    // `select *` returns the ten table columns, and Fields is indexed from zero. Names come back
    // upper case even though FieldByName above matched "status" written in lower case.
    ASSERT_EQ(q->FieldCount(), 10);
    EXPECT_EQ(q->Fields(1).FieldName(), "STATUS");
}

// The width is the query's, not the column's: another installation may keep the same code in a
// VARCHAR, or in a CHAR of another width, and the program must read the same value.
TEST_F(ConsultaTest, LarguraFixaEDaConsultaNaoDoTipoDaColuna)
{
    // The same stored value is read as CHAR(3), as VARCHAR(3) and as CHAR(10). With a width of 3
    // each one reads "0  ", so a wider CHAR is cut down to the width. Without widths the trailing
    // blanks are dropped.
    for (const char* coluna : {"status", "cast(status as varchar(3))", "cast(status as char(10))"}) {
        SCOPED_TRACE(coluna);
        auto fixo = Abre(std::string("select ") + coluna + " as status from tipos where id = 1", {{"STATUS", 3}});
        EXPECT_EQ(fixo->FieldByName("STATUS").AsString(), "0  ");
        auto livre = Abre(std::string("select ") + coluna + " as status from tipos where id = 1");
        EXPECT_EQ(livre->FieldByName("STATUS").AsString(), "0");
    }
}

TEST_F(ConsultaTest, NulosLidosComoTextoVazioOuZero)
{
    // Row 2 has only id set, so every other column is null.
    auto q = Abre("select * from tipos where id = 2");
    for (const char* campo : {"STATUS", "NOME", "VALOR", "VALOR2", "MOMENTO", "DIA", "TEXTO", "QTD"}) {
        SCOPED_TRACE(campo);
        // Each typed read of a null gives the empty or zero value of its type rather than failing.
        const TCampo f = q->FieldByName(campo);
        EXPECT_TRUE(f.IsNull());
        EXPECT_EQ(f.AsString(), "");
        EXPECT_EQ(f.AsInteger(), 0);
        EXPECT_EQ(f.AsCurrency(), Currency());
        EXPECT_EQ(f.AsFloat(), 0.0);
    }
    EXPECT_TRUE(q->FieldByName("DIA").AsDate().IsZero());
}

TEST_F(ConsultaTest, CursorVisitaAsLinhasNaOrdemEUmCampoSegueOCursor)
{
    auto q = Abre("select id, status from tipos order by id");
    // The field handle is taken once, before the loop, and still reads the current row after each
    // Next and First. It follows the cursor instead of holding a copied value.
    const TCampo id = q->FieldByName("ID");
    std::vector<int> lidos;
    q->First();
    // The loop is bounded by RecordCount. After Next on the last row, Eof turns true.
    for (int i = 0, total = q->RecordCount(); i < total; ++i, q->Next())
        lidos.push_back(id.AsInteger());
    EXPECT_EQ(lidos, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(q->Eof());
    q->First();
    EXPECT_EQ(id.AsInteger(), 1);
}

TEST_F(ConsultaTest, LeituraSequencialTrazUmaLinhaPorVezComAsLargurasDeclaradas)
{
    // With the parameter set to 2, rows 1 and 3 remain. The width of 4 pads "0" to "0   " and
    // "135" to "135 ".
    TConsulta q(dm->MyDB, "Tipos_CadCds", "select id, status from tipos where id <> ? order by id", {{"STATUS", 4}});
    // FetchParams has to run before Params(0) is used, so that the slot for the ? exists.
    q.FetchParams();
    q.Params(0).SetAsInteger(2);
    q.OpenSequencial();
    const TCampo id = q.FieldByName("ID");
    const TCampo status = q.FieldByName("STATUS");
    std::vector<std::pair<int, std::string>> lidos;
    std::vector<int> posicoes;
    for (; !q.Eof(); q.Next()) {
        lidos.emplace_back(id.AsInteger(), status.AsString());
        // RecNo counts from 1 over the rows actually returned, so the two rows give 1 and 2 even
        // though their ids are 1 and 3.
        posicoes.push_back(q.RecNo());
    }
    EXPECT_EQ(lidos, (std::vector<std::pair<int, std::string>>{{1, "0   "}, {3, "135 "}}));
    EXPECT_EQ(posicoes, (std::vector<int>{1, 2}));
    // A Next past the end keeps Eof, and the field then reads as null.
    q.Next();
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(id.IsNull());
    // Closed halfway, it opens again from the start.
    q.Close();
    q.OpenSequencial();
    EXPECT_EQ(id.AsInteger(), 1);
    q.Close();
    q.OpenSequencial();
    // Closing straight after OpenSequencial, without reading, is allowed. The full Open that
    // follows still sees the parameter value 2 set before, since it finds 2 rows.
    q.Close();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
}

// More rows than the reader fetches ahead at once, two such reads walked side by side on one
// connection (as the documents and their lines are), a failure halfway and a connection closed
// under an open read.
TEST_F(ConsultaTest, LeituraSequencialLongaIntercaladaEComFalha)
{
    // The recursive query yields the integers 1 to 1000, starting from the single row of
    // rdb$database.
    const std::string numeros = "with recursive n(i) as (select 1 from rdb$database union all "
                                "select i + 1 from n where i < 1000) ";
    TConsulta pares(dm->MyDB, "Pares_CadCds", numeros + "select i from n where mod(i, 2) = 0");
    TConsulta todos(dm->MyDB, "Todos_CadCds", numeros + "select i from n");
    pares.OpenSequencial();
    todos.OpenSequencial();
    int lidos = 0;
    for (; !todos.Eof(); todos.Next(), ++lidos) {
        const int i = todos.FieldByName("I").AsInteger();
        ASSERT_EQ(i, lidos + 1);
        // RecNo matches the value, so positions stay right beyond the rows the reader fetches
        // ahead at once.
        ASSERT_EQ(todos.RecNo(), i);
        if (i % 2 == 0) {
            ASSERT_EQ(pares.FieldByName("I").AsInteger(), i);
            pares.Next();
        }
    }
    EXPECT_EQ(lidos, 1000);
    EXPECT_TRUE(pares.Eof());

    // Division by zero at row 600: the 599 rows before it are read, then the error names the query.
    TConsulta falha(dm->MyDB, "Falha_CadCds", numeros + "select 1 / (600 - i) as x from n");
    falha.OpenSequencial();
    int antes = 0;
    try {
        for (; !falha.Eof(); falha.Next())
            ++antes;
        FAIL() << "the division by zero must reach the reader";
    } catch (const EErroBanco& erro) {
        EXPECT_NE(std::string(erro.what()).find("Falha_CadCds"), std::string::npos) << erro.what();
    }
    EXPECT_EQ(antes, 599);
    // After the failure the query is no longer active, so it can be opened again.
    EXPECT_FALSE(falha.Active());

    // A sorted result fails while the engine opens it, on the reader's thread: the error comes with
    // the first look at the rows.
    TConsulta ordenada(dm->MyDB, "Ordenada_CadCds", numeros + "select 1 / (600 - i) as x from n order by 1");
    ordenada.OpenSequencial();
    // Here the first call to Eof already throws, because the sort has to go through every row,
    // including the failing one, before the first row can be returned.
    EXPECT_THROW(ordenada.Eof(), EErroBanco);
    EXPECT_FALSE(ordenada.Active());

    // Closed halfway while the reader is ahead, and the connection closed under an open read.
    todos.Close();
    todos.OpenSequencial();
    todos.Close();
    todos.OpenSequencial();
    dm->MyDB.Close();
    EXPECT_THROW(
        for (; !todos.Eof(); todos.Next()) {}, EErroBanco);
    todos.Close();
    // After that failure, Close and a new OpenSequencial read again from row 1.
    todos.OpenSequencial();
    EXPECT_EQ(todos.FieldByName("I").AsInteger(), 1);
}

// Every type and null goes to the file and comes back as Open would give it, read twice.
TEST_F(ConsultaTest, LeituraEmArquivoDevolveAsLinhasComoAbertaEmMemoria)
{
    const std::string sql = "select * from tipos order by id";
    auto memoria = Abre(sql);
    // The file-backed read uses a width of 4 for STATUS, while the in-memory query has no widths.
    // The expected text is padded to match.
    TConsulta q(dm->MyDB, "Tipos_CadCds", sql, {{"STATUS", 4}});
    q.OpenEmArquivo();
    ASSERT_EQ(q.RecordCount(), 3);
    // The whole result is walked twice to show that First rewinds a result kept in a file as well.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        q.First();
        memoria->First();
        std::vector<int> posicoes;
        for (; !q.Eof(); q.Next(), memoria->Next()) {
            posicoes.push_back(q.RecNo());
            for (int c = 0; c < q.FieldCount(); ++c) {
                SCOPED_TRACE(q.Fields(c).FieldName());
                EXPECT_EQ(q.Fields(c).IsNull(), memoria->Fields(c).IsNull());
                std::string esperado = memoria->Fields(c).AsString();
                // Column 1 is STATUS. A null status stays empty rather than padded: row 2 keeps ""
                // while "0" becomes "0   ".
                if (c == 1 && !memoria->Fields(c).IsNull())
                    esperado.resize(4, ' ');
                EXPECT_EQ(q.Fields(c).AsString(), esperado);
            }
        }
        EXPECT_EQ(posicoes, (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(memoria->Eof());
        // As with the other reads, a Next past the end keeps Eof.
        q.Next();
        EXPECT_TRUE(q.Eof());
    }
    q.Close();
    // Reopening after Close starts again from the first row.
    q.OpenEmArquivo();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);

    TConsulta vazia(dm->MyDB, "Tipos_CadCds", "select id from tipos where id > 9");
    // With no rows, the file-backed read is at Eof at once and counts zero.
    vazia.OpenEmArquivo();
    EXPECT_TRUE(vazia.Eof());
    EXPECT_EQ(vazia.RecordCount(), 0);
}

TEST_F(ConsultaTest, ParametrosPorPosicaoEReaberturaSemNovaPreparacao)
{
    TConsulta q(dm->MyDB, "Tipos_CadCds", "select id from tipos where dia between ? and ? and id >= ? order by id");
    // Each call closes the query, fetches the parameters again, sets them by position, reopens and
    // collects the ids in order.
    const auto abreCom = [&](TDate inicio, TDate fim, int minimo) {
        q.Close();
        q.FetchParams();
        q.Params(0).SetAsDate(inicio);
        q.Params(1).SetAsDate(fim);
        q.Params(2).SetAsInteger(minimo);
        q.Open();
        std::vector<int> ids;
        for (q.First(); !q.Eof(); q.Next())
            ids.push_back(q.FieldByName("ID").AsInteger());
        return ids;
    };
    // Over the whole month with no minimum id, rows 1 and 3 match. Row 2 has a null day, so
    // `between` never holds for it.
    EXPECT_EQ(abreCom(TDate::Encode(2024, 3, 1), TDate::Encode(2024, 3, 31), 0), (std::vector<int>{1, 3}));
    // The number of prepares is counted after the first open. The two reopenings below must not
    // add to it, because the prepared statement is kept across Close and Open.
    const int preparacoes = dm->MyDB.Preparacoes();
    EXPECT_EQ(abreCom(TDate::Encode(2024, 3, 31), TDate::Encode(2024, 3, 31), 0), (std::vector<int>{3}));
    // On the first day only row 1 matches, and it fails id >= 2, so the result is empty.
    EXPECT_EQ(abreCom(TDate::Encode(2024, 3, 1), TDate::Encode(2024, 3, 1), 2), (std::vector<int>{}));
    EXPECT_EQ(dm->MyDB.Preparacoes(), preparacoes);
    // FieldByName on an empty result reads as empty text rather than throwing.
    EXPECT_EQ(q.FieldByName("ID").AsString(), "") << "an empty result reads as empty";
}

TEST_F(ConsultaTest, DecimaisNegativosELargurasDeclaradas)
{
    // Widths are given for a literal column as well as a table column, and their order in the list
    // does not need to match the select.
    TConsulta q(dm->MyDB, "Tipos_CadCds", "select status, '' as VAZIO, valor from tipos where id = 3",
                {{"VAZIO", 1}, {"STATUS", 3}});
    q.Open();
    // "135" already fills its width of 3, so nothing is added.
    EXPECT_EQ(q.FieldByName("STATUS").AsString(), "135");
    // An empty literal with a width of 1 reads as one blank.
    EXPECT_EQ(q.FieldByName("VAZIO").AsString(), " ");
    // The stored -0.0001 is raw -1 in Currency, and its text keeps the sign, the leading zero and
    // all four places.
    EXPECT_EQ(q.FieldByName("VALOR").AsCurrency(), Currency::FromRaw(-1));
    EXPECT_EQ(q.FieldByName("VALOR").AsString(), "-0.0001");
}

TEST_F(ConsultaTest, ErroDaConsultaNomeiaAConsultaETrazOTextoDoBanco)
{
    TConsulta q(dm->MyDB, "Registro9999_CadCds", "select x from tabela_que_falta");
    try {
        q.Open();
        FAIL() << "a missing table must fail";
    } catch (const EErroBanco& erro) {
        const std::string mensagem = erro.what();
        EXPECT_NE(mensagem.find("Registro9999_CadCds"), std::string::npos) << mensagem;
        // The detail keeps the engine's text, which names the table in upper case.
        EXPECT_NE(mensagem.find("TABELA_QUE_FALTA"), std::string::npos) << mensagem;
    }
    EXPECT_FALSE(q.Active());
    auto ok = Abre("select id from tipos");
    // The failed query leaves the connection usable. Asking for an unknown field name throws
    // EErroBanco instead of returning an empty field.
    EXPECT_THROW(ok->FieldByName("NAO_EXISTE"), EErroBanco);
}

} // namespace
