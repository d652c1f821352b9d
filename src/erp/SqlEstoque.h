#pragma once
// SQL texts of the stock queries of the EFD ICMS/IPI file: the inventory (H010) and the stock
// position of the period's moved items (K200). Parameters are positional ('?').
#include <string>
#include <string_view>

namespace SqlEstoque {

// The FROM and WHERE of the items the inventory lists (aliases Q item, Q1 unit, I ICMS, CLF class,
// C tax situation); block 0 defines these items when the inventory is asked for.
extern const std::string_view ItensInventario;
// Every active item with a fiscal class, its values by each valuation basis and its computed and
// recorded stock at the inventory date. Every parameter is the inventory date. Ordered by item.
extern const std::string RegistroH010;
// The active items moved in the period, one row each (column ITEM): those block K lists and block 0
// defines. Start and end alternating, six parameters.
std::string ItensMovidos();
// The active items moved in the period (entries, exit invoices, point of sale) with their recorded
// stock, one row per item and kind of movement. Start and end alternating. Ordered by item.
extern const std::string RegistroK200;

} // namespace SqlEstoque
