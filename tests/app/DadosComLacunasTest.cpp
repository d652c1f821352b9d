// ERP data with gaps (a missing participant, address, model, date or purpose; amounts beyond range;
// stock below zero; rows committed during a run): every document of the period is written or
// reported, the run tells every finding, and none of it is left out without a word.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>

#include "BancoEscrita.h"
#include "ExecucaoFiscal.h"
#include "Relatorio.h"
#include "VersaoFiscal.h"

using namespace app_teste;

namespace {
// The first entry of the sample (by key).
const std::string PrimeiraEntrada = "(select min(nfe_id) from emp_entrada)";

bool TemAchado(const Execucao& e, verificacao::TNivel nivel, const std::string& trecho)
{
    return std::ranges::any_of(e.problemas, [&](const verificacao::TProblema& p) {
        return p.Nivel == nivel && p.Texto.find(trecho) != std::string::npos;
    });
}

std::string Achados(const Execucao& e)
{
    std::string s;
    for (const auto& p : e.problemas)
        s += verificacao::DescreveProblema(p) + "\n";
    return s;
}
} // namespace

// Gaps the document queries once dropped in silence: the documents are now all in the file.
TEST(DadosComLacunas, DocumentsWithGapsTheFileCanCarryAreAllWritten)
{
    struct Caso {
        const char* nome;
        std::vector<std::string> alteracoes;
    };
    const Caso casos[] = {
        // The NFC-e customers lose their main address: an NFC-e names no participant.
        {"cliente sem endereco", {"delete from ent_end where ente_tipo = 1 and ente_fkent_id in "
                                  "(select pdv_fkcliente_id from emp_pdv)"}},
        // No purpose on the exit invoices: they are still exits.
        {"finalidade nula", {"update emp_nfs set nfs_finalidade = null where nfs_finalidade <> 'ENTRADA'"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBaseExemplo base(std::string("lacuna_") + caso.nome);
        const Execucao antes = Gera(base);
        base.Altera(caso.alteracoes);
        const Execucao depois = Gera(base);
        ASSERT_FALSE(Registros(antes, "C100").empty());
        EXPECT_EQ(Registros(depois, "C100"), Registros(antes, "C100"));
        EXPECT_FALSE(TemAchado(depois, verificacao::TNivel::Erro, "Documentos do período")) << Achados(depois);
    }
}

// A document the file cannot carry is an error naming it and the reason, never a silent omission.
TEST(DadosComLacunas, ADocumentThatCannotBeWrittenIsAnErrorNamingIt)
{
    struct Caso {
        const char* nome;
        std::string alteracao;
        std::string erro;
    };
    const Caso casos[] = {
        {"emitente ausente", "update emp_entrada set nfe_fkemitente_id = 999999 where nfe_id = " + PrimeiraEntrada,
         ": emitente não cadastrado no ERP"},
        {"modelo nulo", "update emp_entrada set nfe_modelonf = null where nfe_id = " + PrimeiraEntrada,
         ": modelo do documento não informado"},
        // Without its movement date the entry is in no document query: the count per table finds it.
        {"data de movimento nula",
         "update emp_entrada set nfe_dtmovimento = null, nfe_dtemissao = '2024-03-15' where nfe_id = " +
             PrimeiraEntrada,
         "Documentos do período em notas de entrada (EMP_ENTRADA): "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBaseExemplo base(std::string("omitido_") + caso.nome);
        const Execucao antes = Gera(base);
        base.Altera({caso.alteracao});
        const Execucao depois = Gera(base);
        EXPECT_TRUE(TemAchado(depois, verificacao::TNivel::Erro, caso.erro)) << Achados(depois);
        EXPECT_TRUE(verificacao::TemErro(depois.problemas));
        EXPECT_EQ(Registros(depois, "C100").size() + 1, Registros(antes, "C100").size());
    }
}

// The reading's warnings reach the list of findings the caller shows (the window installs no
// handler of its own).
TEST(DadosComLacunas, ReadingWarningsAreFindingsOfTheRun)
{
    TBaseExemplo base("achados");
    base.Altera({"delete from emp_entradai where nfei_nfe_id = " + PrimeiraEntrada});
    Rodada rodada(base);
    ASSERT_TRUE(rodada.Executa());
    const auto& p = rodada.geracao.Problemas();
    EXPECT_TRUE(std::ranges::any_of(p, [](const verificacao::TProblema& x) {
        return x.Nivel == verificacao::TNivel::Aviso && x.Texto.find("documento sem itens no ERP") != std::string::npos;
    }));
}

// An exit issued in the period that the ERP never had authorised is no document of the file, and is told.
TEST(DadosComLacunas, AnExitWithoutAuthorisationIsToldByName)
{
    TBaseExemplo base("sem_autorizacao");
    const Execucao antes = Gera(base);
    base.Altera({"update emp_nfs_retorno set nfsr_recibo_codstatus = null where nfsr_fknfs_id = "
                 "(select min(nfs_id) from emp_nfs where nfs_finalidade is distinct from 'ENTRADA')"});
    const Execucao depois = Gera(base);
    EXPECT_TRUE(TemAchado(depois, verificacao::TNivel::Aviso, "sem autorização (retorno) no ERP")) << Achados(depois);
    EXPECT_FALSE(TemAchado(depois, verificacao::TNivel::Erro, "Documentos do período")) << Achados(depois);
    EXPECT_EQ(Registros(depois, "C100").size() + 1, Registros(antes, "C100").size());
}

namespace {
// Commits from a second connection when block C starts, as the ERP would during a run.
class TCommitNoMeio final : public IProgressoGeracao {
public:
    TCommitNoMeio(const TBaseExemplo& base, std::vector<std::string> comandos)
        : FBase(base), FComandos(std::move(comandos))
    {
    }
    void Notas(int, int) override {}
    void Barra(int, int) override {}
    void Etapa(const std::string& nome) override
    {
        if (nome == "Bloco C" && !FComandos.empty())
            FBase.Altera(std::exchange(FComandos, {}));
    }

private:
    const TBaseExemplo& FBase;
    std::vector<std::string> FComandos;
};
} // namespace

// A document and its new participant committed between block 0 and block C reach neither block.
TEST(DadosComLacunas, ARunReadsOneSnapshot)
{
    TBaseExemplo base("instantaneo");
    // An entry of April; the ERP moves it into March with a new issuer during the run.
    base.Altera({"update emp_entrada set nfe_dtmovimento = nfe_dtmovimento + 400 where nfe_id = " + PrimeiraEntrada});
    const Execucao antes = Gera(base);
    TCommitNoMeio erp(base, {"insert into ent (ent_id, ent_idclasse, ent_nome, ent_cnpjcpf) "
                             "values (99001, 'FOR', 'FORNECEDOR NOVO', '11222333000181')",
                             "update emp_entrada set nfe_dtmovimento = nfe_dtmovimento - 400, "
                             "nfe_fkemitente_id = 99001 where nfe_id = " + PrimeiraEntrada});
    Rodada rodada(base, &erp);
    rodada.opcoes.Versao = IndiceVersaoDoPeriodo(TDate::FromText(rodada.opcoes.DtFinal));
    ASSERT_TRUE(rodada.Executa());
    const std::string arquivo = Conteudo(base.Pasta() + "/" + rodada.sped.Arquivo());
    EXPECT_EQ(arquivo.find("|99001|"), std::string::npos) << "the new participant in no block";
    for (const auto& p : rodada.geracao.Problemas())
        EXPECT_NE(p.Nivel, verificacao::TNivel::Erro) << verificacao::DescreveProblema(p);
    size_t c100 = 0;
    for (size_t i = arquivo.find("\n|C100|"); i != std::string::npos; i = arquivo.find("\n|C100|", i + 1))
        ++c100;
    EXPECT_EQ(c100, Registros(antes, "C100").size()) << "the moved entry is not in block C either";
}

// Totals beyond the money type's range stop the run naming the document, instead of wrapping into a
// wrong (negative) apuração.
TEST(DadosComLacunas, ATotalBeyondRangeStopsNamingTheDocument)
{
    TBaseExemplo base("limite");
    // One line of each of two entries carries 600 trillion of ICMS: each fits, their sum does not.
    base.Altera({"update emp_entradai set nfei_icmsvlr00 = 600000000000000 where nfei_id in "
                 "(select min(nfei_id) from emp_entradai where nfei_nfe_id in "
                 "(select first 2 nfe_id from emp_entrada where nfe_emissor_documento = 'T' order by nfe_id) "
                 "group by nfei_nfe_id)"});
    Rodada rodada(base);
    try {
        rodada.Executa();
        ADD_FAILURE() << "the run went on with a sum beyond range";
    } catch (const std::runtime_error& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("Documento "), std::string::npos) << m;
        EXPECT_NE(m.find("VL_ICMS"), std::string::npos) << m;
        EXPECT_NE(m.find("passa do limite"), std::string::npos) << m;
    }
    for (const auto& a : std::filesystem::directory_iterator(base.Pasta()))
        EXPECT_FALSE(a.path().filename().string().starts_with("ZelvarSpedFiscal")) << a.path();
}

// Every item below zero is told, with its computed stock, and the log keeps it: even when no H010
// is left to write.
TEST(DadosComLacunas, StockBelowZeroIsReportedAndLogged)
{
    TBaseExemplo base("negativo");
    base.Altera({"update emp_produto set prd_estoque_anterior = -1000000"});
    TOpcoesFiscal o;
    o.Inventario = true;
    o.DataInventario = "31/03/2024";
    const Execucao e = Gera(base, o);
    EXPECT_TRUE(Registros(e, "H010").empty());
    const auto negativos = std::ranges::count_if(e.avisos, [](const std::string& a) {
        return a.find("com estoque calculado negativo (-") != std::string::npos;
    });
    EXPECT_GT(negativos, 0);
    EXPECT_TRUE(TemAchado(e, verificacao::TNivel::Aviso, "nenhum item foi escrito (registro H010)"));
    const std::string log = Conteudo(base.Pasta() + "/logs/Registro_H.log");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), negativos) << log;
}
