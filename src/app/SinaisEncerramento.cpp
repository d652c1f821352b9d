#include "SinaisEncerramento.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

#include "Conexao.h"

namespace {
sigset_t Sinais()
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGINT);
    sigaddset(&s, SIGTERM);
    return s;
}
} // namespace

TSinaisEncerramento::TSinaisEncerramento()
{
    const sigset_t sinais = Sinais();
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    if (pipe2(FPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("Não foi possível preparar o tratamento de sinais.");
    FVigia = std::jthread([this](std::stop_token parada) { Vigia(parada); });
}

TSinaisEncerramento::~TSinaisEncerramento()
{
    FVigia.request_stop();
    if (FVigia.joinable())
        FVigia.join();
    close(FPipe[0]);
    close(FPipe[1]);
}

void TSinaisEncerramento::AoReceber(std::function<void()> acao)
{
    const std::lock_guard trava(FTravaAcao);
    FAcao = std::move(acao);
}

void TSinaisEncerramento::Vigia(std::stop_token parada)
{
    const sigset_t sinais = Sinais();
    // Wakes up now and then to see whether the owner is going away.
    const timespec espera{0, 100'000'000};
    while (!parada.stop_requested()) {
        const int sinal = sigtimedwait(&sinais, nullptr, &espera);
        if (sinal <= 0 || FSinal.load() != 0)
            continue;
        FSinal.store(sinal);
        const char aviso = 1;
        [[maybe_unused]] const auto escritos = write(FPipe[1], &aviso, 1);
        const std::lock_guard trava(FTravaAcao);
        if (FAcao)
            FAcao();
    }
}

TInterrupcaoConexao::TInterrupcaoConexao(TSinaisEncerramento& sinais, TConexao& conexao) : FSinais(sinais)
{
    FSinais.AoReceber([&conexao] { conexao.Interrompe(); });
}

// Waits for a watcher already running the action: the connection outlives it.
TInterrupcaoConexao::~TInterrupcaoConexao() { FSinais.AoReceber({}); }

bool SinalRecebido(int descritor)
{
    pollfd fonte{descritor, POLLIN, 0};
    return descritor >= 0 && poll(&fonte, 1, 0) > 0 && (fonte.revents & POLLIN) != 0;
}
