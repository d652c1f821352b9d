// The checks every kind of file gets: line form, layout, blocks and block 9 totals, and how problems read.
#include <gtest/gtest.h>

#include "ArquivoTeste.h"
#include "Relatorio.h"

using namespace verificacao;
using namespace verificacao_teste;

namespace {
// Returns the first problem whose Regra equals regra, or nullptr if none matches. The pointer
// points into the vector, so it is valid only while that vector lives unchanged.
const TProblema* Procura(const std::vector<TProblema>& problemas, std::string_view regra)
{
    // The projection compares each problem's Regra with regra. Only the first match is found, so a
    // later problem with the same rule is never examined.
    const auto it = std::ranges::find(problemas, regra, &TProblema::Regra);
    return it == problemas.end() ? nullptr : &*it;
}
} // namespace

TEST(Verificador, CorrectMonthHasNoProblem)
{
    // Completa fills in the totals of the correct month, so this checks that a consistent file
    // yields nothing at all; Lista prints whatever was found on failure.
    const auto problemas = Verifica(Completa(MesCorreto()));
    EXPECT_TRUE(problemas.empty()) << Lista(problemas);
}

TEST(Verificador, FileText)
{
    std::string texto;
    // Every line, the last included, ends in CR LF here, which is the form the Fiscal check
    // accepts.
    for (const auto& l : Completa(MesCorreto()))
        texto += l + "\r\n";
    EXPECT_TRUE(VerificaTexto(texto, TArquivo::Fiscal).empty());
    // A bare LF, and a last line without its break.
    std::string lf = texto;
    lf.erase(lf.find("\r\n"), 1);
    // Dropping the last two characters removes the final CR LF, so the last line has no break.
    lf.erase(lf.size() - 2);
    const auto problemas = VerificaTexto(lf, TArquivo::Fiscal);
    ASSERT_EQ(problemas.size(), 2u) << Lista(problemas);
    EXPECT_EQ(problemas[0].Linha, 1);
    EXPECT_EQ(problemas[0].Regra, "linha.fim");
    EXPECT_EQ(problemas[1].Regra, "linha.fim");
}

// One corruption of the correct month and the problem it must raise: the rule, its level and the
// record it is reported on, with an empty record meaning a file-level problem.
struct CasoFormato {
    const char* nome;
    void (*altera)(TLinhas&);
    const char* regra;
    TNivel nivel;
    const char* registro;
    // The false cases tamper with the counts themselves (C990, 9900, 9990, 9999), so the change is
    // made after Completa and no fresh fill follows it.
    bool completa = true; // fill the totals after the change
};

class FormatoArquivo : public testing::TestWithParam<CasoFormato> {};

// Only the first problem with the case's rule is checked, and only for level and record. Other
// problems the change causes may be present too.
TEST_P(FormatoArquivo, RuleFiresAtItsLevel)
{
    const CasoFormato& c = GetParam();
    TLinhas linhas = MesCorreto();
    // This order of change and fill follows the completa flag described on the CasoFormato field.
    if (c.completa) {
        c.altera(linhas);
        linhas = Completa(linhas);
    } else {
        linhas = Completa(linhas);
        c.altera(linhas);
    }
    const auto problemas = Verifica(linhas);
    const TProblema* p = Procura(problemas, c.regra);
    ASSERT_TRUE(p) << c.regra << " ausente:\n" << Lista(problemas);
    EXPECT_EQ(p->Nivel, c.nivel);
    EXPECT_EQ(p->Registro, c.registro);
}

