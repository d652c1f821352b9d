#pragma once
// The rows of a cursor fetched by a thread of its own, a few batches ahead of the one reading them:
// the engine works on the next rows while the program formats the ones it already has. The engine
// serialises the calls of one attachment, so several of these on one connection are safe.
#include "TabelaMemoria.h"
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <atomic>
#include <mutex>
#include <thread>

// What the thread does with the cursor, all of it on that thread: the engine takes a cursor whose
// fetch failed back only from the thread that saw it fail, and opening a sorted result is most of
// the engine's work for it.
struct TCursorAntecipado {
    std::function<void()> Abre;
    // Appends the cursor's next row to the table; false (nothing appended) at the end.
    std::function<bool(TTabelaMemoria&)> Busca;
    std::function<void()> Fecha; // also after a failure; must not throw
};

class TLeituraAntecipada {
public:
    // `modelo`: the result's columns, no rows. The thread starts at once.
    TLeituraAntecipada(TCursorAntecipado cursor, const TTabelaMemoria& modelo);
    ~TLeituraAntecipada();
    TLeituraAntecipada(const TLeituraAntecipada&) = delete;
    TLeituraAntecipada& operator=(const TLeituraAntecipada&) = delete;

    // Replaces `lote` by the next batch of rows, waiting for it; false when none is left. A failure
    // to open or fetch is thrown here, after the rows read before it.
    bool Proximo(TTabelaMemoria& lote);
    // Stops the fetching thread and waits for it (it may be inside the engine): after this the
    // cursor may be closed.
    void Para();

private:
    void Busca();

    static constexpr int LinhasPorLote = 256;
    static constexpr size_t LotesAFrente = 16;

    TCursorAntecipado FCursor;
    TTabelaMemoria FModelo;
    std::mutex FTrava;
    std::condition_variable FMudou;
    std::deque<TTabelaMemoria> FProntos;
    std::deque<TTabelaMemoria> FLivres; // batches already read, kept for their memory
    bool FFim = false;
    std::atomic<bool> FParar = false; // also read between two rows of a batch
    std::exception_ptr FFalha;
    std::thread FThread;
};
