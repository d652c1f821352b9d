#pragma once
// How a run reports its progress; the window and the command-line tool each implement it.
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
};
