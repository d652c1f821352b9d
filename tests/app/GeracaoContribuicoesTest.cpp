// The contributions run on small sample databases: the three option combinations, block 9 against the
// lines, the file check, and the points where the ERP's data needs care.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ExecucaoContribuicoes.h"
#include "Relatorio.h"
#include "RemoveAcentos.h"
#include "ValorContribuicao.h"

using namespace app_teste;

namespace {

Currency Valor(const std::string& campo)
{
    return campo.empty() ? Currency() : Currency::FromString(campo);
}

// Block 9 counts every register of the file, and 9999 its lines.
void ConfereBloco9(const Execucao& e)
{
    std::map<std::string, int> contados;
    for (const auto& l : e.linhas)
        ++contados[Campos(l).at(0)];
    std::map<std::string, int> declarados;
    for (const auto& l : Registros(e, "9900"))
        declarados[Campos(l).at(1)] = std::stoi(Campos(l).at(2));
    EXPECT_EQ(declarados, contados);
    ASSERT_FALSE(e.linhas.empty());
    EXPECT_EQ(e.linhas.back(), "|9999|" + std::to_string(e.linhas.size()) + "|");
}

// Every error of the run and of the check, named.
std::vector<std::string> Erros(const Execucao& e)
{
    std::vector<std::string> erros;
    for (const auto& p : e.problemas)
        if (p.Nivel == verificacao::TNivel::Erro)
            erros.push_back(p.Registro + " " + p.Documento + ": " + p.Regra + " " + p.Texto);
    return erros;
}

std::set<std::string> Codigos(const Execucao& e, const std::string& reg, size_t campo)
{
    std::set<std::string> c;
    for (const auto& l : Registros(e, reg))
        c.insert(Campos(l).at(campo));
    return c;
}

struct TModo {
    const char* Nome;
    friend void PrintTo(const TModo& m, std::ostream* os) { *os << m.Nome; }
    int Incidencia, Regime, Indicador;
    std::vector<const char*> Presentes, Ausentes;
    const char* Incidencia0110;
    // The consolidated regime is a cumulative company's: its sample sells at the cumulative rates.
    bool Cumulativa = false;
};
const TModo Modos[] = {
    {"DetalhadaIndividual", 1, 2, 2, {"C100", "C170", "C175", "D100", "D101", "D105", "0150", "0190", "0200"},
     {"C180", "F550", "1900"}, "1"},
    // NF-e sales and purchases consolidated by item; NFC-e stay documents with their C175.
    {"DetalhadaConsolidada", 1, 2, 1, {"C180", "C181", "C185", "C190", "C191", "C195", "C100", "C175", "D100", "0200"},
     {"C170", "F550", "1900"}, "1"},
    // The consolidated regime forces the cumulative incidence, whatever was asked.
    {"ConsolidadaF550", 1, 1, 2, {"F550", "1900", "0500"}, {"C100", "C180", "D100", "0150", "0200"}, "2", true},
};

class ArquivoContribuicoes : public testing::TestWithParam<TModo> {};

TEST_P(ArquivoContribuicoes, SampleMonthIsWholeAndPassesTheCheck)
{
    const TModo& m = GetParam();
    TOpcoesExemplo opcoes = TBaseExemplo::Opcoes();
    opcoes.Cumulativa = m.Cumulativa;
    const TBaseExemplo base(std::string("contrib_") + m.Nome, opcoes);
    const Execucao e = GeraContribuicoes(base, m.Incidencia, m.Regime, m.Indicador);
    ASSERT_FALSE(e.linhas.empty());
    EXPECT_EQ(Campos(e.linhas.front()).at(0), "0000");
    ConfereBloco9(e);
    for (const char* r : m.Presentes)
        EXPECT_FALSE(Registros(e, r).empty()) << r;
    for (const char* r : m.Ausentes)
        EXPECT_TRUE(Registros(e, r).empty()) << r;
    EXPECT_EQ(Campos(Registros(e, "0110").at(0)).at(1), m.Incidencia0110);
    EXPECT_EQ(Erros(e), std::vector<std::string>{});

    // What the documents use is defined in block 0, once.
    const auto participantes = Codigos(e, "0150", 1);
    EXPECT_EQ(participantes.size(), Registros(e, "0150").size());
    for (const auto& l : Registros(e, "C100"))
        if (!Campos(l).at(3).empty()) {
            EXPECT_TRUE(participantes.count(Campos(l).at(3))) << l;
        }
    const auto unidades = Codigos(e, "0190", 1);
    for (const auto& l : Registros(e, "C170"))
        EXPECT_TRUE(unidades.count(Campos(l).at(5))) << l;
    const auto itens = Codigos(e, "0200", 1);
    for (const auto& l : Registros(e, "C170"))
        EXPECT_TRUE(itens.count(Campos(l).at(2))) << l;
    for (const auto& l : Registros(e, "C180"))
        EXPECT_TRUE(itens.count(Campos(l).at(4))) << l;
}
INSTANTIATE_TEST_SUITE_P(Modos, ArquivoContribuicoes, testing::ValuesIn(Modos),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST(BlocoCContribuicoes, EntriesAreEntriesOwnExitsAreOwnAndMerchandiseIsTheItemsSum)
{
    const TBaseExemplo base("contrib_c100");
    const Execucao e = GeraContribuicoes(base);
    int entradas = 0, saidas = 0;
    std::vector<std::string> c100;
    Currency itens;
    int linhas = 0;
    auto confere = [&] {
        if (!c100.empty() && linhas > 0) {
            EXPECT_EQ(Valor(c100.at(15)), itens) << "VL_MERC de " << c100.at(7);
        }
        c100.clear();
    };
    for (const auto& l : e.linhas) {
        const auto c = Campos(l);
        if (c.at(0) == "C100") {
            confere();
            c100 = c;
            itens = Currency();
            linhas = 0;
            if (c.at(1) == "0") {
                ++entradas;
            } else {
                ++saidas;
                EXPECT_EQ(c.at(2), "0") << "saída própria: " << l;
            }
        } else if (c.at(0) == "C170") {
            itens += Valor(c.at(6));
            ++linhas;
            // Entries take CFOP 1, 2 or 3; exits 5, 6 or 7.
            EXPECT_EQ(c.at(10).front() <= '3', c100.at(1) == "0") << l;
        } else if (c.at(0) == "C990") {
            confere();
        }
    }
    EXPECT_GT(entradas, 0);
    EXPECT_GT(saidas, 0);
}

TEST(BlocoCContribuicoes, ExitLinesTakeTheirOwnStAndIpiAndABlankVoidingIdVoidsNothing)
{
    const TBaseExemplo base("contrib_st_ipi");
    auto situacoes = [](const Execucao& e) {
        std::map<std::string, int> n;
        for (const auto& l : Registros(e, "C100"))
            ++n[Campos(l).at(5)];
        return n;
    };
    const auto antes = situacoes(GeraContribuicoes(base));
    base.Altera({"update emp_nfs set nfs_ipi_vlr = 999.99, nfs_icms_sub_vlr = 888.88",
                 "update emp_nfs_retorno set nfsr_inut_id = ' ' where nfsr_inut_id is null"});
    const Execucao e = GeraContribuicoes(base);
    EXPECT_EQ(situacoes(e), antes);
    for (const auto& l : Registros(e, "C170")) {
        const auto c = Campos(l);
        EXPECT_NE(c.at(17), "888,88") << l; // VL_ICMS_ST
        EXPECT_NE(c.at(23), "999,99") << l; // VL_IPI
    }
}

// An IPI situation the ERP keeps as a number ("0", "50" as 50) is written with its two digits.
TEST(BlocoCContribuicoes, AnIpiSituationOfOneDigitIsWrittenWithTwo)
{
    const TBaseExemplo base("contrib_cst_ipi");
    base.Altera({"update emp_nfsi set nfsi_cst_ipi_sped = '0' where nfsi_ipi_vlr_alq <> 0"});
    const Execucao e = GeraContribuicoes(base);
    int comIpi = 0;
    for (const auto& l : Registros(e, "C170")) {
        const auto c = Campos(l);
        if (c.at(23) != "0,00" && !c.at(23).empty()) {
            ++comIpi;
            EXPECT_EQ(c.at(19), "00") << l; // CST_IPI beside its VL_IPI
        }
    }
    EXPECT_GT(comIpi, 0);
}

TEST(BlocoCContribuicoes, IssuerWithTwoMainAddressesDoesNotDoubleTheSums)
{
    const TBaseExemplo base("contrib_enderecos");
    const Execucao antes = GeraContribuicoes(base);
    base.Altera({"insert into ent_end (ente_id, ente_fkent_id, ente_tipo, ente_fkcid_id, ente_end) select 900000 + "
                 "en.ente_id, en.ente_fkent_id, 1, en.ente_fkcid_id, 'OUTRO ENDERECO' from ent_end en where "
                 "en.ente_tipo = 1 and en.ente_fkent_id in (select nfe_fkemitente_id from emp_entrada)"});
    const Execucao depois = GeraContribuicoes(base);
    EXPECT_EQ(Registros(depois, "C100"), Registros(antes, "C100"));
    EXPECT_EQ(Registros(depois, "C170"), Registros(antes, "C170"));
}

TEST(BlocoCContribuicoes, StockCountEntryIsLeftOutWithAWarningNamingIt)
{
    const TBaseExemplo base("contrib_balanco");
    base.Altera({"update emp_entrada set nfe_lkbalanco_id = 1 where nfe_id = 1",
                 "update emp_entrada set nfe_emissor_documento = 'P', nfe_nf_chaveacesso = '' where nfe_id = 2"});
    const Execucao e = GeraContribuicoes(base);
    std::string avisos;
    for (const auto& a : e.avisos)
        avisos += a + "\n";
    EXPECT_NE(avisos.find("código 1): entrada de balanço"), std::string::npos) << avisos;
    EXPECT_NE(avisos.find("código 2): entrada própria sem chave de acesso"), std::string::npos) << avisos;
    for (const auto& l : Registros(e, "C100"))
        EXPECT_TRUE(Campos(l).at(1) == "1" || (Campos(l).at(7) != "10001" && Campos(l).at(7) != "10002")) << l;
}

TEST(BlocoCContribuicoes, CumulativeIncidenceWritesNoEntry)
{
    const TBaseExemplo base("contrib_cumulativo");
    const Execucao e = GeraContribuicoes(base, 2, 2, 2);
    for (const auto& l : Registros(e, "C100"))
        EXPECT_EQ(Campos(l).at(1), "1") << l;
    EXPECT_FALSE(Registros(e, "C100").empty());
    EXPECT_EQ(Campos(Registros(e, "0110").at(0)).at(1), "2");
}

TEST(BlocoDContribuicoes, CreditSituationsCarryTheirNatureAndBaseTimesRate)
{
    const TBaseExemplo base("contrib_d101");
    const Execucao e = GeraContribuicoes(base);
    ASSERT_FALSE(Registros(e, "D100").empty());
    for (const auto& l : Registros(e, "D100")) {
        const auto c = Campos(l);
        // VL_BC_ICMS = VL_SERV - VL_NT.
        EXPECT_EQ(Valor(c.at(18)), Valor(c.at(17)) - Valor(c.at(20))) << l;
        EXPECT_EQ(c.at(1), "0");
    }
    for (const char* reg : {"D101", "D105"})
        for (const auto& l : Registros(e, reg)) {
            const auto c = Campos(l);
            const int cst = std::stoi(c.at(3));
            if (cst >= 50 && cst <= 66) {
                EXPECT_FALSE(c.at(4).empty()) << l;
                EXPECT_EQ(Valor(c.at(7)), ValorContribuicao(Valor(c.at(5)), Valor(c.at(6)))) << l;
            } else {
                EXPECT_TRUE(c.at(4).empty()) << l;
            }
        }
}

TEST(BlocoFContribuicoes, IcmsLeavesTheBaseAndTheRunsTotalDoesNotLeak)
{
    const TBaseExemplo base("contrib_f550");
    const Execucao primeira = GeraContribuicoes(base, 2, 1, 2);
    const Execucao segunda = GeraContribuicoes(base, 2, 1, 2);
    EXPECT_EQ(Registros(primeira, "F550"), Registros(segunda, "F550"));
    EXPECT_EQ(Registros(primeira, "1900"), Registros(segunda, "1900"));
    for (const auto& l : Registros(primeira, "F550")) {
        const auto c = Campos(l);
        // base + exclusion <= revenue; value = base x rate.
        EXPECT_LE(Valor(c.at(3)) + Valor(c.at(4)), Valor(c.at(1))) << l;
        EXPECT_EQ(Valor(c.at(6)), ValorContribuicao(Valor(c.at(4)), Valor(c.at(5)))) << l;
        EXPECT_NE(c.at(15).find("referente a exclusao do ICMS destacado."), std::string::npos) << l;
    }
}

TEST(ValorContribuicao, BaseTimesRateToTheCent)
{
    EXPECT_EQ(ValorContribuicao(Currency(820), Currency::FromString("1.65")), Currency::FromString("13.53"));
    EXPECT_EQ(ValorContribuicao(Currency(820), Currency::FromString("7.6")), Currency::FromString("62.32"));
    EXPECT_EQ(ValorContribuicao(Currency::FromString("0.30"), Currency::FromString("1.65")), Currency());
    EXPECT_EQ(ValorContribuicao(Currency::FromString("1.00"), Currency::FromString("0.5")), Currency::FromString("0.01"));
}

TEST(RemoveAcentos, FoldsTheFortyLettersOnly)
{
    EXPECT_EQ(RemoveAcentos("ÃÇÜ"), "ACU");
    EXPECT_EQ(RemoveAcentos("Ação|Nº"), "Acao|Nº");
    EXPECT_EQ(RemoveAcentos(""), "");
    EXPECT_EQ(RemoveAcentos("  ñÑ ëïîÿ "), "  nN ëïîÿ ");
}

TEST(GeracaoContribuicoes, FileNameFromThePeriodAndTheRegimeForcesTheIncidence)
{
    EXPECT_EQ(TGeracaoContribuicoes::NomeArquivo(TDate::Encode(2025, 3, 1), TDate::Encode(2025, 3, 31)),
              "ZelvarSpedContribuicoes (01.03.2025 - 31.03.2025).txt");
    TOpcoesContribuicoes o;
    o.Regime = 0;
    o.Incidencia = 0;
    EXPECT_EQ(Normalizadas(o).Incidencia, 1);
    o.Regime = 1;
    EXPECT_EQ(Normalizadas(o).Incidencia, 0);
}

} // namespace

// An entry no list carries (no movement date) is found by the count of the period's documents, in both
// detailed options; one without lines is reported by name and counted, not taken for a lost one.
TEST(BlocoCContribuicoes, APeriodDocumentNoListCarriesIsAnError)
{
    const TBaseExemplo base("contrib_lacunas");
    base.Altera({"update emp_entrada set nfe_dtmovimento = null, nfe_dtemissao = '2024-03-15' where nfe_id = 1",
                 "delete from emp_entradai where nfei_nfe_id = 2"});
    for (const int indicador : {2, 1}) {
        SCOPED_TRACE(indicador);
        const Execucao e = GeraContribuicoes(base, 1, 2, indicador);
        std::vector<std::string> diferencas;
        for (const auto& p : e.problemas)
            if (p.Texto.starts_with("Documentos do período"))
                diferencas.push_back(p.Texto);
        ASSERT_EQ(diferencas.size(), 1u);
        EXPECT_TRUE(diferencas[0].starts_with("Documentos do período em notas de entrada (EMP_ENTRADA): ")) << diferencas[0];
        EXPECT_TRUE(verificacao::TemErro(e.problemas));
    }
}

// An exit of the period the ERP never had authorised is no document of the file, but it is told by name.
TEST(BlocoCContribuicoes, AnExitWithoutAuthorisationIsToldByName)
{
    const TBaseExemplo base("contrib_sem_retorno");
    const std::string saida = "(select min(nfs_id) from emp_nfs where nfs_finalidade is distinct from 'ENTRADA')";
    const Execucao antes = GeraContribuicoes(base);
    base.Altera({"update emp_nfs_retorno set nfsr_recibo_codstatus = null where nfsr_fknfs_id = " + saida});
    const Execucao e = GeraContribuicoes(base);
    std::string avisos;
    for (const auto& a : e.avisos)
        avisos += a + "\n";
    EXPECT_NE(avisos.find("sem autorização (retorno) no ERP"), std::string::npos) << avisos;
    EXPECT_EQ(Registros(e, "C100").size() + 1, Registros(antes, "C100").size());
    EXPECT_FALSE(verificacao::TemErro(e.problemas));
}

// A CT-e of the period block D cannot carry is told by name: an error when the ERP lacks what D100
// needs, a warning when it carried no entry of the company.
TEST(BlocoDContribuicoes, ACteLeftOutIsToldByName)
{
    // A CT-e block D writes: the one of the first D100 of the sample.
    const TBaseExemplo modelo("contrib_cte");
    const auto d100 = Registros(GeraContribuicoes(modelo), "D100");
    ASSERT_FALSE(d100.empty());
    const std::string cte = "(select min(cte_id) from emp_cte where trim(cte_ct_numero) = '" +
                            Campos(d100.front()).at(8) + "')";
    struct Caso {
        const char* nome;
        std::string alteracao;
        verificacao::TNivel nivel;
        const char* texto;
    };
    const Caso casos[] = {
        {"emitente", "update emp_cte set cte_lkemitente_id = 999999 where cte_id = " + cte, verificacao::TNivel::Erro,
         ": emitente não cadastrado no ERP"},
        {"natureza", "update emp_cte set cte_lknat_id = 999999 where cte_id = " + cte, verificacao::TNivel::Erro,
         ": natureza da operação (CFOP) não cadastrada no ERP"},
        {"sem entrada", "delete from emp_cte_nfref where ctenf_fkcte_id = " + cte, verificacao::TNivel::Aviso,
         ": não se refere a nenhuma nota de entrada do ERP"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const TBaseExemplo base(std::string("contrib_cte_") + caso.nome);
        const Execucao antes = GeraContribuicoes(base);
        base.Altera({caso.alteracao});
        const Execucao depois = GeraContribuicoes(base);
        const bool achado = std::any_of(depois.problemas.begin(), depois.problemas.end(), [&](const auto& p) {
            return p.Nivel == caso.nivel && p.Texto.starts_with("CT-e ") && p.Texto.find(caso.texto) != std::string::npos;
        });
        EXPECT_TRUE(achado);
        EXPECT_EQ(Registros(depois, "D100").size() + 1, Registros(antes, "D100").size());
    }
}

// The progress counts the period's documents against their total in the ERP, and ends at it.
TEST(GeracaoContribuicoes, ProgressGoesUpToThePeriodsDocuments)
{
    struct TProgresso : IProgressoGeracao {
        std::vector<std::pair<int, int>> Barras;
        void Notas(int, int) override {}
        void Barra(int posicao, int maximo) override { Barras.emplace_back(posicao, maximo); }
    };
    const TBaseExemplo base("contrib_progresso");
    TProgresso progresso;
    TDm dm(base.Pasta());
    TDm_SpedContribuicoes consultas(dm);
    epc::TSPEDPisCofins sped;
    sped.SetPath(base.Pasta());
    TGeracaoContribuicoes geracao(consultas, sped, &progresso);
    TOpcoesContribuicoes opcoes;
    opcoes.DtInicial = "01/03/2024";
    opcoes.DtFinal = "31/03/2024";
    ASSERT_TRUE(geracao.Executa(opcoes, [] { return true; }));
    ASSERT_GT(progresso.Barras.size(), 10u);
    const int total = progresso.Barras.back().second;
    EXPECT_EQ(progresso.Barras.back().first, total);
    EXPECT_EQ(progresso.Barras.front().second, total);
    for (size_t i = 1; i < progresso.Barras.size(); ++i)
        EXPECT_GT(progresso.Barras[i].first, progresso.Barras[i - 1].first);
}

// An entry from a foreign issuer (its lines CFOP 3xxx) carries its import data (C120) under its C100; no
// other document carries any.
TEST(BlocoCContribuicoes, ImportsCarryTheirImportData)
{
    const TBaseExemplo base("contrib_c120");
    const Execucao e = GeraContribuicoes(base);
    std::string c100;
    bool c120 = false, importada = false;
    int importacoes = 0;
    auto confere = [&] {
        if (!c100.empty()) {
            EXPECT_EQ(c120, importada) << c100;
            importacoes += importada;
        }
    };
    for (const auto& l : e.linhas) {
        const auto c = Campos(l);
        if (c.at(0) == "C100" || c.at(0) == "C990") {
            confere();
            c100 = c.at(0) == "C100" ? l : std::string();
            c120 = importada = false;
        } else if (c.at(0) == "C120") {
            c120 = true;
            EXPECT_EQ(Campos(c100).at(1), "0") << c100;
            EXPECT_EQ(c.at(1), "1") << l; // simplified import declaration
            EXPECT_FALSE(c.at(2).empty()) << l;
        } else if (c.at(0) == "C170" && c.at(10).front() == '3') {
            importada = true;
        }
    }
    EXPECT_GT(importacoes, 0);
}

// Revenue without contribution (the sample's CST 04, 06 and 07) is totalled in M400/M800 per CST and
// detailed in M410/M810 with the nature the settings give; without that setting the run says which
// line of zelvar-sped.ini is missing.
TEST(BlocoMContribuicoes, RevenueWithoutContributionTakesItsNatureFromTheSettings)
{
    const TBaseExemplo base("contrib_natureza");
    const Execucao e = GeraContribuicoes(base);
    ASSERT_FALSE(Registros(e, "M400").empty());
    EXPECT_EQ(Registros(e, "M400").size(), Registros(e, "M800").size());
    for (const char* reg : {"M410", "M810"})
        for (const auto& l : Registros(e, reg))
            EXPECT_EQ(Campos(l).at(1), "999") << l;
    EXPECT_FALSE(verificacao::TemErro(e.problemas));

    TConfigApuracao semNaturezas = ConfigApuracaoExemplo();
    semNaturezas.NAT_REC.clear();
    EscreveConfigApuracao(base.Pasta(), semNaturezas);
    const Execucao sem = GeraContribuicoes(base);
    for (const auto& l : Registros(sem, "M410"))
        EXPECT_EQ(Campos(l).at(1), "") << l;
    std::vector<std::string> avisos;
    for (const auto& p : sem.problemas)
        if (p.Nivel == verificacao::TNivel::Erro && p.Texto.find("[NATUREZA_RECEITA]") != std::string::npos)
            avisos.push_back(p.Texto);
    ASSERT_EQ(avisos.size(), Registros(sem, "M400").size());
    EXPECT_NE(avisos[0].find("Receita com CST 0"), std::string::npos) << avisos[0];
}

// Fields the layout asks in a given form: the accountant's accents kept as the fiscal file keeps them,
// the NFC-e's own text and discount in C175, no per-unit rate outside per-unit taxation, a unit the
// ERP does not list named with its items, and an item's inventory unit counted as a use of its 0190.
TEST(Bloco0Contribuicoes, FieldsInTheFormTheLayoutAsks)
{
    const TBaseExemplo base("contrib_campos");
    base.Altera({"update emp_nfs set nfs_lk_infadic = 1 where nfs_id = 7",
                 "update emp_entradai set nfei_lkund_fisica_sigla = 'ZZ' where nfei_id = (select min(nfei_id) from "
                 "emp_entradai)"});
    const Execucao documentos = GeraContribuicoes(base, 1, 2, 2);
    const auto contador = Campos(Registros(documentos, "0100").at(0));
    EXPECT_EQ(contador.at(1), "MARCOS ARAÚJO");
    EXPECT_EQ(contador.at(9), "CONSOLAÇÃO");

    bool comTexto = false, comDesconto = false;
    for (const auto& l : Registros(documentos, "C175")) {
        const auto c = Campos(l);
        comTexto |= c.at(17) == "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL";
        comDesconto |= Valor(c.at(3)) > Currency();
    }
    EXPECT_TRUE(comTexto);
    EXPECT_TRUE(comDesconto);

    const auto unidade = std::find_if(documentos.problemas.begin(), documentos.problemas.end(), [](const auto& p) {
        return p.Texto.find("Unidade \"ZZ\" não cadastrada no ERP") != std::string::npos;
    });
    ASSERT_NE(unidade, documentos.problemas.end());
    EXPECT_NE(unidade->Texto.find("Usada pelos itens "), std::string::npos) << unidade->Texto;

    const Execucao porItem = GeraContribuicoes(base, 1, 2, 1);
    ASSERT_FALSE(Registros(porItem, "C181").empty());
    for (const char* reg : {"C181", "C185"})
        for (const auto& l : Registros(porItem, reg))
            EXPECT_EQ(Campos(l).at(8), "") << l;
    for (const auto& p : porItem.problemas)
        EXPECT_FALSE(p.Registro == "0190" && p.Regra == "ref.sem_uso") << p.Texto;
}

// A sale at the non-cumulative rates under the cumulative incidence (or the other way round) is no
// silent contribution code: an error names the tax, the rate and where the lines are.
TEST(BlocoMContribuicoes, ARateTheIncidenceDoesNotTakeIsAnErrorNamingTheDocuments)
{
    const TBaseExemplo naoCumulativa("contrib_aliquota_nc");
    const Execucao cumulativa = GeraContribuicoes(naoCumulativa, 2, 2, 2);
    const auto erro = std::find_if(cumulativa.problemas.begin(), cumulativa.problemas.end(), [](const auto& p) {
        return p.Texto.starts_with("PIS com CST 01 à alíquota de 1,6500%, que a incidência cumulativa escolhida não "
                                   "admite (nela o CST 01 é tributado a 0,65%)");
    });
    ASSERT_NE(erro, cumulativa.problemas.end());
    EXPECT_EQ(erro->Nivel, verificacao::TNivel::Erro);
    EXPECT_NE(erro->Texto.find("Nota de saída "), std::string::npos) << erro->Texto;
    EXPECT_EQ(Erros(GeraContribuicoes(naoCumulativa, 1, 2, 2)), std::vector<std::string>{});

    TOpcoesExemplo opcoes = TBaseExemplo::Opcoes();
    opcoes.Cumulativa = true;
    const TBaseExemplo cumulativaBase("contrib_aliquota_c", opcoes);
    EXPECT_EQ(Erros(GeraContribuicoes(cumulativaBase, 2, 2, 2)), std::vector<std::string>{});
    const Execucao naoCumulativaErrada = GeraContribuicoes(cumulativaBase, 1, 2, 1);
    EXPECT_TRUE(std::any_of(naoCumulativaErrada.problemas.begin(), naoCumulativaErrada.problemas.end(), [](const auto& p) {
        return p.Texto.starts_with("COFINS com CST 01 à alíquota de 3,0000%, que a incidência não cumulativa") &&
               p.Texto.find("consolidação do item ") != std::string::npos;
    }));
}

// A taxed sale without a rate in the ERP is never written at rate zero in silence: an error names where
// it is, in the NFC-e's C175, the consolidation by item and the consolidated regime alike.
TEST(BlocoCContribuicoes, ATaxedLineWithoutARateIsAnErrorInEveryRegister)
{
    const TBaseExemplo base("contrib_sem_aliquota");
    base.Altera({"update emp_nfsi set nfsi_per_aliq_pis_sped = null where nfsi_cst_pis_sped = '01'"});
    const struct {
        int Regime, Indicador;
        const char* Onde;
    } modos[] = {{2, 2, "NFC-e "}, {2, 1, "consolidação do item "}, {1, 2, "registro F550"}};
    for (const auto& m : modos) {
        const Execucao e = GeraContribuicoes(base, 1, m.Regime, m.Indicador);
        EXPECT_TRUE(std::any_of(e.problemas.begin(), e.problemas.end(), [&](const auto& p) {
            return p.Nivel == verificacao::TNivel::Erro && p.Texto.find(m.Onde) != std::string::npos &&
                   p.Texto.find(": PIS com CST 01 sem alíquota no ERP; a contribuição sai zerada.") != std::string::npos;
        })) << m.Onde;
    }
}