const CasoFormato CasosFormato[] = {
    {"delimitador", [](TLinhas& l) { l[1].pop_back(); }, "linha.delimitador", TNivel::Erro, ""},
    {"desconhecido", [](TLinhas& l) { InsereDepois(l, "C001", {"|C999|1|"}); }, "registro.desconhecido",
     TNivel::Erro, "C999"},
    {"campos", [](TLinhas& l) { l[Indice(l, "C190")] += "|"; }, "registro.campos", TNivel::Erro, "C190"},
    {"numerico", [](TLinhas& l) { Troca(l, "C100", "VL_DOC", "1O0,00"); }, "campo.numerico", TNivel::Erro, "C100"},
    {"negativo", [](TLinhas& l) { Troca(l, "C170", "VL_ITEM", "-100,00"); }, "campo.negativo", TNivel::Erro, "C170"},
    {"decimais", [](TLinhas& l) { Troca(l, "C100", "VL_DOC", "100,0"); }, "campo.decimais", TNivel::Erro, "C100"},
    {"tamanho", [](TLinhas& l) { Troca(l, "C100", "SER", "1234"); }, "campo.tamanho", TNivel::Erro, "C100"},
    {"exato", [](TLinhas& l) { Troca(l, "0000", "UF", "S"); }, "campo.tamanho_exato", TNivel::Erro, "0000"},
    // The validator refuses an empty required field: an error, not a warning (a NULL nature of
    // operation or item unit once gave a refused file with "0 erros").
    {"obrigatorio", [](TLinhas& l) { Troca(l, "0150", "NOME", ""); }, "campo.obrigatorio", TNivel::Erro, "0150"},
    {"obrigatorioTotais", [](TLinhas& l) { Troca(l, "C190", "VL_OPR", ""); }, "campo.obrigatorio", TNivel::Erro, "C190"},
    {"primeira", [](TLinhas& l) { std::swap(l[0], l[1]); }, "arquivo.0000", TNivel::Erro, "0001"},
    {"codver", [](TLinhas& l) { Troca(l, "0000", "COD_VER", "020"); }, "arquivo.cod_ver", TNivel::Erro, "0000"},
    {"ausente", [](TLinhas& l) { Remove(l, "K001"); Remove(l, "K990"); }, "bloco.ausente", TNivel::Erro, ""},
    {"abertura", [](TLinhas& l) { Remove(l, "D001"); }, "bloco.abertura", TNivel::Erro, "D990"},
    {"encerramento", [](TLinhas& l) { Remove(l, "D990"); }, "bloco.encerramento", TNivel::Erro, "E001"},
    {"ordem", [](TLinhas& l) { std::swap(l[Indice(l, "G001")], l[Indice(l, "H001")]);
                               // Both openings and both closings are swapped, so each block stays
                               // well formed and only their relative order is wrong. The problem
                               // lands on G001, now standing where H001 was.
                               std::swap(l[Indice(l, "G990")], l[Indice(l, "H990")]); },
     "bloco.ordem", TNivel::Erro, "G001"},
    {"indmov", [](TLinhas& l) { Troca(l, "C001", "IND_MOV", "1"); }, "bloco.ind_mov", TNivel::Erro, "C990"},
    {"qtdlin", [](TLinhas& l) { Troca(l, "C990", "QTD_LIN_C", "5"); }, "bloco.qtd_lin", TNivel::Erro, "C990", false},
    {"9900qtd", [](TLinhas& l) { Troca(l, "9900", "QTD_REG_BLC", "2"); }, "9900.qtd", TNivel::Erro, "9900", false},
    {"9900ausente", [](TLinhas& l) { Remove(l, "9900", 3); }, "9900.ausente", TNivel::Erro, "0190", false},
    {"9900repetido", [](TLinhas& l) { InsereDepois(l, "9900", {l[Indice(l, "9900")]}); }, "9900.repetido",
     TNivel::Erro, "9900", false},
    {"9990", [](TLinhas& l) { Troca(l, "9990", "QTD_LIN_9", "3"); }, "bloco.qtd_lin", TNivel::Erro, "9990", false},
    {"9999", [](TLinhas& l) { Troca(l, "9999", "QTD_LIN", "3"); }, "9999.qtd", TNivel::Erro, "9999", false},
    {"sem9999", [](TLinhas& l) { l.pop_back(); }, "arquivo.9999", TNivel::Erro, "", false},
};
// Each generated test is named after nome, so a failure reads as, for example,
// Casos/FormatoArquivo.RuleFiresAtItsLevel/qtdlin.
INSTANTIATE_TEST_SUITE_P(Casos, FormatoArquivo, testing::ValuesIn(CasosFormato),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Verificador, VersionDecidesTheFields)
{
    // Layout 020 adds CAP_TANQUE to 1310: a 019 line is short there, and the 2026 period wants 020.
    TLinhas linhas = MesCorreto();
    Troca(linhas, "0000", "DT_INI", "01032026");
    Troca(linhas, "0000", "DT_FIN", "31032026");
    Troca(linhas, "0000", "COD_VER", "020");
    // The 1310 is built with no fields given, and the check reports it one field short of the 020
    // layout: 10 found against 11 expected.
    InsereDepois(linhas, "1001", {R("1300", {{"COD_ITEM", "P1"}, {"DT_FECH", "31032026"}}), R("1310")});
    const auto problemas = Verifica(Completa(linhas));
    const TProblema* p = Procura(problemas, "registro.campos");
    ASSERT_TRUE(p) << Lista(problemas);
    EXPECT_EQ(p->Registro, "1310");
    EXPECT_EQ(p->Texto, "Quantidade de campos diferente da do leiaute (esperados 11, encontrados 10)");
    // Version 020 is the right code for a March 2026 period, so the version itself draws no
    // complaint.
    EXPECT_FALSE(Procura(problemas, "arquivo.cod_ver"));
}

