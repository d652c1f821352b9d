#pragma once
// SQL texts of the queries that feed block 1 of the EFD ICMS/IPI file: the values of register 1400
// by municipality and the card receipts of register 1601. 0: start, 1: end of the period.
#include <string>
#include <string_view>

namespace SqlBloco1 {

// ICMS-ST plus IPI of the period's entries, by municipality of the receiving store.
extern const std::string_view Registro1400E;
// ICMS-ST plus IPI of the period's exit invoices, by municipality of the issuing store.
extern const std::string_view Registro1400S;
// Card and payment-institution receipts of the period's invoices, by holder of the titles.
extern const std::string Registro1601;

} // namespace SqlBloco1
