#pragma once
// SQL texts of block D of the EFD Contribuições file: the period's CT-e (the fiscal file's selection)
// and the goods each one carried, by PIS/COFINS situation and rate (2 date parameters each).
#include <string_view>

namespace SqlContribuicoesD {

extern const std::string_view RegistroD100;
// Per CT-e (ID, in RegistroD100's order), the value of the goods it carried under each situation
// and rate of the items' own entry credit.
extern const std::string_view RegistroD101_105;
// The period's CT-e RegistroD100 does not select, each with why (MOTIVO: 1 issuer not in the ERP,
// 2 nature not in the ERP, 3 no entry of the ERP among the invoices it refers to).
extern const std::string_view ConhecimentosForaDoD100;

} // namespace SqlContribuicoesD
