#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace validacao {

// The postal code ranges of each state. Legacy ranges ('antiga') count: old registrations still hold them.
class TFaixasCEP {
public:
    static constexpr const char* kArquivo = "cep_faixas_uf.tsv";

    // Reads pasta/cep_faixas_uf.tsv; throws ErroTabela when it is missing or malformed.
    static TFaixasCEP Carrega(const std::string& pasta);

    // 8 digits inside one of the state's ranges. For "EX" (abroad) no Brazilian range applies: any
    // 8 digits pass. Any other UF fails.
    bool CEPValido(std::string_view cep, std::string_view uf) const;

private:
    struct TFaixa {
        std::string uf;
        int inicio;
        int fim;
    };
    explicit TFaixasCEP(std::vector<TFaixa> faixas);
    std::vector<TFaixa> faixas_; // sorted by UF
};

// Checks against the table beside the executable, read once at first use.
bool CEPValido(std::string_view cep, std::string_view uf);
}
