#pragma once
// Block 9 writer of the EFD ICMS/IPI file: that of every SPED file; nothing fills it but the file writer.
#include "EFDBloco_9.h"

namespace efd {
using ::TBloco_9;
} // namespace efd
