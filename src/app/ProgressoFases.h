#pragma once
// The progress of a whole run as one figure: the run goes through its phases (the blocks, the
// writing, the validation), each with the share of the run's time it usually takes; within block C,
// the documents done tell how far the phase is.
#include <span>
#include <string>
#include <string_view>

struct TFaseGeracao {
    std::string_view Etapa; // the step name the run announces
    std::string_view Nome;  // as the window shows it
    int Peso;               // per mille of the run
};

class TProgressoFases {
public:
    static std::span<const TFaseGeracao> Fases();
    // The phase a step starts, or -1 for a step inside a phase (the queries it reads).
    static int FaseDaEtapa(std::string_view etapa);

    void Reinicia();
    // A step of the run: moves to its phase when it starts one.
    void Etapa(std::string_view etapa);
    // How far the phase under way is.
    void Parcial(int posicao, int maximo);
    // 0 to 1000; never goes back within a run.
    int Permil() const;
    int Fase() const { return FFase; }
    // Seconds left, from the time elapsed and the share done; -1 while too little is done to tell.
    static int Restante(double decorridos, int permil);

private:
    int FFase = -1;
    int FParcial = 0; // per mille of the phase
};

// "mm:ss" (or "h:mm:ss").
std::string TempoDecorrido(int segundos);
