/*
 * Fills every page of the send table from a flash image and resets its send counters.
 */
#include "PageTable.h"

#include <algorithm>

namespace vantrel {

void PrepareToFlash(tSendFlash& table, const FlashImage& image) {
    table.PartSendCount = 0;
    table.PartSendTry = 0;
    for (std::size_t p = 0; p < cFlashPages; ++p) {
        tPart& part = table.Part[p];
        part.status = false;
        part.adres = std::uint32_t(p * cFlashPageData);
        // Clamping the start to the image's size keeps the unsigned subtraction below from
        // wrapping; pages past the end copy nothing.
        const std::size_t from = std::min(p * cFlashPageData, image.size());
        const std::size_t count = std::min(cFlashPageData, image.size() - from);
        std::fill(std::begin(part.buf), std::end(part.buf), std::uint8_t{0});
        std::copy_n(image.begin() + std::ptrdiff_t(from), count, std::begin(part.buf));
    }
}

} // namespace vantrel
