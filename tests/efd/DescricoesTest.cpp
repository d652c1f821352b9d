// Every register description of both files against its layout: the members bound by name, every
// register of each layout table described, and a description with two members swapped or one
// misspelt refused naming the register and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "EscritaRegistro.h"
#include "LayoutEFD.h"
#include "LayoutEPC.h"
#include "SpedFiscal.h"
#include "SpedPisCofins.h"

namespace {

struct TArquivo {
    const char* Nome;
    std::span<const TRegistroLayout> Tabela;
    TDescricoes Descricoes;
};

std::vector<TArquivo> Arquivos()
{
    return {{"EFD ICMS/IPI", efd::LayoutEFD(), efd::TSPEDFiscal().Descricoes()},
            {"EFD Contribuições", epc::LayoutEPC(), epc::TSPEDPisCofins().Descricoes()}};
}

// The opening and closing registers of each block and block 9 are written by hand.
bool EscritoPorDescricao(std::string_view reg)
{
    return reg[0] != '9' && !reg.ends_with("001") && !reg.ends_with("990");
}

// The message of a binding that fails, empty when it binds.
std::string FalhaDaLigacao(std::span<const TRegistroLayout> tabela, const TDescricaoCampos& d)
{
    try {
        LigaLayout(tabela, d.REG, d.Nomes);
        return {};
    } catch (const std::logic_error& e) {
        return e.what();
    }
}

TEST(Descricoes, EveryRegisterOfBothFilesBoundByName)
{
    for (const TArquivo& a : Arquivos()) {
        std::set<std::string_view> descritos;
        for (const TDescricaoCampos& d : a.Descricoes) {
            EXPECT_TRUE(descritos.insert(d.REG).second) << a.Nome << ": " << d.REG << " descrito duas vezes";
            EXPECT_EQ(FalhaDaLigacao(a.Tabela, d), "") << a.Nome;
        }
        // Bound by name on every row, the description holds in every layout and period the register
        // is written in; each of those registers has one.
        for (const TRegistroLayout& r : a.Tabela)
            if (EscritoPorDescricao(r.REG)) {
                EXPECT_TRUE(descritos.contains(r.REG)) << a.Nome << ": " << r.REG << " sem descrição";
            }
    }
}

TEST(Descricoes, SwappedOrMisspeltMemberNamesRegisterAndField)
{
    for (const TArquivo& a : Arquivos())
        for (const TDescricaoCampos& d : a.Descricoes) {
            if (d.Nomes.empty())
                continue;
            const std::string reg = "registro " + std::string(d.REG) + ", campo ";
            const auto& campos = ProcuraLayout(a.Tabela, d.REG)->Campos;
            // The last member misspelt.
            TDescricaoCampos errada = d;
            const std::string nome = std::string(d.Nomes.back()) + "X";
            errada.Nomes.back() = nome;
            const std::string falhaErrada = FalhaDaLigacao(a.Tabela, errada);
            EXPECT_TRUE(falhaErrada.starts_with(reg + std::string(campos.back().Nome) + ":")) << a.Nome << ": " << falhaErrada;
            // The first two members swapped.
            if (d.Nomes.size() < 2)
                continue;
            TDescricaoCampos trocada = d;
            std::swap(trocada.Nomes[0], trocada.Nomes[1]);
            const std::string falha = FalhaDaLigacao(a.Tabela, trocada);
            EXPECT_TRUE(falha.starts_with(reg + std::string(campos[1].Nome) + ":")) << a.Nome << ": " << falha;
        }
}

} // namespace
