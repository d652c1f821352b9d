#pragma once
// Short reads of the current row of a query, as the population steps use them.
#include <string>
#include <string_view>

#include "Consulta.h"
#include "TXTClass.h"

inline std::string Texto(const TConsulta& q, std::string_view campo) { return q.FieldByName(campo).AsString(); }
// A code read by meaning: fixed-width columns come back blank-padded.
inline std::string Codigo(const TConsulta& q, std::string_view campo)
{
    return std::string(TrimBrancos(q.FieldByName(campo).AsString()));
}
inline Currency Valor(const TConsulta& q, std::string_view campo) { return q.FieldByName(campo).AsCurrency(); }
// The same reads through a column resolved once per statement, for loops over many rows.
inline std::string Codigo(const TCampo& c) { return std::string(TrimBrancos(c.AsString())); }
