// The console's stop requests as the signals of a run: Ctrl+C and Ctrl+Break are SIGINT, the first
// one counts, and the action on arrival runs once.
#include <gtest/gtest.h>

#include <csignal>
#include <windows.h>

#include "SinaisEncerramento.h"

namespace {

TEST(SinaisWindows, CtrlBreakDoConsoleEhSigint)
{
    TSinaisEncerramento sinais;
    int acoes = 0;
    sinais.AoReceber([&] { ++acoes; });
    EXPECT_FALSE(sinais.AguardaSinal(std::chrono::milliseconds(0)));
    EXPECT_EQ(sinais.Descritor(), -1);
    // To every process of this console, this one included.
    if (!GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, 0))
        GTEST_SKIP() << "sem console para o evento (erro " << GetLastError() << ")";
    ASSERT_TRUE(sinais.AguardaSinal(std::chrono::seconds(10)));
    EXPECT_EQ(sinais.Sinal(), SIGINT);
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
    Sleep(200);
    EXPECT_EQ(acoes, 1);
}

TEST(SinaisWindows, OPrimeiroContaEOAvisoEsperaPorEle)
{
    TSinaisEncerramento sinais;
    std::jthread outro([&] {
        Sleep(100);
        sinais.Recebe(SIGTERM);
        sinais.Recebe(SIGINT);
    });
    EXPECT_TRUE(sinais.AguardaSinal(std::chrono::seconds(10)));
    outro.join();
    EXPECT_EQ(sinais.Sinal(), SIGTERM);
}

} // namespace
