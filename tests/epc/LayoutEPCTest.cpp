#include <gtest/gtest.h>

#include "../LayoutPublicado.h"
#include "LayoutEPC.h"

namespace {
const std::string Dados = TESTES_DADOS_DIR;

TEST(LayoutEPC, EveryRegisterAsPublishedForLayout006)
{
    teste::ConfereComPublicado(epc::LayoutEPC(), Dados + "/layout_efd_contribuicoes.tsv", 6);
}

// The registers the 2025 changes take out of the file stop being written on the day the changes say,
// within the same layout 006.
TEST(LayoutEPC, RegistersRemovedIn2025AsPublished)
{
    int removidos = 0;
    for (const auto& d : teste::LeTSV(Dados + "/layout_efd_contribuicoes_2025_2026_delta.tsv")) {
        if (d.at("alteracao") != "removed")
            continue;
        const std::string& vigencia = d.at("vigencia");
        const size_t barra = vigencia.find('/');
        ASSERT_NE(barra, std::string::npos) << d.at("registro");
        const int dia = std::stoi(vigencia.substr(barra - 2, 2));
        const int mes = std::stoi(vigencia.substr(barra + 1, 2));
        const int ano = std::stoi(vigencia.substr(barra + 4, 4));
        const TRegistroLayout* r = ProcuraLayout(epc::LayoutEPC(), d.at("registro"));
        ASSERT_NE(r, nullptr) << d.at("registro");
        // Written below a parent that the same day leaves out counts as left out.
        bool antes = r->Escrito(6, DataNumerica(ano - 1, 12, 1));
        bool depois = r->Escrito(6, DataNumerica(ano, mes, dia));
        for (const TRegistroLayout* p = r; !p->Pai.empty();) {
            p = ProcuraLayout(epc::LayoutEPC(), p->Pai);
            antes = antes && p->Escrito(6, DataNumerica(ano - 1, 12, 1));
            depois = depois && p->Escrito(6, DataNumerica(ano, mes, dia));
        }
        EXPECT_TRUE(antes) << d.at("registro");
        EXPECT_FALSE(depois) << d.at("registro");
        ++removidos;
    }
    EXPECT_GT(removidos, 0);
}
TEST(LayoutEPC, EveryRegisterNamesItsParent) { teste::ConfereHierarquia(epc::LayoutEPC()); }
} // namespace
