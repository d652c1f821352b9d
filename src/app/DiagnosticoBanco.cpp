/*
 * Builds a text report on the database a run would read. It gives the server and engine version,
 * the on-disk structure, the character set and the licensed company. It then says whether each
 * run's queries find their tables and columns, and ends with a 13-month table of document counts
 * per source table. Each probe that can fail goes through Tenta, so a missing table adds one line
 * instead of ending the report. The column list read once from the database feeds both run checks.
 * The counts are gathered into a map keyed by month and then printed in month order.
 */
#include "DiagnosticoBanco.h"

#include <cstdio>
#include <map>

#include "ColunasDoErp.h"
#include "Consulta.h"
#include "EmpresaBanco.h"
#include "EnderecoBanco.h"
#include "ErroBanco.h"
#include "UDM.h"
#include "UDm_SpedContribuicoes.h"
#include "UDm_SpedFiscal.h"

namespace {

// A query whose failure (a table this installation lacks) is told in its line, not as the end.
template <class Leitura>
bool Tenta(std::vector<std::string>& linhas, const std::string& rotulo, Leitura leitura)
{
    // Only EErroBanco is caught and turned into a line. Any other exception leaves the whole
    // diagnosis.
    try {
        leitura();
        return true;
    } catch (const EErroBanco& e) {
        linhas.push_back(rotulo + ": não foi possível ler (" + e.Texto() + ")");
        return false;
    }
}

// Documents per month by table: each counted by the date its run selects it by.
struct TContagem {
    const char* Rotulo;
    const char* Sql;
};
// Each statement takes one date parameter, the first day of the window's first month, and groups
// its count by year and month.
constexpr TContagem Contagens[] = {
    {"entradas", "SELECT EXTRACT(YEAR FROM NFE_DTMOVIMENTO) AS ANO, EXTRACT(MONTH FROM NFE_DTMOVIMENTO) AS MES, "
                 "COUNT(*) AS QTD FROM EMP_ENTRADA WHERE NFE_DTMOVIMENTO >= CAST(? AS DATE) GROUP BY 1, 2"},
    {"NF-e", "SELECT EXTRACT(YEAR FROM NFSR_DATA_AUTORIZACAO) AS ANO, EXTRACT(MONTH FROM NFSR_DATA_AUTORIZACAO) AS MES, "
             "COUNT(*) AS QTD FROM EMP_NFS_RETORNO WHERE NFSR_DATA_AUTORIZACAO >= CAST(? AS DATE) GROUP BY 1, 2"},
    {"NFC-e", "SELECT EXTRACT(YEAR FROM PDVR_DATA_AUTORIZACAO) AS ANO, EXTRACT(MONTH FROM PDVR_DATA_AUTORIZACAO) AS MES, "
              "COUNT(*) AS QTD FROM EMP_PDV_RETORNO WHERE PDVR_DATA_AUTORIZACAO >= CAST(? AS DATE) GROUP BY 1, 2"},
    {"CT-e", "SELECT EXTRACT(YEAR FROM CTE_DTEMISSAO) AS ANO, EXTRACT(MONTH FROM CTE_DTEMISSAO) AS MES, "
             "COUNT(*) AS QTD FROM EMP_CTE WHERE CTE_DTEMISSAO >= CAST(? AS DATE) GROUP BY 1, 2"},
};

std::string Servidor(const std::string& banco)
{
    const TEnderecoBanco endereco = TEnderecoBanco::Le(banco);
    // A connection string without a server is read by the embedded engine straight from the file.
    if (!endereco.Servidor)
        return "local (motor embutido do Firebird), arquivo " + endereco.Caminho;
    return endereco.Host + (endereco.Porta.empty() ? "" : " porta " + endereco.Porta) + ", banco " + endereco.Caminho;
}

bool ConfereRun(TDiagnosticoBanco& d, const std::string& nome, const std::vector<TConsulta*>& consultas,
                const std::vector<TColunaBanco>& colunas)
{
    auto& linhas = d.Linhas;
    // Absent optional columns are only warnings: they neither go into Faltas nor make the check
    // fail.
    for (const TColunaOpcional* o : ColunasOpcionaisAusentes(consultas, colunas))
        linhas.push_back(nome + ": aviso: a coluna " + std::string(o->Tabela) + "." + std::string(o->Coluna) +
                         " não existe no banco; " + std::string(o->SemEla) + ".");
    const auto faltas = FaltasNoBanco(consultas, colunas);
    if (faltas.empty()) {
        linhas.push_back(nome + ": o banco tem todas as tabelas e colunas que a geração lê.");
        return true;
    }
    // Each missing table or column is listed under the run's name and also kept in d.Faltas.
    linhas.push_back(nome + ": " + std::to_string(faltas.size()) + " problema(s) no banco:");
    for (const auto& f : faltas) {
        linhas.push_back("  " + f.Mensagem());
        d.Faltas.push_back(f.Mensagem());
    }
    return false;
}

} // namespace

