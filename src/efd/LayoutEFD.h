#pragma once
// The published field layouts of every EFD ICMS/IPI register, 0000 to 9999, in layout order.
#include <span>

#include "Layout.h"

namespace efd {
std::span<const TRegistroLayout> LayoutEFD();
}
