#include "ListaDocumentos.h"

#include <algorithm>

void TListaDocumentos::Adiciona(int64_t chave) { FChaves.push_back(chave); }

void TListaDocumentos::Conclui()
{
    FIndice.clear();
    FIndice.reserve(FChaves.size());
    for (int i = 0; i < Documentos(); ++i)
        FIndice.emplace_back(FChaves[i], i);
    // Positions already ascend within a key: the first one of each stays.
    std::stable_sort(FIndice.begin(), FIndice.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    FIndice.erase(std::unique(FIndice.begin(), FIndice.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  FIndice.end());
    FIndice.shrink_to_fit();
    FProxima = 0;
}

int TListaDocumentos::Posicao(int64_t chave) const
{
    const auto p = std::lower_bound(FIndice.begin(), FIndice.end(), chave,
                                    [](const auto& a, int64_t c) { return a.first < c; });
    return p != FIndice.end() && p->first == chave ? p->second : -1;
}

int TListaDocumentos::Proxima(int64_t chave)
{
    int posicao = FProxima < Documentos() && FChaves[FProxima] == chave ? FProxima : Posicao(chave);
    // Behind the reading (a new or moved row): not a document of the first list at this place.
    if (posicao < FProxima)
        return -1;
    FProxima = posicao + 1;
    return posicao;
}
