// Every register of the layout written: one of each kind below every block's opening register, in
// every layout, with a period that layout served. A register whose description
// does not fit its layout, or a layout row gated to the wrong layout, shows up here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ArquivoTeste.h"
#include "LayoutEFD.h"
#include "SpedFiscal.h"
#include "TotaisArquivo.h"

using namespace efd;
using namespace efd_teste;

namespace {

struct TCaso {
    TVersaoLeiauteSPEDFiscal Versao;
    int Ano, Mes;
};
// Every layout code from 002 with the first month it served (two in 2012).
std::vector<TCaso> Casos()
{
    std::vector<TCaso> casos;
    for (int codigo = 2; codigo <= vlUltimaVersao; ++codigo) {
        const auto versao = static_cast<TVersaoLeiauteSPEDFiscal>(codigo);
        casos.push_back(codigo <= 5 ? TCaso{versao, 2007 + codigo, 1}
                        : codigo == 6 ? TCaso{versao, 2012, 7}
                                      : TCaso{versao, 2006 + codigo, 1});
    }
    return casos;
}

int CamposEscritos(const TRegistroLayout& r, int versao, int inicio)
{
    int n = 0;
    for (const TCampoLayout& c : r.Campos)
        n += c.Escrito(versao, inicio) ? 1 : 0;
    return n;
}

// Written in this layout and period, and so is every register above it (a block's closing register
// is written with its opening one).
bool EscritoComPais(const TRegistroLayout& r, int versao, int inicio)
{
    const auto pai = [](const TRegistroLayout* p) -> const TRegistroLayout* {
        if (!p->Pai.empty())
            return ProcuraLayout(LayoutEFD(), p->Pai);
        if (p->REG.ends_with("990"))
            return ProcuraLayout(LayoutEFD(), std::string(1, p->Bloco()) + "001");
        return nullptr;
    };
    for (const TRegistroLayout* p = &r; p; p = pai(p))
        if (!p->Escrito(versao, inicio))
            return false;
    return true;
}

// The file of one layout and state, every block holding one register of each kind; the registers
// written, counted, each line holding the fields of its layout.
std::map<std::string, int> EscreveTodos(const std::filesystem::path& pasta, const TCaso& caso, const char* uf)
{
    const int versao = CodigoLeiaute(caso.Versao);
    const TDate inicio = TDate::Encode(caso.Ano, caso.Mes, 1), fim = inicio.EndOfMonth();
    TSPEDFiscal s;
    s.SetPath(pasta.string());
    s.SetArquivo("todos.txt");
    s.SetOnError([](const std::string&) {});
    s.SetDT_INI(inicio);
    s.SetDT_FIN(fim);
    TRegistro0000* r0000 = s.Bloco_0().Registro0000New();
    r0000->COD_VER = caso.Versao;
    r0000->NOME = "EMPRESA";
    r0000->UF = uf;
    r0000->IND_ATIV = atIndustrial;
    for (TBlocoSped* bloco : std::initializer_list<TBlocoSped*>{&s.Bloco_0(), &s.Bloco_B(), &s.Bloco_C(), &s.Bloco_D(),
                                                                &s.Bloco_E(), &s.Bloco_G(), &s.Bloco_H(), &s.Bloco_K(),
                                                                &s.Bloco_1()})
        bloco->UmDeCada();
    // Block K refuses a stock period outside the file's and a stock not dated at its end.
    TRegistroK100* k100 = s.Bloco_K().RegistroK001().RegistroK100.Last();
    k100->DT_INI = inicio;
    k100->DT_FIN = fim;
    k100->RegistroK200.Last()->DT_EST = fim;

    std::map<std::string, int> escritos;
    EXPECT_NO_THROW(s.SaveFileTXT());
    const auto linhas = LeLinhas(pasta / "todos.txt");
    ConfereTotais(linhas);
    const int inicioNumerico = DataNumerica(caso.Ano, caso.Mes, 1);
    for (const std::string& linha : linhas) {
        const std::string reg = linha.substr(1, 4);
        ++escritos[reg];
        const TRegistroLayout* layout = ProcuraLayout(LayoutEFD(), reg);
        if (!layout) {
            ADD_FAILURE() << "registro fora do leiaute: " << linha;
            continue;
        }
        EXPECT_EQ(std::count(linha.begin(), linha.end(), '|') - 1, CamposEscritos(*layout, versao, inicioNumerico))
            << linha;
    }
    return escritos;
}

TEST(TodosRegistros, EveryRegisterIsWrittenInEveryLayoutItExistsIn)
{
    const auto pasta = PastaTemporaria("todos_registros");
    for (const TCaso& caso : Casos()) {
        const int versao = CodigoLeiaute(caso.Versao);
        SCOPED_TRACE("leiaute " + std::to_string(versao));
        // Block B is the Federal District's, registers 1960 to 1980 Pernambuco's: between the two
        // states every register is written.
        std::set<std::string> escritos;
        for (const char* uf : {"DF", "PE"})
            for (const auto& [reg, linhas] : EscreveTodos(pasta, caso, uf))
                escritos.insert(reg);
        for (const TRegistroLayout& r : LayoutEFD()) {
            if (EscritoComPais(r, versao, DataNumerica(caso.Ano, caso.Mes, 1))) {
                EXPECT_TRUE(escritos.contains(std::string(r.REG))) << r.REG;
            } else {
                EXPECT_FALSE(escritos.contains(std::string(r.REG))) << r.REG;
            }
        }
    }
    std::filesystem::remove_all(pasta);
}

} // namespace
