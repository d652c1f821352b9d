#pragma once
// The format of one filled field against its published layout: type, decimals and size.
#include <string_view>

#include "Layout.h"

namespace verificacao {

enum class TFalhaCampo { Nenhuma, NaoNumerico, Negativo, Decimais, Tamanho, TamanhoExato };

// `valor` is the field as written (Windows-1252: one byte per character) and not empty.
// N: digits, with a comma and exactly `Decimais` digits after it when the field has decimals.
// Sizes count every character, the comma included. A number with a minus sign is told apart: the
// layout has no sign, so a negative amount or quantity from the ERP cannot be written.
TFalhaCampo ConfereCampo(const TCampoLayout& campo, std::string_view valor);

} // namespace verificacao
