#pragma once
// SQL texts of the queries that feed block D of the EFD ICMS/IPI file: the transport documents
// (CT-e) the carriers issued for the company's purchases. Parameters are positional ('?').
#include <string_view>

namespace SqlBlocoD {

// The period's CT-e that refer to an entry invoice of the database, one row per freight indicator
// of the invoices referred to. 0: start, 1: end. Ordered by CT-e key, status and freight indicator.
extern const std::string_view RegistroD100;
// The tax data of one CT-e. 0: start, 1: end, 2: CT-e key.
extern const std::string_view RegistroD190;
// The period's CT-e RegistroD100 does not select, each with why (MOTIVO: 1 issuer not in the ERP,
// 2 nature not in the ERP, 3 refers to no entry invoice of the ERP). 0: start, 1: end.
extern const std::string_view ConhecimentosForaDoD100;

} // namespace SqlBlocoD
