/*
 * Turns SIGINT, SIGTERM and SIGHUP into a recorded stop request on POSIX. The constructor blocks
 * them and starts a watcher thread that takes them with sigtimedwait. Recebe stores the first
 * signal and its time, writes a byte into a pipe and runs the action set by AoReceber under a
 * mutex. AguardaSinal, SinalRecebido and LinhaDoTerminal watch the pipe's read end. AoDesistir
 * starts a second thread whose Relogio runs a give-up action once the first signal is older than
 * its deadline.
 */
#include "SinaisEncerramento.h"

#include <csignal>
#include <ctime>
#include <stdexcept>
#include <thread>
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

#include "Conexao.h"

// The POSIX watcher, up to the stop watch below; SinaisEncerramentoWindows.cpp has Windows's.
#ifndef _WIN32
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
    // Only this thread's mask changes; threads created later inherit it, so the signals wait for
    // sigtimedwait in the watcher.
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    if (pipe2(FPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("Não foi possível preparar o tratamento de sinais.");
    FVigia = std::jthread([this](std::stop_token parada) { Vigia(parada); });
}

TSinaisEncerramento::~TSinaisEncerramento()
{
    // Assigning an empty jthread requests stop on the give-up clock and joins it before the
    // watcher is stopped.
    FRelogio = {};
    FVigia.request_stop();
    if (FVigia.joinable())
        FVigia.join();
    close(FPipe[0]);
    close(FPipe[1]);
}

void TSinaisEncerramento::Vigia(std::stop_token parada)
{
    const sigset_t sinais = Sinais();
    // Wakes up now and then to see whether the owner is going away.
    const timespec espera{0, 100'000'000};
    while (!parada.stop_requested()) {
        // Returns the signal number, or fails after 100 ms, when the stop token is checked again.
        const int sinal = sigtimedwait(&sinais, nullptr, &espera);
        if (sinal > 0)
            Recebe(sinal);
    }
}

void TSinaisEncerramento::Recebe(int sinal)
{
    // Only the first signal counts: later ones change nothing and do not rerun the action.
    if (FSinal.load() != 0)
        return;
    // The time is stored before the signal, so Relogio, which checks FSinal first, never reads a
    // missing time.
    FRecebido.store(std::chrono::steady_clock::now().time_since_epoch().count());
    FSinal.store(sinal);
    const char aviso = 1;
    // Nothing here reads the byte back, so the read end stays readable after the first signal.
    [[maybe_unused]] const auto escritos = write(FPipe[1], &aviso, 1);
    const std::lock_guard trava(FTravaAcao);
    if (FAcao)
        FAcao();
}

bool TSinaisEncerramento::AguardaSinal(std::chrono::milliseconds espera) const
{
    pollfd sinal = {FPipe[0], POLLIN, 0};
    // After poll wakes, FSinal is read again, so only a recorded signal makes this true.
    return FSinal.load() != 0 || (poll(&sinal, 1, static_cast<int>(espera.count())) > 0 && FSinal.load() != 0);
}

bool SinalRecebido(int descritor)
{
    pollfd fonte{descritor, POLLIN, 0};
    return descritor >= 0 && poll(&fonte, 1, 0) > 0 && (fonte.revents & POLLIN) != 0;
}

std::optional<std::string> LinhaDoTerminal(const TSinaisEncerramento& sinais)
{
    if (!isatty(STDIN_FILENO))
        return std::nullopt;
    std::string linha;
    for (;;) {
        pollfd fontes[2] = {{STDIN_FILENO, POLLIN, 0}, {sinais.Descritor(), POLLIN, 0}};
        // A signal, or a failing poll, abandons the line being typed.
        if (poll(fontes, 2, -1) < 0 || fontes[1].revents != 0)
            return std::nullopt;
        char c;
        // End of input or a read error returns what was typed so far.
        if (read(STDIN_FILENO, &c, 1) != 1 || c == '\n')
            return linha;
        linha += c;
    }
}

void TSinaisEncerramento::AoDesistir(std::chrono::milliseconds prazo, std::function<void()> acao)
{
    FRelogio = std::jthread([this, prazo, acao = std::move(acao)](std::stop_token parada) {
        Relogio(parada, prazo, acao);
    });
}
#endif

void TSinaisEncerramento::AoReceber(std::function<void()> acao)
{
    const std::lock_guard trava(FTravaAcao);
    FAcao = std::move(acao);
}

void TSinaisEncerramento::Relogio(std::stop_token parada, std::chrono::milliseconds prazo,
                                  std::function<void()> acao)
{
    using Tempo = std::chrono::steady_clock;
    while (!parada.stop_requested()) {
        // Checks every 100 ms, so the action may run up to that much after the deadline.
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

TInterrupcaoConexao::TInterrupcaoConexao(TSinaisEncerramento& sinais, TConexao& conexao) : FSinais(sinais)
{
    // The connection is captured by reference; the destructor clears the action before the
    // connection can go.
    FSinais.AoReceber([&conexao] { conexao.Interrompe(); });
}

// Waits for a watcher already running the action: the connection outlives it.
TInterrupcaoConexao::~TInterrupcaoConexao() { FSinais.AoReceber({}); }
