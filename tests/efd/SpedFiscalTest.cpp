/*
 * Tests the TSPEDFiscal writer end to end. The Fiscal fixture gives each test its own temporary
 * folder and collects reported check messages in erros. Most tests fill blocks, call SaveFileTXT
 * and compare the output with golden files, single lines or ConfereTotais. Others call
 * IniciaGeracao, WriteBloco_*, CancelaGeracao and the setters directly to check order rules, start
 * checks and their messages, path splitting, and that a failed save keeps the previous file. Block
 * B is checked against the period, the layout and the UF in 0000.
 */
#include "SpedFiscal.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <tuple>

#include "ArquivoTeste.h"
#include "Plataforma.h"
#include "TotaisArquivo.h"

using namespace efd;
using namespace efd_teste;

namespace {

// A company with no movement: block 0 identification and accountant, every other block empty.
void PreencheEmpresaSemMovimento(TSPEDFiscal& s, TVersaoLeiauteSPEDFiscal versao)
{
    TRegistro0000* r = s.Bloco_0().Registro0000New();
    r->COD_VER = versao;
    r->COD_FIN = raOriginal;
    r->NOME = "EMPRESA EXEMPLO LTDA";
    // These identifiers give no check message, as EmptyCompany2018HasNoBlockB expects erros empty.
    // RegistryChecksWithTheRealValidators alters them one at a time to get each message.
    r->CNPJ = "11222333000181";
    r->UF = "SP";
    r->IE = "110042490114";
    r->COD_MUN = 3550308;
    r->IND_PERFIL = pfPerfilA;
    r->IND_ATIV = atOutros;
    s.Bloco_0().Registro0001New()->IND_MOV = imComDados;
    TRegistro0005* e = s.Bloco_0().Registro0005New();
    e->FANTASIA = "EXEMPLO";
    e->CEP = "01310100";
    e->ENDERECO = "AVENIDA PAULISTA";
    e->NUM = "1000";
    e->BAIRRO = "BELA VISTA";
    e->FONE = "1133334444";
    TRegistro0100* c = s.Bloco_0().Registro0100New();
    c->NOME = "CONTADOR DE TESTE";
    c->CPF = "52998224725";
    c->CRC = "SP123456";
    c->CEP = "1310100";
    c->EMAIL = "contador@exemplo.com.br";
    c->COD_MUN = 3550308;
}

// The ICMS apuração of a month without movement, all zeros: block E is never empty.
void ApuracaoSemMovimento(TSPEDFiscal& s, int ano, int mes)
{
    s.Bloco_E().RegistroE001New()->IND_MOV = imComDados;
    TRegistroE100* e100 = s.Bloco_E().RegistroE100New();
    // The apuração covers the calendar month, so callers pass the same year and month as Periodo.
    // E110 is left with its default values.
    e100->DT_INI = TDate::Encode(ano, mes, 1);
    e100->DT_FIN = e100->DT_INI.EndOfMonth();
    s.Bloco_E().RegistroE110New();
}

struct Fiscal : ::testing::Test {
    std::filesystem::path pasta;
    TSPEDFiscal s;
    std::vector<std::string> erros;

    void SetUp() override
    {
        // The folder is named after the current test, so tests never share output.
        pasta = PastaTemporaria(::testing::UnitTest::GetInstance()->current_test_info()->name());
        s.SetPath(pasta.string());
        s.SetArquivo("efd.txt");
        // Check messages go to erros through the callback, so tests compare them as a list.
        s.SetOnError([this](const std::string& m) { erros.push_back(m); });
    }
    // gtest runs TearDown after failed tests too, so the folder is removed either way.
    void TearDown() override { std::filesystem::remove_all(pasta); }
    // Always a whole calendar month; StartChecksAndMessages shows the messages a partial month
    // gets.
    void Periodo(int ano, int mes)
    {
        s.SetDT_INI(TDate::Encode(ano, mes, 1));
        s.SetDT_FIN(TDate::Encode(ano, mes, 1).EndOfMonth());
    }
    std::filesystem::path Saida() const { return pasta / "efd.txt"; }
};


} // namespace

