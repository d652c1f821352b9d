#pragma once
// How a run reports its progress and learns that it must stop; the window and the command-line
// tool each implement it.
#include <stdexcept>
#include <string>

class IProgressoGeracao {
public:
    virtual ~IProgressoGeracao() = default;
    // "Total de Notas": the document being written and the total of documents.
    virtual void Notas(int atual, int total) = 0;
    // The progress bar position and maximum.
    virtual void Barra(int posicao, int maximo) = 0;
    // Lets the window repaint during a long step.
    virtual void ProcessaMensagens() {}
    // The name of the step that starts.
    virtual void Etapa(const std::string&) {}
    // Something the user should know that does not stop the run.
    virtual void Aviso(const std::string&) {}
    // True once the user asked to stop (a "Cancelar" click, a signal): the run checks it between
    // steps and documents and ends with EGeracaoInterrompida.
    virtual bool Interrompida() const { return false; }
};

// A run stopped at the user's request: nothing was written.
class EGeracaoInterrompida : public std::runtime_error {
public:
    EGeracaoInterrompida() : std::runtime_error("Geração interrompida") {}
};
