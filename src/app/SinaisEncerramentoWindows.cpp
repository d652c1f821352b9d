// The stop requests of a Windows console, as the POSIX signals they stand for: Ctrl+C and Ctrl+Break
// are SIGINT; closing the console, the user's logoff and the system's shutdown are SIGTERM. The system
// calls the handler on a thread of its own, which is the watcher here.
#include "SinaisEncerramento.h"

#include <csignal>
#include <cstdio>
#include <io.h>
#include <windows.h>

namespace {
// One set of handlers per process, as there is one console.
std::atomic<TSinaisEncerramento*> Ativo{nullptr};
HANDLE Evento = nullptr;
std::mutex TravaDesistencia;
std::function<void()> Desistencia;

// After a close, logoff or shutdown the system ends the process as soon as the handler returns, and
// after 5 seconds anyway: the run gets most of that time to stop by itself, then is given up.
constexpr DWORD PrazoFechamentoMs = 4000;

BOOL WINAPI Controle(DWORD evento)
{
    TSinaisEncerramento* sinais = Ativo.load();
    if (!sinais)
        return FALSE;
    const bool fechamento = evento == CTRL_CLOSE_EVENT || evento == CTRL_LOGOFF_EVENT || evento == CTRL_SHUTDOWN_EVENT;
    sinais->Recebe(fechamento ? SIGTERM : SIGINT);
    if (fechamento) {
        // The process's end (the run stopped and main returned) ends this thread first.
        Sleep(PrazoFechamentoMs);
        std::function<void()> desiste;
        {
            const std::lock_guard trava(TravaDesistencia);
            desiste = Desistencia;
        }
        if (desiste)
            desiste();
    }
    return TRUE;
}
} // namespace

TSinaisEncerramento::TSinaisEncerramento()
{
    Evento = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!Evento)
        throw std::runtime_error("Não foi possível preparar o tratamento de Ctrl+C.");
    Ativo.store(this);
    // A console started with Ctrl+C ignored (start /b, some launchers) passes it on again.
    SetConsoleCtrlHandler(nullptr, FALSE);
    SetConsoleCtrlHandler(Controle, TRUE);
}

TSinaisEncerramento::~TSinaisEncerramento()
{
    SetConsoleCtrlHandler(Controle, FALSE);
    Ativo.store(nullptr);
    FRelogio = {};
    {
        const std::lock_guard trava(TravaDesistencia);
        Desistencia = {};
    }
    CloseHandle(Evento);
    Evento = nullptr;
}

void TSinaisEncerramento::Recebe(int sinal)
{
    if (FSinal.load() != 0)
        return;
    FRecebido.store(std::chrono::steady_clock::now().time_since_epoch().count());
    FSinal.store(sinal);
    SetEvent(Evento);
    const std::lock_guard trava(FTravaAcao);
    if (FAcao)
        FAcao();
}

bool TSinaisEncerramento::AguardaSinal(std::chrono::milliseconds espera) const
{
    return FSinal.load() != 0 || WaitForSingleObject(Evento, static_cast<DWORD>(espera.count())) == WAIT_OBJECT_0;
}

// The window of the Windows build is closed by the system's own messages (logoff, shutdown), which Qt
// turns into a close; it has no console and so no descriptor.
bool SinalRecebido(int) { return false; }

std::optional<std::string> LinhaDoTerminal(const TSinaisEncerramento& sinais)
{
    if (!_isatty(_fileno(stdin)))
        return std::nullopt;
    // Ctrl+C ends the console's read with nothing read; the handler has recorded it by then.
    char linha[256];
    if (!std::fgets(linha, sizeof linha, stdin) || sinais.AguardaSinal(std::chrono::milliseconds(50)))
        return std::nullopt;
    std::string texto = linha;
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r'))
        texto.pop_back();
    return texto;
}

void TSinaisEncerramento::AoDesistir(std::chrono::milliseconds prazo, std::function<void()> acao)
{
    {
        const std::lock_guard trava(TravaDesistencia);
        Desistencia = acao;
    }
    FRelogio = std::jthread([this, prazo, acao = std::move(acao)](std::stop_token parada) {
        Relogio(parada, prazo, acao);
    });
}