TEST_F(Fiscal, EmptyCompany2018HasNoBlockB)
{
    // Periods before 2019 have no block B, the same rule PeriodosTest applies to B001.
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vl012);
    ApuracaoSemMovimento(s, 2018, 1);
    s.SaveFileTXT();
    ConfereGolden(Saida(), "empresa_sem_movimento_2018.txt");
    ConfereTotais(LeLinhas(Saida()));
    EXPECT_TRUE(erros.empty());
}

TEST_F(Fiscal, EmptyCompany2019HasBlockBAfterBlock0)
{
    Periodo(2019, 2);
    PreencheEmpresaSemMovimento(s, vl013);
    ApuracaoSemMovimento(s, 2019, 2);
    s.SaveFileTXT();
    ConfereGolden(Saida(), "empresa_sem_movimento_2019.txt");
    ConfereTotais(LeLinhas(Saida()));
}

TEST_F(Fiscal, PopulatedBlock0)
{
    Periodo(2020, 3);
    PreencheEmpresaSemMovimento(s, vl014);
    TBloco_0& b = s.Bloco_0();
    b.Registro0000().IND_ATIV = atIndustrial;
    b.Registro0000().IND_PERFIL = pfPerfilB;
    b.Registro0002New()->CLAS_ESTAB_IND = "01";
    // The three participants cover a CNPJ, a CPF and neither, with country codes of different
    // lengths, so the golden file fixes how each is written.
    for (auto [cod, pais, cnpj, cpf] : {std::tuple{"F1", "01058", "11444777000161", ""},
                                        std::tuple{"C2", "1058", "", "11144477735"},
                                        std::tuple{"X3", "00019", "", ""}}) {
        TRegistro0150* p = b.Registro0150New();
        p->COD_PART = cod;
        p->NOME = std::string("PARTICIPANTE ") + cod;
        p->COD_PAIS = pais;
        p->CNPJ = cnpj;
        p->CPF = cpf;
        p->COD_MUN = 3304557;
        p->ENDERECO = "RUA " + std::string(cod);
    }
    b.Registro0190New()->UNID = "UN";
    // Registro0190.Last() reaches the register just created, the same one Registro0190New
    // returned.
    b.Registro0001().Registro0190.Last()->DESCR = "UNIDADE";
    TRegistro0190* kg = b.Registro0190New();
    kg->UNID = "KG";
    kg->DESCR = "QUILOGRAMA";
    TRegistro0190* cx = b.Registro0190New(); // the unit the first item converts to
    cx->UNID = "CX";
    cx->DESCR = "CAIXA";
    TRegistro0200* i = b.Registro0200New();
    i->COD_ITEM = "1001";
    // The trailing blanks and accented letters are kept so that the golden file fixes how such
    // text is written.
    i->DESCR_ITEM = "PARAFUSO ÇÃO  ";
    i->COD_BARRA = "SEM GTIN";
    i->UNID_INV = "UN";
    i->TIPO_ITEM = tiOutras;
    i->COD_NCM = "73181500";
    i->COD_GEN = "7";
    i->ALIQ_ICMS = TVariante(18.0);
    i->CEST = "0100100";
    // Created while 1001 is the latest 0200, which ties the conversion to CX to that item.
    TRegistro0220* f = b.Registro0220New();
    f->UNID_CONV = "CX";
    f->FAT_CONV = 12;
    f->COD_BARRA = "7891234567895";
    TRegistro0200* j = b.Registro0200New();
    j->COD_ITEM = "1002";
    j->DESCR_ITEM = "SERVICO";
    j->UNID_INV = "KG";
    j->TIPO_ITEM = tiServicos;
    TRegistro0400* n = b.Registro0400New();
    n->COD_NAT = "5102";
    n->DESCR_NAT = "VENDA DE MERCADORIA";
    TRegistro0450* t = b.Registro0450New();
    t->COD_INF = "1";
    t->TXT = "DOCUMENTO EMITIDO POR ME OU EPP";
    ApuracaoSemMovimento(s, 2020, 3);
    // An industrial company also has its IPI apuração.
    TRegistroE500* e500 = s.Bloco_E().RegistroE500New();
    e500->DT_INI = TDate::Encode(2020, 3, 1);
    e500->DT_FIN = TDate::Encode(2020, 3, 31);
    TRegistroE510* e510 = s.Bloco_E().RegistroE510New();
    e510->CFOP = "5102";
    e510->CST_IPI = "53";
    s.Bloco_E().RegistroE520New();
    s.SaveFileTXT();
    ConfereGolden(Saida(), "bloco0_preenchido_2020.txt");
    ConfereTotais(LeLinhas(Saida()));
    // erros.front() is streamed only when the expectation fails, that is, when erros holds at
    // least one message.
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Fiscal, StartChecksAndMessages)
{
    // Returns the ESPEDFiscalException message, or "sem exceção" when f returns normally;
    // exceptions of other types propagate.
    auto mensagem = [&](auto&& f) {
        try {
            f();
        } catch (const ESPEDFiscalException& e) {
            return std::string(e.what());
        }
        return std::string("sem exceção");
    };
    // The checks come in order: first the missing start date, then the missing end date, then a
    // blank file name ("  ").
    EXPECT_EQ(mensagem([&] { s.SaveFileTXT(); }), "Informe a data inicial das informações contidas no arquivo!");
    s.SetDT_INI(TDate::Encode(2021, 3, 1));
    EXPECT_EQ(mensagem([&] { s.IniciaGeracao(); }), "Informe a data final das informações contidas no arquivo!");
    s.SetDT_FIN(TDate::Encode(2021, 3, 30));
    s.SetArquivo("  ");
    EXPECT_EQ(mensagem([&] { s.IniciaGeracao(); }), "Caminho ou nome do arquivo não informado!");
    // WriteBloco_9 refuses to run when IniciaGeracao has not succeeded.
    EXPECT_EQ(mensagem([&] { s.WriteBloco_9(); }), "Métodos \"IniciaGeracao\" não foi executado");
    EXPECT_EQ(mensagem([&] { s.SetDelimitador(""); }), "Campo não pode ser vazio!");
    EXPECT_EQ(mensagem([&] { s.SetPath(" "); }), "Campo não pode ser vazio!");
    EXPECT_EQ(mensagem([&] { s.SetCurMascara(""); }), "Campo não pode ser vazio! Para deixar sem mascara digite #");
    // The rejected setters left the values in place: the delimiter is still "|" and the mask
    // "#0.00".
    EXPECT_EQ(s.Delimitador(), "|");
    EXPECT_EQ(s.CurMascara(), "#0.00");

    // A period that is not a whole month is reported and written all the same.
    s.SetArquivo("efd.txt");
    PreencheEmpresaSemMovimento(s, vl015);
    // The period ends on 30/03/2021, one day before the last day of March.
    s.SaveFileTXT();
    EXPECT_EQ(erros, std::vector<std::string>{"CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"});
    EXPECT_TRUE(std::filesystem::exists(Saida()));
    erros.clear();
    // 02/03 to 28/02 breaks two rules at once, and both are reported, the start-day rule first.
    s.SetDT_INI(TDate::Encode(2021, 3, 2));
    s.SetDT_FIN(TDate::Encode(2021, 2, 28));
    PreencheEmpresaSemMovimento(s, vl015);
    s.SaveFileTXT();
    EXPECT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0], "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!");
    EXPECT_EQ(erros[1], "CHECAGEM INICIAL: A data final deve se maior que a data inicial!");
}

