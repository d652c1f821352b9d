/*
 * Runs the cursor on a worker thread that the constructor starts. The worker fills batches of up
 * to 256 rows and queues them in FProntos, pausing while 16 wait unread. Proximo gives the caller
 * the oldest batch and takes back the caller's previous one into FLivres, so the worker reuses its
 * memory. One mutex and condition variable guard both queues and the end, failure and stop state.
 * Para, which the destructor also runs, raises the stop flag, wakes both sides and joins the
 * thread.
 */
#include "LeituraAntecipada.h"

#include <stdexcept>

TLeituraAntecipada::TLeituraAntecipada(TCursorAntecipado cursor, const TTabelaMemoria& modelo)
    : FCursor(std::move(cursor)), FModelo(modelo)
{
    FThread = std::thread([this] { Busca(); });
}

TLeituraAntecipada::~TLeituraAntecipada()
{
    Para();
}

void TLeituraAntecipada::Para()
{
    {
        const std::lock_guard trava(FTrava);
        FParar = true;
    }
    FMudou.notify_all();
    if (FThread.joinable())
        FThread.join();
}

void TLeituraAntecipada::Busca()
{
    // Closes the cursor on every way out of the thread: a failed open, a stop, the end of the rows
    // or a fetch failure.
    struct TAoSair {
        std::function<void()>& Fecha;
        ~TAoSair() { Fecha(); }
    } aoSair{FCursor.Fecha};
    try {
        FCursor.Abre();
    } catch (...) {
        {
            const std::lock_guard trava(FTrava);
            FFalha = std::current_exception();
            FFim = true;
        }
        FMudou.notify_all();
        return;
    }
    for (;;) {
        TTabelaMemoria lote;
        {
            std::unique_lock trava(FTrava);
            // Waits while LotesAFrente batches are unread, so the worker never runs further ahead;
            // a stop wakes it too.
            FMudou.wait(trava, [this] { return FParar || FProntos.size() < LotesAFrente; });
            if (FParar)
                return;
            if (FLivres.empty()) {
                lote = FModelo;
            } else {
                lote = std::move(FLivres.front());
                FLivres.pop_front();
                lote.EsvaziaLinhas();
            }
        }
        bool fim = false;
        std::exception_ptr falha;
        try {
            // Fetched outside the lock so the reader can take ready batches meanwhile; this is why
            // FParar is atomic.
            while (lote.Linhas() < LinhasPorLote && !fim && !FParar)
                fim = !FCursor.Busca(lote);
        } catch (...) {
            falha = std::current_exception();
            fim = true;
        }
        {
            const std::lock_guard trava(FTrava);
            // A batch that got no rows, as when the end comes right after a full batch, is not
            // queued, so Proximo never hands out an empty batch.
            if (lote.Linhas() > 0)
                FProntos.push_back(std::move(lote));
            FFim = fim;
            FFalha = falha;
        }
        FMudou.notify_all();
        if (fim)
            return;
    }
}

bool TLeituraAntecipada::Proximo(TTabelaMemoria& lote)
{
    std::unique_lock trava(FTrava);
    FMudou.wait(trava, [this] { return !FProntos.empty() || FFim || FParar; });
    // With nothing ready, no failure and no end, only a stop can have ended the wait.
    if (FProntos.empty()) {
        if (FFalha)
            std::rethrow_exception(FFalha);
        if (!FFim)
            throw std::runtime_error("a leitura foi interrompida: a conexão com o banco foi fechada ou a leitura "
                                     "do banco recomeçou");
        return false;
    }
    // The caller's previous batch goes to the worker for reuse.
    FLivres.push_back(std::move(lote));
    lote = std::move(FProntos.front());
    FProntos.pop_front();
    trava.unlock();
    FMudou.notify_all();
    return true;
}
