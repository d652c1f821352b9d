#pragma once
// SQL texts of the stock queries of the EFD ICMS/IPI file: the inventory (H010) and the stock
// position of the period's moved items (K200). Parameters are positional ('?').
#include <string_view>

namespace SqlEstoque {

// Every active item with a fiscal class, its values by each valuation basis and its computed and
// recorded stock at the inventory date. Every parameter is the inventory date. Ordered by item.
extern const std::string_view RegistroH010;
// The active items moved in the period (entries, exit invoices, point of sale) with their recorded
// stock, one row per item and kind of movement. Start and end alternating. Ordered by item.
extern const std::string_view RegistroK200;

} // namespace SqlEstoque
