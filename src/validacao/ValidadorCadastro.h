#pragma once
#include "FaixasCEP.h"
#include "TabelaMunicipios.h"
#include "Validador.h"

#include <memory>
#include <string>

namespace validacao {

// The registry checks of block 0 behind the TValidador interface.
class TValidadorCadastro final : public TValidador {
public:
    // Uses the tables beside the executable, read at the first CEP or municipality check.
    TValidadorCadastro() = default;
    // Reads the tables from pasta now; throws ErroTabela naming the file that is missing.
    explicit TValidadorCadastro(const std::string& pasta);

    bool CNPJValido(std::string_view cnpj) const override;
    bool CPFValido(std::string_view cpf) const override;
    bool UFValida(std::string_view uf) const override;
    bool IEValida(std::string_view ie, std::string_view uf) const override;
    bool CEPValido(std::string_view cep, std::string_view uf) const override;
    bool CodMunValido(int codMun) const override;

private:
    const TTabelaMunicipios& Municipios() const;
    const TFaixasCEP& FaixasCEP() const;

    // Empty when the default tables are used.
    std::shared_ptr<const TTabelaMunicipios> municipios_;
    std::shared_ptr<const TFaixasCEP> faixasCEP_;
};
}
