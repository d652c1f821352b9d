// One month, one revenue: every contributions mode books the sales the fiscal file books, and the
// amounts are those of the ERP's own rows, summed here by statements of the test's own (not the
// program's queries); the purchases give one credit whichever way they are booked.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "BaseExemplo.h"
#include "ExecucaoContribuicoes.h"
#include "ExecucaoFiscal.h"

using namespace app_teste;

namespace {

Currency Soma(const Execucao& e, const std::string& registro, size_t campo,
              const std::function<bool(const std::vector<std::string>&)>& filtro = {})
{
    Currency s;
    for (const auto& l : Registros(e, registro)) {
        const auto c = Campos(l);
        if (!filtro || filtro(c))
            s += c.at(campo).empty() ? Currency() : Currency::FromString(c.at(campo));
    }
    return s;
}

// The gross revenue the M block holds: M210 (with contribution) and M400 (without), PIS side.
Currency Receita(const Execucao& e) { return Soma(e, "M210", 2) + Soma(e, "M400", 2); }

bool SaidaRegular(const std::vector<std::string>& c) { return c.at(1) == "1" && c.at(5) == "00"; }

// Model, series and number of each regular exit C100.
std::multiset<std::string> SaidasRegulares(const Execucao& e)
{
    std::multiset<std::string> s;
    for (const auto& l : Registros(e, "C100"))
        if (const auto c = Campos(l); SaidaRegular(c))
            s.insert(c.at(4) + "/" + c.at(6) + "/" + c.at(7));
    return s;
}

std::string Substitui(std::string texto, const std::string& de, const std::string& para)
{
    for (size_t p; (p = texto.find(de)) != std::string::npos;)
        texto.replace(p, de.size(), para);
    return texto;
}

// The month's sales in the ERP: authorised ('100'), never cancelled, not a return, from every exit
// table. `coluna` and `filtro` name the line's columns as L.{I}, the document's as D.{H}.
Currency Erp(const TBaseExemplo& base, const std::string& coluna, const std::string& filtro)
{
    const struct {
        const char *Linhas, *I, *Documentos, *H, *R, *Juncao;
    } tabelas[] = {
        {"EMP_NFSI", "NFSI_", "EMP_NFS", "NFS_", "NFSR_",
         "D.NFS_ID = L.NFSI_NFS_ID INNER JOIN EMP_NFS_RETORNO R ON R.NFSR_FKNFS_ID = D.NFS_ID"},
        {"EMP_NFSLXI", "NFSI_", "EMP_NFSLX", "NFS_", "NFSR_",
         "D.NFS_ID = L.NFSI_NFS_ID INNER JOIN EMP_NFS_RETORNO R ON R.NFSR_PED_NUMERO = D.NFS_PED_NUMERO"},
        {"EMP_PDVI", "PDVI_", "EMP_PDV", "PDV_", "PDVR_",
         "D.PDV_ID = L.PDVI_PDV_ID INNER JOIN EMP_PDV_RETORNO R ON R.PDVR_FKPDV_ID = D.PDV_ID"},
        {"EMP_PDVLXI", "PDVI_", "EMP_PDVLX", "PDV_", "PDVR_",
         "D.PDV_ID = L.PDVI_PDV_ID INNER JOIN EMP_PDV_RETORNO R ON R.PDVR_PED_NUMERO = D.PDV_PED_NUMERO"},
    };
    std::string sql;
    for (const auto& t : tabelas) {
        std::string ramo = "SELECT " + coluna + " AS V FROM " + t.Linhas + " L INNER JOIN " + t.Documentos + " D ON " +
                           t.Juncao + " WHERE R.{R}RECIBO_CODSTATUS = '100' AND R.{R}CANCELA_CODSTATUS IS NULL" +
                           " AND R.{R}DATA_AUTORIZACAO >= '2024-03-01' AND R.{R}DATA_AUTORIZACAO < '2024-04-01'" +
                           (filtro.empty() ? "" : " AND " + filtro);
        if (std::string(t.H) == "NFS_")
            ramo += " AND COALESCE(D.NFS_FINALIDADE, '') <> 'ENTRADA' AND D.NFS_LKBALANCO_ID IS NULL";
        ramo = Substitui(Substitui(Substitui(ramo, "{I}", t.I), "{H}", t.H), "{R}", t.R);
        sql += (sql.empty() ? "" : " UNION ALL ") + ramo;
    }
    TDm dm(base.Pasta());
    TConsulta q(dm.MyDB, "erp", "SELECT SUM(V) FROM (" + sql + ") X");
    q.Open();
    return q.Fields(0).AsCurrency();
}

} // namespace

