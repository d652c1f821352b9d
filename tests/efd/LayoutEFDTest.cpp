#include <gtest/gtest.h>

#include "../LayoutPublicado.h"
#include "LayoutEFD.h"

namespace {
const std::string Dados = TESTES_DADOS_DIR;

TEST(LayoutEFD, EveryRegisterAsPublishedForLayout019)
{
    teste::ConfereComPublicado(efd::LayoutEFD(), Dados + "/layout_efd_icms_ipi.tsv", 19);
}

TEST(LayoutEFD, Layout020ChangesAsPublished)
{
    for (const auto& d : teste::LeTSV(Dados + "/layout_efd_icms_ipi_020_delta.tsv")) {
        const TRegistroLayout* r = ProcuraLayout(efd::LayoutEFD(), d.at("registro"));
        ASSERT_NE(r, nullptr) << d.at("registro");
        std::vector<const TCampoLayout*> em20;
        for (const TCampoLayout& c : r->Campos)
            if (c.Existe(20))
                em20.push_back(&c);
        const size_t n = std::stoul(d.at("campo_num"));
        ASSERT_LE(n, em20.size()) << d.at("registro");
        EXPECT_EQ(em20[n - 1]->Nome, d.at("campo_ascii"));
        EXPECT_EQ(std::string(1, em20[n - 1]->Tipo), d.at("tipo"));
    }
    const TRegistroLayout* r1310 = ProcuraLayout(efd::LayoutEFD(), "1310");
    ASSERT_NE(r1310, nullptr);
    EXPECT_FALSE(r1310->Campos.back().Existe(19));
}
} // namespace
