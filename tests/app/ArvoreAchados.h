#pragma once
// The rows of the grouped findings that are findings (rule, [document,] finding), walked in order.
#include <QAbstractItemModel>
#include <vector>

inline std::vector<QModelIndex> FolhasAchados(const QAbstractItemModel& modelo, const QModelIndex& pai = {})
{
    std::vector<QModelIndex> folhas;
    for (int i = 0; i < modelo.rowCount(pai); ++i) {
        const QModelIndex filho = modelo.index(i, 0, pai);
        if (pai.isValid() && modelo.rowCount(filho) == 0) {
            folhas.push_back(filho);
            continue;
        }
        const auto abaixo = FolhasAchados(modelo, filho);
        folhas.insert(folhas.end(), abaixo.begin(), abaixo.end());
    }
    return folhas;
}
