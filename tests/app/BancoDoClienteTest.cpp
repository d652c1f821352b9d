// The customer's database is not the one our generator makes: the same month, in a database whose
// columns are typed otherwise within their families or whose text is in another character set, must
// give the same files, byte for byte, in both runs and every contributions mode.
#include <gtest/gtest.h>

#include "DiagnosticoBanco.h"
#include "ExecucaoContribuicoes.h"

using namespace app_teste;

namespace {

struct TMes {
    const char* Nome;
    bool ComErros;
    int Tamanho;
};

struct TVariante {
    const char* Nome;
    bool Tipos;
    const char* Conjunto;
};

// The contributions modes as (incidence, regime, indicator).
constexpr int Modos[][3] = {{1, 2, 2}, {1, 2, 1}, {2, 1, 2}};

struct TArquivos {
    std::vector<std::string> Fiscal;
    std::vector<std::vector<std::string>> Contribuicoes;
};

TArquivos GeraTodos(const TBaseExemplo& base)
{
    TArquivos a;
    a.Fiscal = Gera(base).linhas;
    for (const auto& m : Modos)
        a.Contribuicoes.push_back(GeraContribuicoes(base, m[0], m[1], m[2]).linhas);
    return a;
}

// Names the first line that differs, so a failure shows the field at fault.
void Iguais(const std::vector<std::string>& esperado, const std::vector<std::string>& obtido, const std::string& contexto)
{
    ASSERT_FALSE(esperado.empty()) << contexto;
    for (size_t i = 0; i < std::min(esperado.size(), obtido.size()); ++i)
        ASSERT_EQ(esperado[i], obtido[i]) << contexto << ", linha " << i + 1;
    ASSERT_EQ(esperado.size(), obtido.size()) << contexto;
}

class BancoDoCliente : public ::testing::TestWithParam<TMes> {};

TEST_P(BancoDoCliente, MesmosArquivosEmQualquerTipagemEConjuntoDeCaracteres)
{
    const TMes mes = GetParam();
    TOpcoesExemplo o = TBaseExemplo::Opcoes(mes.ComErros, mes.Tamanho);
    const TBaseExemplo nossa(std::string("cliente_") + mes.Nome, o);
    const TArquivos esperado = GeraTodos(nossa);
    const TVariante variantes[] = {
        {"tipos", true, "UTF8"},
        {"win1252", false, "WIN1252"},
        {"iso8859_1", false, "ISO8859_1"},
        {"none", true, "NONE"},
    };
    for (const auto& v : variantes) {
        o.VarianteTipos = v.Tipos;
        o.Conjunto = v.Conjunto;
        const TBaseExemplo outra(std::string("cliente_") + mes.Nome + "_" + v.Nome, o);
        const TArquivos obtido = GeraTodos(outra);
        Iguais(esperado.Fiscal, obtido.Fiscal, std::string(v.Nome) + ", EFD ICMS/IPI");
        for (size_t m = 0; m < std::size(Modos); ++m)
            Iguais(esperado.Contribuicoes[m], obtido.Contribuicoes[m],
                   std::string(v.Nome) + ", EFD Contribuições modo " + std::to_string(m + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Meses, BancoDoCliente,
                         ::testing::Values(TMes{"exemplo", false, 30}, TMes{"erros", true, 30},
                                           TMes{"duzentas", false, 200}),
                         [](const auto& info) { return std::string(info.param.Nome); });

// The months counted end at the day given: the sample's March holds its documents, the month after none.
TEST(BancoDoClienteDiagnostico, CountsTheDocumentsOfEachMonthByTable)
{
    const TBaseExemplo base("cliente_diagnostico");
    TDm dm(base.Pasta());
    const TDiagnosticoBanco d = DiagnosticaBanco(dm, TDate::Encode(2024, 4, 10));
    EXPECT_TRUE(d.Legivel());
    const auto linha = [&](const std::string& inicio) {
        const auto l = std::ranges::find_if(d.Linhas, [&](const std::string& x) { return x.starts_with(inicio); });
        return l == d.Linhas.end() ? std::string() : *l;
    };
    // Six entries, twelve NF-e and six NFC-e (the generator's thirds), its three CT-e.
    EXPECT_EQ(linha("  03/2024"), "  03/2024                  6       12        6        3");
    EXPECT_EQ(linha("  04/2024"), "  04/2024                  0        0        0        0");
    EXPECT_EQ(linha("  04/2023"), "  04/2023                  0        0        0        0");
    EXPECT_EQ(linha("  03/2023"), "");
}

} // namespace