// Block B exists from 2019 and block K from 2016: a month before leaves them out, a month after must not.
TEST(Verificador, BlocksOfLaterPeriodsAreRequiredOnlyFromThen)
{
    struct Caso {
        const char* Ano;
        const char* CodVer;
        const char* Ausentes;
    };
    // Three years around the two thresholds: 2015 misses neither block, 2018 only K, and 2019 both
    // B and K, in that order.
    for (const Caso& c : {Caso{"2015", "009", ""}, Caso{"2018", "012", "K"}, Caso{"2019", "013", "BK"}}) {
        TLinhas linhas = MesCorreto();
        Troca(linhas, "0000", "COD_VER", c.CodVer);
        Troca(linhas, "0000", "DT_INI", std::string("0101") + c.Ano);
        Troca(linhas, "0000", "DT_FIN", std::string("3101") + c.Ano);
        for (const char* reg : {"B001", "B990", "K001", "K990"})
            Remove(linhas, reg);
        std::string ausentes;
        for (const auto& p : Verifica(Completa(linhas)))
            if (p.Regra == "bloco.ausente")
                ausentes += p.Texto.substr(p.Texto.size() - 2, 1);
        EXPECT_EQ(ausentes, c.Ausentes) << c.Ano;
    }
}

TEST(Verificador, ContributionsFileUsesItsOwnLayoutAndBlocks)
{
    // The 0000 of EFD Contribuições has 14 fields; its blocks are 0 A C D F I M P 1 9, P optional since 2025.
    const std::string_view linhas[] = {"|0000|006|0|||01032025|31032025|EMPRESA|11222333000181|SP|3550308||00|1|"};
    const auto problemas = Verifica(linhas, TArquivo::Contribuicoes);
    std::string ausentes;
    for (const auto& p : problemas) {
        // The 14 fields fit this layout, so no line may be reported with the wrong field count.
        EXPECT_NE(p.Regra, "registro.campos") << p.Texto;
        if (p.Regra == "bloco.ausente")
            ausentes += p.Texto.substr(p.Texto.size() - 2, 1);
    }
    // P is absent from the expected letters because it is optional in a 2025 period, and 0 is
    // absent because the 0000 line is present.
    EXPECT_EQ(ausentes, "ACDFIM19");
}

// The contributions layout changes within a year (003 to 004 in June 2018): the period's month decides.
TEST(Verificador, ContributionsLayoutCodeOfThePeriodsMonth)
{
    const struct {
        const char *Inicio, *Fim, *CodVer;
        bool Recusado;
    } casos[] = {{"01012013", "31012013", "006", true},  {"01052018", "31052018", "003", false},
                 {"01062018", "30062018", "003", true},  {"01062018", "30062018", "004", false},
                 {"01012019", "31012019", "005", false}, {"01012019", "31012019", "006", true},
                 {"01032024", "31032024", "006", false}};
    for (const auto& c : casos) {
        // The same 14-field 0000 line as the previous test, with only the period and the version
        // code changed.
        const std::string linha = std::string("|0000|") + c.CodVer + "|0|||" + c.Inicio + "|" + c.Fim +
                                  "|EMPRESA|11222333000181|SP|3550308||00|1|";
        const std::string_view linhas[] = {linha};
        EXPECT_EQ(Procura(Verifica(linhas, TArquivo::Contribuicoes), "arquivo.cod_ver") != nullptr, c.Recusado)
            << c.Fim << " " << c.CodVer;
    }
}

TEST(Relatorio, ProblemLineAndSummary)
{
    // The fields in order are line, record, a description of the document, level, rule and text;
    // the description is printed after the record.
    TProblema p{12, "C100", "NF-e 123 série 1", TNivel::Erro, "doc.num_doc", "NUM_DOC deve ser maior que zero"};
    EXPECT_EQ(DescreveProblema(p), "erro na linha 12, registro C100, NF-e 123 série 1: NUM_DOC deve ser maior que zero");
    TProblema arquivo{0, "", "", TNivel::Aviso, "x", "Texto"};
    EXPECT_EQ(DescreveProblema(arquivo), "aviso no arquivo: Texto");
    const std::vector<TProblema> varios{p, arquivo, arquivo};
    // Counts are split by level and pluralised: one error and two warnings read "1 erro, 2
    // avisos".
    EXPECT_EQ(Resumo(varios), "1 erro, 2 avisos");
    EXPECT_TRUE(TemErro(varios));
    EXPECT_EQ(Resumo(std::vector<TProblema>{}), "nenhum problema");
    // Warnings alone do not count as an error; only a problem at the Erro level makes TemErro
    // true.
    EXPECT_FALSE(TemErro(std::vector<TProblema>{arquivo}));
}
