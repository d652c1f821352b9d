// Whatever text the ERP holds, every line of the file keeps its layout: the delimiter and control
// characters inside a text become blanks, a free text longer than its field is cut, and a code or
// number longer than its field stops the run naming the document and the field.
#include "LayoutEFD.h"
#include "SpedFiscal.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "ArquivoTeste.h"
#include "TotaisArquivo.h"

using namespace efd;
using namespace efd_teste;

namespace {
constexpr char Chave[] = "35200111222333000181550010000000011000000017";

// Builds, in its own temporary folder, the smallest file every text source needs. It holds one
// register of each kind that the sources reach through Last(), and the folder is removed on
// destruction.
struct Arquivo {
    std::filesystem::path pasta;
    TSPEDFiscal s;

    explicit Arquivo(const std::string& nome) : pasta(PastaTemporaria(nome))
    {
        s.SetPath(pasta.string());
        s.SetArquivo("efd.txt");
        s.SetDT_INI(TDate::Encode(2024, 3, 1));
        s.SetDT_FIN(TDate::Encode(2024, 3, 31));
        TRegistro0000& r = *s.Bloco_0().Registro0000New();
        r.COD_VER = vl018;
        r.NOME = "EMPRESA EXEMPLO LTDA";
        r.UF = "SP";
        r.IND_ATIV = atOutros;
        s.Bloco_0().Registro0001New()->IND_MOV = imComDados;
        s.Bloco_0().Registro0005New()->BAIRRO = "CENTRO";
        s.Bloco_0().Registro0100New()->NOME = "CONTADOR";
        s.Bloco_0().Registro0150New()->COD_PART = "1";
        s.Bloco_0().Registro0190New()->UNID = "UN";
        s.Bloco_0().Registro0200New()->COD_ITEM = "1";
        s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
        TRegistroC100* d = s.Bloco_C().RegistroC100New();
        d->COD_MOD = "55";
        d->SER = "1";
        d->NUM_DOC = "1";
        d->CHV_NFE = Chave;
        // Created without text so that the C110 source finds a register to write into.
        s.Bloco_C().RegistroC110New();
        s.Bloco_C().RegistroC170New()->COD_ITEM = "1";
    }
    // Runs even when an ASSERT leaves the test body early, so no folder outlives its case.
    ~Arquivo() { std::filesystem::remove_all(pasta); }
    std::filesystem::path Saida() const { return pasta / "efd.txt"; }
};

// Where the ERP's free text reaches the file.
struct Fonte {
    const char* Nome;
    // Writes the given text into the source's field, reaching the register Arquivo created or one
    // it adds.
    void (*Define)(TSPEDFiscal&, const std::string&);
};
const Fonte Fontes[] = {
    {"0000 NOME", [](TSPEDFiscal& s, const std::string& t) { s.Bloco_0().Registro0000().NOME = t; }},
    {"0005 BAIRRO", [](TSPEDFiscal& s, const std::string& t) { s.Bloco_0().Registro0005New()->BAIRRO = t; }},
    {"0100 NOME", [](TSPEDFiscal& s, const std::string& t) { s.Bloco_0().Registro0100New()->NOME = t; }},
    {"0150 BAIRRO", [](TSPEDFiscal& s, const std::string& t) { s.Bloco_0().Registro0001().Registro0150.Last()->BAIRRO = t; }},
    {"0190 DESCR", [](TSPEDFiscal& s, const std::string& t) { s.Bloco_0().Registro0001().Registro0190.Last()->DESCR = t; }},
    {"0200 DESCR_ITEM", [](TSPEDFiscal& s, const std::string& t) { s.Bloco_0().Registro0001().Registro0200.Last()->DESCR_ITEM = t; }},
    {"C100 NUM_DOC", [](TSPEDFiscal& s, const std::string& t) { s.Bloco_C().RegistroC001().RegistroC100.Last()->NUM_DOC = t; }},
    {"C110 TXT_COMPL", [](TSPEDFiscal& s, const std::string& t) {
         s.Bloco_C().RegistroC001().RegistroC100.Last()->RegistroC110.Last()->TXT_COMPL = t;
     }},
};

struct Ruim {
    const char* Nome;
    const char* Texto;
    // Each bad character becomes one blank, so a two-character input gives two blanks ("\r\n"
    // gives "A  B"). NEL is two bytes in UTF-8 but one character, so it gives a single blank.
    const char* Escrito; // what "A<bad>B" becomes
};
const Ruim Ruins[] = {
    {"delimitador", "|", "A B"}, {"dois delimitadores", "||", "A  B"}, {"CR", "\r", "A B"},
    {"LF", "\n", "A B"},         {"CR LF", "\r\n", "A  B"},            {"TAB", "\t", "A B"},
    {"SOH", "\x01", "A B"},      {"DEL", "\x7F", "A B"},               {"NEL (C1)", "\xC2\x85", "A B"},
};

// The fields the layout writes for a line of this register in the file's layout and period.
size_t CamposDoLeiaute(std::string_view reg)
{
    // A register the layout does not know yields 0 fields, which makes the field-count check in
    // ConfereLinhas fail for that line.
    const TRegistroLayout* l = ProcuraLayout(LayoutEFD(), reg);
    if (!l)
        return 0;
    // Counts only the fields written in layout code 019 for a period starting 1 March 2024.
    return static_cast<size_t>(std::count_if(l->Campos.begin(), l->Campos.end(), [](const TCampoLayout& c) {
        return c.Escrito(CodigoLeiaute(vl019), DataNumerica(2024, 3, 1));
    }));
}

// Every line ends with CR LF, holds no other byte below 0x20 and has its layout's field count.
void ConfereLinhas(const std::string& bytes, const std::string& onde)
{
    // A failed ASSERT here returns from this helper only; the caller goes on with its other
    // checks.
    ASSERT_TRUE(bytes.ends_with("\r\n")) << onde;
    size_t i = 0;
    while (i < bytes.size()) {
        // Because the bytes end with CR LF, find always succeeds, and the loop stops when i
        // reaches the size exactly.
        const size_t f = bytes.find("\r\n", i);
        const std::string linha = bytes.substr(i, f - i);
        i = f + 2;
        EXPECT_TRUE(std::ranges::none_of(linha, [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            << onde << ": " << linha;
        // At least "|XXXX|", so the register code can be taken from bytes 1 to 4.
        ASSERT_GE(linha.size(), 6u) << onde << ": " << linha;
        // A line has one bar more than it has fields, with REG counted as a field: "|C110|A B|"
        // has three bars and two fields.
        EXPECT_EQ(static_cast<size_t>(std::ranges::count(linha, '|')) - 1, CamposDoLeiaute(linha.substr(1, 4)))
            << onde << ": " << linha;
    }
}

// Splits a line into its fields, REG first. For "|0000|X|" it returns {"0000", "X"}. It expects
// every line to end with '|'.
std::vector<std::string> Campos(const std::string& linha)
{
    std::vector<std::string> c;
    for (size_t i = 1; i < linha.size();) {
        const size_t f = linha.find('|', i);
        c.push_back(linha.substr(i, f - i));
        i = f + 1;
    }
    return c;
}
} // namespace

// Eight sources times nine bad texts, each written into a fresh file so that no earlier text
// carries over.
TEST(TextoLimpo, EveryTextSourceWithEveryBadCharacterKeepsTheLayout)
{
    for (const Fonte& fonte : Fontes) {
        for (const Ruim& ruim : Ruins) {
            const std::string onde = std::string(fonte.Nome) + " com " + ruim.Nome;
            Arquivo a("texto");
            fonte.Define(a.s, std::string("A") + ruim.Texto + "B");
            a.s.SaveFileTXT();
            const std::string bytes = LeBytes(a.Saida());
            ConfereLinhas(bytes, onde);
            const auto linhas = LeLinhas(a.Saida());
            // Cleaning a text must not change any line count that the 990, 9900 or 9999 lines
            // report.
            ConfereTotais(linhas);
            // The first four characters of a source's name are its register code.
            const std::string reg(std::string_view(fonte.Nome).substr(0, 4));
            const auto linha = std::ranges::find_if(linhas, [&](const std::string& l) { return l.starts_with("|" + reg + "|"); });
            ASSERT_NE(linha, linhas.end()) << onde;
            const auto campos = Campos(*linha);
            // The cleaned text must appear as a whole field, not just as part of one.
            EXPECT_NE(std::ranges::find(campos, ruim.Escrito), campos.end()) << onde << ": " << *linha;
        }
    }
}

// In UTF-8, 100 copies of "Ç" take 200 bytes. The cut counts characters, so 0000 NOME keeps all
// 100, while 0150 NOME, at 102 characters, loses the trailing "ÃO".
TEST(TextoLimpo, AFreeTextLongerThanItsFieldIsCutCountingCharacters)
{
    Arquivo a("corte");
    std::string nome;
    for (int i = 0; i < 100; ++i)
        nome += "Ç"; // 100 characters, 200 bytes in memory: fits
    a.s.Bloco_0().Registro0000().NOME = nome;
    a.s.Bloco_0().Registro0001().Registro0150.Last()->NOME = nome + "ÃO";
    a.s.SaveFileTXT();
    const auto linhas = LeLinhas(a.Saida());
    // The file holds each "Ç" as the single byte 0xC7. Field 5 of the 0000 line is NOME.
    EXPECT_EQ(Campos(linhas.at(0)).at(5), std::string(100, '\xC7'));
    const auto p0150 = std::ranges::find_if(linhas, [](const std::string& l) { return l.starts_with("|0150|"); });
    ASSERT_NE(p0150, linhas.end());
    // In 0150, NOME comes after REG and COD_PART.
    EXPECT_EQ(Campos(*p0150).at(2), std::string(100, '\xC7'));
}

// Each case makes a single code field too long; the run must throw and leave nothing in the
// folder.
TEST(TextoLimpo, ACodeOrNumberLongerThanItsFieldStopsTheRunNamingDocumentAndField)
{
    struct Caso {
        const char* Nome;
        void (*Define)(TSPEDFiscal&);
        const char* Mensagem;
    };
    const Caso casos[] = {
        {"série da nota", [](TSPEDFiscal& s) { s.Bloco_C().RegistroC001().RegistroC100.Last()->SER = "1234"; },
         "(C-C100) Nota 1, série 1234: o campo SER tem 4 caracteres (\"1234\"), o leiaute permite 3."},
        {"item da linha da nota",
         [](TSPEDFiscal& s) {
             s.Bloco_C().RegistroC001().RegistroC100.Last()->RegistroC170.Last()->COD_ITEM = std::string(61, '9');
         },
         "(C-C170) Nota 1, série 1: o campo COD_ITEM tem 61 caracteres"},
        {"IE do participante",
         [](TSPEDFiscal& s) { s.Bloco_0().Registro0001().Registro0150.Last()->IE = std::string(15, '1'); },
         "(0-0150) registro 0150 COD_PART \"1\": o campo IE tem 15 caracteres"},
    };
    for (const Caso& c : casos) {
        Arquivo a("codigo");
        c.Define(a.s);
        try {
            a.s.SaveFileTXT();
            // Reaching this line means SaveFileTXT returned without throwing, which counts as a
            // failure.
            ADD_FAILURE() << c.Nome;
        } catch (const ESPEDException& e) {
            // Only the start of the message is compared. It names the block and register, the
            // document or participant, the field, its length and the limit, as in SER with 4
            // characters against 3.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.Mensagem)) << c.Nome << ": " << e.what();
        }
        // A failed run leaves no partial file behind.
        EXPECT_TRUE(std::filesystem::is_empty(a.pasta)) << c.Nome;
    }
}
