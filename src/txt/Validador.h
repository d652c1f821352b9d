#pragma once
// Yes/no answers about Brazilian registry numbers, asked by the soft checks of block 0.
#include <string_view>

class TValidador {
public:
    virtual ~TValidador() = default;
    virtual bool CNPJValido(std::string_view cnpj) const = 0;
    virtual bool CPFValido(std::string_view cpf) const = 0;
    virtual bool UFValida(std::string_view uf) const = 0;
    virtual bool IEValida(std::string_view ie, std::string_view uf) const = 0;
    virtual bool CEPValido(std::string_view cep, std::string_view uf) const = 0;
    virtual bool CodMunValido(int codMun) const = 0;
};
