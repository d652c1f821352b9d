// The period of the fiscal file: a whole month goes on quietly, part of a month goes on with a
// warning, anything else is refused before the database is touched.
#include <filesystem>
#include <gtest/gtest.h>

#include "GeracaoFiscal.h"
#include "PeriodoFiscal.h"
#include "UDM.h"

namespace {
// The three outcomes of a period: accepted silently, accepted with a warning in Aviso, or refused
// by throwing EPeriodoInvalido.
enum class Resultado { Aceito, Aviso, Recusado };

// One row of the table. The trecho is searched for in the warning or error text, and an empty
// trecho matches any text, so accepted rows need none.
struct CasoPeriodo {
    const char* inicio;
    const char* fim;
    Resultado resultado;
    const char* trecho; // part of the warning or error message
};

// Whole months include both a leap February and a common one. Partial months warn. Reversed,
// multi-month, empty, impossible or wrongly formatted dates are refused.
const CasoPeriodo Casos[] = {
    {"01/03/2024", "31/03/2024", Resultado::Aceito, ""},
    {"01/02/2024", "29/02/2024", Resultado::Aceito, ""},
    {"01/02/2023", "28/02/2023", Resultado::Aceito, ""},
    {"05/03/2024", "31/03/2024", Resultado::Aviso, "não cobre o mês 03/2024 inteiro"},
    {"01/03/2024", "20/03/2024", Resultado::Aviso, "início ou fim de atividade"},
    {"01/02/2023", "27/02/2023", Resultado::Aviso, "não cobre o mês 02/2023 inteiro"},
    {"15/03/2024", "15/03/2024", Resultado::Aviso, "não cobre o mês"},
    {"31/03/2024", "01/03/2024", Resultado::Recusado, "A data final (01/03/2024) é anterior à data inicial (31/03/2024)"},
    {"01/03/2024", "30/04/2024", Resultado::Recusado, "passa de um mês para outro"},
    {"20/03/2024", "10/04/2024", Resultado::Recusado, "01/03/2024 a 31/03/2024"},
    {"01/12/2024", "31/01/2025", Resultado::Recusado, "passa de um mês para outro"},
    {"01/03/2023", "31/03/2024", Resultado::Recusado, "passa de um mês para outro"},
    {"", "31/03/2024", Resultado::Recusado, "Informe a data inicial"},
    {"01/03/2024", "", Resultado::Recusado, "Informe a data final"},
    {"31/02/2024", "31/03/2024", Resultado::Recusado, "A data inicial \"31/02/2024\" não é válida"},
    {"01/03/2024", "2024-03-31", Resultado::Recusado, "use o formato dd/mm/aaaa"},
};

TEST(PeriodoFiscal, TableOfPeriods)
{
    for (const auto& c : Casos) {
        // Names the failing row in the output, since one test runs every row.
        SCOPED_TRACE(std::string(c.inicio) + " a " + c.fim);
        try {
            const TPeriodoFiscal p = ValidaPeriodo(c.inicio, c.fim);
            // Reaching this line means ValidaPeriodo did not throw, so a row expected to be
            // refused fails here.
            ASSERT_NE(c.resultado, Resultado::Recusado);
            EXPECT_EQ(p.Inicio, TDate::FromText(c.inicio));
            EXPECT_EQ(p.Fim, TDate::FromText(c.fim));
            // A warning is present exactly when the row is not a plain acceptance.
            EXPECT_EQ(p.Aviso.empty(), c.resultado == Resultado::Aceito) << p.Aviso;
            EXPECT_NE(p.Aviso.find(c.trecho), std::string::npos) << p.Aviso;
        } catch (const EPeriodoInvalido& e) {
            // Refused without being expected to be: the assertion ends the test at the first such
            // row.
            ASSERT_EQ(c.resultado, Resultado::Recusado) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.trecho), std::string::npos) << e.what();
        }
    }
}

TEST(PeriodoFiscal, RefusedBeforeTheDatabaseAndNoFile)
{
    // No settings file in this folder: reaching the database would fail with another message.
    const auto pasta = std::filesystem::temp_directory_path() / ("periodo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    TDm dm(pasta.string());
    TDm_SpedFiscal consultas(dm);
    efd::TSPEDFiscal sped;
    sped.SetPath(pasta.string());
    TGeracaoFiscal geracao(consultas, sped);
    TOpcoesFiscal opcoes;
    opcoes.DtInicial = "01/03/2024";
    opcoes.DtFinal = "30/04/2024";
    // March to April spans two months, so Executa must throw before it queries or writes anything.
    EXPECT_THROW(geracao.Executa(opcoes, [] { return true; }), EPeriodoInvalido);
    // The connection is still closed, which shows the period was checked before any query.
    EXPECT_FALSE(dm.MyDB.Connected());
    // An empty folder shows that no fiscal file was started.
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
    std::filesystem::remove_all(pasta);
}
} // namespace