TEST(ReceitaDoMes, EveryModeBooksTheFiscalFilesSalesWithTheErpsAmounts)
{
    // The small sample holds every answer of the authority among its first documents; the larger one
    // a month of many more.
    for (const int tamanho : {6, 40}) {
        SCOPED_TRACE(tamanho);
        const TBaseExemplo base("receita_" + std::to_string(tamanho), false, tamanho);
        const Execucao fiscal = Gera(base);
        const Execucao documentos = GeraContribuicoes(base, 1, 2, 2);
        const Execucao porItem = GeraContribuicoes(base, 1, 2, 1);
        const Execucao consolidado = GeraContribuicoes(base, 1, 1, 2);

        // The revenue with and without contribution: every line whose PIS situation is one of sales.
        const Currency receita = Erp(base, "L.{I}PRD_VLR_TOTAL", "L.{I}CST_PIS_SPED < '49'");
        EXPECT_GT(receita, Currency());
        EXPECT_EQ(Receita(documentos), receita);
        EXPECT_EQ(Receita(porItem), receita);
        EXPECT_EQ(Receita(consolidado), receita);

        // The fiscal file books the same sales, at the ERP's goods value and the NF-e's own total.
        EXPECT_EQ(SaidasRegulares(fiscal), SaidasRegulares(documentos));
        const Currency mercadorias = Erp(base, "L.{I}PRD_VLR_TOTAL", "");
        EXPECT_EQ(Soma(fiscal, "C100", 15, SaidaRegular), mercadorias);
        EXPECT_EQ(Soma(consolidado, "F550", 1), mercadorias);
        const Currency totais = Erp(base, "D.{H}VLR_TOTAL_NF", "L.{I}PRD_NUMERO_ORDEM = 1");
        EXPECT_EQ(Soma(fiscal, "C100", 11, SaidaRegular), totais);
        EXPECT_EQ(Soma(documentos, "C100", 11, SaidaRegular), totais);

        // The purchases give the same credits whether the NF-e are booked one by one or by item.
        auto creditos = [](const Execucao& e) {
            std::vector<std::string> m;
            for (const char* reg : {"M100", "M105", "M500", "M505"})
                for (const auto& l : Registros(e, reg))
                    m.push_back(l);
            return m;
        };
        EXPECT_FALSE(Registros(documentos, "M105").empty());
        EXPECT_EQ(creditos(porItem), creditos(documentos));
    }
}

