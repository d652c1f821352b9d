// The output file is built under a temporary name and replaces the previous file only once whole:
// whatever fails on the way, the previous file stays as it was and nothing else is left.
#include "ArquivoSaida.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#endif

namespace fs = std::filesystem;

namespace {
struct Saida : ::testing::Test {
    fs::path pasta;
    void SetUp() override
    {
        pasta = fs::temp_directory_path() /
                ("zelvar_saida_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }
    std::string Final() const { return (pasta / "efd.txt").string(); }
    void Escreve(const std::string& texto) const { std::ofstream(Final(), std::ios::binary) << texto; }
    std::string Le() const
    {
        std::ifstream f(Final(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::vector<std::string> Arquivos() const
    {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(pasta))
            n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
};

// Writes its first chunk, then fails as the system would.
TGravaParte FalhaNaSegunda(std::errc erro)
{
    return [n = 0, erro](TArquivoGravacao& a, std::string_view dados) mutable {
        return n++ == 0 ? a.Grava(dados) : std::make_error_code(erro);
    };
}
} // namespace

TEST_F(Saida, TheWholeFileReplacesThePreviousOneOnlyWhenConcluded)
{
    Escreve("anterior\r\n");
    {
        TArquivoSaida s(Final());
        s.Acrescenta("|0000|\r\n");
        s.Acrescenta("|9999|2|\r\n");
        EXPECT_EQ(Le(), "anterior\r\n");
        s.Fecha();
        EXPECT_EQ(Le(), "anterior\r\n"); // closed and on the disk, still under its temporary name
        EXPECT_EQ(Arquivos().size(), 2u);
        s.Conclui();
    }
    EXPECT_EQ(Le(), "|0000|\r\n|9999|2|\r\n");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"efd.txt"});
}

TEST_F(Saida, AFailureAfterTheFirstChunkKeepsThePreviousFileAndLeavesNoOther)
{
    struct Caso {
        std::errc Erro;
        const char* Texto;
    };
    for (const Caso& c : {Caso{std::errc::no_space_on_device, "Disco cheio"},
                          Caso{std::errc::io_error, "Erro ao gravar o arquivo"}}) {
        Escreve("anterior\r\n");
        try {
            TArquivoSaida s(Final(), FalhaNaSegunda(c.Erro));
            s.Acrescenta("|0000|\r\n");
            s.Acrescenta("|0001|0|\r\n");
            ADD_FAILURE() << "the second chunk should fail";
        } catch (const fs::filesystem_error& e) {
            EXPECT_EQ(e.code(), std::make_error_code(c.Erro));
            EXPECT_NE(std::string(e.what()).find(c.Texto), std::string::npos) << e.what();
            EXPECT_EQ(e.path1(), fs::path(Final())); // the file the user knows, not the temporary one
        }
        EXPECT_EQ(Le(), "anterior\r\n");
        EXPECT_EQ(Arquivos(), std::vector<std::string>{"efd.txt"});
    }
}

#ifndef _WIN32
// A real write refused by the system (the file size limit) goes the same way as a full disk.
TEST_F(Saida, ASystemWriteFailureLeavesNoPartialFile)
{
    Escreve("anterior\r\n");
    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    limite.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    std::error_code erro;
    try {
        TArquivoSaida s(Final());
        s.Acrescenta(std::string(3000, 'x'));
        s.Acrescenta(std::string(3000, 'y'));
    } catch (const fs::filesystem_error& e) {
        erro = e.code();
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_EQ(erro, std::make_error_code(std::errc::file_too_large));
    EXPECT_EQ(Le(), "anterior\r\n");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"efd.txt"});
}
#endif

TEST_F(Saida, ATemporaryFileOfAKilledRunIsRemovedByTheNextOne)
{
    const fs::path abandonado = pasta / "efd.txt.999999999.tmp"; // no process has such an id
    const fs::path deOutroArquivo = pasta / "outro.txt.999999999.tmp";
    std::ofstream(abandonado) << "|0000|";
    std::ofstream(deOutroArquivo) << "|0000|";
    {
        TArquivoSaida s(Final());
        s.Acrescenta("|9999|1|\r\n");
        s.Conclui();
    }
    EXPECT_FALSE(fs::exists(abandonado));
    EXPECT_TRUE(fs::exists(deOutroArquivo));
}

#ifndef _WIN32
// Another run writing the same file in this folder keeps its temporary file while its process lives;
// once that process is gone, the next run removes it.
TEST_F(Saida, TheTemporaryFileOfARunStillAliveIsKeptAndGoesOnceItsProcessIsGone)
{
    const pid_t outra = ::fork();
    ASSERT_GE(outra, 0);
    if (outra == 0) {
        ::pause(); // the other run, until killed
        ::_exit(0);
    }
    const fs::path daOutra = pasta / ("efd.txt." + std::to_string(outra) + ".tmp");
    std::ofstream(daOutra) << "|0000|";
    {
        TArquivoSaida s(Final());
        s.Acrescenta("|9999|1|\r\n");
        s.Conclui();
    }
    EXPECT_TRUE(fs::exists(daOutra));
    ::kill(outra, SIGKILL);
    ASSERT_EQ(::waitpid(outra, nullptr, 0), outra);
    {
        TArquivoSaida s(Final());
        s.Acrescenta("|9999|1|\r\n");
        s.Conclui();
    }
    EXPECT_FALSE(fs::exists(daOutra));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"efd.txt"});
}
#endif

TEST_F(Saida, AFolderThatCannotBeWrittenIsToldBeforeTheRun)
{
    EXPECT_NO_THROW(VerificaPastaGravavel(pasta.string()));
    EXPECT_TRUE(Arquivos().empty()); // the probe goes away
    Escreve("um arquivo no lugar da pasta");
    for (const fs::path& p : {pasta / "nao_existe", pasta / "efd.txt" / "sub"}) {
        try {
            VerificaPastaGravavel(p.string());
            ADD_FAILURE() << p;
        } catch (const fs::filesystem_error& e) {
            EXPECT_EQ(e.path1(), p);
            EXPECT_NE(std::string(e.what()).find("A pasta de saída não permite gravar o arquivo"), std::string::npos);
        }
    }
}
