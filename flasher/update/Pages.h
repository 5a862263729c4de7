// The update's page frames.
#pragma once

#include "Codec.h"
#include "MainUnitData.h"

namespace vantrel {

// The 272-byte frame of one page of the table, checksum filled in.
Bytes pageFrame(const tPart& part);

} // namespace vantrel
