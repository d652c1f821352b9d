// The layout a run writes and the warning before it: the period's own layout unless one is chosen.
#include <gtest/gtest.h>

#include "PeriodoFiscal.h"
#include "VersaoContribuicoes.h"
#include "VersaoFiscal.h"

TEST(VersaoFiscal, TheRunWritesThePeriodsLayoutUnlessOneIsChosenAndWarnsOtherwise)
{
    struct Caso {
        int Versao; // TOpcoesFiscal::Versao
        const char* Fim;
        const char* Codigo;
        const char* Aviso; // a part of the warning; empty: none
    };
    const Caso casos[] = {
        {-1, "31/03/2024", "018", ""},
        {-1, "31/12/2020", "014", ""},
        {-1, "30/06/2012", "005", ""},
        {-1, "31/07/2012", "006", ""},
        {-1, "31/01/2026", "020", ""},
        {2, "31/03/2024", "018", ""},
        {3, "31/03/2024", "019", "escolhida (019) não corresponde ao ano do período (2024), que exige a versão 018"},
        {-1, "28/02/2027", "020", "posterior ao último leiaute conhecido (020, de 2026). O arquivo será gerado no leiaute 020"},
        {0, "31/01/2030", "016", "posterior ao último leiaute conhecido (020, de 2026). O arquivo será gerado no leiaute 016"},
    };
    for (const Caso& c : casos) {
        TOpcoesFiscal o;
        o.Versao = c.Versao;
        o.DtInicial = "01/" + std::string(c.Fim).substr(3);
        o.DtFinal = c.Fim;
        EXPECT_EQ(efd::CodVerToStr(VersaoDaGeracao(o, TDate::FromText(c.Fim))), c.Codigo) << c.Fim;
        const std::string aviso = AvisoVersao(o);
        if (*c.Aviso == '\0')
            EXPECT_EQ(aviso, "") << c.Fim;
        else
            EXPECT_NE(aviso.find(c.Aviso), std::string::npos) << c.Fim << ": " << aviso;
    }
}

// The contributions file is written in the layout of 2019 on: its code by the period's end, an
// earlier period refused naming the first one the program writes.
TEST(VersaoContribuicoes, ThePeriodsCodeAndNoPeriodOfAnEarlierLayout)
{
    EXPECT_EQ(epc::CodVerToText(VersaoContribuicoes(TDate::FromText("31/03/2024"))), "006");
    EXPECT_EQ(epc::CodVerToText(VersaoContribuicoes(TDate::FromText("31/01/2020"))), "006");
    EXPECT_EQ(epc::CodVerToText(VersaoContribuicoes(TDate::FromText("31/12/2019"))), "005");
    for (const char* fim : {"31/12/2018", "31/03/2013"}) {
        try {
            VersaoContribuicoes(TDate::FromText(fim));
            ADD_FAILURE() << fim;
        } catch (const EPeriodoInvalido& e) {
            EXPECT_NE(std::string(e.what()).find("O período mais antigo que ele gera é 01/2019."), std::string::npos)
                << e.what();
        }
    }
}