TEST_F(Fiscal, PathAndFileName)
{
    // A path without a trailing separator gets SeparadorPasta appended, and SetArquivo with a full
    // path replaces Path as well as the name. A path already ending in "/" is kept as given.
    s.SetPath("/tmp/a");
    EXPECT_EQ(s.Path(), std::string("/tmp/a") + SeparadorPasta());
    s.SetArquivo("/tmp/b/saida.txt");
    EXPECT_EQ(s.Arquivo(), "saida.txt");
    EXPECT_EQ(s.Path(), std::string("/tmp/b") + SeparadorPasta());
    s.SetPath("/tmp/c/");
    EXPECT_EQ(s.Path(), "/tmp/c/");
}

TEST_F(Fiscal, SavingTwiceWritesTwoIdenticalFiles)
{
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vl012);
    s.SaveFileTXT();
    const std::string primeiro = LeBytes(Saida());
    // Gerando is false once SaveFileTXT returns, so the same writer can run again and produce the
    // same bytes.
    EXPECT_FALSE(s.Gerando());
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vl012);
    s.SaveFileTXT();
    EXPECT_EQ(LeBytes(Saida()), primeiro);
}

TEST_F(Fiscal, SecondStartDoesNothingAndCancelWritesNothing)
{
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vl012);
    s.IniciaGeracao();
    s.WriteBloco_0();
    s.SetArquivo("outro.txt");
    s.IniciaGeracao(); // still the first generation: same file, block 0 stays written
    EXPECT_TRUE(s.Bloco_0().Gravado());
    // Cancelling discards the registers and ends the run.
    s.CancelaGeracao();
    EXPECT_FALSE(s.Gerando());
    EXPECT_TRUE(std::filesystem::is_empty(pasta)); // no partial file, under any name
    EXPECT_FALSE(std::filesystem::exists(pasta / "outro.txt"));
    EXPECT_EQ(s.Bloco_0().Registro0000().NOME, ""); // registers discarded
}

