/*
 * Tests the block C writer through two fixtures. In BlocoC, registers are built with the
 * RegistroXxxNew factories, each hung below the latest parent. WriteRegistroC001 then renders them
 * into Conteudo, and WriteRegistroC990 appends the line count. The fixture links a block 0, which
 * supplies UF and layout version, and a checks object, and it collects the messages sent to
 * OnError. ArquivoBlocoC instead writes a whole file through TSPEDFiscal into a temporary folder
 * and reads the 9900 totals back. The cases cover the cancel rule, field counts by version and
 * period, code padding, partial writes, aborting check handlers, write hooks and the exceptions
 * thrown for a missing parent.
 */
#include "EFDBloco_C_Class.h"
#include "LayoutEFD.h"
#include "SpedFiscal.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <sstream>

#include "ArquivoTeste.h"
#include "TotaisArquivo.h"

using namespace efd;
using namespace efd_teste;

namespace {
const std::string Chave = "35200111222333000181550010000001231000001230";

// The fields of a line, the register code first.
std::vector<std::string> Campos(const std::string& linha)
{
    std::vector<std::string> campos;
    // Strips the framing pipes before splitting, so "|C110|1|X|" becomes the stream "C110|1|X".
    // Empty fields in the middle survive std::getline.
    std::stringstream ss(linha.substr(1, linha.size() - 2));
    for (std::string c; std::getline(ss, c, '|');)
        campos.push_back(c);
    // std::getline yields nothing for a trailing empty field, so it is added back here:
    // "|C110|1||" gives C110, 1 and "". Without this, field counts would come out one short
    // whenever the last field is blank.
    if (linha.size() > 2 && linha[linha.size() - 2] == '|')
        campos.emplace_back();
    return campos;
}

// Takes the four characters after the leading pipe, so "|C990|2|" gives "C990". This only works
// for lines that start with a register code.
std::vector<std::string> Codigos(const std::vector<std::string>& linhas)
{
    std::vector<std::string> codigos;
    for (const auto& l : linhas)
        codigos.push_back(l.substr(1, 4));
    return codigos;
}

// Each test gets a fresh block C linked to a block 0 and a checks object through pointers to the
// fixture's own members, so all three live and die together.
struct BlocoC : ::testing::Test {
    TBloco_0 b0;
    TBloco_C c;
    TChecksBloco_C checks;
    // Every message the writer reports through OnError, in order. Looping tests clear it between
    // cases.
    std::vector<std::string> erros;

    void SetUp() override
    {
        c.SetDelimitador("|");
        c.SetTrimString(true);
        c.SetCurMascara("#0.00");
        // Errors are collected instead of stopping the write, so tests can count and compare them.
        c.SetOnError([this](const std::string& m) { erros.push_back(m); });
        c.SetBloco_0(&b0);
        c.SetChecksBloco_C(&checks);
        // January 2020 with layout vl014 is the baseline. Tests that depend on the period or the
        // version change these after SetUp.
        Periodo(2020, 1);
        Versao(vl014);
        b0.Registro0000().UF = "SP";
        // A C001 with data is needed for the tree to be written; WithoutDataIsTwoLines shows what
        // happens otherwise.
        c.RegistroC001New()->IND_MOV = imComDados;
    }
    void Periodo(int ano, int mes) { c.SetDT_INI(TDate::Encode(ano, mes, 1)); }
    void Versao(TVersaoLeiauteSPEDFiscal v) { b0.Registro0000().COD_VER = v; }
    // Renders C001 and everything below it, then C990, and returns all lines written so far. C990
    // counts the block's lines, itself included.
    std::vector<std::string> Escreve()
    {
        c.WriteRegistroC001();
        c.WriteRegistroC990();
        return c.Conteudo();
    }
    // The first line of a register kind.
    std::string Linha(const std::string& reg)
    {
        for (const auto& l : c.Conteudo())
            if (l.starts_with("|" + reg + "|"))
                return l;
        // A sentinel that never equals a written line, so a test can assert that a register was
        // left out.
        return "ausente";
    }
    // Adds a regular outgoing model 55 C100 with fixed participant, series, key and dates. The
    // number varies so that several documents can be told apart.
    TRegistroC100* Documento(const std::string& numero = "123")
    {
        TRegistroC100* d = c.RegistroC100New();
        d->IND_OPER = tpSaidaPrestacao;
        d->COD_PART = "C2";
        d->COD_MOD = "55";
        d->SER = "1";
        d->NUM_DOC = numero;
        d->CHV_NFE = Chave;
        d->DT_DOC = TDate::Encode(2020, 1, 10);
        d->DT_E_S = TDate::Encode(2020, 1, 10);
        d->IND_PGTO = tpPrazo;
        d->IND_FRT = tfSemCobrancaFrete;
        return d;
    }
};
} // namespace

