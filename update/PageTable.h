// The page table of an update: the file cut into 256-byte pages, each with its address.
#pragma once

#include "Frames.h"
#include "UpdateFile.h"

#include <cstdint>

namespace vantrel {

#pragma pack(push, 1)

// One page of an update in the page table.
struct tPart {
    std::uint8_t buf[cFlashPageData];
    bool status;
    std::uint32_t adres;
};

struct tSendFlash {
    tPart Part[cFlashPages];
    std::int32_t PartSendCount;
    std::int32_t PartSendTry;
    std::int32_t PartFileSize;
};

#pragma pack(pop)

static_assert(sizeof(tPart) == 261);

// Cuts the image into the table's pages, each addressed at its number x 256; the last page
// holds what is left of the image and zeros after it.
void PrepareToFlash(tSendFlash& table, const FlashImage& image);

} // namespace vantrel
