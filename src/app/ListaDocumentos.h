#pragma once
// A document list of block C passed over twice instead of held: a first pass keeps only the key of
// each row, in order (the position by which the whole-period queries of the documents' children
// are walked); the second reads the rows one at a time and asks each one's position here.
#include <cstdint>
#include <utility>
#include <vector>

class TListaDocumentos {
public:
    // First reading: the next row's key.
    void Adiciona(int64_t chave);
    // Ends the first reading.
    void Conclui();

    int Documentos() const { return static_cast<int>(FChaves.size()); }
    // The first position of a key in the list, -1 when the list does not have it.
    int Posicao(int64_t chave) const;

    // Second pass: the position of its next row, -1 for a row the first pass did not have there
    // (were the two passes ever given different rows): it is passed over, as are the rows the
    // first pass had and the second no longer finds.
    int Proxima(int64_t chave);

private:
    std::vector<int64_t> FChaves;                 // by position
    std::vector<std::pair<int64_t, int>> FIndice; // by key: its first position
    int FProxima = 0;
};
