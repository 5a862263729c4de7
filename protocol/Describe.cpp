/*
 * Writes a frame as one readable line: direction, command name, the fields that are present, size
 * and checksum verdict. appendFrameDescription leads the way: it settles the direction, then hands
 * a Reader over the bytes and a Line over the output to describeRequest or describeAnswer, and
 * ends with describeChecksum. Frames may be cut anywhere, so each field is tested with Reader::has
 * before it is read. The words come from a FrameWords table; frameWords supplies the one for the
 * current language and keeps the translated tables behind a mutex, the only state that outlives a
 * call.
 */
#include "Describe.h"

#include "Codec.h"
#include "Frames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <mutex>

namespace vantrel {

namespace {

// Every word of the table, for its translation as a whole.
constexpr std::array cEveryWord = {&FrameWords::toController,
                                   &FrameWords::fromController,
                                   &FrameWords::unknownDirection,
                                   &FrameWords::noBytes,
                                   &FrameWords::notStart,
                                   &FrameWords::insteadOf,
                                   &FrameWords::unknownCommand,
                                   &FrameWords::cut,
                                   &FrameWords::length,
                                   &FrameWords::noCrLf,
                                   &FrameWords::checksumOk,
                                   &FrameWords::checksumBad,
                                   &FrameWords::expected,
                                   &FrameWords::response,
                                   &FrameWords::responseOk,
                                   &FrameWords::responseWrong,
                                   &FrameWords::responseRepeat,
                                   &FrameWords::brightness,
                                   &FrameWords::automatic,
                                   &FrameWords::graphic,
                                   &FrameWords::text,
                                   &FrameWords::x,
                                   &FrameWords::y,
                                   &FrameWords::font,
                                   &FrameWords::colour,
                                   &FrameWords::background,
                                   &FrameWords::window,
                                   &FrameWords::left,
                                   &FrameWords::top,
                                   &FrameWords::width,
                                   &FrameWords::height,
                                   &FrameWords::steps,
                                   &FrameWords::page,
                                   &FrameWords::address,
                                   &FrameWords::firmware,
                                   &FrameWords::board,
                                   &FrameWords::bytes,
                                   &FrameWords::outsideFrames};
// Works because the members of FrameWords are all string_views: a member added there alone makes
// the struct larger than the list and stops the build.
static_assert(sizeof(FrameWords) == cEveryWord.size() * sizeof(std::string_view),
              "a word added to FrameWords is listed in cEveryWord too");

// A translated table and the texts its words point into.
struct TranslatedWords {
    // The views in words point into these strings, so a table must stay where it was built: a
    // copied or moved one would have views that still refer to the old object's strings.
    std::array<std::string, cEveryWord.size()> texts;
    FrameWords words;
};

// The frame's bytes, read only where they are there.
class Reader {
public:
    // Keeps a view only; the frame's bytes must outlive the Reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool has(std::size_t offset, std::size_t count) const {
        // Compares with the bytes left after offset instead of adding offset and count, a sum that
        // could wrap. In a 12-byte frame has(8, 4) is true and has(10, 4) is false, as only 2
        // bytes remain.
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    // None of the readers from here on checks its offset; the caller must first have asked has()
    // for the full width of the value.
    std::uint8_t u8(std::size_t offset) const { return bytes_[offset]; }
    std::int8_t s8(std::size_t offset) const { return static_cast<std::int8_t>(bytes_[offset]); }
    std::uint16_t u16(std::size_t offset) const {
        // Put together byte by byte, low byte first, so neither the host's byte order nor the
        // alignment matters: 2C 01 reads as 300.
        return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }
    std::int16_t s16(std::size_t offset) const { return static_cast<std::int16_t>(u16(offset)); }
    std::uint32_t u32(std::size_t offset) const {
        // The low half comes first, so 2A 01 00 00 reads as 0x0000012A. Both halves are widened
        // before the shift to keep the arithmetic unsigned.
        return std::uint32_t{u16(offset)} | std::uint32_t{u16(offset + 2)} << 16;
    }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
};

// Appends to a string the caller owns, after whatever it already holds. Both the string and the
// words are held by reference and must outlive the Line. Most writers return the Line, so that
// calls can be chained.
class Line {
public:
    Line(std::string& out, const FrameWords& words) : out_(out), words_(words) {}

    const FrameWords& words() const { return words_; }

