/*
 * Holds the municipality codes read from a TSV table, kept sorted so that Contem answers by binary
 * search.
 */
#include "TabelaMunicipios.h"

#include "Digitos.h"
#include "ErroTabela.h"
#include "LeitorTSV.h"
#include "Plataforma.h"

#include <algorithm>

namespace validacao {

TTabelaMunicipios::TTabelaMunicipios(std::vector<int> codigos)
    : codigos_(std::move(codigos))
{
    std::ranges::sort(codigos_);
}

TTabelaMunicipios TTabelaMunicipios::Carrega(const std::string& pasta)
{
    constexpr std::string_view nome = "Tabela de municípios";
    const std::string caminho = JuntaCaminho(pasta, kArquivo);
    std::vector<int> codigos;
    for (const TLinhaTSV& linha : LeTSV(caminho, nome, "codigo_ibge")) {
        // Only the first column is used; each row has at least one field.
        const std::string& codigo = linha.campos.front();
        // Rejecting anything other than 7 digits keeps Numero within int range.
        if (codigo.size() != 7 || !digitos::SoDigitos(codigo))
            throw ErroTabela(MensagemLinhaInvalida(nome, caminho, linha.numero));
        codigos.push_back(digitos::Numero(codigo));
    }
    return TTabelaMunicipios(std::move(codigos));
}

// Duplicate codes in the file are harmless to the binary search.
bool TTabelaMunicipios::Contem(int codigo) const { return std::ranges::binary_search(codigos_, codigo); }
} // namespace validacao
