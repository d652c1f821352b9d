// The findings grouped by rule, the result's words, the reports' rows, the inventory codes and the
// run's progress by phase: what the window and the command line share.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GruposAchados.h"
#include "OpcoesInventario.h"
#include "ProgressoFases.h"
#include "RelatorioAchados.h"
#include "ResultadoGeracao.h"

using verificacao::TNivel;
using verificacao::TProblema;

namespace {
// Builds a TProblema in its field order: line, register, document, level, rule, text. A line of 0
// with an empty register is a finding from reading the database.
TProblema Achado(int linha, const char* registro, const char* documento, TNivel nivel, const char* regra,
                 const char* texto)
{
    return {linha, registro, documento, nivel, regra, texto};
}

// Seven findings in four rules. The three errors are c100.chave_dv at indices 1 and 6 and
// c170.cfop at 4. The four warnings are 0150.ie at 0 and 3 and leitura at 2 and 5. The c170 text
// holds the CSV separator and quotes.
const std::vector<TProblema> Exemplo = {
    Achado(5, "0150", "participante 12", TNivel::Aviso, "0150.ie", "IE inválida (IE 123)"),
    Achado(40, "C100", "NF-e 7 série 1", TNivel::Erro, "c100.chave_dv", "Chave com dígito errado (chave 35...)"),
    Achado(0, "", "", TNivel::Aviso, "leitura", "NF-e 9: documento sem itens"),
    Achado(9, "0150", "participante 13", TNivel::Aviso, "0150.ie", "IE inválida (IE 456)"),
    Achado(55, "C170", "NF-e 8 série 1; item 2", TNivel::Erro, "c170.cfop", "CFOP; \"inválido\" (CFOP 9999)"),
    Achado(0, "", "", TNivel::Aviso, "leitura", "NF-e 10: participante sem endereço"),
    Achado(41, "C100", "NF-e 8 série 1", TNivel::Erro, "c100.chave_dv", "Chave com dígito errado (chave 41...)"),
};
} // namespace

TEST(GruposAchados, OneGroupPerRuleErrorsFirstMostFrequentFirst)
{
    const auto grupos = AgrupaAchados(Exemplo);
    // Both error rules come before the warnings, and c100.chave_dv leads with two findings against
    // c170.cfop's one.
    ASSERT_EQ(grupos.size(), 4u);
    EXPECT_EQ(grupos[0].Regra, "c100.chave_dv");
    // The title is the text before its parenthesis.
    EXPECT_EQ(grupos[0].Titulo, "Chave com dígito errado");
    // Achados holds indices into the input, in input order.
    EXPECT_EQ(grupos[0].Achados, (std::vector<size_t>{1, 6}));
    EXPECT_EQ(grupos[1].Regra, "c170.cfop");
    EXPECT_EQ(grupos[1].Nivel, TNivel::Erro);
    // Warnings after errors; the reading's findings, each with its own text, are one group.
    EXPECT_EQ(grupos[2].Nivel, TNivel::Aviso);
    EXPECT_EQ(grupos[2].Achados.size(), 2u);
    // The order of the two warning groups between themselves is not checked, only that each holds
    // two.
    EXPECT_EQ(grupos[3].Achados.size(), 2u);
    size_t total = 0;
    for (const auto& g : grupos)
        total += g.Achados.size();
    EXPECT_EQ(total, Exemplo.size());
}

TEST(GruposAchados, WhatToFixFollowsTheRegister)
{
    struct TCaso {
        const char* Registro;
        const char* Correcao;
    } casos[] = {
        {"0000", "Cadastro da empresa (filial, contabilista) no ERP"},
        {"0150", "Cadastro do participante (cliente ou fornecedor) no ERP"},
        {"0200", "Cadastro do item (descrição, NCM, unidade, tipo) no ERP"},
        {"0190", "Cadastro do item (unidade de medida) no ERP"},
        {"C170", "Documento (nota, itens, impostos) no ERP"},
        {"H010", "Inventário: estoque e custo do item no ERP"},
        {"", "Leitura do banco: veja o documento ou cadastro citado"},
    };
    // Only the register picks the correction; rule "x" and text "y" play no part, and an empty
    // register gives the reading message.
    for (const TCaso& c : casos)
        EXPECT_EQ(CorrecaoNoErp(Achado(1, c.Registro, "", TNivel::Erro, "x", "y")), c.Correcao) << c.Registro;
}

