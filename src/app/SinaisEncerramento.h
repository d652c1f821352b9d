#pragma once
// SIGINT, SIGTERM and SIGHUP turned into a request to stop. The database engine installs its own handlers
// for both (they would only shut the connection down), so the signals are blocked in every thread
// and taken by one watching thread instead: it records the signal, runs the stop action and makes
// a descriptor readable for an event loop or a blocking read to notice.
// On Windows the console's Ctrl+C (and Ctrl+Break) is SIGINT and its closing, the user's logoff or
// the system's shutdown SIGTERM (SinaisEncerramentoWindows.cpp); there is no descriptor there.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class TConexao;

class TSinaisEncerramento {
public:
    // Blocks the two signals in the calling thread, and so in every thread created after it: build
    // it first thing in main, before the database client or the window toolkit start threads.
    TSinaisEncerramento();
    // Stops the watcher. The signals stay blocked: one arriving during the exit is not lost into
    // the engine's handler.
    ~TSinaisEncerramento();
    TSinaisEncerramento(const TSinaisEncerramento&) = delete;
    TSinaisEncerramento& operator=(const TSinaisEncerramento&) = delete;

    // The first signal received (SIGINT, SIGTERM or SIGHUP), 0 while none came.
    int Sinal() const { return FSinal.load(); }
    // Readable once a signal came; -1 on Windows.
    int Descritor() const { return FPipe[0]; }
    // Waits up to `espera` for a signal; whether one came.
    bool AguardaSinal(std::chrono::milliseconds espera) const;
    // Records a stop request as the watcher does when a signal comes (the first one counts).
    void Recebe(int sinal);
    // Run on the watching thread when the first signal comes (say, cancelling a running query).
    void AoReceber(std::function<void()> acao);
    // Run on the watching thread when the owner is still there `prazo` after the first signal: a
    // run stuck in a call that ignores the stop (a database server that no longer answers) is given
    // up instead of waited for.
    void AoDesistir(std::chrono::milliseconds prazo, std::function<void()> acao);

private:
    void Vigia(std::stop_token parada);
    // Its own thread: the stop action itself (cancelling on a server that no longer answers) may be
    // what hangs.
    void Relogio(std::stop_token parada, std::chrono::milliseconds prazo, std::function<void()> acao);

    std::atomic<int> FSinal{0};
    int FPipe[2] = {-1, -1};
    std::mutex FTravaAcao;
    std::function<void()> FAcao;
    // When the first signal came, as steady clock ticks.
    std::atomic<std::chrono::steady_clock::rep> FRecebido{0};
    std::jthread FVigia;
    std::jthread FRelogio;
};

// While it lives, a signal also cancels the query running on the connection, so a run inside a
// long query stops at once instead of when the query ends.
class TInterrupcaoConexao {
public:
    TInterrupcaoConexao(TSinaisEncerramento& sinais, TConexao& conexao);
    ~TInterrupcaoConexao();
    TInterrupcaoConexao(const TInterrupcaoConexao&) = delete;
    TInterrupcaoConexao& operator=(const TInterrupcaoConexao&) = delete;

private:
    TSinaisEncerramento& FSinais;
};

// Whether a signal came, for code that holds only the descriptor.
bool SinalRecebido(int descritor);

// A line typed at the terminal; none when the input is not a terminal or a signal came meanwhile.
std::optional<std::string> LinhaDoTerminal(const TSinaisEncerramento& sinais);
