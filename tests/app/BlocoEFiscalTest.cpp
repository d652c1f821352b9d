/*
 * Checks block E's ICMS apuração against the C190 and D190 lines of the same file. SomasC190 adds
 * the ICMS of exits and entries, and the expected E110 and E116 are built from those sums;
 * settings written with EscreveConfigApuracao are then taken in by the next run, adding a due
 * date, a revenue code and a previous credit. A settings value that cannot be read must stop the
 * run with EConfigApuracao.
 */
#include "ArquivoApuracao.h"
#include "Currency.h"
#include "ExecucaoFiscal.h"
#include "Numeros.h"
#include "TotaisArquivo.h"

using namespace app_teste;

namespace {
// Swaps the decimal comma for a point before parsing, so "1234,50" is read as "1234.50".
Currency Valor(const std::string& campo)
{
    std::string s = campo;
    std::replace(s.begin(), s.end(), ',', '.');
    return Currency::FromString(s);
}

// "1234,50", as the file writes a value.
std::string Campo(Currency v) { return FormataFixo(v, 2); }

struct TSomasC190 {
    Currency debitos, creditos;
};

// The ICMS of the file's own C190 and D190 lines, exits and entries apart.
TSomasC190 SomasC190(const Execucao& e)
{
    TSomasC190 s;
    auto analiticos = Registros(e, "C190");
    for (const auto& l : Registros(e, "D190"))
        analiticos.push_back(l);
    // The helper also requires D190 lines, so credits from transport documents are part of the
    // sums.
    EXPECT_FALSE(Registros(e, "D190").empty()) << "the sample month's transport documents credit ICMS too";
    for (const auto& l : analiticos) {
        const auto c = Campos(l);
        // The first digit of the CFOP in field 2 splits exits from entries: "5102" adds its ICMS
        // from field 6 to debits, "1102" to credits.
        const char natureza = c.at(2).at(0);
        (natureza >= '5' ? s.debitos : s.creditos) += Valor(c.at(6));
    }
    return s;
}

bool TemAvisoE116(const Execucao& e)
{
    // Looks for the warning that names E116 and says it must be completed before delivery.
    return std::ranges::any_of(e.avisos, [](const std::string& a) {
        return a.find("E116") != std::string::npos && a.find("deve ser completado antes da entrega") != std::string::npos;
    });
}
} // namespace

TEST(BlocoEFiscal, ApuracaoFromTheFilesOwnC190AndD190)
{
    TBaseExemplo base("blocoe");
    TOpcoesFiscal opcoes;
    opcoes.PastaConfiguracao = base.Pasta();

    // Without settings: the apuração is complete, the E116 lacks due date and revenue code.
    const Execucao semConfig = Gera(base, opcoes);
    efd_teste::ConfereTotais(semConfig.linhas);
    const TSomasC190 somas = SomasC190(semConfig);
    ASSERT_GT(somas.debitos, somas.creditos) << "the sample month has ICMS to pay";
    const Currency devido = somas.debitos - somas.creditos;
    EXPECT_EQ(Registros(semConfig, "E001"), std::vector<std::string>{"|E001|0|"});
    EXPECT_EQ(Registros(semConfig, "E100"), std::vector<std::string>{"|E100|01032024|31032024|"});
    const std::string zeros = "0,00|0,00|0,00|";
    EXPECT_EQ(Registros(semConfig, "E110"),
              std::vector<std::string>{"|E110|" + Campo(somas.debitos) + "|" + zeros + Campo(somas.creditos) + "|" +
                                       zeros + "0,00|" + Campo(devido) + "|0,00|" + Campo(devido) + "|0,00|0,00|"});
    // Without settings the due date and revenue code fields stay empty.
    EXPECT_EQ(Registros(semConfig, "E116"),
              std::vector<std::string>{"|E116|000|" + Campo(devido) + "|||||||032024|"});
    EXPECT_TRUE(TemAvisoE116(semConfig));
    EXPECT_TRUE(Registros(semConfig, "E500").empty()) << "the sample company pays no IPI";

    // With settings: the E116 is complete and nothing is to be completed.
    TConfigApuracao config;
    config.COD_REC = "046-2";
    config.DIA_VCTO = 20;
    config.VL_SLD_CREDOR_ANT = Currency::FromString("0.01");
    EscreveConfigApuracao(base.Pasta(), config);
    const Execucao comConfig = Gera(base, opcoes);
    efd_teste::ConfereTotais(comConfig.linhas);
    // A previous credit of 0,01 lowers the amount to pay by one cent and shows in E110 field 9.
    const Currency aPagar = devido - config.VL_SLD_CREDOR_ANT;
    EXPECT_EQ(Campos(Registros(comConfig, "E110").at(0)).at(9), "0,01");
    EXPECT_EQ(Registros(comConfig, "E116"),
              std::vector<std::string>{"|E116|000|" + Campo(aPagar) + "|20042024|046-2|||||032024|"});
    EXPECT_FALSE(TemAvisoE116(comConfig));

    // A previous credit beyond the balance: nothing to pay, the rest carried to the next period.
    config.VL_SLD_CREDOR_ANT = devido + Currency(100);
    EscreveConfigApuracao(base.Pasta(), config);
    const Execucao credor = Gera(base, opcoes);
    const auto e110 = Campos(Registros(credor, "E110").at(0));
    EXPECT_EQ(e110.at(10), "0,00");
    EXPECT_EQ(e110.at(12), "0,00");
    EXPECT_EQ(e110.at(13), "100,00");
    EXPECT_TRUE(Registros(credor, "E116").empty());
    EXPECT_FALSE(TemAvisoE116(credor));
}

TEST(BlocoEFiscal, InvalidSettingsStopTheRun)
{
    TBaseExemplo base("blocoe_invalido");
    // The due day is not a number, so reading the settings must fail.
    std::ofstream(base.Pasta() + "/" + ArquivoApuracao) << "[APURACAO]\nDIA_VCTO=vinte\n";
    TOpcoesFiscal opcoes;
    opcoes.DtInicial = "01/03/2024";
    opcoes.DtFinal = "31/03/2024";
    opcoes.PastaConfiguracao = base.Pasta();
    TDm dm(base.Pasta());
    TDm_SpedFiscal consultas(dm);
    efd::TSPEDFiscal sped;
    sped.SetPath(base.Pasta());
    TGeracaoFiscal geracao(consultas, sped);
    EXPECT_THROW(geracao.Executa(opcoes, [] { return true; }), EConfigApuracao);
}
