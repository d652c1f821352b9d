// Documents the ERP holds incompletely or with values the file cannot hold: the run tells which
// document and which field, as a warning when the file can still be written, or by stopping.
#include <stdexcept>

#include "ExecucaoFiscal.h"

using namespace app_teste;

namespace {
// Entry invoice 777: the first third-party NF-e of the sample month.
const std::string Entrada777 =
    "update emp_entrada set nfe_nf = '777' where nfe_id = (select min(nfe_id) from emp_entrada "
    "where nfe_emissor_documento = 'T' and nfe_modelonf = '55' and nfe_lkbalanco_id is null)";
const std::string Itens777 = "nfei_nfe_id = (select nfe_id from emp_entrada where nfe_nf = '777')";
// Exit NF-e 99888: the first authorised one of the first exit table.
const std::string Saida99888 =
    "update emp_nfs_retorno set nfsr_nf_numero = '99888' where nfsr_fknfs_id = (select min(nfsr_fknfs_id) "
    "from emp_nfs_retorno where nfsr_recibo_codstatus = '100' and nfsr_nf_modelo = '55' and "
    "nfsr_cancela_codstatus is null)";

bool Contem(const std::string& texto, const std::vector<std::string>& partes)
{
    for (const auto& p : partes)
        if (texto.find(p) == std::string::npos)
            return false;
    return true;
}

TOpcoesFiscal Marco(const TBaseExemplo& base)
{
    TOpcoesFiscal o;
    o.DtInicial = "01/03/2024";
    o.DtFinal = "31/03/2024";
    o.PastaConfiguracao = base.Pasta();
    return o;
}

// What the check of the written file found.
std::vector<verificacao::TProblema> Problemas(const TBaseExemplo& base)
{
    TDm dm(base.Pasta());
    TDm_SpedFiscal consultas(dm);
    efd::TSPEDFiscal sped;
    sped.SetPath(base.Pasta());
    TGeracaoFiscal geracao(consultas, sped);
    EXPECT_TRUE(geracao.Executa(Marco(base), [] { return true; }));
    return geracao.Problemas();
}

struct Caso {
    const char* nome;
    std::vector<std::string> alteracoes;
    std::vector<std::string> mensagem; // every part in one warning, or in the stop's message
};
} // namespace