    Line& operator<<(std::string_view text) {
        out_.append(text);
        return *this;
    }
    Line& operator<<(char c) {
        out_.push_back(c);
        return *this;
    }
    Line& number(long long value) {
        // A 64-bit value needs at most 20 characters with its sign, so to_chars cannot run out of
        // room and its error code is not looked at.
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        out_.append(digits, written.ptr);
        return *this;
    }
    Line& hexByte(std::uint8_t b) {
        appendHexByte(out_, b);
        return *this;
    }
    Line& hex32(std::uint32_t value) {
        appendHex32(out_, value);
        return *this;
    }
    // A field: ", word value".
    Line& field(std::string_view word, long long value) {
        *this << ", " << word << ' ';
        return number(value);
    }
    // One UTF-16 code unit of the device's text as UTF-8; what cannot be shown on a line (control
    // codes, the quote and the backslash) as \xNN.
    void textUnit(char16_t unit) {
        // decodeDeviceText has already turned 0x80 to 0x91 into Polish letters, so from its output
        // only the bytes 0x92 to 0x9F reach the third test. Escaping the quote and the backslash
        // keeps the end of the quoted text and the escapes themselves unambiguous.
        if (unit < 0x20 || unit == 0x7F || (unit >= 0x80 && unit < 0xA0) || unit == u'"' ||
            unit == u'\\') {
            *this << "\\x";
            // Every unit that gets here is below 0xA0, so the cast loses nothing: a line feed
            // inside the text is written as \x0A.
            hexByte(static_cast<std::uint8_t>(unit));
        } else {
            appendUtf8(out_, unit);
        }
    }

private:
    std::string& out_;
    const FrameWords& words_;
};

bool endsWithCrLf(std::span<const std::uint8_t> frame) {
    // The size test comes first, because the index would wrap below zero on a frame of fewer than
    // two bytes.
    return frame.size() >= 2 && frame[frame.size() - 2] == cCR && frame.back() == cLF;
}

// The text of a text frame: from its Text field to the CR LF that ends the frame (or to the end
// of a cut frame).
void describeText(Line& line, const Reader& r, std::size_t textAt) {
    const auto frame = r.bytes();
    if (frame.size() <= textAt)
        return;
    std::size_t end = frame.size();
    // CR and LF are dropped only when both lie in the text area. With a single byte past textAt,
    // the CR would belong to the field before it, and cutting two bytes would put end before
    // textAt and make the length below wrap. A frame with just CR LF there shows an empty pair of
    // quotes.
    if (endsWithCrLf(frame) && end - 2 >= textAt)
        end -= 2;
    line << ", " << line.words().text << " \"";
    for (const char16_t unit : decodeDeviceText(frame.subspan(textAt, end - textAt)))
        line.textUnit(unit);
    line << '"';
}

void describeColours(Line& line, const Reader& r, std::size_t at) {
    // Asks for both colours at once, four bytes each with the text colour first, so a frame cut
    // inside the background shows neither.
    if (r.has(at, 8)) {
        line.field(line.words().colour, r.u32(at));
        line << ' ' << line.words().background << ' ';
        line.number(r.u32(at + 4));
    }
}

void describeStaticText(Line& line, const Reader& r) {
    // The text leads the line although it comes last in the frame; the fields after it are still
    // read by their own offsets.
    describeText(line, r, offsetof(tSendText, Text));
    // Testing Y alone also covers X, because X lies before it in the record. The font gets a test
    // of its own, since a cut frame may hold the position and end before it.
    if (r.has(offsetof(tSendText, Layout.Y), 2)) {
        line.field(line.words().x, r.s16(offsetof(tSendText, Layout.X)));
        line << ' ' << line.words().y << ' ';
        line.number(r.s16(offsetof(tSendText, Layout.Y)));
    }
    if (r.has(offsetof(tSendText, Layout.Font), 2))
        line.field(line.words().font, r.u16(offsetof(tSendText, Layout.Font)));
    describeColours(line, r, offsetof(tSendText, Colors));
}

void describeTextWindow(Line& line, const Reader& r) {
    const FrameWords& w = line.words();
    // Windows 0..7 are shown as "1".."8", as in the program's window list.
    if (r.has(offsetof(tSendTextFrame, Frame), 2))
        line.field(w.window, r.u16(offsetof(tSendTextFrame, Frame)) + 1LL);
    describeText(line, r, offsetof(tSendTextFrame, Text));
    // Height is the last of the four numbers in the record, so its presence proves Left, Top and
    // Width too. A change in the order of the layout's fields would break that.
    if (r.has(offsetof(tSendTextFrame, Layout.Height), 2)) {
        line.field(w.left, r.s16(offsetof(tSendTextFrame, Layout.Left)));
        line << ' ' << w.top << ' ';
        line.number(r.s16(offsetof(tSendTextFrame, Layout.Top)));
        line << ' ' << w.width << ' ';
        line.number(r.s16(offsetof(tSendTextFrame, Layout.Width)));
        line << ' ' << w.height << ' ';
        line.number(r.s16(offsetof(tSendTextFrame, Layout.Height)));
    }
    // StepVert follows StepHoriz, so this one test covers both. The steps are signed: a byte of FF
    // is shown as -1.
    if (r.has(offsetof(tSendTextFrame, Layout.StepVert), 1)) {
        line.field(w.steps, r.s8(offsetof(tSendTextFrame, Layout.StepHoriz)));
        line << ' ';
        line.number(r.s8(offsetof(tSendTextFrame, Layout.StepVert)));
    }
    if (r.has(offsetof(tSendTextFrame, Layout.Font), 2))
        line.field(w.font, r.u16(offsetof(tSendTextFrame, Layout.Font)));
    describeColours(line, r, offsetof(tSendTextFrame, Colors));
}

void describePage(Line& line, std::uint32_t address) {
    // Pages count from 0 and the division rounds down, so an address inside a page gives the
    // number of that page; the exact address follows in hex.
    line.field(line.words().page, address / cFlashPageData);
    line << ' ' << line.words().address << " $";
    line.hex32(address);
}

void describeBrightness(Line& line, std::uint8_t level) {
    line.field(line.words().brightness, level);
    // Level 0 is still printed as a number, with the word for automatic after it.
    if (level == 0)
        line << ' ' << line.words().automatic;
}

void describeRequest(Line& line, const Reader& r, Command command) {
    // There is no default, so a compiler that checks switches over enums can point here when a
    // command is added. A field that a cut frame lacks is left out without a word.
    switch (command) {
    case Command::TestConnect:
    case Command::Restart:
    case Command::UpgreadeCPU:
    case Command::FillScreen:
    case Command::getJasnosc:
    case Command::Set9600:
    case Command::Set115200:
    case Command::GetVersion:
        break; // the name says it all
    case Command::setJasnosc:
        if (r.has(offsetof(tSendJasnosc, Jasnosc), 1))
            describeBrightness(line, r.u8(offsetof(tSendJasnosc, Jasnosc)));
        break;
    case Command::putLogo:
        // The graphic's number sits where the brightness does, since oneByteFrame builds both
        // frames from tSendJasnosc.
        if (r.has(offsetof(tSendJasnosc, Jasnosc), 1))
            line.field(line.words().graphic, r.u8(offsetof(tSendJasnosc, Jasnosc)));
        break;
    case Command::putText:
        describeStaticText(line, r);
        break;
    case Command::putTextFrame:
        describeTextWindow(line, r);
        break;
    case Command::ProgramFlashPage:
        if (r.has(offsetof(tProgramFlashPage, address), 4))
            describePage(line, r.u32(offsetof(tProgramFlashPage, address)));
        break;
    }
}

void describeAnswer(Line& line, const Reader& r, Command command) {
    const FrameWords& w = line.words();
    // The response code is shown for every known command, before the values that only some answers
    // carry.
    if (r.has(offsetof(tGetCommand, Response), 1)) {
        line << ", " << w.response << ' ';
        switch (const std::uint8_t code = r.u8(offsetof(tGetCommand, Response))) {
        case rec_ResponseOK:
            line << w.responseOk;
            break;
        case rec_ResponseWrong:
            line << w.responseWrong;
            break;
        case rec_ResponseRepeat:
            line << w.responseRepeat;
            break;
        default:
            // A code outside the three known ones is shown in hex with a question mark, so the
            // line still tells what arrived.
            line.hexByte(code) << '?';
            break;
        }
    }
    // One test serves two records: the brightness answer reads this byte as Jasnosc and the
    // version answer as WersjaPCB. That holds only while both fields have the same offset.
    const bool extraThere = r.has(offsetof(tGetCommand, Jasnosc), 1);
    switch (command) {
    case Command::TestConnect:
    case Command::Restart:
    case Command::UpgreadeCPU:
    case Command::FillScreen:
    case Command::setJasnosc:
    case Command::putText:
    case Command::putTextFrame:
    case Command::Set9600:
    case Command::Set115200:
    case Command::putLogo:
        break; // the response says it all
    case Command::getJasnosc:
        if (extraThere)
            describeBrightness(line, r.u8(offsetof(tGetCommand, Jasnosc)));
        break;
    case Command::ProgramFlashPage:
        if (r.has(offsetof(tProgramFlashPageConfirm, address), 4))
            describePage(line, r.u32(offsetof(tProgramFlashPageConfirm, address)));
        break;
    case Command::GetVersion:
        if (r.has(offsetof(tGetVersion, Wersja), 4)) {
            // The firmware reports its version times 100: 102 is 1.02.
            const std::uint32_t version = r.u32(offsetof(tGetVersion, Wersja));
            char number[32];
            // The two-digit padding keeps 102 from reading as 1.2, and 110 comes out as 1.10. Even
            // the largest 32-bit value takes only 12 characters, well within the buffer.
            std::snprintf(number, sizeof number, " %u.%02u", static_cast<unsigned>(version / 100),
                          static_cast<unsigned>(version % 100));
            line << ", " << w.firmware << number;
        }
        if (extraThere)
            line.field(w.board, r.u8(offsetof(tGetVersion, WersjaPCB)));
        break;
    }
}

bool describeChecksum(Line& line, std::span<const std::uint8_t> frame) {
    // Too short to hold the field: nothing is written, and the caller gets the same false as for a
    // wrong checksum.
    if (frame.size() <= cChSumHigh)
        return false;
    if (verifyChecksum(frame)) {
        line << "; " << line.words().checksumOk;
        return true;
    }
    const std::uint16_t crc = frameCRC(frame);
    line << "; " << line.words().checksumBad << ": ";
    // Stored and expected bytes are both written in wire order, low byte first, so they can be
    // compared with a hex trace directly: an expected CRC of 0x1234 shows as 34 12.
    line.hexByte(frame[cChSumLow]) << ' ';
    line.hexByte(frame[cChSumHigh]) << ", " << line.words().expected << ' ';
    line.hexByte(static_cast<std::uint8_t>(crc & 0xFF)) << ' ';
    line.hexByte(static_cast<std::uint8_t>(crc >> 8));
    return false;
}

} // namespace

std::string_view commandName(Command command) {
    switch (command) {
    case Command::TestConnect:
        return "cmd_TestConnect";
    case Command::Restart:
        return "cmd_Restart";
    case Command::UpgreadeCPU:
        return "cmd_UpgreadeCPU";
    case Command::FillScreen:
        return "cmd_FillScreen";
    case Command::getJasnosc:
        return "cmd_getJasnosc";
    case Command::setJasnosc:
        return "cmd_setJasnosc";
    case Command::putText:
        return "cmd_putText";
    case Command::putTextFrame:
        return "cmd_putTextFrame";
    case Command::Set9600:
        return "cmd_Set9600";
    case Command::Set115200:
        return "cmd_Set115200";
    case Command::ProgramFlashPage:
        return "cmd_ProgramFlashPage";
    case Command::putLogo:
        return "cmd_putLogo";
    case Command::GetVersion:
        return "cmd_GetVersion";
    }
    // Reached only by a value cast to Command that matches no enumerator; the name is then empty,
    // as it is for an unknown code in the overload below.
    return {};
}

std::string_view commandName(std::uint8_t code) {
    const std::optional<Command> command = commandOf(code);
    return command ? commandName(*command) : std::string_view{};
}

FrameDirection inferDirection(std::span<const std::uint8_t> frame) {
    // An unknown code must stop here, because requestSizeFits would accept it at the plain command
    // size and the frame would pass for a request.
    if (frame.size() < 2 || !commandOf(frame[1]))
        return FrameDirection::Unknown;
    const auto declared = declaredFrameSize(frame);
    const auto fits = [&](std::size_t size, FrameDirection direction) {
        // The answer's size is decided before any request size, so a frame of that length is never
        // taken for a request.
        if (size == cResponseSize)
            return direction == FrameDirection::FromController;
        return direction == FrameDirection::ToController && requestSizeFits(frame[1], size);
    };
    for (const FrameDirection direction :
         {FrameDirection::FromController, FrameDirection::ToController})
        if (fits(frame.size(), direction) || (declared && fits(*declared, direction)))
            return direction;
    return FrameDirection::Unknown;
}

// Returns true only when the checksum verifies. A wrong start byte, an unknown command or a
// missing CR LF is written into the line but does not by itself make the result false; an empty or
// cut frame does.
bool appendFrameDescription(std::string& out, std::span<const std::uint8_t> frame,
                            FrameDirection direction, const FrameWords& words) {
    Line line(out, words);
    // Only an Unknown direction is inferred; one given by the caller is kept even if the sizes
    // speak against it.
    if (direction == FrameDirection::Unknown)
        direction = inferDirection(frame);
    line << (direction == FrameDirection::ToController     ? words.toController
             : direction == FrameDirection::FromController ? words.fromController
                                                           : words.unknownDirection)
         << ": ";
    if (frame.empty()) {
        line << words.noBytes;
        return false;
    }
    const Reader r(frame);
    // A wrong first byte does not end the description; the remaining bytes are still read at their
    // usual offsets.
    if (frame[0] != cBusStart) {
        line << words.notStart << ' ';
        line.hexByte(frame[0]) << ' ' << words.insteadOf << ' ';
        line.hexByte(cBusStart);
        if (frame.size() >= 2)
            line << ", ";
    }
    if (frame.size() >= 2) {
        const std::optional<Command> command = commandOf(frame[1]);
        if (!command) {
            line << words.unknownCommand << ' ';
            line.hexByte(frame[1]);
        } else {
            line << commandName(*command);
            // If the direction is still unknown, only the name is written, since the same offsets
            // hold different fields in a request and in an answer.
            if (direction == FrameDirection::FromController)
                describeAnswer(line, r, *command);
            else if (direction == FrameDirection::ToController)
                describeRequest(line, r, *command);
        }
        line << "; ";
    }
    const auto declared = declaredFrameSize(frame);
    if (declared) {
        line << "Size ";
        line.number(static_cast<long long>(*declared));
        if (*declared != frame.size())
            line << ", ";
    }
    // The real length is added only when it tells something new: a 12-byte frame declaring 12
    // shows just its Size, while 10 bytes declaring 16 show both numbers.
    if (!declared || *declared != frame.size()) {
        line << words.length << ' ';
        line.number(static_cast<long long>(frame.size()));
    }
    // A frame that stops before its end has no checksum to judge.
    const bool crLf = endsWithCrLf(frame);
    // Missing CR LF alone does not mean cut: a frame that has reached its declared size is
    // reported as lacking them and its checksum is still judged. Too few bytes to hold the Size
    // field count as cut unless they end in CR LF.
    if (!crLf && (!declared || frame.size() < *declared)) {
        line << "; " << words.cut;
        return false;
    }
    if (!crLf)
        line << "; " << words.noCrLf;
    return describeChecksum(line, frame);
}

void appendStrayDescription(std::string& out, std::span<const std::uint8_t> first,
                            std::size_t count, const FrameWords& words) {
    Line line(out, words);
    line << words.outsideFrames << ", ";
    line.number(static_cast<long long>(count)) << ' ' << words.bytes << ':';
    // count is the whole number of stray bytes and may exceed what first holds. With a count of 40
    // and 8 bytes in first, at most 8 are printed and the ellipsis marks the rest.
    const std::size_t shown = std::min({first.size(), count, cStrayShown});
    for (std::size_t i = 0; i < shown; ++i) {
        line << ' ';
        line.hexByte(first[i]);
    }
    if (count > shown)
        line << " …";
}

std::string describeFrame(std::span<const std::uint8_t> frame, FrameDirection direction,
                          const FrameWords& words) {
    std::string out;
    // The checksum verdict is dropped here; a caller that needs it uses appendFrameDescription.
    appendFrameDescription(out, frame, direction, words);
    return out;
}

const FrameWords& frameWords() {
    const std::uint64_t version = translationVersion();
    if (version == 0) // no language installed: the words as written
        return cFrameWords;
    static std::mutex mutex;
    // Kept for good: a reference handed out stays valid after the language changes.
    static std::deque<TranslatedWords> made;
    static std::uint64_t madeFor = 0;
    // Held until the return, so two threads cannot both build a table for the same version or read
    // the deque while it grows.
    const std::lock_guard lock(mutex);
    if (made.empty() || madeFor != version) {
        // Built in place, because the views point into strings of the same element. A deque leaves
        // existing elements where they are when it grows at the end; a vector would move them and
        // break the references already handed out.
        TranslatedWords& table = made.emplace_back();
        for (std::size_t k = 0; k < cEveryWord.size(); ++k) {
            // The words as written are literals, so each view ends where its text does.
            table.texts[k] = translate("vantrel::FrameWords", (cFrameWords.*cEveryWord[k]).data());
            table.words.*cEveryWord[k] = table.texts[k];
        }
        // Set only after every word is done, so if translate throws, the next call for this
        // version builds a new table instead of returning the partial one.
        madeFor = version;
    }
    return made.back().words;
}

} // namespace vantrel
