#pragma once
#include <string>
#include <vector>

namespace validacao {

// The IBGE municipality codes. Every code in the table is valid, including the few real ones whose
// seventh digit does not match the usual IBGE check digit.
class TTabelaMunicipios {
public:
    static constexpr const char* kArquivo = "ibge_municipios.tsv";

    // Reads pasta/ibge_municipios.tsv; throws ErroTabela when it is missing or malformed.
    static TTabelaMunicipios Carrega(const std::string& pasta);

    bool Contem(int codigo) const;
    std::size_t Tamanho() const { return codigos_.size(); }

private:
    explicit TTabelaMunicipios(std::vector<int> codigos);
    std::vector<int> codigos_; // sorted
};

// Looks the code up in the table beside the executable, read once at first use.
bool CodMunValido(int codigo);
}
