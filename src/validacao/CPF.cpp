#include "CPF.h"

#include "Digitos.h"

namespace validacao {

bool CPFValido(std::string_view cpf)
{
    using namespace digitos;
    // 111.111.111-11 and the like pass the digit arithmetic but were never issued.
    if (cpf.size() != 11 || !SoDigitos(cpf) || TodosIguais(cpf))
        return false;
    return Digito(cpf, 10) == Modulo11(SomaDecrescente(cpf.substr(0, 9)))
        && Digito(cpf, 11) == Modulo11(SomaDecrescente(cpf.substr(0, 10)));
}
} // namespace validacao