TEST_F(BlocoC, WithoutDataIsTwoLines)
{
    // With no data, the C100 added below is discarded: the output is only C001 and C990, which
    // counts 2, and no C100 is counted.
    c.RegistroC001().IND_MOV = imSemDados;
    Documento();
    EXPECT_EQ(Escreve(), (std::vector<std::string>{"|C001|1|", "|C990|2|"}));
    EXPECT_EQ(c.RegistroC100Count(), 0);
}

TEST_F(BlocoC, C100CancelRuleAndModel65)
{
    // The prefix shared by every expected C100 line, from IND_OPER through COD_PART.
    const std::string k = "|C100|1|0|C2|";
    struct Caso {
        const char* modelo;
        TCodSit situacao;
        int valor;
        std::string linha;
    };
    // For situations 02, 04 and 05 the line keeps model, situation, series, number and key but no
    // dates, and zero values are left empty. The cancelled case with 10 still prints its non-zero
    // amounts. For regular documents the trailing zero amounts are blank: the last four for model
    // 55 and the seven the loop sets for model 65. A model 65 document with 3 prints them all.
    const Caso casos[] = {
        {"55", sdCancelado, 0, k + "55|02|1|123|" + Chave + "|||||||||||||||||||||"},
        {"55", sdDoctoDenegado, 0, k + "55|04|1|123|" + Chave + "|||||||||||||||||||||"},
        {"55", sdDoctoNumInutilizada, 0, k + "55|05|1|123|" + Chave + "|||||||||||||||||||||"},
        {"55", sdCancelado, 10, k + "55|02|1|123|" + Chave + "|||10,00|||||||||10,00||10,00|10,00|"
            "10,00|10,00|10,00|10,00|10,00|"},
        {"55", sdRegular, 0, k + "55|00|1|123|" + Chave + "|10012020|10012020|0,00|1|0,00|0,00|0,00|"
            "9|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|||||"},
        {"65", sdRegular, 0, k + "65|00|1|123|" + Chave + "|10012020|10012020|0,00|1|0,00|0,00|0,00|"
            "9|0,00|0,00|0,00|0,00|0,00||||||||"},
        {"65", sdRegular, 3, k + "65|00|1|123|" + Chave + "|10012020|10012020|0,00|1|0,00|0,00|0,00|"
            "9|0,00|0,00|0,00|0,00|0,00|3,00|3,00|3,00|3,00|3,00|3,00|3,00|"},
    };
    for (const Caso& caso : casos) {
        // LimpaRegistros resets the block between cases, and the C001 is created again before the
        // next document.
        c.LimpaRegistros();
        c.RegistroC001New()->IND_MOV = imComDados;
        TRegistroC100* d = Documento();
        d->COD_MOD = caso.modelo;
        d->COD_SIT = caso.situacao;
        const Currency v(caso.valor);
        d->VL_BC_ICMS_ST = d->VL_ICMS_ST = d->VL_IPI = v;
        d->VL_PIS = d->VL_COFINS = d->VL_PIS_ST = d->VL_COFINS_ST = v;
        // Only the case with value 10 sets VL_DOC and VL_BC_ICMS, which shows that the cancel rule
        // still prints non-zero totals.
        d->VL_DOC = d->VL_BC_ICMS = caso.valor == 10 ? v : Currency();
        Escreve();
        EXPECT_EQ(Linha("C100"), caso.linha) << caso.modelo << " " << caso.situacao;
        // Whatever the situation or model, the line keeps all 29 fields: emptied fields stay as
        // blanks instead of being removed.
        EXPECT_EQ(Campos(Linha("C100")).size(), 29u);
    }
}

