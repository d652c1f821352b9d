#pragma once
// Short reads of the current row of a query, as the population steps use them.
#include <string>
#include <string_view>

#include "Consulta.h"

inline std::string Texto(const TConsulta& q, std::string_view campo) { return q.FieldByName(campo).AsString(); }
inline Currency Valor(const TConsulta& q, std::string_view campo) { return q.FieldByName(campo).AsCurrency(); }