// The file replaces the previous one only once whole and checked: a write failing after the first
// chunk (a full disk, any error) or a check that stops the run keeps the previous file and leaves
// no other, and the writer is ready for the next run.
TEST_F(Fiscal, AFailedSaveKeepsThePreviousFileAndLeavesNoOther)
{
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vl012);
    s.SaveFileTXT();
    const std::string anterior = LeBytes(Saida());
    // n counts calls, so only the first chunk reaches a.Grava and every later call returns the
    // given error code.
    auto falhaNaSegunda = [](std::errc erro) -> TGravaParte {
        return [n = 0, erro](TArquivoGravacao& a, std::string_view dados) mutable {
            return n++ == 0 ? a.Grava(dados) : std::make_error_code(erro);
        };
    };
    struct Caso {
        const char* Nome;
        TGravaParte Grava;
        TSPEDFiscal::TConfereArquivo Confere;
        std::string Mensagem;
    };
    // The first two cases fail while writing, after the first chunk. The third writes the file
    // whole under another name and then throws from the check callback, and SaveFileTXT passes
    // that message on.
    const Caso casos[] = {
        {"disco cheio", falhaNaSegunda(std::errc::no_space_on_device), {}, "Disco cheio"},
        {"erro de gravação", falhaNaSegunda(std::errc::io_error), {}, "Erro ao gravar o arquivo"},
        {"conferência interrompida", {},
         [](const std::string& escrito) {
             EXPECT_TRUE(LeLinhas(escrito).back().starts_with("|9999|")); // whole, under another name
             throw std::runtime_error("interrompida");
         },
         "interrompida"},
    };
    for (const Caso& c : casos) {
        Periodo(2018, 1);
        PreencheEmpresaSemMovimento(s, vl012);
        // The name is changed so that a save that wrongly went through would alter the file, which
        // the byte comparison catches.
        s.Bloco_0().Registro0000().NOME = "OUTRO NOME";
        s.SetGravaParte(c.Grava);
        try {
            s.SaveFileTXT(c.Confere);
            ADD_FAILURE() << c.Nome;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.Mensagem), std::string::npos) << c.Nome << ": " << e.what();
        }
        EXPECT_FALSE(s.Gerando()) << c.Nome;
        EXPECT_EQ(LeBytes(Saida()), anterior) << c.Nome;
        // The folder holds exactly one entry, the previous efd.txt, with no partial or temporary
        // file left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta), std::filesystem::directory_iterator()), 1)
            << c.Nome;
    }
    // With the default writing restored, the original data reproduces the previous file byte for
    // byte, so the writer recovered from each failure.
    s.SetGravaParte({});
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vl012);
    s.SaveFileTXT();
    EXPECT_EQ(LeBytes(Saida()), anterior);
}

TEST_F(Fiscal, DelimiterInsideValuesAndTrimming)
{
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vl012);
    s.Bloco_0().Registro0000().NOME = "  A|B  ";
    s.SaveFileTXT();
    // A delimiter inside a text becomes a blank: the line keeps its fields.
    EXPECT_EQ(LeLinhas(Saida())[0].substr(0, 36), "|0000|012|0|01012018|31012018|A B|11");

    // With replacement on, the delimiter is removed instead of blanked: "A|B" becomes "AB", and
    // the line is one character shorter, hence 35.
    s.SetReplaceDelimitador(true);
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vl012);
    s.Bloco_0().Registro0000().NOME = "  A|B  ";
    s.SaveFileTXT();
    EXPECT_EQ(LeLinhas(Saida())[0].substr(0, 35), "|0000|012|0|01012018|31012018|AB|11");
}