TEST(GruposAchados, CountsWithThousandsSeparated)
{
    EXPECT_EQ(Milhares(0), "0");
    EXPECT_EQ(Milhares(999), "999");
    // Dots group the digits by threes from the right: 1832 becomes 1.832.
    EXPECT_EQ(Milhares(1832), "1.832");
    EXPECT_EQ(Milhares(1234567), "1.234.567");
}

TEST(ResultadoGeracao, SaysWhetherTheValidatorWillTakeTheFile)
{
    const std::vector<TProblema> avisos = {Exemplo[0], Exemplo[3]};
    // 1200 lines are written "1.200 linhas"; with no errors the file is ready for the validator.
    EXPECT_EQ(TextoArquivoGravado("/f/x.txt", 1200, avisos),
              "Arquivo gravado: /f/x.txt — 1.200 linhas — 0 erros, 2 avisos — pronto para o validador");
    // One line takes the singular "linha"; any error makes the text say the validator will refuse
    // the file.
    EXPECT_EQ(TextoArquivoGravado("/f/x.txt", 1, Exemplo),
              "Arquivo gravado: /f/x.txt — 1 linha — 3 erros, 4 avisos: o validador recusará o arquivo");
    // With true, the text says the earlier file of that month/year was kept and appends the
    // reason; with false and no reason the text is bare.
    EXPECT_EQ(TextoArquivoNaoGerado(true, "03/2024", "Geração interrompida"),
              "Arquivo não gerado; o arquivo anterior de 03/2024 continua como estava (Geração interrompida)");
    EXPECT_EQ(TextoArquivoNaoGerado(false, "03/2024", ""), "Arquivo não gerado");
    // MesAno keeps the month and year of a dd/mm/yyyy date.
    EXPECT_EQ(MesAno("01/03/2024"), "03/2024");
}

TEST(RelatorioAchados, CsvWithBomOneRowPerFindingQuotedWhereNeeded)
{
    // The process id in the name keeps test processes running at once from sharing one file.
    const auto arquivo = std::filesystem::temp_directory_path() / ("achados_" + std::to_string(::getpid()) + ".csv");
    GravaRelatorioCsv(arquivo.string(), {"/f/x.txt", "01/03/2024 a 31/03/2024"}, Exemplo);
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::filesystem::remove(arquivo);
    const std::string texto = s.str();
    // The file opens with the UTF-8 byte order mark; rows end in CRLF and fields are separated by
    // ';'.
    ASSERT_TRUE(texto.starts_with("\xEF\xBB\xBF" "Arquivo;/f/x.txt\r\n"));
    EXPECT_NE(texto.find("Nível;Regra;Ocorrências da regra;Linha;Registro;Documento;Descrição;O que corrigir no ERP\r\n"),
              std::string::npos);
    // The separator and quotes inside a field stay inside it.
    EXPECT_NE(texto.find("erro;\"CFOP; \"\"inválido\"\"\";1;55;C170;\"NF-e 8 série 1; item 2\";"), std::string::npos)
        << texto;
    // Columns: level, group title, the rule's count, line, register, document, text, correction.
    EXPECT_NE(texto.find("erro;Chave com dígito errado;2;40;C100;NF-e 7 série 1;Chave com dígito errado (chave 35...);"),
              std::string::npos);
    EXPECT_NE(texto.find("aviso;Leitura do banco de dados;2;;;;NF-e 10: participante sem endereço;"), std::string::npos);
    size_t linhas = 0;
    for (char c : texto)
        linhas += c == '\n';
    // There is one row per finding plus four other lines, among them the Arquivo line and the
    // header.
    EXPECT_EQ(linhas, 4 + Exemplo.size());
}

