/*
 * Fills a fixed record for each kind of frame and copies its leading bytes out as a Bytes value.
 * Requests leave here with their checksum bytes at 0, so the sender has to fill them in after the
 * last change to the frame; responseFrame alone goes through withChecksum itself. The text frames
 * are cut to the length of their text, while the others take the whole record.
 */
#include "Build.h"

namespace vantrel {

Bytes commandFrame(std::uint8_t command) {
    const tSendCommand record{makeHeader(command, sizeof(tSendCommand)), cCR, cLF};
    return recordBytes(record, sizeof record);
}

Bytes oneByteFrame(std::uint8_t command, std::uint8_t value) {
    const tSendJasnosc record{makeHeader(command, sizeof(tSendJasnosc)), value, 0, cCR, cLF};
    return recordBytes(record, sizeof record);
}

Bytes staticTextFrame(const StaticTextFields& fields, std::u16string_view text) {
    tSendText record{};
    const std::size_t size = cTextFrameFixed + text.size();
    record.Header = makeHeader(cmd_putText, size);
    record.Colors = {fields.color, fields.colorBack};
    record.Layout = {fields.x, fields.y, fields.font};
    // Must run before recordBytes copies the record. An overlong text throws here, so a size that
    // makeHeader narrowed to 16 bits does not get out in a frame.
    StringToAnsiCharSS(text, textArea(record));
    return recordBytes(record, size);
}

Bytes textWindowFrame(const TextWindowFields& fields, std::u16string_view text) {
    tSendTextFrame record{};
    const std::size_t size = cTextWindowFrameFixed + text.size();
    record.Header = makeHeader(cmd_putTextFrame, size);
    record.Colors = {fields.color, fields.colorBack};
    record.Frame = fields.frame;
    // The values are positional: unlike the static text's layout, the font comes first here.
    record.Layout = {fields.font,   fields.left,      fields.top,     fields.width,
                     fields.height, fields.stepHoriz, fields.stepVert};
    StringToAnsiCharSS(text, textArea(record));
    return recordBytes(record, size);
}

Bytes flashPageFrame(std::uint32_t address, std::span<const std::uint8_t> data) {
    tProgramFlashPage record{};
    record.Header = makeHeader(cmd_ProgramFlashPage, sizeof record);
    record.address = address;
    // CR and LF stay behind the full page area whatever the length of data, so the frame's size
    // does not depend on it.
    std::memcpy(record.frame, data.data(), std::min(data.size(), sizeof record.frame));
    record.CR = cCR;
    record.LF = cLF;
    return recordBytes(record, sizeof record);
}

Bytes brightnessFrame(std::uint8_t level) {
    return oneByteFrame(cmd_setJasnosc, level);
}

Bytes graphicFrame(std::uint8_t number) {
    return oneByteFrame(cmd_putLogo, number);
}

Bytes clearScreenFrame() {
    return commandFrame(cmd_FillScreen);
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