TEST_F(Fiscal, BlockCInInstalments)
{
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vl012);
    s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
    s.IniciaGeracao();
    // WriteBloco_C(false) writes part of the block without closing it; only the call with true
    // marks it Gravado.
    s.WriteBloco_C(false);
    EXPECT_FALSE(s.Bloco_C().Gravado());
    s.WriteBloco_C(false);
    s.WriteBloco_C(true);
    EXPECT_TRUE(s.Bloco_C().Gravado());
    // The save that follows must not write C001 again: it appears once, and its 9900 count is 1.
    s.SaveFileTXT();
    const auto linhas = LeLinhas(Saida());
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "|C001|0|"), 1);
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "|9900|C001|1|"), 1);
    ConfereTotais(linhas);
}

TEST_F(Fiscal, BlocksByPeriodAndLayoutVersion)
{
    struct Caso { int ano; TVersaoLeiauteSPEDFiscal versao; bool b, g, k, k010; };
    // B001 and G001 are not filled here, so when present they carry IND_MOV 1. K001 is filled with
    // imComDados, written as 0, and appears only from 2016 on.
    const Caso casos[] = {
        {2010, vl003, false, false, false, false},
        {2015, vl009, false, true, false, false},
        {2016, vl010, false, true, true, false},
        {2023, vl017, true, true, true, true},
    };
    for (const auto& c : casos) {
        Periodo(c.ano, 1);
        PreencheEmpresaSemMovimento(s, c.versao);
        s.Bloco_K().RegistroK001New()->IND_MOV = imComDados;
        s.SaveFileTXT();
        const auto linhas = LeLinhas(Saida());
        auto tem = [&](const char* l) { return std::find(linhas.begin(), linhas.end(), l) != linhas.end(); };
        EXPECT_EQ(tem("|B001|1|"), c.b) << c.ano;
        EXPECT_EQ(tem("|G001|1|"), c.g) << c.ano;
        EXPECT_EQ(tem("|K001|0|"), c.k) << c.ano;
        EXPECT_EQ(tem("|9900|K010|1|"), c.k010) << c.ano;
        // 9999 holds the number of lines in the whole file, itself included.
        EXPECT_EQ(linhas.back(), "|9999|" + std::to_string(linhas.size()) + "|");
    }
}

TEST_F(Fiscal, BlockBKeepsItsDataOnlyInTheFederalDistrict)
{
    struct Caso { const char* uf; TIndMov depois; };
    const Caso casos[] = {{"SP", imSemDados}, {"DF", imComDados}};
    for (const auto& c : casos) {
        TBloco_0 zero;
        zero.Registro0000New()->UF = c.uf;
        TBloco_B b;
        b.SetBloco_0(&zero);
        b.RegistroB001New()->IND_MOV = imComDados;
        // For SP, IND_MOV becomes imSemDados; for DF it stays imComDados.
        b.WriteRegistroB001();
        EXPECT_EQ(b.RegistroB001().IND_MOV, c.depois) << c.uf;

        Periodo(2019, 1);
        PreencheEmpresaSemMovimento(s, vl013);
        s.Bloco_0().Registro0000().UF = c.uf;
        s.Bloco_B().RegistroB001New()->IND_MOV = imComDados;
        s.SaveFileTXT();
        const auto linhas = LeLinhas(Saida());
        const auto b001 = std::find(linhas.begin(), linhas.end(), "|B001|0|");
        ASSERT_NE(b001, linhas.end()) << c.uf;
        // Whatever the UF, B990 counts the block's two lines, and 9900 has exactly one line for
        // each of B001 and B990.
        EXPECT_EQ(*std::next(b001), "|B990|2|") << c.uf;
        EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(), [](const std::string& l) { return l.starts_with("|9900|B"); }), 2)
            << c.uf;
        ConfereTotais(linhas);
    }
}