TEST_F(BlocoC, MissingKeyCheck)
{
    struct Caso {
        const char* modelo;
        TCodSit situacao;
        std::string chave;
        bool reporta;
    };
    // For model 55 the key is reported when empty or only spaces, cancelled documents included. It
    // is not reported for situation 05, for model 65, or when the key is present.
    const Caso casos[] = {
        {"55", sdRegular, "", true},
        {"55", sdRegular, "   ", true},
        {"55", sdCancelado, "", true},
        {"55", sdDoctoNumInutilizada, "", false},
        {"65", sdRegular, "", false},
        {"55", sdRegular, Chave, false},
    };
    for (const Caso& caso : casos) {
        erros.clear();
        TRegistroC100* d = Documento();
        d->COD_MOD = caso.modelo;
        d->COD_SIT = caso.situacao;
        d->CHV_NFE = caso.chave;
        // The block is not cleared between cases. Since each write emits only what was added since
        // the previous one (see PartialWritesAddUp), each call checks just this iteration's
        // document.
        c.WriteRegistroC001();
        EXPECT_EQ(erros.size(), caso.reporta ? 1u : 0u)
            << caso.modelo << " " << caso.situacao << " [" << caso.chave << "]";
    }
    erros.clear();
    Documento()->CHV_NFE.clear();
    c.WriteRegistroC001();
    ASSERT_EQ(erros.size(), 1u);
    // The expected text is the (C-C100) header, then number, series, date, model and key, each
    // ending in CRLF. Every line after the first is indented nine spaces, and the key is empty.
    EXPECT_EQ(erros[0], "(C-C100) Nota: 123\r\n         Série: 1\r\n         Emitida no dia: 10/01/2020\r\n"
                        "         Modelo: 55\r\n         ChaveNF: \r\n");
}

TEST_F(BlocoC, C170Line)
{
    Documento();
    TRegistroC170* i = c.RegistroC170New();
    i->NUM_ITEM = "1";
    i->COD_ITEM = "1001";
    i->QTD = 2.5;
    i->UNID = "UN";
    i->VL_ITEM = 100;
    i->IND_MOV = mfNao;
    i->CST_ICMS = "60";
    i->CFOP = "5405";
    i->IND_APUR = iaNenhum;
    i->CST_IPI = "1";
    i->COD_ENQ = "999";
    i->CST_PIS = "1";
    i->VL_BC_PIS = 100;
    i->ALIQ_PIS_PERC = Currency::FromDouble(1.65);
    i->VL_PIS = Currency::FromDouble(1.65);
    i->CST_COFINS = "1";
    i->VL_BC_COFINS = 100;
    i->ALIQ_COFINS_PERC = Currency::FromDouble(7.6);
    i->VL_COFINS = Currency::FromDouble(7.6);
    i->COD_CTA = "1.1.01";
    Escreve();
    // Shows the formatting rules: quantity with five decimals (2.5 → 2,50000), CST_ICMS padded to
    // three digits (60 → 060) and CST_IPI, CST_PIS and CST_COFINS to two (1 → 01). PIS and COFINS
    // rates get four decimals, and mfNao is written as 1.
    EXPECT_EQ(Linha("C170"), "|C170|1|1001||2,50000|UN|100,00|0,00|1|060|5405||0,00|0,00|0,00|0,00|0,00|0,00|"
                             "|01|999|0,00|0,00|0,00|01|100,00|1,6500|||1,65|01|100,00|7,6000|||7,60|1.1.01||");
}

TEST_F(BlocoC, C170PaddingsAndRateMaskByEra)
{
    struct Caso {
        int ano;
        const char* cstIcms;
        const char* cstIpi;
        double aliqPis;
        double quantBc;
        double aliqR;
        const char* esperadoIcms;
        const char* esperadoIpi;
        const char* esperadoAliq;
        const char* esperadoQuant;
        const char* esperadoAliqR;
    };
    // 2012 pads the codes and prints rates with four decimals. 2011 pads "0" to "000", leaves an
    // empty CST_IPI empty and prints rates with two decimals. In 2020 three- and two-digit codes
    // stay as given and zero percentage rates are left blank. The base quantity is rounded to
    // three decimals (12.3456 → 12,346), while the per-unit rate keeps four.
    const Caso casos[] = {
        {2012, "60", "1", 1.65, 0, 0, "060", "01", "1,6500", "", ""},
        {2011, "0", "", 1.65, 0, 0, "000", "", "1,65", "", ""},
        {2020, "500", "50", 0, 12.3456, 0.8765, "500", "50", "", "12,346", "0,8765"},
    };
    for (const Caso& caso : casos) {
        c.LimpaRegistros();
        c.RegistroC001New()->IND_MOV = imComDados;
        // Only the block's start date changes per case; the layout stays vl014, so the differences
        // come from the period.
        Periodo(caso.ano, 1);
        Documento();
        TRegistroC170* i = c.RegistroC170New();
        i->CST_ICMS = caso.cstIcms;
        i->CST_IPI = caso.cstIpi;
        i->ALIQ_PIS_PERC = i->ALIQ_COFINS_PERC = Currency::FromDouble(caso.aliqPis);
        i->QUANT_BC_PIS = i->QUANT_BC_COFINS = caso.quantBc;
        i->ALIQ_PIS_R = i->ALIQ_COFINS_R = caso.aliqR;
        Escreve();
        const auto f = Campos(Linha("C170"));
        // 38 fields under vl014, register code included. Index 9 is CST_ICMS and 19 is CST_IPI.
        // Indexes 26 to 28 are the PIS rate, base quantity and per-unit rate, and 32 to 34 are the
        // same for COFINS.
        ASSERT_EQ(f.size(), 38u);
        EXPECT_EQ(f[9], caso.esperadoIcms) << caso.ano;
        EXPECT_EQ(f[19], caso.esperadoIpi) << caso.ano;
        EXPECT_EQ(f[26], caso.esperadoAliq) << caso.ano;
        EXPECT_EQ(f[32], caso.esperadoAliq) << caso.ano;
        EXPECT_EQ(f[27], caso.esperadoQuant) << caso.ano;
        EXPECT_EQ(f[33], caso.esperadoQuant) << caso.ano;
        EXPECT_EQ(f[28], caso.esperadoAliqR) << caso.ano;
        EXPECT_EQ(f[34], caso.esperadoAliqR) << caso.ano;
    }
}

