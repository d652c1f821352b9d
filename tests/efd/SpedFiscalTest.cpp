#include "SpedFiscal.h"

#include <gtest/gtest.h>
#include <map>
#include <tuple>

#include "ArquivoTeste.h"

using namespace efd;
using namespace efd_teste;

namespace {

// A company with no movement: block 0 identification and accountant, every other block empty.
void PreencheEmpresaSemMovimento(TSPEDFiscal& s, TVersaoLeiauteSPEDFiscal versao)
{
    TRegistro0000* r = s.Bloco_0().Registro0000New();
    r->COD_VER = versao;
    r->COD_FIN = raOriginal;
    r->NOME = "EMPRESA EXEMPLO LTDA";
    r->CNPJ = "11222333000181";
    r->UF = "SP";
    r->IE = "110042490114";
    r->COD_MUN = 3550308;
    r->IND_PERFIL = pfPerfilA;
    r->IND_ATIV = atOutros;
    s.Bloco_0().Registro0001New()->IND_MOV = imComDados;
    TRegistro0005* e = s.Bloco_0().Registro0005New();
    e->FANTASIA = "EXEMPLO";
    e->CEP = "01310100";
    e->ENDERECO = "AVENIDA PAULISTA";
    e->NUM = "1000";
    e->BAIRRO = "BELA VISTA";
    e->FONE = "1133334444";
    TRegistro0100* c = s.Bloco_0().Registro0100New();
    c->NOME = "CONTADOR DE TESTE";
    c->CPF = "52998224725";
    c->CRC = "SP123456";
    c->CEP = "1310100";
    c->COD_MUN = 3550308;
}

struct Fiscal : ::testing::Test {
    std::filesystem::path pasta;
    TSPEDFiscal s;
    std::vector<std::string> erros;

    void SetUp() override
    {
        pasta = PastaTemporaria(::testing::UnitTest::GetInstance()->current_test_info()->name());
        s.SetPath(pasta.string());
        s.SetArquivo("efd.txt");
        s.SetOnError([this](const std::string& m) { erros.push_back(m); });
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }
    void Periodo(int ano, int mes)
    {
        s.SetDT_INI(TDate::Encode(ano, mes, 1));
        s.SetDT_FIN(TDate::Encode(ano, mes, 1).EndOfMonth());
    }
    std::filesystem::path Saida() const { return pasta / "efd.txt"; }
};

// Every X990 and 9900 total and 9999 must agree with what the file holds.
void ConfereTotais(const std::vector<std::string>& linhas)
{
    std::map<std::string, int> porRegistro, porBloco;
    for (const auto& l : linhas) {
        const std::string reg = l.substr(1, 4);
        ++porRegistro[reg];
        ++porBloco[reg.substr(0, 1)];
    }
    for (const auto& l : linhas) {
        const std::string reg = l.substr(1, 4);
        if (reg.substr(1) == "990") {
            EXPECT_EQ(l, "|" + reg + "|" + std::to_string(porBloco[reg.substr(0, 1)]) + "|");
        }
        if (reg == "9900") {
            const std::string alvo = l.substr(6, 4);
            EXPECT_EQ(l, "|9900|" + alvo + "|" + std::to_string(porRegistro[alvo]) + "|");
        }
    }
    EXPECT_EQ(linhas.back(), "|9999|" + std::to_string(linhas.size()) + "|");
    size_t entradas9900 = porRegistro["9900"];
    EXPECT_EQ(entradas9900, porRegistro.size());
}

} // namespace

TEST_F(Fiscal, EmptyCompany2018HasNoBlockB)
{
    Periodo(2018, 1);
    PreencheEmpresaSemMovimento(s, vlVersao112);
    s.SaveFileTXT();
    ConfereGolden(Saida(), "empresa_sem_movimento_2018.txt");
    ConfereTotais(LeLinhas(Saida()));
    EXPECT_TRUE(erros.empty());
}

TEST_F(Fiscal, EmptyCompany2019HasBlockBAfterBlock0)
{
    Periodo(2019, 2);
    PreencheEmpresaSemMovimento(s, vlVersao113);
    s.SaveFileTXT();
    ConfereGolden(Saida(), "empresa_sem_movimento_2019.txt");
    ConfereTotais(LeLinhas(Saida()));
}

TEST_F(Fiscal, PopulatedBlock0)
{
    Periodo(2020, 3);
    PreencheEmpresaSemMovimento(s, vlVersao114);
    TBloco_0& b = s.Bloco_0();
    b.Registro0000().IND_ATIV = atIndustrial;
    b.Registro0000().IND_PERFIL = pfPerfilB;
    b.Registro0002New()->CLAS_ESTAB_IND = "01";
    for (auto [cod, pais, cnpj, cpf] : {std::tuple{"F1", "01058", "11444777000161", ""},
                                        std::tuple{"C2", "1058", "", "11144477735"},
                                        std::tuple{"X3", "00019", "", ""}}) {
        TRegistro0150* p = b.Registro0150New();
        p->COD_PART = cod;
        p->NOME = std::string("PARTICIPANTE ") + cod;
        p->COD_PAIS = pais;
        p->CNPJ = cnpj;
        p->CPF = cpf;
        p->COD_MUN = 3304557;
        p->ENDERECO = "RUA " + std::string(cod);
    }
    b.Registro0190New()->UNID = "UN";
    b.Registro0001().Registro0190.Last()->DESCR = "UNIDADE";
    TRegistro0190* kg = b.Registro0190New();
    kg->UNID = "KG";
    kg->DESCR = "QUILOGRAMA";
    TRegistro0200* i = b.Registro0200New();
    i->COD_ITEM = "1001";
    i->DESCR_ITEM = "PARAFUSO ÇÃO  ";
    i->COD_BARRA = "SEM GTIN";
    i->UNID_INV = "UN";
    i->TIPO_ITEM = tiOutras;
    i->COD_NCM = "73181500";
    i->COD_GEN = "7";
    i->ALIQ_ICMS = TVariante(18.0);
    i->CEST = "0100100";
    TRegistro0220* f = b.Registro0220New();
    f->UNID_CONV = "CX";
    f->FAT_CONV = 12;
    f->COD_BARRA = "7891234567895";
    TRegistro0200* j = b.Registro0200New();
    j->COD_ITEM = "1002";
    j->DESCR_ITEM = "SERVICO";
    j->UNID_INV = "KG";
    j->TIPO_ITEM = tiServicos;
    TRegistro0400* n = b.Registro0400New();
    n->COD_NAT = "5102";
    n->DESCR_NAT = "VENDA DE MERCADORIA";
    TRegistro0450* t = b.Registro0450New();
    t->COD_INF = "1";
    t->TXT = "DOCUMENTO EMITIDO POR ME OU EPP";
    s.Bloco_C().RegistroC001New()->IND_MOV = imComDados;
    s.Bloco_E().RegistroE001New()->IND_MOV = imComDados;
    s.SaveFileTXT();
    ConfereGolden(Saida(), "bloco0_preenchido_2020.txt");
    ConfereTotais(LeLinhas(Saida()));
    EXPECT_TRUE(erros.empty()) << erros.front();
}