TEST_F(Fiscal, BlockBRegistersInTheFederalDistrict)
{
    Periodo(2019, 1);
    PreencheEmpresaSemMovimento(s, vl013);
    s.Bloco_0().Registro0000().UF = "DF";
    TBloco_B& b = s.Bloco_B();
    b.RegistroB001New()->IND_MOV = imComDados;
    TRegistroB020* doc = b.RegistroB020New();
    doc->IND_OPER = "1";
    doc->IND_EMIT = "0";
    doc->COD_PART = "C1";
    doc->COD_MOD = "03";
    doc->COD_SIT = "00";
    doc->SER = "A";
    doc->NUM_DOC = "123";
    doc->DT_DOC = TDate::Encode(2019, 1, 15);
    doc->COD_MUN_SERV = "5300108";
    doc->VL_CONT = Currency(100);
    doc->VL_BC_ISS = Currency(100);
    doc->VL_ISS = Currency(5);
    TRegistroB025* servico = b.RegistroB025New();
    servico->VL_CONT_P = Currency(100);
    servico->ALIQ_ISS = Currency(5);
    servico->COD_SERV = "0107";
    b.RegistroB500New()->QTD_PROF = 2;
    b.RegistroB510New()->NOME = "SOCIO";
    s.SaveFileTXT();
    const auto linhas = LeLinhas(Saida());
    const auto b001 = std::find(linhas.begin(), linhas.end(), "|B001|0|");
    ASSERT_NE(b001, linhas.end());
    // The slice runs from B001 through the B990 line. Its count of 6 covers B001, B020, B025,
    // B500, B510 and B990.
    const std::vector<std::string> bloco(b001, std::find(b001, linhas.end(), "|B990|6|") + 1);
    // Currency values are written with a comma and two decimals, unset values as 0,00, and unset
    // texts as empty fields.
    const std::vector<std::string> esperado = {
        "|B001|0|",
        "|B020|1|0|C1|03|00|A|123||15012019|5300108|100,00|0,00|0,00|0,00|0,00|100,00|0,00|0,00|5,00||",
        "|B025|100,00|0,00|5,00|0,00|0,00|0107|",
        "|B500|0,00|2|0,00|",
        "|B510|||||SOCIO|",
        "|B990|6|",
    };
    EXPECT_EQ(bloco, esperado);
    ConfereTotais(linhas);
    EXPECT_THROW(TBloco_B().RegistroB510New(), ESPEDFiscalException);
}

// Each invalid value gives one message through the callback, prefixed with block and register, in
// the order of the registers. The save still returns normally, and participant 8, with a valid
// CNPJ, adds nothing.
TEST_F(Fiscal, RegistryChecksWithTheRealValidators)
{
    Periodo(2024, 5);
    PreencheEmpresaSemMovimento(s, vl018);
    TRegistro0000& r = s.Bloco_0().Registro0000();
    r.CNPJ = "11222333000182"; // last digit changed
    r.IE = "110042490115";
    r.COD_MUN = 3550309;
    s.Bloco_0().Registro0005New()->CEP = "20040020"; // a Rio de Janeiro CEP for a company in SP
    TRegistro0150* p = s.Bloco_0().Registro0150New();
    p->COD_PART = "7";
    p->NOME = "FORNECEDOR";
    p->COD_PAIS = "1058";
    p->CPF = "11111111111";
    p->ENDERECO = "RUA A";
    TRegistro0150* ok = s.Bloco_0().Registro0150New();
    ok->COD_PART = "8";
    ok->NOME = "CLIENTE";
    ok->COD_PAIS = "1058";
    ok->CNPJ = "11444777000161";
    ok->ENDERECO = "RUA B";
    s.SaveFileTXT();
    const std::vector<std::string> esperado = {
        "(0-0000) ENTIDADE: O CNPJ \"11222333000182\" digitado é inválido!",
        "(0-0000) ENTIDADE: A inscrição estadual \"110042490115\" digitada é inválida!",
        "(0-0000) ENTIDADE: O código do município \"3550309\" digitado é inválido!",
        "(0-0005) COMPLEMENTO DA ENTIDADE \"EXEMPLO\": O CEP \"20040020\" digitada é inválido para a unidade de federação \"SP\"!",
        "(0-0150) 7-FORNECEDOR, o CPF \"11111111111\" digitado é inválido!",
    };
    EXPECT_EQ(erros, esperado);
}
