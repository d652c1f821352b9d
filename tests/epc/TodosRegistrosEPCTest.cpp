// Every register of the contributions layout written: one of each kind below every block's opening
// register, in periods across the layout's history. A register whose description does not fit its
// layout, or a layout row gated to the wrong period, shows up here.
#include <gtest/gtest.h>

#include <set>

#include "ArquivoEPC.h"
#include "LayoutEPC.h"

using namespace epc;
using namespace epc_teste;

namespace {

struct TCaso {
    int Ano, Mes;
    TVersaoLeiauteSPEDContribuicoes Versao;
};
// Before F500-F559 (2011), before block I (June 2013), before C860 (April 2015), the last year of
// block P and 0145 (2024) and after it (2025).
constexpr TCaso Casos[] = {
    {2011, 12, vl002}, {2013, 6, vl003}, {2015, 4, vl003}, {2019, 1, vl005},
    {2024, 1, vl006},  {2025, 1, vl006},
};

int CamposEscritos(const TRegistroLayout& r, int versao, int inicio)
{
    int n = 0;
    for (const TCampoLayout& c : r.Campos)
        n += c.Escrito(versao, inicio) ? 1 : 0;
    return n;
}

bool EscritoComPais(const TRegistroLayout& r, int versao, int inicio)
{
    for (const TRegistroLayout* p = &r; p; p = p->Pai.empty() ? nullptr : ProcuraLayout(LayoutEPC(), p->Pai))
        if (!p->Escrito(versao, inicio))
            return false;
    return true;
}

TEST(TodosRegistrosEPC, EveryRegisterIsWrittenInEveryPeriodItExistsIn)
{
    const auto pasta = efd_teste::PastaTemporaria("epc_todos");
    for (const TCaso& caso : Casos) {
        SCOPED_TRACE(std::to_string(caso.Ano) + "-" + std::to_string(caso.Mes));
        TSPEDPisCofins s;
        s.SetPath(pasta.string());
        s.SetArquivo("todos.txt");
        s.SetOnError([](const std::string&) {});
        PreencheEmpresa(s, TDate::Encode(caso.Ano, caso.Mes, 1), caso.Versao);
        for (TBlocoSped* bloco : std::initializer_list<TBlocoSped*>{&s.Bloco_0(), &s.Bloco_A(), &s.Bloco_C(),
                                                                    &s.Bloco_D(), &s.Bloco_F(), &s.Bloco_I(),
                                                                    &s.Bloco_M(), &s.Bloco_P(), &s.Bloco_1()})
            bloco->UmDeCada();
        // The registers written only with content of their own.
        s.Bloco_0().Registro0110New()->IND_APRO_CRED = indMetodoDeRateioProporcional;
        s.Bloco_0().Registro0145New()->COD_INC_TRIB = "1";
        s.Bloco_0().Registro0206New()->COD_COMB = "910101001";
        s.Bloco_0().Registro0208New()->COD_TAB = "01";
        s.SaveFileTXT();
        const int versao = CodigoLeiaute(caso.Versao);
        const int inicio = DataNumerica(caso.Ano, caso.Mes, 1);
        std::set<std::string> escritos;
        for (const std::string& linha : Confere(pasta / "todos.txt", true)) {
            const std::string reg = linha.substr(1, 4);
            escritos.insert(reg);
            const TRegistroLayout* layout = ProcuraLayout(LayoutEPC(), reg);
            ASSERT_TRUE(layout) << linha;
            EXPECT_EQ(std::count(linha.begin(), linha.end(), '|') - 1, CamposEscritos(*layout, versao, inicio)) << linha;
        }
        // The file of the last year with every block, kept: what one register of each kind writes.
        if (caso.Ano == 2024) {
            EXPECT_EQ(efd_teste::LeBytes(pasta / "todos.txt"), efd_teste::LeBytes(efd_teste::Golden("todos_registros_2024.txt")));
        }
        for (const TRegistroLayout& r : LayoutEPC())
            EXPECT_EQ(escritos.contains(std::string(r.REG)), EscritoComPais(r, versao, inicio)) << r.REG;
    }
    std::filesystem::remove_all(pasta);
}

} // namespace
