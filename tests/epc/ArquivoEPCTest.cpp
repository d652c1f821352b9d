// The whole contributions file: its blocks in order, the blocks each period holds, block 9, the period
// checks and the golden files of the default model.
#include <gtest/gtest.h>
#include <algorithm>

#include "ArquivoEPC.h"

using namespace epc;
using namespace epc_teste;
using efd_teste::PastaTemporaria;

namespace {

struct TCasoModelo {
    const char* Golden;
    int Ano, Mes;
    TVersaoLeiauteSPEDContribuicoes Versao;
};
// 2013: block I from July 2013 and block P; 2024: the last year of block P; 2025: no block P.
constexpr TCasoModelo Modelos[] = {
    {"modelo_padrao_2013.txt", 2013, 12, vl003},
    {"modelo_padrao_2024.txt", 2024, 12, vl006},
    {"modelo_padrao_2025.txt", 2025, 1, vl006},
};

class ModeloPadrao : public testing::TestWithParam<TCasoModelo> {};

TEST_P(ModeloPadrao, OnlyBlock0FilledGivesTheGoldenFile)
{
    const TCasoModelo& caso = GetParam();
    const auto pasta = PastaTemporaria(std::string("epc_") + caso.Golden);
    TSPEDPisCofins s;
    s.SetPath(pasta.string());
    s.SetArquivo("arquivo.txt");
    PreencheEmpresa(s, TDate::Encode(caso.Ano, caso.Mes, 1), caso.Versao);
    s.SaveFileTXT();
    Confere(pasta / "arquivo.txt");
    efd_teste::ConfereGolden(pasta / "arquivo.txt", caso.Golden, verificacao::TArquivo::Contribuicoes);
    std::filesystem::remove_all(pasta);
}
INSTANTIATE_TEST_SUITE_P(Periodos, ModeloPadrao, testing::ValuesIn(Modelos),
                         [](const auto& info) { return std::to_string(info.param.Ano); });

// The blocks of a file without data, by their opening lines.
std::string Aberturas(int ano, int mes)
{
    const auto pasta = PastaTemporaria("epc_aberturas");
    TSPEDPisCofins s;
    s.SetPath(pasta.string());
    s.SetArquivo("a.txt");
    // Each period under the layout code of its time.
    PreencheEmpresa(s, TDate::Encode(ano, mes, 1), ano < 2018 ? vl003 : vl006);
    s.SaveFileTXT();
    std::string blocos;
    for (const auto& l : Confere(pasta / "a.txt"))
        if (l.compare(2, 3, "001") == 0)
            blocos += l[1];
    std::filesystem::remove_all(pasta);
    return blocos;
}

TEST(ArquivoEPC, BlocksOfEachPeriod)
{
    // Block I is required from July 2013 even without data; block P no longer from 2025.
    EXPECT_EQ(Aberturas(2013, 6), "0ACDFMP19");
    EXPECT_EQ(Aberturas(2013, 7), "0ACDFIMP19");
    EXPECT_EQ(Aberturas(2024, 12), "0ACDFIMP19");
    EXPECT_EQ(Aberturas(2025, 1), "0ACDFIM19");
}

TEST(ArquivoEPC, PeriodChecksReportAndTheFileIsWritten)
{
    const auto pasta = PastaTemporaria("epc_checagem");
    TSPEDPisCofins s;
    std::vector<std::string> mensagens;
    s.SetOnError([&](const std::string& m) { mensagens.push_back(m); });
    s.SetPath(pasta.string());
    s.SetArquivo("a.txt");
    PreencheEmpresa(s, TDate::Encode(2026, 6, 2), vl006);
    s.SetDT_FIN(TDate::Encode(2026, 7, 30));
    s.SaveFileTXT();
    EXPECT_EQ(mensagens, (std::vector<std::string>{
                             "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!",
                             "CHECAGEM INICIAL: A data final \"30/07/2026\" não pode ser superior a data atual "
                             "\"30/06/2026\"!",
                             "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!",
                         }));
    EXPECT_TRUE(std::filesystem::exists(pasta / "a.txt"));
    std::filesystem::remove_all(pasta);
}

TEST(ArquivoEPC, MissingPeriodOrNameStopsBeforeTouchingTheFile)
{
    const auto pasta = PastaTemporaria("epc_sem_periodo");
    std::ofstream(pasta / "a.txt") << "anterior";
    TSPEDPisCofins s;
    s.SetPath(pasta.string());
    s.SetArquivo("a.txt");
    try {
        s.SaveFileTXT();
        FAIL();
    } catch (const ESPEDException& e) {
        EXPECT_STREQ(e.what(), "Informe a data inicial das informações contidas no arquivo!");
    }
    EXPECT_EQ(efd_teste::LeBytes(pasta / "a.txt"), "anterior");
    s.SetDT_INI(TDate::Encode(2024, 1, 1));
    s.SetDT_FIN(TDate::Encode(2024, 1, 31));
    s.SetArquivo("   ");
    EXPECT_THROW(s.SaveFileTXT(), ESPEDException);
    std::filesystem::remove_all(pasta);
}

TEST(ArquivoEPC, BlockCInInstalmentsWritesEachDocumentOnce)
{
    const auto pasta = PastaTemporaria("epc_parcelas");
    TSPEDPisCofins s;
    s.SetPath(pasta.string());
    s.SetArquivo("a.txt");
    PreencheEmpresa(s, TDate::Encode(2024, 3, 1), vl006);
    s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
    s.Bloco_C().RegistroC010New()->CNPJ = "11222333000181";
    auto nota = [&](const char* numero) {
        TRegistroC100& r = *s.Bloco_C().RegistroC100New();
        r.COD_MOD = "55";
        r.NUM_DOC = numero;
    };
    nota("1");
    s.IniciaGeracao();
    s.WriteBloco_C(false);
    nota("2");
    s.WriteBloco_C(false);
    nota("3");
    s.SaveFileTXT();
    const auto linhas = Confere(pasta / "a.txt", true);
    EXPECT_EQ(Linhas(linhas, "C001").size(), 1u);
    EXPECT_EQ(Linhas(linhas, "C010").size(), 1u);
    const auto c100 = Linhas(linhas, "C100");
    ASSERT_EQ(c100.size(), 3u);
    EXPECT_EQ(c100[0].substr(0, 20), "|C100|0|0||55|00||1|");
    EXPECT_EQ(c100[2].substr(0, 20), "|C100|0|0||55|00||3|");
    std::filesystem::remove_all(pasta);
}

} // namespace