TEST(DadosDocumento, NullOrMissingDataWarnsNamingTheDocument)
{
    const Caso casos[] = {
        {"sem itens", {Entrada777, "delete from emp_entradai where " + Itens777},
         {"Nota de entrada 777 (", "sem itens", "não foi incluído"}},
        {"saida sem itens",
         {Saida99888, "delete from emp_nfsi where nfsi_nfs_id = (select nfsr_fknfs_id from emp_nfs_retorno "
                      "where nfsr_nf_numero = '99888')"},
         {"Documento de saída 99888 (", "sem itens"}},
        {"data nula", {Entrada777, "update emp_entrada set nfe_dtemissao = null where nfe_nf = '777'"},
         {"Nota de entrada 777 (", "DT_DOC não informado", "vazio"}},
        {"valor nulo", {Entrada777, "update emp_entrada set nfe_vlrnf = null where nfe_nf = '777'"},
         {"Nota de entrada 777 (", "VL_DOC (total do documento) não informado", "soma das suas partes (2350,00)"}},
        // The file takes the NF-e's own total; parts that do not add up to it are told.
        {"total diferente",
         {Saida99888, "update emp_nfs set nfs_vlr_total_nf = 1234.56 where nfs_id = (select nfsr_fknfs_id from "
                      "emp_nfs_retorno where nfsr_nf_numero = '99888')"},
         {"Documento de saída 99888 (", "o total do documento no ERP (1234,56) difere da soma das suas partes"}},
        {"cfop nulo", {Entrada777, "update emp_entradai set nfei_lknat_codigo = null where " + Itens777},
         {"Nota de entrada 777 (", "item 1: CFOP não informado"}},
        {"cfop nulo nos totais", {Entrada777, "update emp_entradai set nfei_lknat_codigo = null where " + Itens777},
         {"Nota de entrada 777 (", "totais do CST", "CFOP não informado"}},
        {"quantidade nula", {Entrada777, "update emp_entradai set nfei_prdqtdemov = null where " + Itens777},
         {"Nota de entrada 777 (", "item 1: QTD não informado"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TBaseExemplo base(std::string("dados_") + c.nome);
        base.Altera(c.alteracoes);
        const Execucao e = Gera(base);
        EXPECT_TRUE(std::any_of(e.avisos.begin(), e.avisos.end(), [&](const auto& a) { return Contem(a, c.mensagem); }))
            << testing::PrintToString(e.avisos);
    }
}

TEST(DadosDocumento, ValueTheFileCannotHoldStopsNamingTheDocument)
{
    const Caso casos[] = {
        {"numero longo", {Entrada777, "update emp_entrada set nfe_nf = '1234567890' where nfe_nf = '777'"},
         {"Nota de entrada 1234567890 (", "NUM_DOC", "9"}},
        {"numero com letra", {Entrada777, "update emp_entrada set nfe_nf = '77A' where nfe_nf = '777'"},
         {"Nota de entrada 77A (", "NUM_DOC", "não é um número"}},
        {"cfop longo", {Entrada777, "update emp_entradai set nfei_lknat_codigo = '51020' where " + Itens777},
         {"Nota de entrada 777 (", "item 1: CFOP \"51020\"", "4"}},
        // An ERP that keeps amounts as floating point may hold one beyond what the program counts in.
        {"valor fora do alcance",
         {Entrada777, "alter table emp_entrada drop nfe_vlrnf", "alter table emp_entrada add nfe_vlrnf double precision",
          "update emp_entrada set nfe_vlrnf = 1e16 where nfe_nf = '777'"},
         {"Nota de entrada 777 (", "VL_DOC", "maior que o valor que o arquivo comporta"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TBaseExemplo base(std::string("limite_") + c.nome);
        // One transaction each: a changed column is used after its change is committed.
        for (const std::string& alteracao : c.alteracoes)
            base.Altera({alteracao});
        try {
            Problemas(base);
            ADD_FAILURE() << "a geração não parou";
        } catch (const std::runtime_error& erro) {
            EXPECT_TRUE(Contem(erro.what(), c.mensagem)) << erro.what();
            EXPECT_EQ(std::string(erro.what()).find("consulta"), std::string::npos) << erro.what();
        }
    }
}

// Written as the ERP holds them, and told by the check of the file with the document named.
TEST(DadosDocumento, WrongValuesAreReportedByTheFileCheck)
{
    struct CasoVerificacao {
        const char* nome;
        std::string alteracao;
        const char* regra;
        const char* registro;
    };
    const CasoVerificacao casos[] = {
        {"quantidade negativa", "update emp_entradai set nfei_prdqtdemov = -2 where " + Itens777, "c170.qtd", "C170"},
        {"valor negativo", "update emp_entradai set nfei_vlritemnf = -10 where " + Itens777, "campo.negativo", "C170"},
        {"data antiga", "update emp_entrada set nfe_dtemissao = '2015-01-10' where nfe_nf = '777'", "doc.data_antiga",
         "C100"},
    };
    for (const CasoVerificacao& c : casos) {
        SCOPED_TRACE(c.nome);
        TBaseExemplo base(std::string("verifica_") + c.nome);
        base.Altera({Entrada777, c.alteracao});
        const auto problemas = Problemas(base);
        const auto it = std::ranges::find_if(
            problemas, [&](const auto& p) { return p.Regra == c.regra && p.Registro == c.registro; });
        ASSERT_NE(it, problemas.end());
        EXPECT_EQ(it->Documento.rfind("NF-e 777 ", 0), 0u) << it->Documento;
    }
}
