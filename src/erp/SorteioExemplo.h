#pragma once
// The sample generator's random source: a fixed algorithm (splitmix64), so one seed gives the
// same database on every machine and standard library.
#include <cstdint>
#include <vector>

class TSorteio {
public:
    explicit TSorteio(uint64_t semente) : FEstado(semente) {}

    uint64_t Proximo()
    {
        uint64_t z = (FEstado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // An integer from minimo to maximo, both included.
    int64_t Entre(int64_t minimo, int64_t maximo)
    {
        return minimo + static_cast<int64_t>(Proximo() % static_cast<uint64_t>(maximo - minimo + 1));
    }
    bool Chance(int porMil) { return Entre(1, 1000) <= porMil; }
    template <class T>
    const T& Um(const std::vector<T>& opcoes) { return opcoes[Entre(0, static_cast<int64_t>(opcoes.size()) - 1)]; }

private:
    uint64_t FEstado;
};
