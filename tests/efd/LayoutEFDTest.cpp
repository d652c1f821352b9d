/*
 * Checks the built-in EFD ICMS/IPI layout table against published data read from TSV files in
 * TESTES_DADOS_DIR. It covers every register as published for layout 019, the field changes of
 * layout 020, the parent of each register, and the writing rules the writer adds to the published
 * fields. Registers are looked up by name through ProcuraLayout, and fields are filtered by
 * version with Existe or by version and date with Escrito.
 */
#include <gtest/gtest.h>

#include "../LayoutPublicado.h"
#include "LayoutEFD.h"

namespace {
// TESTES_DADOS_DIR is a macro, so the folder is fixed when the test is compiled.
const std::string Dados = TESTES_DADOS_DIR;

TEST(LayoutEFD, EveryRegisterAsPublishedForLayout019)
{
    teste::ConfereComPublicado(efd::LayoutEFD(), Dados + "/layout_efd_icms_ipi.tsv", 19);
}

TEST(LayoutEFD, Layout020ChangesAsPublished)
{
    // Each delta row gives a register, a 1-based field number, and the field's ASCII name and
    // one-letter type. The number counts only the fields that exist in layout 020, so fields
    // dropped before 020 are filtered out first.
    for (const auto& d : teste::LeTSV(Dados + "/layout_efd_icms_ipi_020_delta.tsv")) {
        const TRegistroLayout* r = ProcuraLayout(efd::LayoutEFD(), d.at("registro"));
        ASSERT_NE(r, nullptr) << d.at("registro");
        std::vector<const TCampoLayout*> em20;
        for (const TCampoLayout& c : r->Campos)
            if (c.Existe(20))
                em20.push_back(&c);
        const size_t n = std::stoul(d.at("campo_num"));
        // Stops the row before em20[n - 1] could read past the end.
        ASSERT_LE(n, em20.size()) << d.at("registro");
        EXPECT_EQ(em20[n - 1]->Nome, d.at("campo_ascii"));
        EXPECT_EQ(std::string(1, em20[n - 1]->Tipo), d.at("tipo"));
    }
    const TRegistroLayout* r1310 = ProcuraLayout(efd::LayoutEFD(), "1310");
    ASSERT_NE(r1310, nullptr);
    // The last field of 1310 must be absent from layout 019, so it is one of the 020 additions.
    EXPECT_FALSE(r1310->Campos.back().Existe(19));
}
TEST(LayoutEFD, EveryRegisterNamesItsParent) { teste::ConfereHierarquia(efd::LayoutEFD()); }
} // namespace

namespace {
// What the writer adds to the published layouts must fit them: a padded code has a size, a mask
// has decimals, a parent is a register of the same block, version ranges are not reversed.
TEST(LayoutEFD, WritingRulesFitThePublishedFields)
{
    for (const TRegistroLayout& r : efd::LayoutEFD()) {
        if (!r.Pai.empty()) {
            const TRegistroLayout* pai = ProcuraLayout(efd::LayoutEFD(), r.Pai);
            ASSERT_NE(pai, nullptr) << r.REG;
            EXPECT_EQ(pai->Bloco(), r.Bloco()) << r.REG;
        }
        // An AteVersao of 0 is exempt; any other end version must not precede the start version.
        EXPECT_TRUE(r.AteVersao == 0 || r.AteVersao >= r.DesdeVersao) << r.REG;
        for (const TCampoLayout& c : r.Campos) {
            const std::string onde = std::string(r.REG) + "." + std::string(c.Nome);
            if (c.Formato == fmCodigo) {
                EXPECT_GT(c.Tamanho, 0) << onde;
            }
            if (c.Formato == fmMascara || c.Formato == fmMascaraNulo) {
                EXPECT_GE(c.Decimais, 0) << onde;
            }
            EXPECT_TRUE(c.AteVersao == 0 || c.AteVersao >= c.DesdeVersao) << onde;
        }
    }
    // The fields and registers younger than the file, as the writer gates them.
    auto campo = [](std::string_view reg, std::string_view nome) {
        for (const TCampoLayout& c : ProcuraLayout(efd::LayoutEFD(), reg)->Campos)
            if (c.Nome == nome)
                return &c;
        return static_cast<const TCampoLayout*>(nullptr);
    };
    // Escrito takes a layout number and a yyyymmdd date. CHV_DOCE depends on the version (10 no,
    // 11 yes), and CEST depends on the date under the same version 19 (12/2016 no, 01/2017 yes).
    EXPECT_FALSE(campo("C113", "CHV_DOCE")->Escrito(10, 20150101));
    EXPECT_TRUE(campo("C113", "CHV_DOCE")->Escrito(11, 20150101));
    EXPECT_FALSE(campo("0200", "CEST")->Escrito(19, 20161201));
    EXPECT_TRUE(campo("0200", "CEST")->Escrito(19, 20170101));
    // Within layout 3, 0300 depends only on the date: absent in June 2010, written from July 2010.
    EXPECT_FALSE(ProcuraLayout(efd::LayoutEFD(), "0300")->Escrito(3, 20100601));
    EXPECT_TRUE(ProcuraLayout(efd::LayoutEFD(), "0300")->Escrito(3, 20100701));
    EXPECT_FALSE(ProcuraLayout(efd::LayoutEFD(), "K001")->Escrito(9, 20151201));
    // As the guide dates them: the electronic communication invoices from layout 017, their
    // deductions from 019, the residues of ethanol plants from 018.
    for (const char* reg : {"D700", "D730", "D731", "D735", "D737", "D750", "D760", "D761"}) {
        EXPECT_FALSE(ProcuraLayout(efd::LayoutEFD(), reg)->Escrito(16, 20220101)) << reg;
        EXPECT_TRUE(ProcuraLayout(efd::LayoutEFD(), reg)->Escrito(17, 20230101)) << reg;
    }
    for (const char* reg : {"D700", "D750"}) {
        EXPECT_FALSE(campo(reg, "DED")->Existe(18)) << reg;
        EXPECT_TRUE(campo(reg, "DED")->Existe(19)) << reg;
    }
    for (const char* nome : {"QTD_RESIDUO_DDG", "QTD_RESIDUO_WDG", "QTD_RESIDUO_CANA"}) {
        EXPECT_FALSE(campo("1391", nome)->Existe(17)) << nome;
        EXPECT_TRUE(campo("1391", nome)->Existe(18)) << nome;
    }
}
} // namespace