TEST_F(BlocoC, FieldsByVersion)
{
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        size_t camposC170;
        std::string linhaC113;
        bool comC191;
    };
    // vl010 writes C113 without the key, which appears from vl011. vl013 adds a 38th C170 field
    // and keeps C191; earlier versions neither write nor count C191.
    const Caso casos[] = {
        {vl010, 37, "|C113|0|1|F1|55|1||77|05012020|", false},
        {vl011, 37, "|C113|0|1|F1|55|1||77|05012020|" + Chave + "|", false},
        {vl012, 37, "|C113|0|1|F1|55|1||77|05012020|" + Chave + "|", false},
        {vl013, 38, "|C113|0|1|F1|55|1||77|05012020|" + Chave + "|", true},
    };
    for (const Caso& caso : casos) {
        c.LimpaRegistros();
        c.RegistroC001New()->IND_MOV = imComDados;
        Versao(caso.versao);
        Documento();
        c.RegistroC110New()->COD_INF = "1";
        TRegistroC113* r = c.RegistroC113New();
        r->IND_EMIT = edTerceiros;
        r->COD_PART = "F1";
        r->COD_MOD = "55";
        r->SER = "1";
        r->NUM_DOC = "77";
        r->DT_DOC = TDate::Encode(2020, 1, 5);
        r->CHV_DOCe = Chave;
        c.RegistroC170New();
        c.RegistroC190New();
        // C191 is created under every version; whether it is written is left to the writer.
        c.RegistroC191New();
        Escreve();
        EXPECT_EQ(Campos(Linha("C170")).size(), caso.camposC170) << caso.versao;
        EXPECT_EQ(Linha("C113"), caso.linhaC113) << caso.versao;
        EXPECT_EQ(Linha("C191") != "ausente", caso.comC191) << caso.versao;
        EXPECT_EQ(c.RegistroC191Count(), caso.comC191 ? 1 : 0) << caso.versao;
    }
}

TEST_F(BlocoC, C110AndC190Lines)
{
    Documento();
    TRegistroC110* t = c.RegistroC110New();
    t->COD_INF = "000001";
    t->TXT_COMPL = "PEDIDO 55";
    TRegistroC190* a = c.RegistroC190New();
    a->CST_ICMS = "0";
    a->CFOP = "5102";
    a->VL_OPR = 100;
    Escreve();
    EXPECT_EQ(Linha("C110"), "|C110|000001|PEDIDO 55|");
    // A given "0" is padded to "000". Unset amounts print 0,00, and the last field stays empty.
    EXPECT_EQ(Linha("C190"), "|C190|000|5102|0,00|100,00|0,00|0,00|0,00|0,00|0,00|0,00||");
}

