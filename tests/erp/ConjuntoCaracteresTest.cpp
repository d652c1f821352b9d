// The character set of the ERP's text: a NONE database holds the bytes of the Windows program that
// wrote it, read in the code page ServerCharSet names (Windows-1252 when it names none, with a
// warning); a database that declares its character set is converted by the engine, whatever the setting.
#include "ArquivoConexoes.h"
#include "BancoEscrita.h"
#include "BancoTemporario.h"
#include "Consulta.h"
#include "ErroBanco.h"
#include "UDM.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class ConjuntoCaracteres : public ::testing::Test {
protected:
    void Cria(std::string_view conjunto, std::string_view nome = "CONCEIÇÃO – PEÇAS")
    {
        auto escrita = TBancoEscrita::Cria(banco, conjunto);
        escrita.Executa("create table ent (ent_id integer, ent_nome varchar(40), ent_sigla char(4))");
        escrita.Confirma();
        // "–" is 0x96 in Windows-1252 and a control character in ISO-8859-1: it tells the two apart.
        TInsercao(escrita, "insert into ent values (?, ?, ?)").Inteiro(1).Texto(nome).Texto("AÇO").Executa();
        escrita.Fecha();
    }
    // Reads the name and the code through the settings file with this ServerCharSet line ("" for none).
    std::string Le(const std::string& linhaConjunto, std::string* aviso = nullptr)
    {
        TLinhasIni linhas = LinhasConexoes(banco, "SYSDBA", "masterkey");
        if (!linhaConjunto.empty())
            linhas.emplace_back("ServerCharSet", linhaConjunto);
        std::string texto = "[ZELVAREMPRESARIAL]\n";
        for (const auto& [chave, valor] : linhas)
            texto += chave + "=" + valor + "\n";
        GravaTexto(pasta.Arquivo("dbxconnections.ini"), texto);
        TDm dm(pasta.Caminho());
        // The code is compared in the statement: the engine sees the text as the ERP wrote it.
        TConsulta q(dm.MyDB, "Ent", "select ent_nome, ent_sigla from ent where ent_sigla = 'AÇO' and ent_nome like 'CONCEI%'");
        q.Open();
        if (aviso)
            *aviso = dm.MyDB.ConjuntoLeitura().Aviso;
        return q.Eof() ? "(nenhuma linha)" : q.FieldByName("ENT_NOME").AsString() + "|" + q.FieldByName("ENT_SIGLA").AsString();
    }

    TPastaTemporaria pasta;
    std::string banco = pasta.Arquivo("erp.fdb");
};

TEST_F(ConjuntoCaracteres, ADatabaseThatDeclaresItsCharacterSetIsReadTheSameWhateverTheSetting)
{
    for (const char* conjunto : {"UTF8", "WIN1252", "ISO8859_1"}) {
        SCOPED_TRACE(conjunto);
        std::filesystem::remove(banco);
        Cria(conjunto, "CONCEIÇÃO PEÇAS ÀÉÎÕÜ");
        std::string aviso;
        EXPECT_EQ(Le("", &aviso), "CONCEIÇÃO PEÇAS ÀÉÎÕÜ|AÇO");
        EXPECT_EQ(aviso, "");
        EXPECT_EQ(Le("KOI8R"), Le("")) << "the setting matters only to a NONE database";
    }
}

TEST_F(ConjuntoCaracteres, ANoneDatabaseIsReadInTheCodePageOfServerCharSet)
{
    Cria("NONE");
    std::string aviso;
    EXPECT_EQ(Le("", &aviso), "CONCEIÇÃO – PEÇAS|AÇO");
    EXPECT_NE(aviso.find("informe ServerCharSet na seção [ZELVAREMPRESARIAL]"), std::string::npos) << aviso;
    EXPECT_EQ(Le("WIN1252", &aviso), "CONCEIÇÃO – PEÇAS|AÇO");
    EXPECT_EQ(aviso, "") << "the setting says it: nothing to warn";
    EXPECT_EQ(Le("iso8859_1", &aviso), "CONCEIÇÃO \u0096 PEÇAS|AÇO") << "the bytes as ISO-8859-1 have them";
    try {
        Le("KOI8R");
        FAIL() << "a code page the program cannot read";
    } catch (const EErroBanco& e) {
        EXPECT_NE(std::string(e.what()).find("ServerCharSet=KOI8R do dbxconnections.ini não é um conjunto de caracteres"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