TEST(RelatorioAchados, PrintedLinesNameEveryFinding)
{
    const auto linhas = LinhasRelatorio({"/f/x.txt", "mar/2024"}, Exemplo);
    for (const TProblema& p : Exemplo) {
        const auto nomeia = [&](const TLinhaRelatorio& l) {
            // Each finding's text appears in exactly one row of type Achado.
            return l.Tipo == TLinhaRelatorio::Achado && l.Texto.find(p.Texto) != std::string::npos;
        };
        EXPECT_EQ(std::ranges::count_if(linhas, nomeia), 1) << p.Texto;
    }
    // The extension is matched without regard to case.
    EXPECT_TRUE(RelatorioEmPdf("a/B.PDF"));
    EXPECT_FALSE(RelatorioEmPdf("a/b.csv"));
}

TEST(OpcoesInventario, MotivesByTheirTwoDigitCodesOnly)
{
    ASSERT_EQ(MotivosInventario().size(), 6u);
    EXPECT_EQ(RotuloInventario(MotivosInventario()[0]), "01 - No final no período");
    EXPECT_EQ(RotuloInventario(MotivosInventario()[4]), "05 - Por determinação dos fiscos");
    EXPECT_EQ(IndiceMotivo("01"), 0);
    EXPECT_EQ(IndiceMotivo("06"), 5);
    // An old list position is never taken for a code.
    for (const char* antigo : {"0", "1", "4", "00", "07", "1 "}) {
        try {
            IndiceMotivo(antigo);
            ADD_FAILURE() << antigo;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("01 No final no período"), std::string::npos) << e.what();
        }
    }
}

TEST(OpcoesInventario, ValuationByCodeNameOrWindowText)
{
    struct TCaso {
        const char* Valor;
        int Indice;
    } casos[] = {{"0", 0}, {"custo-medio", 1}, {"Custo Médio", 1}, {"2 - Custo Unitário", 2},
                 {"CUSTO-CONTABIL", 3}, {"ultima-compra", 4}};
    for (const TCaso& c : casos)
        EXPECT_EQ(IndiceValor(c.Valor), c.Indice) << c.Valor;
    // "5" is past the five valuations, and a partial name such as "medio" is refused.
    EXPECT_THROW(IndiceValor("5"), std::invalid_argument);
    EXPECT_THROW(IndiceValor("medio"), std::invalid_argument);
}

TEST(ProgressoFases, OneFigureForTheWholeRunThatNeverGoesBack)
{
    int soma = 0;
    for (const TFaseGeracao& f : TProgressoFases::Fases())
        soma += f.Peso;
    // The phase weights add up to 1000, so Permil covers the whole run.
    EXPECT_EQ(soma, 1000);
    TProgressoFases p;
    EXPECT_EQ(p.Permil(), 0);
    int anterior = 0;
    for (const TFaseGeracao& f : TProgressoFases::Fases()) {
        p.Etapa(f.Etapa);
        // A step that does not name a phase leaves the current phase as it was.
        p.Etapa("Lendo notas de entrada"); // a step inside the phase
        EXPECT_EQ(p.Fase(), TProgressoFases::FaseDaEtapa(f.Etapa));
        EXPECT_GE(p.Permil(), anterior) << f.Etapa;
        p.Parcial(1, 2);
        // Parcial keeps the highest fraction reported within the phase.
        p.Parcial(0, 2); // a later, smaller report does not move it back
        EXPECT_GT(p.Permil(), anterior) << f.Etapa;
        anterior = p.Permil();
    }
    p.Parcial(2, 2);
    EXPECT_EQ(p.Permil(), 1000);
    // Block C half done: block 0 and half of C.
    p.Reinicia();
    p.Etapa("Bloco C");
    p.Parcial(50, 100);
    // Block 0's weight of 60, plus half of block C's 600.
    EXPECT_EQ(p.Permil(), 60 + 300);
    // 30 seconds for 250 permil leaves 750 permil at the same rate: 30 × 750 / 250 = 90. With only
    // 10 permil done, -1 is returned instead of an estimate.
    EXPECT_EQ(TProgressoFases::Restante(30, 250), 90);
    EXPECT_EQ(TProgressoFases::Restante(30, 10), -1);
    EXPECT_EQ(TempoDecorrido(75), "01:15");
    // 3725 seconds is 1 h 2 min 5 s; the hours field appears only when needed.
    EXPECT_EQ(TempoDecorrido(3725), "1:02:05");
}