TEST_F(BlocoC, C120LinesAndOutgoingCheck)
{
    // Both passes accumulate in the same block. Each pass adds a document with two C120 and a
    // second document without any.
    for (TIndOper oper : {tpEntradaAquisicao, tpSaidaPrestacao}) {
        erros.clear();
        Documento()->IND_OPER = oper;
        for (int n = 0; n < 2; ++n) {
            TRegistroC120* r = c.RegistroC120New();
            r->NUM_DOC__IMP = "DI123";
            r->COFINS_IMP = n;
            r->NUM_ACDRAW = "ACD";
        }
        Documento("124")->IND_OPER = oper; // no C120: never reported
        c.WriteRegistroC001();
        // Only the outgoing pass raises a message, and just one even though its document has two
        // C120.
        EXPECT_EQ(erros.size(), oper == tpSaidaPrestacao ? 1u : 0u);
    }
    EXPECT_EQ(erros.at(0), "O RegistroC120, não deve ser gerado em movimentações de saída, no PerfilA e no PerfilB, "
                           "conforme ATO COTEPE 09/08");
    // Indexes 2 and 3 are the first pass's C120, after C001 and its C100. COFINS_IMP 0 prints
    // empty and 1 prints 1,00.
    EXPECT_EQ(c.Conteudo()[2], "|C120|0|DI123|||ACD|");
    EXPECT_EQ(c.Conteudo()[3], "|C120|0|DI123||1,00|ACD|");
    // The outgoing pass's C120 are counted too, so the message does not remove them.
    EXPECT_EQ(c.RegistroC120Count(), 4);
}

TEST_F(BlocoC, C177OnlyForPernambuco)
{
    for (const char* uf : {"SP", "PE"}) {
        c.LimpaRegistros();
        c.RegistroC001New()->IND_MOV = imComDados;
        b0.Registro0000().UF = uf;
        Documento();
        c.RegistroC170New();
        c.RegistroC177New()->COD_INF_ITEM = "12345678";
        const auto linhas = Escreve();
        const bool pe = std::string(uf) == "PE";
        EXPECT_EQ(Linha("C177"), pe ? "|C177|12345678|" : "ausente");
        EXPECT_EQ(c.RegistroC177Count(), pe ? 1 : 0);
        // C990 counts C001, C100, C170, the C177 when it is written, and itself: 5 for PE and 4
        // otherwise.
        EXPECT_EQ(linhas.back(), pe ? "|C990|5|" : "|C990|4|");
    }
}

TEST_F(BlocoC, EveryRegisterInLayoutOrder)
{
    b0.Registro0000().UF = "PE";
    Versao(vl019);
    // Each factory hangs its register below the last parent, so this order builds one full tree.
    c.RegistroC100New(); c.RegistroC101New(); c.RegistroC105New(); c.RegistroC110New(); c.RegistroC111New();
    c.RegistroC112New(); c.RegistroC113New(); c.RegistroC114New(); c.RegistroC115New(); c.RegistroC116New();
    c.RegistroC120New(); c.RegistroC130New(); c.RegistroC140New(); c.RegistroC141New(); c.RegistroC160New();
    c.RegistroC165New(); c.RegistroC170New(); c.RegistroC171New(); c.RegistroC172New(); c.RegistroC173New();
    c.RegistroC174New(); c.RegistroC175New(); c.RegistroC176New(); c.RegistroC177New(); c.RegistroC178New();
    c.RegistroC179New(); c.RegistroC180New(); c.RegistroC181New(); c.RegistroC185New(); c.RegistroC186New();
    c.RegistroC190New(); c.RegistroC191New(); c.RegistroC195New(); c.RegistroC197New();
    c.RegistroC300New(); c.RegistroC310New(); c.RegistroC320New(); c.RegistroC321New(); c.RegistroC330New();
    c.RegistroC350New(); c.RegistroC370New(); c.RegistroC380New(); c.RegistroC390New();
    c.RegistroC400New(); c.RegistroC405New(); c.RegistroC410New(); c.RegistroC420New(); c.RegistroC425New();
    c.RegistroC430New(); c.RegistroC460New(); c.RegistroC465New(); c.RegistroC470New(); c.RegistroC480New();
    c.RegistroC490New(); c.RegistroC495New();
    c.RegistroC500New(); c.RegistroC510New(); c.RegistroC590New(); c.RegistroC591New(); c.RegistroC595New();
    c.RegistroC597New(); c.RegistroC600New(); c.RegistroC601New(); c.RegistroC610New(); c.RegistroC690New();
    c.RegistroC700New(); c.RegistroC790New(); c.RegistroC791New();
    c.RegistroC800New(); c.RegistroC810New(); c.RegistroC815New(); c.RegistroC850New(); c.RegistroC855New();
    c.RegistroC857New(); c.RegistroC860New(); c.RegistroC870New(); c.RegistroC880New(); c.RegistroC890New();
    c.RegistroC895New(); c.RegistroC897New();
    const auto linhas = Escreve();

    // Every register of block C in the published layout, once, in its order.
    std::vector<std::string> esperado;
    // The expected order comes from LayoutEFD, so a block C register in the layout that is not
    // written here makes this test fail.
    for (const TRegistroLayout& r : LayoutEFD())
        if (r.Bloco() == 'C') {
            esperado.emplace_back(r.REG);
            EXPECT_EQ(c.Linhas(r.REG), 1) << r.REG;
        }
    EXPECT_EQ(Codigos(linhas), esperado);
    // 82 lines: C001, the 80 registers created above, and C990.
    EXPECT_EQ(c.RegistroC990().QTD_LIN_C, 82);
    // Fields as the published layout has them, register code included.
    const std::map<std::string, size_t> quantos{{"C101", 4}, {"C176", 27}, {"C181", 21}, {"C330", 14},
                                                {"C500", 40}, {"C600", 22}, {"C815", 14}, {"C860", 6}};
    for (const auto& [reg, n] : quantos)
        EXPECT_EQ(Campos(Linha(reg)).size(), n) << reg;
    // Default-filled C141 and C197 show which unset fields print 0,00 and which stay empty.
    EXPECT_EQ(Linha("C141"), "|C141|||0,00|");
    EXPECT_EQ(Linha("C197"), "|C197||||0,00|0,00|0,00|0,00|");
}

