// The sample ERP database: block 0 queries run on it and find documents that pass the soft checks,
// and a seed always gives the same database.
#include "ArquivoConexoes.h"
#include "BancoTemporario.h"
#include "CNPJ.h"
#include "CPF.h"
#include "FaixasCEP.h"
#include "GeradorExemplo.h"
#include "InscricaoEstadual.h"
#include "TabelaMunicipios.h"
#include "UDm_SpedFiscal.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace validacao;

// March 2024 in every date parameter, and the key in the last one when given.
void AbreMarco(TConsulta& q)
{
    q.Close();
    q.FetchParams();
    // Parameters are filled by position parity: even positions get the first day of the month and
    // odd positions the last. Each (start, end) pair therefore covers the whole month.
    for (int i = 0; i < q.ParamCount(); ++i)
        q.Params(i).SetAsDate(i % 2 == 0 ? TDate::Encode(2024, 3, 1) : TDate::Encode(2024, 3, 31));
    q.Open();
}

// Every row of a query as one text, for comparing two databases.
std::vector<std::string> Linhas(TConsulta& q, std::initializer_list<const char*> campos)
{
    std::vector<std::string> linhas;
    // First is called here, so a query that was already walked can be read again.
    for (q.First(); !q.Eof(); q.Next()) {
        std::string linha;
        for (const char* campo : campos)
            linha += q.FieldByName(campo).AsString() + "|";
        linhas.push_back(linha);
    }
    return linhas;
}

// A sample database in its own subfolder, with a connections file pointing at it, so that a TDm on
// Pasta reaches it.
struct TAmostra {
    TAmostra(const TPastaTemporaria& pasta, const std::string& nome, uint64_t semente, int tamanho, bool comErros = false)
        : Pasta(pasta.Arquivo(nome))
    {
        // Each sample needs its own subfolder name within the temporary folder, because
        // create_directory is called on Pasta.
        std::filesystem::create_directory(Pasta);
        const std::string banco = Pasta + "/erp.fdb";
        // Generation takes the path, year, month, size, seed and the flag for errors. Resumo keeps
        // the counts of what was generated.
        Resumo = GeraBancoExemplo({banco, 2024, 3, tamanho, 5, semente, comErros});
        EscreveArquivoConexoes(Pasta, banco, "SYSDBA", "masterkey");
    }
    std::string Pasta;
    TResumoExemplo Resumo;
};