// Block C written ahead of block 0, in parts (an establishment's documents split across parts, a second
// establishment opened after documents of the first not yet written): the same bytes as when written
// whole in its place, and no part left in the folder, also when the run is given up.
TEST(ArquivoEPC, BlockCAheadOfBlock0GivesTheSameFile)
{
    const auto pasta = PastaTemporaria("epc_antecipado");
    auto escreve = [&](const std::string& nome, bool antecipa, bool conclui) {
        TSPEDPisCofins s;
        s.SetPath(pasta.string());
        s.SetArquivo(nome);
        PreencheEmpresa(s, TDate::Encode(2024, 3, 1), vl006);
        s.IniciaGeracao();
        s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
        auto parte = [&] {
            if (antecipa)
                s.AntecipaParteBloco_C();
        };
        int numero = 0;
        for (const char* cnpj : {"11222333000181", "11222333000262"}) {
            s.Bloco_C().RegistroC010New()->CNPJ = cnpj;
            for (int i = 0; i < 3; ++i) {
                TRegistroC100& r = *s.Bloco_C().RegistroC100New();
                r.COD_MOD = "55";
                r.NUM_DOC = std::to_string(++numero);
                if (numero != 3) // the third stays unwritten when the second establishment opens
                    parte();
            }
        }
        if (!conclui) {
            s.LimpaRegistros();
            return;
        }
        s.Bloco_0().Registro0140New()->CNPJ = "11222333000262";
        s.SaveFileTXT();
    };
    escreve("inteiro.txt", false, true);
    escreve("partes.txt", true, true);
    escreve("desistido.txt", true, false);
    EXPECT_EQ(efd_teste::LeBytes(pasta / "partes.txt"), efd_teste::LeBytes(pasta / "inteiro.txt"));
    EXPECT_EQ(Linhas(Confere(pasta / "partes.txt", true), "C100").size(), 6u);
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        nomes.push_back(e.path().filename().string());
    std::ranges::sort(nomes);
    EXPECT_EQ(nomes, (std::vector<std::string>{"inteiro.txt", "partes.txt"}));
    std::filesystem::remove_all(pasta);
}