TEST_F(BlocoC, PartialWritesAddUp)
{
    Documento("1");
    c.RegistroC190New();
    c.RegistroC600New();
    // A partial write releases what it wrote: the C001 lists are empty afterwards, and the next
    // write takes only later additions.
    c.WriteRegistroC001();
    EXPECT_EQ(c.RegistroC001().RegistroC100.Count(), 0u);
    EXPECT_EQ(c.RegistroC001().RegistroC600.Count(), 0u);
    // This C190 hangs under document 2, and document 3 gets no children.
    Documento("2");
    c.RegistroC190New();
    Documento("3");
    c.WriteRegistroC001();
    c.WriteRegistroC001(); // nothing new: nothing written
    c.WriteRegistroC990();
    EXPECT_EQ(Codigos(c.Conteudo()),
              (std::vector<std::string>{"C001", "C100", "C190", "C600", "C100", "C190", "C100", "C990"}));
    EXPECT_EQ(c.RegistroC100Count(), 3);
    EXPECT_EQ(c.RegistroC190Count(), 2);
    EXPECT_EQ(c.RegistroC600Count(), 1);
    // Seven lines from the three writes plus C990 itself make 8.
    EXPECT_EQ(c.Conteudo().back(), "|C990|8|");
}

TEST_F(BlocoC, CheckHandlerAborts)
{
    std::vector<bool> recebidos;
    // abortar reaches the handler as the previous document in the same write call left it.
    checks.OnCheckRegistroC100 = [&](TRegistroC100& r, bool& abortar) {
        recebidos.push_back(abortar);
        if (r.NUM_DOC == "2")
            abortar = true; // and never cleared: the rest of this call is skipped too
    };
    for (const char* n : {"1", "2", "3"}) {
        Documento(n);
        c.RegistroC170New();
    }
    c.WriteRegistroC001();
    // Document 1 sees false. Document 2 sees false and sets the flag. Document 3 arrives with it
    // already set, so documents 2 and 3 and their C170 are not written.
    EXPECT_EQ(recebidos, (std::vector<bool>{false, false, true}));
    Documento("4");
    c.WriteRegistroC001(); // a new call starts with the flag cleared
    EXPECT_EQ(recebidos.back(), false);
    // Only document 1 with its C170 and document 4, which has no C170, reach the output.
    EXPECT_EQ(Codigos(c.Conteudo()), (std::vector<std::string>{"C001", "C100", "C170", "C100"}));
    // Field 7 is NUM_DOC, which confirms the last C100 is document 4.
    EXPECT_EQ(Campos(c.Conteudo()[3])[7], "4");
    EXPECT_EQ(c.RegistroC100Count(), 2);
    EXPECT_EQ(c.RegistroC170Count(), 1);
}

