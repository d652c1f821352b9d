#pragma once
// Number texts of the register fields: fixed decimals and Delphi-style masks ("#0.00"), no thousands separator.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Currency.h"

// Exactly `decimais` decimals (an integer when decimais <= 0), rounding half away from zero.
std::string FormataFixo(Currency valor, int decimais, char separador = ',');
// Doubles are read to 18 significant digits first, as an extended-precision conversion would.
std::string FormataFixo(double valor, int decimais, char separador = ',');
// `mascara`: '0' a mandatory digit, '#' an optional one, '.' the place of the separator.
// Rounding to the mask's decimals is half away from zero.
std::string FormataMascara(Currency valor, std::string_view mascara, char separador = ',');
// Reads an optional sign and decimal digits; nullopt when the text is anything else. Very long
// numbers saturate at a billion, which keeps them out of every code table.
std::optional<int64_t> LeInteiro(std::string_view texto);
