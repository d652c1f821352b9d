/*
 * Runs the fiscal generation on sample databases, often changed by SQL first, and checks block C
 * of the written file. Each test builds a TBaseExemplo and calls Gera to get an Execucao with the
 * file's lines and its warnings, and Documentos groups those lines into C100 documents with their
 * children. Fields are read by position from Campos, where field 0 is the register name. The
 * cross-record rules (RegrasCruzadas must return no message) and the block totals (ConfereTotais)
 * are checked beside each test's own fields. Tests that expect the run to stop drive
 * TGeracaoFiscal directly and catch what it throws.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "Currency.h"
#include "ExecucaoFiscal.h"
#include "RegrasCruzadas.h"
#include "TotaisArquivo.h"

using namespace app_teste;

namespace {
// A C100 line with the lines of its children.
struct TDocumento {
    // Fields of the C100 line; field 1 tells entry from exit, field 4 is the model, field 5 the
    // situation and field 7 the number used in failure messages.
    std::vector<std::string> c100;
    // Child lines in file order, each already split into fields.
    std::vector<std::vector<std::string>> filhos;
    bool Entrada() const { return c100.at(1) == "0"; }
    // Counts the children whose register name equals reg; a document with three C170 and one C190
    // gives Conta("C170") == 3.
    size_t Conta(const std::string& reg) const
    {
        return std::count_if(filhos.begin(), filhos.end(), [&](const auto& f) { return f.at(0) == reg; });
    }
};

// Walks the lines in order: a C100 opens a document, and any later line whose register starts with
// 'C' joins the last one opened. C001 and C990 are left out because they belong to the block, not
// to a document, and C lines before the first C100 are dropped by the empty check.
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

// Options with only the period set, dates as dd/mm/yyyy.
TOpcoesFiscal Periodo(const char* inicio, const char* fim)
{
    TOpcoesFiscal o;
    o.DtInicial = inicio;
    o.DtFinal = fim;
    return o;
}
} // namespace

// A document's totals by tax code are one per tax code, CFOP and rate of its items: a sale and its
// bonus, same tax code and rate under two CFOPs, give two C190 (the sample's eleventh invoice).
TEST(BlocoCFiscal, ItemsOfOneTaxCodeAndRateUnderTwoCfopsGiveTwoTotals)
{
    TBaseExemplo base("cfops");
    const Execucao e = Gera(base);
    int comDuasCfops = 0;
    for (const TDocumento& d : Documentos(e)) {
        // Documents without items, such as the model 65 ones, have nothing to compare.
        if (d.Conta("C170") == 0)
            continue;
        std::map<std::string, Currency> itens, totais; // "CST|CFOP|ALIQ" -> ICMS base
        std::map<std::string, std::set<std::string>> cfops; // "CST|ALIQ" -> CFOPs of the items
        for (const auto& f : d.filhos) {
            if (f.at(0) == "C170") {
                // Items and totals are keyed alike, so two items with CST 000, CFOP 5102 and rate
                // 18,00 and bases 100 and 50 add to one key holding 150, which must match a single
                // C190 with base 150.
                itens[f.at(9) + "|" + f.at(10) + "|" + f.at(13)] += Valor(f.at(12));
                // Groups the CFOPs by CST and rate only; a set of two shows a sale and its bonus
                // split into two C190.
                cfops[f.at(9) + "|" + f.at(13)].insert(f.at(10));
            } else if (f.at(0) == "C190") {
                totais[f.at(1) + "|" + f.at(2) + "|" + f.at(3)] += Valor(f.at(5));
            }
        }
        // Compares through ToString so that a failure prints each key's base as text.
        auto texto = [](const std::map<std::string, Currency>& m) {
            std::map<std::string, std::string> t;
            for (const auto& [chave, base] : m)
                t[chave] = base.ToString();
            return t;
        };
        EXPECT_EQ(texto(totais), texto(itens)) << d.c100.at(7);
        // The bool adds 0 or 1, so a document counts once however many of its groups have two
        // CFOPs.
        comDuasCfops += std::ranges::any_of(cfops, [](const auto& par) { return par.second.size() > 1; });
    }
    // At least one document of the sample must show the split, or the test would prove nothing.
    EXPECT_GE(comDuasCfops, 1);
}

TEST(BlocoCFiscal, SampleMonthDocumentsOfEveryKind)
{
    TBaseExemplo base("blococ");
    const Execucao e = Gera(base);
    efd_teste::ConfereTotais(e.linhas);
    EXPECT_EQ(RegrasCruzadas(e), std::vector<std::string>{});
    const auto docs = Documentos(e);
    // Stops here so that an empty file cannot pass the loop below without checking anything.
    ASSERT_FALSE(docs.empty());
    bool importacao = false, referenciado = false, modelo65 = false;
    std::map<std::string, int> situacoes;
    for (const auto& d : docs) {
        const auto& c = d.c100;
        // Item numbers restart at 1 in every document.
        int n = 0;
        for (const auto& f : d.filhos)
            if (f.at(0) == "C170") {
                EXPECT_EQ(f.at(1), std::to_string(++n)) << c.at(7);
            }
        // An entry with exactly one C120 marks an import document.
        importacao |= d.Entrada() && d.Conta("C120") == 1;
        // One C113 together with one C110 marks a document that refers to another.
        referenciado |= d.Conta("C113") == 1 && d.Conta("C110") == 1;
        // Counts documents by situation; operator[] below creates a missing situation at 0, so the
        // check fails instead of throwing.
        ++situacoes[c.at(5)];
        // Cancelled, denied and voided: the reduced form, without participant, values or children.
        if (c.at(5) == "02" || c.at(5) == "04" || c.at(5) == "05") {
            EXPECT_EQ(c.at(3), "") << c.at(7);
            // A cancelled or denied document keeps its key in field 8; only situation 05 writes it
            // empty.
            EXPECT_EQ(c.at(8).empty(), c.at(5) == "05") << "only a voided number has no key: " << c.at(7);
            EXPECT_EQ(c.at(9), "");
            EXPECT_EQ(c.at(11), "");
            EXPECT_TRUE(d.filhos.empty()) << c.at(7);
        }
        if (c.at(4) == "65") {
            modelo65 = true;
            EXPECT_EQ(c.at(3), "");
            EXPECT_EQ(d.Conta("C110") + d.Conta("C113") + d.Conta("C170"), 0u);
        }
        // An entry with field 2 "0" is issued by the company itself.
        if (d.Entrada() && c.at(2) == "0") {
            EXPECT_EQ(d.Conta("C170"), 0u) << "own entries carry no items";
        }
    }
    EXPECT_TRUE(importacao);
    EXPECT_TRUE(referenciado);
    EXPECT_TRUE(modelo65);
    for (const char* s : {"00", "02", "04", "05"})
        EXPECT_GT(situacoes[s], 0) << s;
    for (const auto& a : e.avisos)
        EXPECT_EQ(a.find("30/12/1899"), std::string::npos) << a;
}

// The classes of data faults, one small database each: the file keeps every cross-record rule and
// the lines show the case.
// Block C goes to the file in instalments while it is read, and block E's apuração is fed one
// document at a time: a month of several instalments is written whole, each document once with its
// own children, and only the final file remains.
TEST(BlocoCFiscal, AMonthOfSeveralInstalmentsIsWrittenWhole)
{
    TBaseExemplo base("parcelas", false, 300);
    const Execucao e = Gera(base);
    efd_teste::ConfereTotais(e.linhas);
    EXPECT_EQ(RegrasCruzadas(e), std::vector<std::string>{});
    // Written in instalments, the block must still open once; a second C001 would mean an
    // instalment reopened it.
    EXPECT_EQ(std::count(e.linhas.begin(), e.linhas.end(), "|C001|0|"), 1);
    const auto docs = Documentos(e);
    EXPECT_GT(docs.size(), 1000u);
    // The whole field vector is the key, so a document written by two instalments is inserted
    // twice and insert returns false.
    std::set<std::vector<std::string>> distintos;
    for (const auto& d : docs) {
        EXPECT_TRUE(distintos.insert(d.c100).second) << "C100 twice: " << d.c100.at(7);
        // Numbering restarts per document, so children of one document mixed into another would
        // break the count.
        int n = 0;
        for (const auto& f : d.filhos) {
            if (f.at(0) == "C170") {
                EXPECT_EQ(f.at(1), std::to_string(++n)) << "document " << d.c100.at(7);
            }
        }
    }
    int arquivos = 0;
    for (const auto& a : std::filesystem::directory_iterator(base.Pasta()))
        arquivos += a.path().filename().string().starts_with("ZelvarSpedFiscal");
    EXPECT_EQ(arquivos, 1);
}

TEST(BlocoCFiscal, DataCasesKeepTheCrossRecordRules)
{
    // One data case: its name is the trace label and part of the database folder, the SQL that
    // changes the copy, the run's options and the check of the result.
    struct Caso {
        const char* nome;
        std::vector<std::string> alteracoes;
        TOpcoesFiscal opcoes;
        std::function<void(const Execucao&)> confere;
    };
    // Finds the first document of a model and number; on a miss it records a failure and returns
    // an empty TDocumento.
    auto c100 = [](const Execucao& e, const std::string& modelo, const std::string& numero) {
        for (const auto& d : Documentos(e))
            if (d.c100.at(4) == modelo && d.c100.at(7) == numero)
                return d;
        ADD_FAILURE() << "C100 " << modelo << " " << numero;
        return TDocumento{};
    };
    TOpcoesFiscal inventario;
    inventario.Inventario = true;
    inventario.DataInventario = "31/03/2024";
    const std::vector<Caso> casos = {
        // NF-e and NFC-e keys both start at 1: NFC-e 1 reads its own lines only.
        {"chaves iguais", {}, {}, [&](const Execucao& e) {
             // Sums field 4 of every child; a child taken from the NF-e with the same key would
             // make the sum differ from the C100 total in field 11.
             const TDocumento d = c100(e, "65", "1");
             Currency operacao;
             for (const auto& f : d.filhos)
                 operacao = operacao + Valor(f.at(4));
             EXPECT_EQ(operacao, Valor(d.c100.at(11)));
             EXPECT_EQ(d.Conta("C170"), 0u);
         }},
        // A cancellation of an invoice of the main table cancels it; "301" and "110" deny; status "0" was
        // never authorised: no document, told by name.
        {"situacoes", {}, {}, [&](const Execucao& e) {
             const TDocumento cancelada = c100(e, "55", "1002");
             EXPECT_EQ(cancelada.c100.at(5), "02");
             EXPECT_EQ(cancelada.c100.at(3), "");
             EXPECT_TRUE(cancelada.filhos.empty());
             EXPECT_EQ(c100(e, "55", "1004").c100.at(5), "04");
             EXPECT_EQ(c100(e, "55", "1005").c100.at(5), "04");
             // No exit document may carry the number whose authorisation status is "0".
             for (const auto& d : Documentos(e))
                 EXPECT_FALSE(!d.Entrada() && d.c100.at(7) == "1006") << "status 0 written";
             // The skipped invoice is told by exactly one warning with its number, series and
             // code.
             EXPECT_EQ(std::count_if(e.avisos.begin(), e.avisos.end(), [](const std::string& a) {
                           return a.find("Nota de saída 1006 (série 1, código 6): o retorno da autorização no ERP tem "
                                         "o status \"0\"") != std::string::npos;
                       }),
                       1);
         }},
        // Every invoice shares one text: one 0450 for it.
        {"texto comum", {"update emp_nfs set nfs_lk_infadic = 1"}, {}, [](const Execucao& e) {
             // Counts lines of one register whose field 1 is "1", the code the shared text gets.
             auto comCodigo1 = [&](const std::string& reg) {
                 const auto r = Registros(e, reg);
                 return std::count_if(r.begin(), r.end(), [](const std::string& l) { return Campos(l).at(1) == "1"; });
             };
             // The shared text is defined once in 0450 while several C110 refer to it.
             EXPECT_EQ(comCodigo1("0450"), 1);
             EXPECT_GT(comCodigo1("C110"), 1);
         }},
        // The items' fiscal class is gone: with the inventory every C170 item is still defined.
        {"inventario", {"update emp_produto set prd_fkclf_id = null"}, inventario, [](const Execucao& e) {
             EXPECT_FALSE(Registros(e, "C170").empty());
         }},
        // Second main addresses of every participant: the same documents and totals.
        {"dois enderecos",
         {"insert into ent_end (ente_id, ente_fkent_id, ente_tipo, ente_fkcid_id, ente_end) "
          "select ente_id + 100000, ente_fkent_id, 1, ente_fkcid_id, 'OUTRA RUA' from ent_end where ente_tipo = 1"},
         {}, [](const Execucao& e) { EXPECT_EQ(Registros(e, "C100").size(), Documentos(e).size()); }},
        // The authorised NF-e moved to the second exit table: read from there, lines and totals too.
        {"segunda tabela",
         {"insert into emp_nfslx select * from emp_nfs n where exists (select 1 from emp_nfs_retorno r where "
          "r.nfsr_fknfs_id = n.nfs_id and r.nfsr_recibo_codstatus = '100' and r.nfsr_cancela_codstatus is null "
          "and r.nfsr_nf_modelo = '55')",
          "insert into emp_nfslxi select * from emp_nfsi where nfsi_nfs_id in (select nfs_id from emp_nfslx)",
          "delete from emp_nfsi where nfsi_nfs_id in (select nfs_id from emp_nfslx)",
          "delete from emp_nfs where nfs_id in (select nfs_id from emp_nfslx)"},
         {}, [](const Execucao& e) {
             size_t regulares = 0;
             for (const auto& d : Documentos(e))
                 if (!d.Entrada() && d.c100.at(4) == "55" && d.c100.at(5) == "00") {
                     ++regulares;
                     // Each regular exit NF-e still brings its items from the second table.
                     EXPECT_GT(d.Conta("C170"), 0u) << d.c100.at(7);
                 }
             EXPECT_GT(regulares, 3u);
         }},
        // Genre codes as a blank-padded CHAR(2) holds them.
        {"genero", {"update emp_produto set prd_genero_item = '7'"}, {}, [](const Execucao& e) {
             // The value '7' written to the column must reach field 9 of 0200 as "07".
             for (const auto& l : Registros(e, "0200"))
                 EXPECT_EQ(Campos(l).at(9), "07") << l;
             for (const auto& a : e.avisos)
                 EXPECT_EQ(a.find("(0-0200)"), std::string::npos) << a;
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case gets its own database folder, so the changes of one case do not reach the
        // next.
        TBaseExemplo base(std::string("caso_") + caso.nome);
        base.Altera(caso.alteracoes);
        TOpcoesFiscal o = caso.opcoes;
        const Execucao e = Gera(base, o);
        // Every case must keep the cross-record rules whatever else it checks.
        EXPECT_EQ(RegrasCruzadas(e), std::vector<std::string>{});
        caso.confere(e);
    }
}

TEST(BlocoCFiscal, SecondMainAddressDoesNotDoubleTheSums)
{
    TBaseExemplo base("enderecos");
    const Execucao antes = Gera(base);
    // Doubles every main address with a second one in another city; an address join yielding two
    // rows per participant would double the document lines and sums.
    base.Altera({"insert into ent_end (ente_id, ente_fkent_id, ente_tipo, ente_fkcid_id, ente_end) "
                 "select ente_id + 100000, ente_fkent_id, 1, 3550308, 'OUTRA RUA' from ent_end where ente_tipo = 1"});
    // The same database run before and after the change must write identical C100 lines.
    EXPECT_EQ(Registros(Gera(base), "C100"), Registros(antes, "C100"));
}

TEST(BlocoCFiscal, ConversionWithoutFactorIsLeftOutAndReported)
{
    TBaseExemplo base("semfator");
    base.Altera({"update emp_entradai set nfei_cal_conv = '' where nfei_lkund_fisica_sigla = 'CX'"});
    const Execucao e = Gera(base);
    // rfind with position 0 tests a prefix: no 0220 line may define the unit CX.
    EXPECT_TRUE(std::none_of(e.linhas.begin(), e.linhas.end(), [](const std::string& l) { return l.rfind("|0220|CX|", 0) == 0; }));
    ASSERT_FALSE(e.avisos.empty());
    EXPECT_TRUE(std::any_of(e.avisos.begin(), e.avisos.end(), [](const std::string& a) {
        // The warning starts with the register tag and names the unit that lacks a factor.
        return a.rfind("(0-0220) Item ", 0) == 0 && a.find("\"CX\" não tem fator") != std::string::npos;
    }));
    for (const auto& l : Registros(e, "0220"))
        EXPECT_NE(Campos(l).at(1), "UN") << "no conversion to the items' own unit";
}

TEST(BlocoCFiscal, LinesOrderedByTheirNumberWhateverTheColumnType)
{
    TBaseExemplo base("ordem");
    // Turns the line number column into text, so ordering by the column alone would sort as
    // strings.
    base.Altera({"alter table emp_entradai alter column nfei_prd_numero_ordem type varchar(11)"});
    base.Altera({"update emp_entradai set nfei_prd_numero_ordem = cast(cast(nfei_prd_numero_ordem as integer) + 8 as varchar(11))"});
    std::map<std::string, std::vector<std::string>> porNota;
    // Keeps the field 3 sequence of the items of each third-party entry, keyed by number.
    for (const auto& d : Documentos(Gera(base)))
        if (d.Entrada() && d.c100.at(2) == "1")
            for (const auto& f : d.filhos)
                if (f.at(0) == "C170")
                    porNota[d.c100.at(7)].push_back(f.at(3));
    ASSERT_FALSE(porNota.empty());
    // Lines 9, 10, 11 of every entry: as text "10" and "11" would come before "9".
    TBaseExemplo inteiro("ordem_inteiro");
    std::map<std::string, std::vector<std::string>> esperado;
    for (const auto& d : Documentos(Gera(inteiro)))
        if (d.Entrada() && d.c100.at(2) == "1")
            for (const auto& f : d.filhos)
                if (f.at(0) == "C170")
                    esperado[d.c100.at(7)].push_back(f.at(3));
    // The text column must give the same order as an unchanged copy whose column stays integer.
    EXPECT_EQ(porNota, esperado);
}

TEST(BlocoCFiscal, ProfileCHasNoTextsReferencesOrItems)
{
    TBaseExemplo base("perfilc");
    TOpcoesFiscal o = Periodo("01/03/2024", "31/03/2024");
    // Perfil 2 keeps the document and its totals by tax code but drops texts, references and
    // items.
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
    // With no document the block opens with indicator 1 and closes counting its two lines, C001
    // and C990.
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
        // An issuer with a CPF number must write situation 08.
        if (d.c100.at(7) == notas[1]) {
            EXPECT_EQ(d.c100.at(5), "08");
        }
        if (d.c100.at(7) == notas[2])
            for (const auto& f : d.filhos)
                if (f.at(0) == "C190") {
                    reduzida = true;
                    EXPECT_EQ(f.at(1), "020");
                    // With CST 020 the reduced base in field 9 is the operation value minus the
                    // ICMS base.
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
    // Gives the first entry a payment code outside the known ones.
    base.Altera({"update emp_entrada set nfe_ind_pgto = '7' where nfe_nf = '" + nota + "'"});
    TDm dm(base.Pasta());
    TDm_SpedFiscal consultas(dm);
    efd::TSPEDFiscal sped;
    sped.SetPath(base.Pasta());
    TGeracaoFiscal geracao(consultas, sped);
    try {
        // Executa must throw; reaching FAIL() means the unknown code passed.
        geracao.Executa(Periodo("01/03/2024", "31/03/2024"), [] { return true; });
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string m = e.what();
        // The message names both the entry and the field at fault.
        EXPECT_NE(m.find("Nota de entrada " + nota), std::string::npos) << m;
        EXPECT_NE(m.find("IND_PGTO"), std::string::npos) << m;
    }
}

// An invoice whose lines carry ST and IPI of their own: each C170 holds its line's values, never the
// document's total repeated on every line, and the document's C190 and C100 add them up.
TEST(BlocoCFiscal, ExitItemsCarryTheirOwnStAndIpi)
{
    TBaseExemplo base("st_ipi_itens");
    // Selects the lowest id of an authorised, uncancelled, normal model 55 exit with more than one
    // item line.
    const std::string documento =
        "(select min(ns.nfs_id) from emp_nfs ns inner join emp_nfs_retorno r on r.nfsr_fknfs_id = ns.nfs_id "
        "where r.nfsr_nf_modelo = '55' and r.nfsr_recibo_codstatus = '100' and r.nfsr_cancela_codstatus is null "
        "and ns.nfs_finalidade = 'NORMAL' and (select count(*) from emp_nfsi i where i.nfsi_nfs_id = ns.nfs_id) > 1)";
    // Sets every line of that invoice to base 100 at 18% with ST of 7.2 plus its line number and
    // IPI of 10 plus its line number; the second update then turns the CST to 010, and the third
    // makes the invoice totals the sums of its lines.
    base.Altera({"update emp_nfsi set nfsi_cst_icms_sped = '000', nfsi_icms_base_calculo = 100, nfsi_icms_per_alq = 18, "
                 "nfsi_icms_vlr_alq = 18, nfsi_icms_sub_base_calculo = 140, nfsi_icms_sub_alq = 18, "
                 "nfsi_icms_sub_vlr = 7.2 + nfsi_prd_numero_ordem, nfsi_cst_ipi_sped = '50', "
                 "nfsi_ipi_base_calculo = 100, nfsi_ipi_per_alq = 10, nfsi_ipi_vlr_alq = 10 + nfsi_prd_numero_ordem "
                 "where nfsi_nfs_id = " + documento,
                 "update emp_nfsi set nfsi_cst_icms_sped = '010' where nfsi_nfs_id = " + documento,
                 "update emp_nfs ns set nfs_icms_sub_vlr = (select sum(nfsi_icms_sub_vlr) from emp_nfsi where nfsi_nfs_id = ns.nfs_id), "
                 "nfs_ipi_vlr = (select sum(nfsi_ipi_vlr_alq) from emp_nfsi where nfsi_nfs_id = ns.nfs_id) "
                 "where nfs_id = " + documento});
    TDm dm(base.Pasta());
    // The invoice's number as written in the file, read from the authorisation table.
    TConsulta numero(dm.MyDB, "numero", "select trim(nfsr_nf_numero) from emp_nfs_retorno where nfsr_fknfs_id = " + documento);
    numero.Open();
    const std::string numDoc = numero.Fields(0).AsString();
    numero.Close();
    const Execucao e = Gera(base);
    const auto docs = Documentos(e);
    const auto doc = std::find_if(docs.begin(), docs.end(), [&](const TDocumento& d) {
        return d.c100.at(1) == "1" && d.c100.at(4) == "55" && d.c100.at(7) == numDoc;
    });
    ASSERT_NE(doc, docs.end());
    Currency st, ipi;
    int linhas = 0;
    for (const auto& f : doc->filhos) {
        if (f.at(0) != "C170")
            continue;
        ++linhas;
        const int numero = std::stoi(f.at(1));
        EXPECT_EQ(Valor(f.at(17)), Currency::FromString(std::to_string(7 + numero) + ",20")) << "VL_ICMS_ST";
        EXPECT_EQ(Valor(f.at(23)), Currency(10 + numero)) << "VL_IPI";
        st += Valor(f.at(17));
        ipi += Valor(f.at(23));
    }
    EXPECT_GT(linhas, 1);
    // The C100 totals must be the sum of the item values.
    EXPECT_EQ(Valor(doc->c100.at(23)), st) << "C100 VL_ICMS_ST";
    EXPECT_EQ(Valor(doc->c100.at(24)), ipi) << "C100 VL_IPI";
    Currency stC190, ipiC190;
    for (const auto& f : doc->filhos)
        if (f.at(0) == "C190") {
            // Fields 8 and 10 of C190 hold ST and IPI; their sum over the C190 lines must match
            // the items too.
            stC190 += Valor(f.at(8));
            ipiC190 += Valor(f.at(10));
        }
    EXPECT_EQ(stC190, st);
    EXPECT_EQ(ipiC190, ipi);
}
