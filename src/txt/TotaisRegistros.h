#pragma once
// The register totals of a block, as block 9 of both SPED files lists them: the lines the block
// wrote under each register code, in the order of the file's layout table.
#include <string>
#include <utility>
#include <vector>

#include "SpedBase.h"

struct TTotalRegistro {
    std::string REG;
    int Quantidade = 0;
};

// Codes with lines, and the codes the layout totals whenever the block has data (`comDados`) even
// with none; lines under a code the layout does not know come last.
std::vector<TTotalRegistro> TotaisDoBloco(const TSPED& bloco, char letra, bool comDados);
