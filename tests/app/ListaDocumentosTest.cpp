#include "ListaDocumentos.h"

#include <gtest/gtest.h>
#include <vector>

// A key's position is its first one: the children of a repeated row go to its first occurrence.
TEST(ListaDocumentos, PositionOfAKeyIsItsFirst)
{
    TListaDocumentos lista;
    for (int64_t chave : {50, 30, 50, 90})
        lista.Adiciona(chave);
    lista.Conclui();
    EXPECT_EQ(lista.Documentos(), 4);
    EXPECT_EQ(lista.Posicao(50), 0);
    EXPECT_EQ(lista.Posicao(30), 1);
    EXPECT_EQ(lista.Posicao(90), 3);
    EXPECT_EQ(lista.Posicao(70), -1);
}

// The second reading gets each row's place in the first; rows the first did not have there are
// passed over (-1), rows it had and the second lacks are skipped.
TEST(ListaDocumentos, SecondReadingFollowsTheFirst)
{
    struct Caso {
        const char* nome;
        std::vector<int64_t> primeira, segunda;
        std::vector<int> posicoes;
    };
    const Caso casos[] = {
        {"igual, com repetida", {5, 3, 5, 9}, {5, 3, 5, 9}, {0, 1, 2, 3}},
        {"linha que sumiu", {1, 2, 3, 4}, {1, 3, 4}, {0, 2, 3}},
        {"linha nova", {1, 2, 3}, {1, 7, 2, 3}, {0, -1, 1, 2}},
        {"linha que mudou de lugar", {1, 2, 3}, {1, 3, 2}, {0, 2, -1}},
        {"repetida a mais", {1, 2}, {1, 1, 2}, {0, -1, 1}},
        {"primeira vazia", {}, {4}, {-1}},
    };
    for (const Caso& c : casos) {
        TListaDocumentos lista;
        for (int64_t chave : c.primeira)
            lista.Adiciona(chave);
        lista.Conclui();
        std::vector<int> posicoes;
        for (int64_t chave : c.segunda)
            posicoes.push_back(lista.Proxima(chave));
        EXPECT_EQ(posicoes, c.posicoes) << c.nome;
    }
}
