#pragma once
// A temporary folder per test, removed with everything in it when the test ends.
#include <string>

class TPastaTemporaria {
public:
    TPastaTemporaria();
    ~TPastaTemporaria();
    TPastaTemporaria(const TPastaTemporaria&) = delete;
    TPastaTemporaria& operator=(const TPastaTemporaria&) = delete;

    const std::string& Caminho() const { return FCaminho; }
    std::string Arquivo(const std::string& nome) const;

private:
    std::string FCaminho;
};

// Writes a text file (the settings files of a test).
void GravaTexto(const std::string& arquivo, const std::string& texto);
