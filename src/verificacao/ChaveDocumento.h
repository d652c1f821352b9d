#pragma once
// The 44-digit access key of electronic documents (NF-e, NFC-e, CT-e, BP-e...): its parts and its check digit.
#include <string_view>

namespace verificacao {

struct TChaveDocumento {
    std::string_view UF;      // IBGE state code, 2 digits
    std::string_view AnoMes;  // yymm
    std::string_view CNPJ;    // issuer, 14 (a CPF issuer: "000" + CPF)
    std::string_view Modelo;  // 2
    std::string_view Serie;   // 3
    std::string_view Numero;  // 9
};

// 44 digits.
bool FormatoChave(std::string_view chave);
// Modulo 11 over the first 43 digits, weights 2 to 9 from the right; remainder 0 or 1 gives 0.
bool DigitoChaveValido(std::string_view chave);
// The parts of a key of the right format.
TChaveDocumento PartesChave(std::string_view chave);

// IBGE code of a state ("SP" -> 35), 0 when unknown.
int CodigoUF(std::string_view uf);

} // namespace verificacao