TEST(GeradorExemploTest, AmostraPassaNasVerificacoesDoBloco0)
{
    TPastaTemporaria pasta;
    TAmostra amostra(pasta, "amostra", 42, 30);
    // The size given is the number of entry documents generated.
    EXPECT_EQ(amostra.Resumo.NotasEntrada, 30);
    // Five lines per document, also for those the ERP moved to its second stores.
    EXPECT_GE(amostra.Resumo.LinhasItens, 5 * (30 + amostra.Resumo.NotasSaida + amostra.Resumo.CuponsPdv));
    TDm dm(amostra.Pasta);
    TDm_SpedFiscal fiscal(dm);

    auto& empresa = fiscal.Registro0000_CadCds;
    empresa.Open();
    ASSERT_EQ(empresa.RecordCount(), 1);
    EXPECT_TRUE(CNPJValido(empresa.FieldByName("CNPJ").AsString()));
    EXPECT_TRUE(IEValida(empresa.FieldByName("INSCRICAO_ESTADUAL").AsString(), "SP"));
    // The company's municipality code is the fixed one the generator uses.
    EXPECT_EQ(empresa.FieldByName("COD_MUN").AsInteger(), 3550308);
    auto& complemento = fiscal.Registro0005_CadCds;
    complemento.Open();
    EXPECT_TRUE(CEPValido(complemento.FieldByName("CEP").AsString(), "SP"));
    auto& contador = fiscal.Registro0100_CadCds;
    contador.Open();
    EXPECT_TRUE(CPFValido(contador.FieldByName("CPF").AsString()));
    EXPECT_TRUE(CNPJValido(contador.FieldByName("CNPJ").AsString()));

    auto& participantes = fiscal.Registro0150_CadCds;
    AbreMarco(participantes);
    EXPECT_GT(participantes.RecordCount(), 10);
    int anterior = 0;
    for (participantes.First(); !participantes.Eof(); participantes.Next()) {
        const int codigo = participantes.FieldByName("COD_PART").AsInteger();
        const std::string documento = participantes.FieldByName("CNPJ").AsString();
        const std::string ie = participantes.FieldByName("INSCRICAO_ESTADUAL").AsString();
        const int municipio = participantes.FieldByName("COD_MUN").AsInteger();
        SCOPED_TRACE("participante " + std::to_string(codigo));
        // Participants must come back in non-decreasing order of their code.
        EXPECT_LE(anterior, codigo);
        anterior = codigo;
        // Only participants whose country code is "1058" are checked. Every other participant is
        // skipped.
        if (participantes.FieldByName("COD_PAIS").AsString() != "1058")
            continue;
        EXPECT_TRUE(CodMunValido(municipio));
        // A document of 14 digits is checked as a CNPJ and any other non-empty one as a CPF. An
        // empty document passes.
        EXPECT_TRUE(documento.empty() || (documento.size() == 14 ? CNPJValido(documento) : CPFValido(documento)));
        // The state registration is checked with the SP rules only when the municipality code
        // starts with 35 and the registration is not empty.
        if (municipio / 100000 == 35 && !ie.empty()) {
            EXPECT_TRUE(IEValida(ie, "SP")) << ie;
        }
    }

    auto& itens = fiscal.Registro0200_CadCds;
    AbreMarco(itens);
    ASSERT_GT(itens.RecordCount(), 0);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const std::string barras = itens.FieldByName("COD_BARRA").AsString();
        // A barcode is either the literal "SEM GTIN" or 13 characters long.
        EXPECT_TRUE(barras == "SEM GTIN" || barras.size() == 13) << barras;
    }
    AbreMarco(fiscal.Registro0220_CadCds);
    EXPECT_GT(fiscal.Registro0220_CadCds.RecordCount(), 0);

    AbreMarco(fiscal.Registro0190_CadCds);
    EXPECT_GT(fiscal.Registro0190_CadCds.RecordCount(), 0);
    for (auto* q : {&fiscal.Registro0200Inv_CadCds, &fiscal.Registro0400_CadCds,
                    &fiscal.Registro0450_CadCds, &fiscal.Registro0450S_CadCds}) {
        AbreMarco(*q);
        EXPECT_GT(q->RecordCount(), 0) << q->Name();
    }
    std::vector<size_t> tamanhos;
    for (auto& texto : Linhas(fiscal.Registro0450_CadCds, {"TXT"}))
        tamanhos.push_back(texto.size() - 1);
    // At least one message must be exactly 255 characters long, which shows that a longer text is
    // cut at that length.
    EXPECT_NE(std::find(tamanhos.begin(), tamanhos.end(), 255), tamanhos.end()) << "a long message arrives cut";
}

TEST(GeradorExemploTest, AMesmaSementeGeraOMesmoBanco)
{
    TPastaTemporaria pasta;
    // Each sample gets its own subfolder under one temporary folder. It is read through the
    // participant and item queries, and their rows are concatenated for comparison.
    const auto conteudo = [&](const char* nome, uint64_t semente) {
        TAmostra amostra(pasta, nome, semente, 10);
        TDm dm(amostra.Pasta);
        TDm_SpedFiscal fiscal(dm);
        AbreMarco(fiscal.Registro0150_CadCds);
        AbreMarco(fiscal.Registro0200_CadCds);
        auto linhas = Linhas(fiscal.Registro0150_CadCds, {"COD_PART", "NOME", "CNPJ", "ENDERECO", "NUMERO"});
        for (auto& l : Linhas(fiscal.Registro0200_CadCds, {"COD_ITEM", "DESCRICAO", "COD_BARRA", "ALIQUOTA_ICMS"}))
            linhas.push_back(l);
        return linhas;
    };
    const auto primeira = conteudo("a", 7);
    // The same seed in a different folder must give the same rows, and a different seed must not.
    EXPECT_EQ(primeira, conteudo("b", 7));
    EXPECT_NE(primeira, conteudo("c", 8));
}

