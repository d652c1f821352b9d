#pragma once
// The sample schema with every column typed otherwise within its family, as another installation of
// the ERP may have it: dates as DATE or TIMESTAMP, money as DOUBLE PRECISION or DECIMAL, codes as
// CHAR, VARCHAR or a number. The program must read the same rows from either.
#include <string>
#include <string_view>

std::string EsquemaVariante(std::string_view script);
