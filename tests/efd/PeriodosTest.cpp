// Files of every period from 2009 to 2026, each in the layout of its year, with every register
// whose writing depends on the period or the layout: their 9900, 9990 and 9999 lines must match
// their own lines, and each gated register must be there exactly when its rule says.
#include "SpedFiscal.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>

#include "ArquivoTeste.h"
#include "TotaisArquivo.h"

using namespace efd;
using namespace efd_teste;

namespace {

// Adds one register of each type the rules below depend on, most with default values. It runs
// again before each save on the same TSPEDFiscal.
void Preenche(TSPEDFiscal& s, TDate inicio)
{
    TBloco_0& b = s.Bloco_0();
    TRegistro0000* r = b.Registro0000New();
    // The layout follows the period's last day, the same lookup EFDBlocosTest checks, and the test
    // reads it back from 0000 afterwards.
    r->COD_VER = VersaoDoPeriodo(inicio.EndOfMonth());
    r->NOME = "EMPRESA";
    r->UF = "PE"; // C177 is written only for Pernambuco
    r->IND_ATIV = atIndustrial;
    b.Registro0001New()->IND_MOV = imComDados;
    b.Registro0002New()->CLAS_ESTAB_IND = "01";
    b.Registro0015New();
    b.Registro0150New();
    b.Registro0175New();
    b.Registro0190New();
    b.Registro0200New();
    b.Registro0205New();
    b.Registro0206New();
    b.Registro0210New();
    b.Registro0220New();
    b.Registro0221New();
    b.Registro0300New();
    b.Registro0305New();
    b.Registro0400New();
    b.Registro0450New();
    b.Registro0460New();
    b.Registro0500New();
    b.Registro0600New();
    TBloco_C& c = s.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    c.RegistroC100New();
    c.RegistroC110New();
    c.RegistroC113New();
    c.RegistroC170New();
    c.RegistroC177New();
    c.RegistroC190New();
    c.RegistroC191New();
    // The opening registers of the other blocks are marked as holding data, so whether each block
    // appears is left to the period and layout rules checked below.
    for (TOpenBlocos* x001 : std::initializer_list<TOpenBlocos*>{s.Bloco_B().RegistroB001New(), s.Bloco_D().RegistroD001New(),
                                                                 s.Bloco_E().RegistroE001New(), s.Bloco_G().RegistroG001New(),
                                                                 s.Bloco_H().RegistroH001New(), s.Bloco_K().RegistroK001New(),
                                                                 s.Bloco_1().Registro1001New()})
        x001->IND_MOV = imComDados;
}

// A gated register and the predicate telling, from the period start and the layout, whether at
// least one of its lines must appear.
struct Regra {
    const char* reg;
    std::function<bool(TDate, TVersaoLeiauteSPEDFiscal)> escrito;
};

// Takes year, month and day, the reverse order of the Dia in EFDBlocosTest.
TDate Dia(int a, int m, int d) { return TDate::Encode(a, m, d); }

} // namespace

TEST(Periodos, EveryPeriodWritesTotalsOfItsOwnLines)
{
    // For example, in 2010 the January period has no 0300 while the August period has one. K010
    // needs both a start from 2016 on and layout 017 or later.
    const Regra regras[] = {
        {"0002", [](TDate d, auto) { return d >= Dia(2020, 1, 1); }},
        {"0300", [](TDate d, auto) { return d >= Dia(2010, 7, 1); }},
        {"0305", [](TDate d, auto) { return d >= Dia(2010, 7, 1); }},
        {"0500", [](TDate d, auto) { return d >= Dia(2010, 7, 1); }},
        {"0600", [](TDate, auto) { return true; }},
        {"0221", [](TDate, auto v) { return v >= vl017; }},
        {"C177", [](TDate, auto) { return true; }},
        {"C191", [](TDate, auto v) { return v >= vl013; }},
        {"B001", [](TDate d, auto) { return d >= Dia(2019, 1, 1); }},
        {"G001", [](TDate d, auto) { return d >= Dia(2011, 1, 1); }},
        {"K001", [](TDate d, auto) { return d >= Dia(2016, 1, 1); }},
        {"K010", [](TDate d, auto v) { return d >= Dia(2016, 1, 1) && v >= vl017; }},
        {"E100", [](TDate, auto) { return false; }}, // none filled: only its 9900 line, with 0
    };
    std::vector<TDate> periodos;
    for (int ano = 2009; ano <= 2026; ++ano)
        periodos.push_back(Dia(ano, 1, 1));
    periodos.push_back(Dia(2010, 8, 1)); // 0300, 0305 and 0500 from July 2010
    periodos.push_back(Dia(2012, 7, 1)); // layout 006 from July 2012

    const auto pasta = PastaTemporaria("periodos");
    TSPEDFiscal s;
    s.SetPath(pasta.string());
    s.SetArquivo("efd.txt");
    // The same writer and file name are reused, so each save replaces the previous period's file
    // before it is read.
    for (const TDate inicio : periodos) {
        s.SetDT_INI(inicio);
        s.SetDT_FIN(inicio.EndOfMonth());
        Preenche(s, inicio);
        // Read after Preenche so the rules get the layout actually stored in 0000.
        const TVersaoLeiauteSPEDFiscal versao = s.Bloco_0().Registro0000().COD_VER;
        s.SaveFileTXT();
        const auto linhas = LeLinhas(pasta / "efd.txt");
        SCOPED_TRACE(inicio.ToText());
        ConfereTotais(linhas);
        std::map<std::string, int> porRegistro;
        // Characters 1 to 4 of a line such as "|C177|..." give "C177". A register with no line
        // gets a count of 0 through operator[].
        for (const auto& l : linhas)
            ++porRegistro[l.substr(1, 4)];
        for (const Regra& r : regras)
            EXPECT_EQ(porRegistro[r.reg] > 0, r.escrito(inicio, versao)) << r.reg;
        // "|0000|" is six characters, plus three for COD_VER and the closing delimiter makes ten,
        // e.g. "|0000|020|" for 2026.
        EXPECT_EQ(linhas.front().substr(0, 10), "|0000|" + std::string(CodVerToStr(versao)) + "|");
    }
    std::filesystem::remove_all(pasta);
}
