#include "SinaisEncerramento.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include "Conexao.h"

namespace {
sigset_t Sinais()
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGINT);
    sigaddset(&s, SIGTERM);
    // A closed terminal ends a run the way SIGTERM does.
    sigaddset(&s, SIGHUP);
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
    FRelogio = {};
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

void TSinaisEncerramento::AoDesistir(std::chrono::milliseconds prazo, std::function<void()> acao)
{
    FRelogio = std::jthread([this, prazo, acao = std::move(acao)](std::stop_token parada) {
        Relogio(parada, prazo, acao);
    });
}

void TSinaisEncerramento::Relogio(std::stop_token parada, std::chrono::milliseconds prazo,
                                  std::function<void()> acao)
{
    using Tempo = std::chrono::steady_clock;
    while (!parada.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (FSinal.load() == 0)
            continue;
        const Tempo::time_point recebido{Tempo::duration(FRecebido.load())};
        if (Tempo::now() - recebido >= prazo) {
            acao();
            return;
        }
    }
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
        FRecebido.store(std::chrono::steady_clock::now().time_since_epoch().count());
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