// An NFC-e issued on the last evening of a month in contingency and authorised the next morning is a
// sale of the month of its issue, in both files: written there, dated so, and in no other month.
TEST(ReceitaDoMes, ASaleAuthorisedTheNextMonthBelongsToTheMonthOfItsIssue)
{
    const TBaseExemplo base("receita_virada", false, 12);
    const std::string cupom = "(select min(pdvr_fkpdv_id) from emp_pdv_retorno where pdvr_recibo_codstatus = '100' "
                              "and pdvr_cancela_codstatus is null)";
    const std::string outro = "(select max(pdvr_fkpdv_id) from emp_pdv_retorno where pdvr_recibo_codstatus = '100' "
                              "and pdvr_cancela_codstatus is null)";
    base.Altera({"update emp_pdv set pdv_nf_dtemissao = '2024-02-29 23:50' where pdv_id = " + cupom,
                 "update emp_pdv_retorno set pdvr_data_autorizacao = '2024-03-01 00:10' where pdvr_fkpdv_id = " + cupom,
                 "update emp_pdv set pdv_nf_dtemissao = '2024-03-31 23:50' where pdv_id = " + outro,
                 "update emp_pdv_retorno set pdvr_data_autorizacao = '2024-04-01 00:10' where pdvr_fkpdv_id = " + outro});
    auto numero = [&](const std::string& doc) {
        TDm dm(base.Pasta());
        TConsulta q(dm.MyDB, "numero", "select trim(pdvr_nf_numero) from emp_pdv_retorno where pdvr_fkpdv_id = " + doc);
        q.Open();
        return q.Fields(0).AsString();
    };
    const std::string fevereiro = numero(cupom), marco = numero(outro);
    ASSERT_FALSE(fevereiro.empty());
    ASSERT_NE(fevereiro, marco);
    // The date each file gives the NFC-e of that number, empty when it does not carry it.
    auto data = [](const Execucao& e, const std::string& num) {
        for (const auto& l : Registros(e, "C100"))
            if (const auto c = Campos(l); c.at(4) == "65" && c.at(7) == num)
                return c.at(9);
        return std::string();
    };
    TOpcoesFiscal fev;
    fev.DtInicial = "01/02/2024";
    fev.DtFinal = "29/02/2024";
    for (const Execucao& e : {Gera(base, fev), GeraContribuicoes(base, 1, 2, 2, "01/02/2024", "29/02/2024")}) {
        EXPECT_EQ(data(e, fevereiro), "29022024");
        EXPECT_EQ(data(e, marco), "");
    }
    for (const Execucao& e : {Gera(base), GeraContribuicoes(base)}) {
        EXPECT_EQ(data(e, fevereiro), "");
        EXPECT_EQ(data(e, marco), "31032024");
        for (const auto& p : e.problemas)
            EXPECT_NE(p.Nivel, verificacao::TNivel::Erro) << p.Registro << " " << p.Texto;
    }
}

// An NF-e the ERP holds with two authorisation rows would be booked twice by the consolidations: every
// run, in every mode, names it as an error.
TEST(ReceitaDoMes, ADocumentHeldTwiceIsAnErrorInEveryMode)
{
    const TBaseExemplo base("receita_repetida");
    base.Altera({"insert into emp_nfs_retorno (nfsr_id, nfsr_fknfs_id, nfsr_ped_numero, nfsr_data_autorizacao, "
                 "nfsr_recibo_codstatus, nfsr_nf_modelo, nfsr_nf_serie, nfsr_nf_numero, nfsr_chaveacesso) "
                 "select nfsr_id + 100000, nfsr_fknfs_id, nfsr_ped_numero, nfsr_data_autorizacao, nfsr_recibo_codstatus, "
                 "nfsr_nf_modelo, nfsr_nf_serie, nfsr_nf_numero, nfsr_chaveacesso from emp_nfs_retorno where nfsr_id = "
                 "(select min(nfsr_id) from emp_nfs_retorno where nfsr_recibo_codstatus = '100' and "
                 "nfsr_cancela_codstatus is null and nfsr_nf_modelo = '55')"});
    auto nomeado = [](const Execucao& e) {
        return std::any_of(e.problemas.begin(), e.problemas.end(), [](const auto& p) {
            return p.Nivel == verificacao::TNivel::Erro && p.Texto.starts_with("Documento de saída ") &&
                   p.Texto.find("2 vezes no ERP") != std::string::npos;
        });
    };
    EXPECT_TRUE(nomeado(Gera(base)));
    EXPECT_TRUE(nomeado(GeraContribuicoes(base, 1, 2, 2)));
    EXPECT_TRUE(nomeado(GeraContribuicoes(base, 1, 2, 1)));
    EXPECT_TRUE(nomeado(GeraContribuicoes(base, 1, 1, 2)));
}
