#pragma once
// Check digits of Brazilian documents, so generated sample data passes the soft checks of block 0.
#include <cstdint>
#include <string>
#include <string_view>

// The first 12 digits followed by their two check digits.
std::string CompletaCnpj(std::string_view doze);
// The first 9 digits followed by their two check digits.
std::string CompletaCpf(std::string_view nove);
// A São Paulo state registration (12 digits) from 10 digits: the first 8 and the 10th-11th;
// the check digits go to positions 9 and 12.
std::string CompletaInscricaoSP(std::string_view dez);
// EAN-13 bar code from its first 12 digits.
std::string CompletaEan13(std::string_view doze);
// NF-e/CT-e access key (44 digits) from its first 43.
std::string CompletaChaveAcesso(std::string_view quarentaETres);

// The decimal digits of a number, left-filled with zeros to the width.
std::string Digitos(int64_t numero, int largura);