TEST_F(BlocoC, WriteHooks)
{
    THooksBloco_C& h = c.Hooks();
    // The string left by OnBeforeWrite and by OnAfterWrite is emitted as a line of its own around
    // the register's line. OnWrite edits the register line before the closing pipe is added, which
    // is why the line ends in "|X|".
    h.RegistroC170.OnBeforeWrite = [](std::string& l) { l = "ANTES"; };
    h.RegistroC170.OnWrite = [](std::string& l) { l += "|X"; };
    h.RegistroC170.OnAfterWrite = [](std::string& l) { l = "DEPOIS"; };
    Documento();
    c.RegistroC170New()->NUM_ITEM = "1";
    const auto linhas = Escreve();
    ASSERT_EQ(linhas.size(), 6u);
    EXPECT_EQ(linhas[2], "ANTES");
    EXPECT_TRUE(linhas[3].starts_with("|C170|1|")) << linhas[3];
    EXPECT_TRUE(linhas[3].ends_with("|X|")) << linhas[3];
    EXPECT_EQ(linhas[4], "DEPOIS");
    EXPECT_EQ(linhas[5], "|C990|4|"); // hook lines are not counted
}

TEST_F(BlocoC, ParentMissingMessages)
{
    // Returns the exception's text, or a marker when nothing is thrown.
    auto mensagem = [](auto&& f) {
        try {
            f();
        } catch (const ESPEDFiscalException& e) {
            return std::string(e.what());
        }
        return std::string("sem exceção");
    };
    const std::string m = "O registro C110 deve ser filho do registro C100, e não existe nenhum C100 pai!";
    EXPECT_EQ(mensagem([&] { c.RegistroC110New(); }), m);
    EXPECT_EQ(mensagem([&] { c.RegistroC105New(); }),
              "O registro C105 deve ser filho do registro C100, e não existe nenhum C100 pai!");
    EXPECT_EQ(mensagem([&] { c.RegistroC170New(); }),
              "O registro C170 deve ser filho do registro C100, e não existe nenhum C100 pai!");
    EXPECT_EQ(mensagem([&] { c.RegistroC191New(); }),
              "O registro C191 deve ser filho do registro C190, e não existe nenhum C190 pai!");
    EXPECT_EQ(mensagem([&] { c.RegistroC425New(); }),
              "O registro C425 deve ser filho do registro C420, e não existe nenhum C420 pai!");
    Documento();
    EXPECT_EQ(mensagem([&] { c.RegistroC113New(); }),
              "O registro C113 deve ser filho do registro C110, e não existe nenhum C110 pai!");
    c.RegistroC110New();
    EXPECT_EQ(mensagem([&] { c.RegistroC113New(); }), "sem exceção");
    // A new C100 has no C110 of its own.
    Documento("2");
    // Document 2 is now the current parent, so a C113 first needs a C110 under it.
    EXPECT_NE(mensagem([&] { c.RegistroC113New(); }), "sem exceção");
    // The failed factory calls added no documents: only the two C100 are in C001.
    EXPECT_EQ(c.RegistroC001().RegistroC100.Count(), 2u);
}

namespace {
// Writes a complete file through TSPEDFiscal into a temporary folder named after the test, and
// TearDown deletes the folder.
struct ArquivoBlocoC : ::testing::Test {
    std::filesystem::path pasta;
    TSPEDFiscal s;

    void SetUp() override
    {
        pasta = PastaTemporaria(::testing::UnitTest::GetInstance()->current_test_info()->name());
        s.SetPath(pasta.string());
        s.SetArquivo("efd.txt");
        s.SetDT_INI(TDate::Encode(2020, 1, 1));
        s.SetDT_FIN(TDate::Encode(2020, 1, 31));
        TRegistro0000& r = *s.Bloco_0().Registro0000New();
        r.COD_VER = vl014;
        r.NOME = "EMPRESA EXEMPLO LTDA";
        r.UF = "SP";
        r.IND_ATIV = atOutros;
        s.Bloco_0().Registro0001New()->IND_MOV = imComDados;
        s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }

    // Each number adds a C100 with a C110, a C113, two C170 and a C190. Each call also adds one
    // C800 with a C810 and two C815.
    void Documentos(const std::vector<std::string>& numeros)
    {
        TBloco_C& c = s.Bloco_C();
        for (const auto& n : numeros) {
            TRegistroC100* d = c.RegistroC100New();
            d->COD_MOD = "55";
            d->NUM_DOC = n;
            d->CHV_NFE = Chave;
            c.RegistroC110New();
            c.RegistroC113New();
            c.RegistroC170New();
            c.RegistroC170New();
            c.RegistroC190New();
        }
        c.RegistroC800New();
        c.RegistroC810New();
        c.RegistroC815New();
        c.RegistroC815New();
    }
    std::vector<std::string> Linhas() const { return LeLinhas(pasta / "efd.txt"); }
};

} // namespace

