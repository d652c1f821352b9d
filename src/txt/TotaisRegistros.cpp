/*
 * Builds a block's register totals for block 9: codes of the block's letter in layout-table order,
 * then counted codes missing from the table, in code order.
 */
#include "TotaisRegistros.h"

std::vector<TTotalRegistro> TotaisDoBloco(const TSPED& bloco, char letra, bool comDados)
{
    std::vector<TTotalRegistro> totais;
    size_t conhecidos = 0;
    for (const TRegistroLayout& r : bloco.TabelaLayout()) {
        if (r.Bloco() != letra)
            continue;
        const int n = bloco.LinhasDoRegistro(r.REG);
        if (n > 0 || (r.Sempre9900 && comDados))
            totais.push_back({std::string(r.REG), n});
        if (n > 0)
            ++conhecidos;
    }
    // Fewer matches than counted codes means some code may be outside the table.
    if (conhecidos < bloco.LinhasPorRegistro().size())
        for (const auto& [reg, n] : bloco.LinhasPorRegistro())
            if (n > 0 && !ProcuraLayout(bloco.TabelaLayout(), reg))
                totais.push_back({reg, n});
    return totais;
}
