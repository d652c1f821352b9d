#pragma once
// Reading the field texts of a written line: values with a decimal comma, ddmmyyyy dates, digit strings.
#include <optional>
#include <string>
#include <string_view>

#include "Currency.h"

namespace verificacao {

bool SoAlgarismos(std::string_view s);
// "1234,56" (any number of decimals, extra places beyond four dropped); an empty or malformed text gives nullopt.
std::optional<Currency> LeValor(std::string_view s);
// The value, or zero when the field is empty or malformed (its format is reported on its own).
Currency ValorOuZero(std::string_view s);
// A number text that is greater than zero (any decimals, no sign).
bool Positivo(std::string_view s);
// ddmmyyyy as yyyymmdd, to compare dates as integers; nullopt when it is not a real date.
std::optional<int> LeData(std::string_view ddmmyyyy);
// dd/mm/aaaa of a ddmmyyyy text.
std::string DataTexto(std::string_view ddmmyyyy);
// The value with two decimals and a decimal comma, for messages.
std::string ValorTexto(Currency v);
// Integer of a digit string (up to 18 digits); nullopt otherwise.
std::optional<long long> LeInteiroCampo(std::string_view s);

} // namespace verificacao
