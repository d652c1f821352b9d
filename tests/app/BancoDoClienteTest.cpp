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
    unsigned Dialeto = 3;
};

// The contributions modes as (incidence, regime, indicator).
constexpr int Modos[][3] = {{1, 2, 2}, {1, 2, 1}, {2, 1, 2}};

struct TArquivos {
    std::vector<std::string> Fiscal;
    std::vector<std::string> FiscalComInventario;
    std::vector<std::vector<std::string>> Contribuicoes;
};

TArquivos GeraTodos(const TBaseExemplo& base)
{
    TArquivos a;
    a.Fiscal = Gera(base).linhas;
    // The optional statements too: the inventory (by the last purchase, a query of its own) and 1400.
    TOpcoesFiscal inventario;
    inventario.Inventario = true;
    inventario.DataInventario = "31/03/2024";
    inventario.ValorInventario = 4;
    inventario.Registro1400 = true;
    a.FiscalComInventario = Gera(base, inventario).linhas;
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
        {"dialeto1", false, "UTF8", 1},
    };
    for (const auto& v : variantes) {
        o.VarianteTipos = v.Tipos;
        o.Conjunto = v.Conjunto;
        o.Dialeto = v.Dialeto;
        const TBaseExemplo outra(std::string("cliente_") + mes.Nome + "_" + v.Nome, o);
        if (v.Dialeto == 1) {
            // The ERP's settings then say so too: the program's statements stay dialect 3.
            const std::string ini = outra.Pasta() + "/dbxconnections.ini";
            std::string texto = Conteudo(ini);
            texto.replace(texto.find("SQLDialect=3"), 12, "SQLDialect=1");
            std::ofstream(ini, std::ios::binary) << texto;
        }
        const TArquivos obtido = GeraTodos(outra);
        Iguais(esperado.Fiscal, obtido.Fiscal, std::string(v.Nome) + ", EFD ICMS/IPI");
        Iguais(esperado.FiscalComInventario, obtido.FiscalComInventario,
               std::string(v.Nome) + ", EFD ICMS/IPI com inventário e 1400");
        for (size_t m = 0; m < std::size(Modos); ++m)
            Iguais(esperado.Contribuicoes[m], obtido.Contribuicoes[m],
                   std::string(v.Nome) + ", EFD Contribuições modo " + std::to_string(m + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Meses, BancoDoCliente,
                         ::testing::Values(TMes{"exemplo", false, 30}, TMes{"erros", true, 30},
                                           TMes{"duzentas", false, 200}),
                         [](const auto& info) { return std::string(info.param.Nome); });

// A letter the file's code page lacks is written "?" as the file's rules say, and the user is told the
// register and field; accents the file holds are folded as ever.
TEST(BancoDoClienteTexto, ACharacterTheFileCannotHoldIsToldByRegisterAndField)
{
    const TBaseExemplo base("cliente_fora_cp1252");
    base.Altera({"UPDATE ENT SET ENT_NOME = 'ŁÓDŹ COMÉRCIO LTDA' WHERE ENT_IDCLASSE = 'FOR'"});
    const Execucao e = Gera(base);
    const auto participantes = Registros(e, "0150");
    EXPECT_TRUE(std::ranges::any_of(participantes, [](const std::string& l) { return Campos(l).at(2) == "?OD? COMERCIO LTDA"; }))
        << (participantes.empty() ? std::string("(sem 0150)") : participantes.front());
    const auto aviso = std::ranges::find_if(e.avisos, [](const std::string& a) { return a.find("\"Ł\"") != std::string::npos; });
    ASSERT_NE(aviso, e.avisos.end());
    EXPECT_NE(aviso->find("(0-0150)"), std::string::npos) << *aviso;
    EXPECT_NE(aviso->find("o campo NOME (\"ŁODŹ COMERCIO LTDA\") tem o caractere \"Ł\", que o arquivo (Windows-1252) não "
                          "comporta: foi gravado \"?\""),
              std::string::npos)
        << *aviso;
}

// A column the program can do without is read as empty, with a warning naming it; the files are
// otherwise those of the full database.
TEST(BancoDoClienteColunas, AnOptionalColumnMissingLeavesItsFieldEmptyWithAWarning)
{
    const TBaseExemplo base("cliente_opcional");
    const Execucao completo = Gera(base);
    base.Altera({"ALTER TABLE ENT DROP ENT_EMAIL", "ALTER TABLE ENT_CONTADOR DROP CTD_TEL3",
                 "ALTER TABLE ENT DROP ENT_SUFRAMA_ID"});
    const Execucao sem = Gera(base);
    const auto campos0005 = Campos(Registros(sem, "0005").at(0));
    EXPECT_EQ(Campos(Registros(completo, "0005").at(0)).at(9), "fiscal@zelvar.com.br");
    EXPECT_EQ(campos0005.at(9), "") << "EMAIL";
    ASSERT_EQ(sem.linhas.size(), completo.linhas.size());
    for (size_t i = 0; i < sem.linhas.size(); ++i) {
        if (!sem.linhas[i].starts_with("|0005|") && !sem.linhas[i].starts_with("|0100|")) {
            EXPECT_EQ(sem.linhas[i], completo.linhas[i]);
        }
    }
    const auto avisa = [&](const std::string& texto) {
        return std::ranges::any_of(sem.problemas, [&](const auto& p) { return p.Texto.find(texto) != std::string::npos; });
    };
    EXPECT_TRUE(avisa("A coluna ENT.ENT_EMAIL não existe no banco: o registro 0005 sai sem EMAIL."));
    EXPECT_TRUE(avisa("A coluna ENT_CONTADOR.CTD_TEL3 não existe no banco: o registro 0100 sai sem FAX."));
    EXPECT_TRUE(avisa("A coluna ENT.ENT_SUFRAMA_ID não existe no banco"));
    const Execucao contribuicoes = GeraContribuicoes(base);
    EXPECT_FALSE(contribuicoes.linhas.empty());
}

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
