#include "Currency.h"
#include "ExecucaoFiscal.h"
#include "TotaisArquivo.h"

using namespace app_teste;

namespace {
// A C100 line with the lines of its children.
struct TDocumento {
    std::vector<std::string> c100;
    std::vector<std::vector<std::string>> filhos;
    bool Entrada() const { return c100.at(1) == "0"; }
    size_t Conta(const std::string& reg) const
    {
        return std::count_if(filhos.begin(), filhos.end(), [&](const auto& f) { return f.at(0) == reg; });
    }
};

std::vector<TDocumento> Documentos(const Execucao& e)
{
    std::vector<TDocumento> docs;
    for (const auto& l : e.linhas) {
        const auto c = Campos(l);
        if (c.at(0) == "C100")
            docs.push_back({c, {}});
        else if (c.at(0)[0] == 'C' && c.at(0) != "C990" && c.at(0) != "C001" && !docs.empty())
            docs.back().filhos.push_back(c);
    }
    return docs;
}

Currency Valor(const std::string& campo) { return Currency::FromString(campo); }

TOpcoesFiscal Periodo(const char* inicio, const char* fim)
{
    TOpcoesFiscal o;
    o.DtInicial = inicio;
    o.DtFinal = fim;
    return o;
}
} // namespace

TEST(BlocoCFiscal, SampleMonthDocumentsOfEveryKind)
{
    TBaseExemplo base("blococ");
    const Execucao e = Gera(base);
    efd_teste::ConfereTotais(e.linhas);
    const auto docs = Documentos(e);
    ASSERT_FALSE(docs.empty());
    bool importacao = false, referenciado = false, cancelada = false, modelo65 = false, semParticipante = false;
    for (const auto& d : docs) {
        const auto& c = d.c100;
        // Item numbers restart at 1 in every document.
        int n = 0;
        for (const auto& f : d.filhos)
            if (f.at(0) == "C170") {
                EXPECT_EQ(f.at(1), std::to_string(++n)) << c.at(7);
            }
        importacao |= d.Entrada() && d.Conta("C120") == 1;
        referenciado |= d.Conta("C113") == 1 && d.Conta("C110") == 1;
        if (c.at(5) == "02") {
            cancelada = true;
            EXPECT_FALSE(c.at(8).empty()) << "a cancelled document keeps its key";
            EXPECT_EQ(c.at(11), "");
            EXPECT_EQ(d.Conta("C170") + d.Conta("C190"), 0u);
        }
        if (c.at(4) == "65") {
            modelo65 = true;
            EXPECT_EQ(c.at(3), "");
            EXPECT_EQ(d.Conta("C110") + d.Conta("C113"), 0u);
        }
        semParticipante |= !d.Entrada() && c.at(4) == "55" && c.at(5) == "00" && c.at(3).empty();
        if (d.Entrada() && c.at(2) == "0") {
            EXPECT_EQ(d.Conta("C170"), 0u) << "own entries carry no items";
        }
    }
    EXPECT_TRUE(importacao);
    EXPECT_TRUE(referenciado);
    EXPECT_TRUE(cancelada);
    EXPECT_TRUE(modelo65);
    EXPECT_TRUE(semParticipante) << "an exit denied by the authority keeps its C100 without participant";
}

TEST(BlocoCFiscal, ProfileCHasNoTextsReferencesOrItems)
{
    TBaseExemplo base("perfilc");
    TOpcoesFiscal o = Periodo("01/03/2024", "31/03/2024");
    o.Perfil = 2;
    const Execucao e = Gera(base, o);
    efd_teste::ConfereTotais(e.linhas);
    EXPECT_TRUE(Registros(e, "C110").empty());
    EXPECT_TRUE(Registros(e, "C113").empty());
    EXPECT_TRUE(Registros(e, "C170").empty());
    EXPECT_FALSE(Registros(e, "C120").empty());
    EXPECT_FALSE(Registros(e, "C190").empty());
}

TEST(BlocoCFiscal, PeriodWithoutDocuments)
{
    TBaseExemplo base("vazio");
    const Execucao e = Gera(base, Periodo("01/01/2020", "31/01/2020"));
    EXPECT_EQ(Registros(e, "C001"), std::vector<std::string>{"|C001|1|"});
    EXPECT_EQ(Registros(e, "C990"), std::vector<std::string>{"|C990|2|"});
    EXPECT_TRUE(Registros(e, "C100").empty());
}

TEST(BlocoCFiscal, EntryRulesFromTheDatabase)
{
    TBaseExemplo base("entradas");
    // Three third-party entries of the month: one of model 04, one with a CPF issuer, one reduced base.
    std::vector<std::string> notas;
    for (const auto& d : Documentos(Gera(base)))
        if (d.Entrada() && d.c100.at(2) == "1" && d.c100.at(4) == "55" && notas.size() < 3)
            notas.push_back(d.c100.at(7));
    ASSERT_EQ(notas.size(), 3u);
    base.Altera({
        "update emp_entrada set nfe_modelonf = '04' where nfe_nf = '" + notas[0] + "'",
        "update emp_entrada set nfe_lkentd_cpfcnpj = '12345678909' where nfe_nf = '" + notas[1] + "'",
        "update emp_entradai set nfei_prd_cst = '020' where nfei_nfe_id = (select nfe_id from emp_entrada where nfe_nf = '" +
            notas[2] + "')",
    });
    const Execucao e = Gera(base);
    efd_teste::ConfereTotais(e.linhas);
    bool reduzida = false;
    for (const auto& d : Documentos(e)) {
        if (!d.Entrada())
            continue;
        EXPECT_NE(d.c100.at(7), notas[0]) << "model 04 creates nothing";
        if (d.c100.at(7) == notas[1]) {
            EXPECT_EQ(d.c100.at(5), "08");
        }
        if (d.c100.at(7) == notas[2])
            for (const auto& f : d.filhos)
                if (f.at(0) == "C190") {
                    reduzida = true;
                    EXPECT_EQ(f.at(1), "020");
                    EXPECT_EQ(Valor(f.at(9)), Valor(f.at(4)) - Valor(f.at(5))) << "VL_RED_BC = VL_OPR - VL_BC_ICMS";
                }
    }
    EXPECT_TRUE(reduzida);
}

TEST(BlocoCFiscal, UnknownPaymentCodeStopsNamingTheDocument)
{
    TBaseExemplo base("pagamento");
    std::string nota;
    for (const auto& d : Documentos(Gera(base)))
        if (d.Entrada() && nota.empty())
            nota = d.c100.at(7);
    base.Altera({"update emp_entrada set nfe_ind_pgto = '7' where nfe_nf = '" + nota + "'"});
    TDm dm(base.Pasta());
    TDm_SpedFiscal consultas(dm);
    efd::TSPEDFiscal sped;
    sped.SetPath(base.Pasta());
    TGeracaoFiscal geracao(consultas, sped);
    try {
        geracao.Executa(Periodo("01/03/2024", "31/03/2024"), [] { return true; });
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("Nota de entrada " + nota), std::string::npos) << m;
        EXPECT_NE(m.find("IND_PGTO"), std::string::npos) << m;
    }
}
