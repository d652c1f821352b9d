#pragma once
// Block 9 writer of the EFD Contribuições file: that of every SPED file; nothing fills it but the file writer.
#include "EPCBloco_9.h"

namespace epc {
using ::TBloco_9;
} // namespace epc