// The sample holds what a correctly invoicing company's ERP would; the messy one keeps exit lines
// the validator refuses, for the error paths.
TEST(GeradorExemploTest, SoAAmostraComErrosTemLinhasQueOValidadorRecusa)
{
    // ST values on CST 060 exits, CST 000 at rate 0, an interstate CFOP on an NFC-e.
    const char* const consultas[] = {
        "select (select count(*) from emp_nfsi where nfsi_cst_icms_sped = '060' and nfsi_icms_sub_base_calculo > 0)"
        " + (select count(*) from emp_pdvi where pdvi_cst_icms_sped = '060' and pdvi_icms_sub_base_calculo > 0)"
        " as N from rdb$database",
        "select (select count(*) from emp_nfsi where nfsi_cst_icms_sped = '000' and nfsi_icms_per_alq = 0)"
        " + (select count(*) from emp_pdvi where pdvi_cst_icms_sped = '000' and pdvi_icms_per_alq = 0)"
        " as N from rdb$database",
        "select count(*) as N from emp_nfsi i join emp_nfs_retorno r on r.nfsr_fknfs_id = i.nfsi_nfs_id"
        " where r.nfsr_nf_modelo = '65' and i.nfsi_lkcfop_nome starting with '6'",
    };
    TPastaTemporaria pasta;
    // Both samples use the same seed and size and differ only in the errors flag. Each query
    // returns one count named N.
    const auto conta = [&](const char* nome, bool comErros) {
        TAmostra amostra(pasta, nome, 42, 30, comErros);
        TDm dm(amostra.Pasta);
        std::vector<int> contagens;
        for (const char* sql : consultas) {
            TConsulta q(dm.MyDB, "conta", sql);
            q.Open();
            contagens.push_back(q.FieldByName("N").AsInteger());
        }
        return contagens;
    };
    // The clean sample must have none of the three kinds of line, while the messy sample must have
    // at least one of each.
    EXPECT_EQ(conta("limpa", false), (std::vector<int>{0, 0, 0}));
    for (int n : conta("com_erros", true))
        EXPECT_GT(n, 0);
}

// A sample month has transport documents with both cases block D skips, inventory data and card
// titles; a correctly run company's stock is never below zero and is the one its movements give.
TEST(GeradorExemploTest, AmostraTemConhecimentosEstoqueECartoes)
{
    TPastaTemporaria pasta;
    // Both samples are checked with the same seed, one without errors and one with them.
    for (bool comErros : {false, true}) {
        SCOPED_TRACE(comErros ? "com erros" : "limpa");
        TAmostra amostra(pasta, comErros ? "com_erros" : "limpa", 42, 30, comErros);
        TDm dm(amostra.Pasta);
        TDm_SpedFiscal fiscal(dm);

        auto& conhecimentos = fiscal.RegistroD100_CadCds;
        AbreMarco(conhecimentos);
        int interestadualPagoPeloRemetente = 0, repetidos = 0;
        std::string anterior;
        for (conhecimentos.First(); !conhecimentos.Eof(); conhecimentos.Next()) {
            const std::string numero = conhecimentos.FieldByName("NUM_CTE").AsString();
            // Only neighbouring rows are compared, so a repeated number is counted when equal
            // numbers come one after another in the query's order.
            repetidos += numero == anterior;
            anterior = numero;
            // Comparisons give bool, which adds 1 or 0 to the count.
            interestadualPagoPeloRemetente += conhecimentos.FieldByName("IND_FRETE").AsString() == "0" &&
                                              conhecimentos.FieldByName("UF_EMI").AsString() !=
                                                  conhecimentos.FieldByName("UF_DEST").AsString();
        }
        EXPECT_GT(interestadualPagoPeloRemetente, 0);
        EXPECT_GT(repetidos, 0);

        auto& inventario = fiscal.RegistroH010_CadCds;
        inventario.Close();
        inventario.FetchParams();
        // Every inventory parameter gets the last day of the month, unlike AbreMarco's alternation
        // between the first and last day.
        for (int i = 0; i < inventario.ParamCount(); ++i)
            inventario.Params(i).SetAsDate(TDate::Encode(2024, 3, 31));
        inventario.Open();
        ASSERT_GT(inventario.RecordCount(), 0);
        int negativos = 0, divergentes = 0;
        for (inventario.First(); !inventario.Eof(); inventario.Next()) {
            const Currency calculado = inventario.FieldByName("ESTOQUE_CALCULADO").AsCurrency();
            negativos += calculado < Currency();
            divergentes += calculado != inventario.FieldByName("ESTOQUE_GRAVADO").AsCurrency();
        }
        // Negative stock and stock that differs from what the movements give must both appear in
        // the messy sample, and neither in the clean one.
        EXPECT_EQ(negativos > 0, comErros);
        EXPECT_EQ(divergentes > 0, comErros);

        auto& cartoes = fiscal.Registro1601_CadCds;
        AbreMarco(cartoes);
        EXPECT_GT(cartoes.RecordCount(), 0);
    }
}

} // namespace
