// The platform functions as Windows runs them: UTF-8 paths with accents and spaces, the output file
// replacing the previous one (read by another program, or locked by it), the anonymous temporary
// file gone when its process ends however it ends, the temporary files of dead runs removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <windows.h>

#include "ArquivoSaida.h"
#include "MensagemErro.h"
#include "Plataforma.h"

namespace fs = std::filesystem;

namespace {

// A folder of the user's temporary one, the way the ERP's users name theirs.
class PastaComAcentos : public ::testing::Test {
protected:
    void SetUp() override
    {
        raiz = fs::temp_directory_path() / ("zelvar_windows_" + std::to_string(IdProcesso()));
        pasta = TextoCaminho(raiz) + "\\João Silva\\Área de Trabalho\\Zelvar SPED";
        fs::create_directories(CaminhoUtf8(pasta));
    }
    void TearDown() override
    {
        std::error_code e;
        fs::remove_all(raiz, e);
    }
    std::string Arquivo(const std::string& nome) const { return JuntaCaminho(pasta, nome); }
    static std::string Le(const std::string& caminho)
    {
        std::ifstream f(CaminhoUtf8(caminho), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void Grava(const std::string& caminho, const std::string& conteudo)
    {
        TArquivoSaida saida(caminho);
        saida.Acrescenta(conteudo);
        saida.Conclui();
    }
    // The other program's view of the file, open for reading with the sharing it chose.
    static HANDLE AbreParaLeitura(const std::string& caminho, DWORD compartilhamento)
    {
        return CreateFileW(CaminhoUtf8(caminho).c_str(), GENERIC_READ, compartilhamento, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    size_t Temporarios() const
    {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(CaminhoUtf8(pasta)))
            n += TextoCaminho(e.path()).ends_with(".tmp");
        return n;
    }

    fs::path raiz;
    std::string pasta;
};

TEST_F(PastaComAcentos, NomesUtf8IdaEVolta)
{
    const std::string nome = "ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt";
    Grava(Arquivo(nome), "|0000|017|\r\n");
    // The system holds the name as Windows text: read back from the folder, the same UTF-8.
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(CaminhoUtf8(pasta)))
        nomes.push_back(TextoCaminho(e.path()));
    ASSERT_EQ(nomes.size(), 1u);
    EXPECT_EQ(nomes[0], Arquivo(nome));
    EXPECT_NE(nomes[0].find("\\João Silva\\Área de Trabalho\\"), std::string::npos);
    EXPECT_EQ(Le(Arquivo(nome)), "|0000|017|\r\n");
    // With no stray folder of mangled names ("JoÃ£o Silva") beside it.
    size_t irmas = 0;
    for (const auto& e : fs::directory_iterator(raiz))
        irmas += e.is_directory();
    EXPECT_EQ(irmas, 1u);
}

TEST_F(PastaComAcentos, JuntaCaminhoAceitaAsDuasBarras)
{
    EXPECT_EQ(JuntaCaminho("C:\\Zelvar\\", "a.txt"), "C:\\Zelvar\\a.txt");
    EXPECT_EQ(JuntaCaminho("C:/Zelvar/", "a.txt"), "C:/Zelvar/a.txt");
    EXPECT_EQ(JuntaCaminho("C:\\Zelvar", "a.txt"), "C:\\Zelvar\\a.txt");
}

TEST_F(PastaComAcentos, PastaDoExecutavelEhADoProgramaNaoADeTrabalho)
{
    wchar_t nome[MAX_PATH];
    GetModuleFileNameW(nullptr, nome, MAX_PATH);
    const std::string esperado = TextoCaminho(fs::path(nome).parent_path()) + "\\";
    const fs::path antes = fs::current_path();
    fs::current_path(CaminhoUtf8(pasta));
    const std::string obtido = PastaExecutavel();
    fs::current_path(antes);
    EXPECT_EQ(obtido, esperado);
}

TEST_F(PastaComAcentos, SubstituiOAnteriorAbertoParaLeituraPorQuemCompartilha)
{
    const std::string final = Arquivo("ZelvarSpedFiscal.txt");
    Grava(final, "anterior\r\n");
    // A viewer that lets others rename and delete the file under it.
    const HANDLE leitor = AbreParaLeitura(final, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_NE(leitor, INVALID_HANDLE_VALUE);
    try {
        Grava(final, "novo\r\n");
    } catch (const std::exception& e) {
        CloseHandle(leitor);
        FAIL() << MensagemDeErro(e);
    }
    CloseHandle(leitor);
    EXPECT_EQ(Le(final), "novo\r\n");
    EXPECT_EQ(Temporarios(), 0u);
}

TEST_F(PastaComAcentos, AnteriorTravadoPorOutroProgramaFicaEAMensagemDizOQueFechar)
{
    const std::string final = Arquivo("ZelvarSpedFiscal.txt");
    Grava(final, "anterior\r\n");
    // A program that opened it sharing reading only (a spreadsheet, the validator).
    const HANDLE leitor = AbreParaLeitura(final, FILE_SHARE_READ);
    ASSERT_NE(leitor, INVALID_HANDLE_VALUE);
    std::string mensagem;
    try {
        Grava(final, "novo\r\n");
    } catch (const std::exception& e) {
        mensagem = MensagemDeErro(e);
    }
    CloseHandle(leitor);
    EXPECT_NE(mensagem.find("o arquivo está aberto em outro programa. Feche-o e tente de novo"), std::string::npos)
        << mensagem;
    EXPECT_NE(mensagem.find("feche esse programa e gere de novo; o arquivo anterior foi mantido"), std::string::npos)
        << mensagem;
    EXPECT_NE(mensagem.find("Área de Trabalho\\Zelvar SPED\\ZelvarSpedFiscal.txt"), std::string::npos) << mensagem;
    EXPECT_EQ(Le(final), "anterior\r\n");
    EXPECT_EQ(Temporarios(), 0u);
}

TEST_F(PastaComAcentos, TemporarioDeUmaExecucaoQueNaoExisteMaisEhRemovido)
{
    // A process that ran and ended: its id names no running process now.
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    PROCESS_INFORMATION processo{};
    wchar_t linha[] = L"cmd.exe /c exit 0";
    ASSERT_TRUE(CreateProcessW(nullptr, linha, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &inicio,
                               &processo));
    WaitForSingleObject(processo.hProcess, INFINITE);
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
    const long morto = static_cast<long>(processo.dwProcessId);
    EXPECT_FALSE(ProcessoAtivo(morto));
    EXPECT_TRUE(ProcessoAtivo(IdProcesso()));

    const std::string final = Arquivo("ZelvarSpedFiscal.txt");
    std::ofstream(CaminhoUtf8(final + "." + std::to_string(morto) + ".tmp")) << "parcial";
    std::ofstream(CaminhoUtf8(final + "." + std::to_string(IdProcesso() + 4) + "x.tmp")) << "outro";
    Grava(final, "novo\r\n");
    EXPECT_FALSE(fs::exists(CaminhoUtf8(final + "." + std::to_string(morto) + ".tmp")));
    EXPECT_EQ(Temporarios(), 1u); // a name not of this writer's pattern stays
}

// How many of the anonymous temporary files exist in the user's temporary folder.
size_t TemporariosAnonimos()
{
    size_t n = 0;
    std::error_code e;
    for (const auto& a : fs::directory_iterator(fs::temp_directory_path(), e)) {
        const std::string nome = TextoCaminho(a.path().filename());
        n += nome.starts_with("zsp") && nome.ends_with(".tmp");
    }
    return n;
}

TEST(TemporarioAnonimo, ExisteEnquantoAbertoESomeAoFechar)
{
    const size_t antes = TemporariosAnonimos();
    std::FILE* f = ArquivoTemporarioAnonimo();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fputs("|C100|\r\n", f) >= 0, true);
    std::rewind(f);
    char linha[16] = {};
    ASSERT_NE(std::fgets(linha, sizeof linha, f), nullptr);
    EXPECT_STREQ(linha, "|C100|\r\n");
    std::fclose(f);
    EXPECT_EQ(TemporariosAnonimos(), antes);
}

// Run as a child by the next test: opens the file and dies without closing it.
TEST(TemporarioAnonimo, Filho)
{
    if (!std::getenv("ZELVAR_FILHO_TEMPORARIO"))
        GTEST_SKIP() << "só como processo filho";
    std::FILE* f = ArquivoTemporarioAnonimo();
    std::fputs("dados\r\n", f);
    std::fflush(f);
    TerminateProcess(GetCurrentProcess(), 9);
}

TEST(TemporarioAnonimo, SomeQuandoOProcessoEhMorto)
{
    const size_t antes = TemporariosAnonimos();
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring linha = L"\"" + std::wstring(exe) + L"\" --gtest_filter=TemporarioAnonimo.Filho";
    SetEnvironmentVariableW(L"ZELVAR_FILHO_TEMPORARIO", L"1");
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    PROCESS_INFORMATION processo{};
    const bool criado = CreateProcessW(nullptr, linha.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &inicio,
                                       &processo);
    SetEnvironmentVariableW(L"ZELVAR_FILHO_TEMPORARIO", nullptr);
    ASSERT_TRUE(criado);
    WaitForSingleObject(processo.hProcess, INFINITE);
    DWORD saida = 0;
    GetExitCodeProcess(processo.hProcess, &saida);
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
    EXPECT_EQ(saida, 9u);
    EXPECT_EQ(TemporariosAnonimos(), antes);
}

// Run as a child by the next test, with an accented argument last.
TEST(ArgumentosUtf8, Filho)
{
    if (!std::getenv("ZELVAR_FILHO_ARGUMENTOS"))
        GTEST_SKIP() << "só como processo filho";
    const std::vector<std::string> args = ArgumentosUtf8(__argc, __argv);
    ExitProcess(args.back() == "C:\\Users\\João Silva\\Área de Trabalho" ? 0 : 1);
}

TEST(ArgumentosUtf8, LinhaDeComandoComAcentos)
{
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring linha = L"\"" + std::wstring(exe) +
                         L"\" --gtest_filter=ArgumentosUtf8.Filho \"C:\\Users\\Jo\u00e3o Silva\\\u00c1rea de Trabalho\"";
    SetEnvironmentVariableW(L"ZELVAR_FILHO_ARGUMENTOS", L"1");
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    PROCESS_INFORMATION processo{};
    const bool criado = CreateProcessW(nullptr, linha.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &inicio,
                                       &processo);
    SetEnvironmentVariableW(L"ZELVAR_FILHO_ARGUMENTOS", nullptr);
    ASSERT_TRUE(criado);
    WaitForSingleObject(processo.hProcess, INFINITE);
    DWORD saida = 1;
    GetExitCodeProcess(processo.hProcess, &saida);
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
    EXPECT_EQ(saida, 0u);
}

} // namespace
