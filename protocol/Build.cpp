#include "Build.h"

namespace vantrel {

Bytes commandFrame(std::uint8_t command) {
    const tSendCommand record{makeHeader(command, sizeof(tSendCommand)), cCR, cLF};
    return recordBytes(record, sizeof record);
}

Bytes jasnoscFrame(std::uint8_t command, std::uint8_t value) {
    const tSendJasnosc record{makeHeader(command, sizeof(tSendJasnosc)), value, 0, cCR, cLF};
    return recordBytes(record, sizeof record);
}

Bytes responseFrame(std::uint8_t command, std::uint32_t value, std::uint8_t response,
                    std::uint8_t extra) {
    const tGetCommand record{
        makeHeader(command, sizeof(tGetCommand)), value, response, extra, cCR, cLF};
    return withChecksum(recordBytes(record, sizeof record));
}

Bytes withChecksum(Bytes frame) {
    fillChecksum(frame);
    return frame;
}

} // namespace vantrel
