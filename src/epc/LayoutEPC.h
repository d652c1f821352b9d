#pragma once
// The published field layouts of every EFD Contribuições register, 0000 to 9999, in layout order.
#include <span>

#include "Layout.h"

namespace epc {
std::span<const TRegistroLayout> LayoutEPC();
}