TEST_F(ArquivoBlocoC, WholeFileTotals)
{
    Documentos({"1", "2"});
    s.SaveFileTXT();
    const auto linhas = Linhas();
    ConfereTotais(linhas);
    const auto tem = [&](const std::string& l) { return std::ranges::find(linhas, l) != linhas.end(); };
    EXPECT_TRUE(tem("|9900|C001|1|"));
    EXPECT_TRUE(tem("|9900|C100|2|"));
    EXPECT_TRUE(tem("|9900|C170|4|"));
    EXPECT_TRUE(tem("|9900|C815|2|"));
    EXPECT_TRUE(tem("|9900|C990|1|"));
    // 18 lines: C001, 12 for the two documents (C100, C110, C113, two C170, C190 each), C800,
    // C810, two C815, and C990.
    EXPECT_TRUE(tem("|C990|18|"));
}

TEST_F(ArquivoBlocoC, PartialWritesAndCheckHandlerThroughTheWriter)
{
    // A document numbered X sets the flag. Because the handler assigns rather than ORs, a later
    // document clears it again.
    s.ChecksBloco_C().OnCheckRegistroC100 = [](TRegistroC100& r, bool& abortar) { abortar = r.NUM_DOC == "X"; };
    s.IniciaGeracao();
    Documentos({"1", "X"});
    s.WriteBloco_C(false);
    // A partial write, called with false, leaves the block not yet marked as written.
    EXPECT_FALSE(s.Bloco_C().Gravado());
    Documentos({"2"});
    s.WriteBloco_C(false);
    Documentos({"3"});
    s.SaveFileTXT();
    const auto linhas = Linhas();
    ConfereTotais(linhas);
    // Although the block is written in three steps, the C001 header appears once.
    EXPECT_EQ(std::ranges::count(linhas, std::string("|C001|0|")), 1);
    EXPECT_EQ(std::ranges::count(linhas, std::string("|9900|C001|1|")), 1);
    // Documents 1, 2 and 3 are written; X is dropped by the handler.
    EXPECT_EQ(std::ranges::count_if(linhas, [](const std::string& l) { return l.starts_with("|C100|"); }), 3);
    // Each of the three Documentos calls adds a C800, and the C100 handler does not stop any of
    // them.
    EXPECT_NE(std::ranges::find(linhas, std::string("|9900|C800|3|")), linhas.end());
}

TEST_F(BlocoC, EmptyCodesStayEmptyAndAreReported)
{
    TRegistroC100* d = Documento();
    // Cancelled so that the C100 dates are emptied, as checked at the end.
    d->COD_SIT = sdCancelado;
    TRegistroC170* i = c.RegistroC170New();
    i->CFOP = "5102";
    c.RegistroC190New()->CST_ICMS = "0";
    Escreve();
    EXPECT_EQ(Campos(Linha("C170"))[9], "");     // CST_ICMS: never "000", which means fully taxed
    EXPECT_EQ(Campos(Linha("C170"))[10], "5102");
    EXPECT_EQ(Campos(Linha("C190"))[1], "000");  // a given "0" is still padded
    EXPECT_EQ(Campos(Linha("C190"))[2], "");
    // Each missing code raises one message naming the document's number and series.
    EXPECT_EQ(erros, (std::vector<std::string>{
                         "(C-C170) Nota 123, série 1: o campo CST_ICMS é obrigatório e está vazio!",
                         "(C-C190) Nota 123, série 1: o campo CFOP é obrigatório e está vazio!"}));
    // The cancel rule empties the line's dates. (The caller's register is let go once the file is whole,
    // so it cannot be looked at after the writing.)
    EXPECT_EQ(Campos(Linha("C100"))[9], "");
}

TEST_F(BlocoC, SingleImportDeclarationFromLayout020)
{
    for (TVersaoLeiauteSPEDFiscal v : {vl019, vl020}) {
        c.LimpaRegistros();
        c.RegistroC001New()->IND_MOV = imComDados;
        erros.clear();
        Versao(v);
        Documento()->IND_OPER = tpEntradaAquisicao;
        c.RegistroC120New()->COD_DOC_IMP = diDeclaracaoUnica;
        Escreve();
        // diDeclaracaoUnica is written as 2 under both versions, but only vl019 raises a message,
        // exactly one.
        EXPECT_EQ(Linha("C120"), "|C120|2|||||") << v;
        EXPECT_EQ(erros.size(), v == vl019 ? 1u : 0u) << v;
    }
}