TDiagnosticoBanco DiagnosticaBanco(TDm& dm, TDate hoje)
{
    TDiagnosticoBanco d;
    auto& linhas = d.Linhas;
    TConexao& conexao = dm.MyDB;
    conexao.Open();
    linhas.push_back("Servidor: " + Servidor(conexao.Params.Database()));
    Tenta(linhas, "Versão do Firebird", [&] {
        TConsulta q(conexao, "VersaoServidor",
                    "SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') AS VERSAO FROM RDB$DATABASE");
        q.Open();
        linhas.push_back("Versão do Firebird: " + q.FieldByName("VERSAO").AsString());
    });
    Tenta(linhas, "Estrutura do banco", [&] {
        TConsulta q(conexao, "EstruturaBanco",
                    "SELECT MON$ODS_MAJOR AS ODS, MON$ODS_MINOR AS ODS_MENOR, MON$SQL_DIALECT AS DIALETO, "
                    "MON$PAGE_SIZE AS PAGINA FROM MON$DATABASE");
        q.Open();
        linhas.push_back("Estrutura do banco (ODS): " + q.FieldByName("ODS").AsString() + "." +
                         q.FieldByName("ODS_MENOR").AsString() + ", dialeto SQL " + q.FieldByName("DIALETO").AsString() +
                         ", páginas de " + q.FieldByName("PAGINA").AsString() + " bytes");
    });
    const TConjuntoLeitura& leitura = conexao.ConjuntoLeitura();
    linhas.push_back("Conjunto de caracteres do banco: " + conexao.ConjuntoDoBanco() + " (lido como " + leitura.Sessao +
                     ")");
    if (!leitura.Aviso.empty())
        linhas.push_back("Aviso: " + leitura.Aviso);
    Tenta(linhas, "Empresa", [&] {
        const TEmpresaBanco empresa = LeEmpresa(conexao);
        if (empresa.Nome.empty())
            linhas.push_back("Empresa: o banco não tem a empresa licenciada (ENT com ENT_IDCLASSE 'LIC', com "
                             "documento, endereço principal e município).");
        else
            linhas.push_back("Empresa: " + empresa.Nome + ", CNPJ " + DocumentoFormatado(empresa.CNPJ) + ", UF " +
                             empresa.UF);
    });
    std::vector<TColunaBanco> colunas;
    Tenta(linhas, "Tabelas e colunas", [&] { colunas = ColunasDoBanco(conexao); });
    {
        TDm_SpedFiscal fiscal(dm);
        // If the column list could not be read, both flags are false and ConfereRun is never
        // called, because && stops early. The braces end the two data modules' lifetime right
        // after the checks.
        d.FiscalLe = !colunas.empty() && ConfereRun(d, "EFD ICMS/IPI", fiscal.Consultas(), colunas);
        TDm_SpedContribuicoes contribuicoes(dm);
        d.ContribuicoesLe = !colunas.empty() && ConfereRun(d, "EFD Contribuições", contribuicoes.Consultas(), colunas);
    }
    // The last 13 months, this one included.
    int ano = 0, mes = 0, dia = 0;
    hoje.Decode(ano, mes, dia);
    // Month 3 gives 3 - 12 = -9, which becomes month 3 of the previous year. Thirteen rows from
    // there reach the current month.
    int anoInicio = ano, mesInicio = mes - 12;
    if (mesInicio < 1) {
        mesInicio += 12;
        --anoInicio;
    }
    // The key is year * 100 + month, so each month has one entry holding a count per table label.
    std::map<int, std::map<std::string, long long>> porMes;
    std::vector<std::string> lidos;
    for (const auto& c : Contagens) {
        // Only tables whose count query succeeded enter lidos, so the header and every row show
        // columns for those alone.
        const bool ok = Tenta(linhas, std::string("Documentos por mês, ") + c.Rotulo, [&] {
            TConsulta q(conexao, std::string("Contagem ") + c.Rotulo, c.Sql);
            q.FetchParams();
            q.Params(0).SetAsDate(TDate::Encode(anoInicio, mesInicio, 1));
            q.Open();
            for (; !q.Eof(); q.Next())
                porMes[q.FieldByName("ANO").AsInteger() * 100 + q.FieldByName("MES").AsInteger()][c.Rotulo] =
                    q.FieldByName("QTD").AsLargeInt();
        });
        if (ok)
            lidos.push_back(c.Rotulo);
    }
    std::string cabecalho = "Documentos por mês: mês    ";
    for (const auto& r : lidos) {
        char campo[16];
        // Each column is right-aligned in nine characters, matching the counts below it.
        std::snprintf(campo, sizeof campo, "%9s", r.c_str());
        cabecalho += campo;
    }
    linhas.push_back(cabecalho);
    for (int a = anoInicio, m = mesInicio, i = 0; i < 13; ++i) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "  %02d/%04d          ", m, a);
        std::string linha = texto;
        for (const auto& r : lidos) {
            const auto mesAchado = porMes.find(a * 100 + m);
            // A month with no documents in a table has no map entry and reads as 0.
            const long long n = mesAchado == porMes.end() || !mesAchado->second.contains(r) ? 0 : mesAchado->second.at(r);
            std::snprintf(texto, sizeof texto, "%9lld", n);
            linha += texto;
        }
        linhas.push_back(linha);
        // Moving past month 12 wraps to January of the next year.
        if (++m > 12) {
            m = 1;
            ++a;
        }
    }
    return d;
}
