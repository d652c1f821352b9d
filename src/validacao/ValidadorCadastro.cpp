/*
 * Implements TValidador by forwarding the table-free checks to the free functions and the
 * municipality and CEP checks to tables. The constructor taking a folder reads both tables at
 * construction, and an ErroTabela from either escapes it. Copies share the tables through
 * shared_ptr. When a pointer is empty, the default tables beside the executable are used instead.
 */
#include "ValidadorCadastro.h"

#include "CNPJ.h"
#include "CPF.h"
#include "InscricaoEstadual.h"
#include "TabelasPadrao.h"
#include "UF.h"

namespace validacao {

TValidadorCadastro::TValidadorCadastro(const std::string& pasta)
    : municipios_(std::make_shared<const TTabelaMunicipios>(TTabelaMunicipios::Carrega(pasta)))
    , faixasCEP_(std::make_shared<const TFaixasCEP>(TFaixasCEP::Carrega(pasta)))
{
}

const TTabelaMunicipios& TValidadorCadastro::Municipios() const
{
    // Falls back to the table beside the executable, which may throw ErroTabela on its first read.
    return municipios_ ? *municipios_ : MunicipiosPadrao();
}

const TFaixasCEP& TValidadorCadastro::FaixasCEP() const { return faixasCEP_ ? *faixasCEP_ : FaixasCEPPadrao(); }

bool TValidadorCadastro::CNPJValido(std::string_view cnpj) const { return validacao::CNPJValido(cnpj); }
bool TValidadorCadastro::CPFValido(std::string_view cpf) const { return validacao::CPFValido(cpf); }
bool TValidadorCadastro::UFValida(std::string_view uf) const { return validacao::UFValida(uf); }

bool TValidadorCadastro::IEValida(std::string_view ie, std::string_view uf) const
{
    return validacao::IEValida(ie, uf);
}

bool TValidadorCadastro::CEPValido(std::string_view cep, std::string_view uf) const
{
    return FaixasCEP().CEPValido(cep, uf);
}

bool TValidadorCadastro::CodMunValido(int codMun) const { return Municipios().Contem(codMun); }
} // namespace validacao
