// Wire records of the Vantrel controller protocol.
//
// Every record is a byte-exact image of a frame: packed, little-endian, no padding. A frame is
// built by filling a zeroed record and taking its first Size bytes; the checksum is filled in last
// (see Codec.h).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vantrel {

static_assert(std::endian::native == std::endian::little,
              "the records below are the wire images and assume a little-endian host");

// Frame bytes and response codes.
inline constexpr std::uint8_t cBusStart = 27;
inline constexpr std::uint8_t cCR = 13;
inline constexpr std::uint8_t cLF = 10;

inline constexpr std::uint8_t rec_ResponseOK = 1;
inline constexpr std::uint8_t rec_ResponseWrong = 2;
inline constexpr std::uint8_t rec_ResponseRepeat = 3;

// The command set; a response repeats the code of the request it answers.
inline constexpr std::uint8_t cmd_TestConnect = 1;
inline constexpr std::uint8_t cmd_Restart = 2;
inline constexpr std::uint8_t cmd_UpgreadeCPU = 3;
inline constexpr std::uint8_t cmd_FillScreen = 4;
inline constexpr std::uint8_t cmd_getJasnosc = 5;
inline constexpr std::uint8_t cmd_setJasnosc = 6;
inline constexpr std::uint8_t cmd_putText = 7;
inline constexpr std::uint8_t cmd_putTextFrame = 8;
inline constexpr std::uint8_t cmd_Set9600 = 9;
inline constexpr std::uint8_t cmd_Set115200 = 10;
inline constexpr std::uint8_t cmd_ProgramFlashPage = 11;
inline constexpr std::uint8_t cmd_putLogo = 12;
inline constexpr std::uint8_t cmd_GetVersion = 13;

inline constexpr std::uint8_t cmd_First = cmd_TestConnect;
inline constexpr std::uint8_t cmd_Last = cmd_GetVersion;

// The same set as a type. Whatever handles commands switches on it without a `default:`, so a
// command added here is named by the compiler at every place that has to learn it (the decoder's
// words, the simulated controller, the session's answers and their log names).
enum class Command : std::uint8_t {
    TestConnect = cmd_TestConnect,
    Restart = cmd_Restart,
    UpgreadeCPU = cmd_UpgreadeCPU,
    FillScreen = cmd_FillScreen,
    getJasnosc = cmd_getJasnosc,
    setJasnosc = cmd_setJasnosc,
    putText = cmd_putText,
    putTextFrame = cmd_putTextFrame,
    Set9600 = cmd_Set9600,
    Set115200 = cmd_Set115200,
    ProgramFlashPage = cmd_ProgramFlashPage,
    putLogo = cmd_putLogo,
    GetVersion = cmd_GetVersion,
};

// The command a code stands for; nothing for 0 and the codes above the set.
constexpr std::optional<Command> commandOf(std::uint8_t code) {
    if (code < cmd_First || code > cmd_Last)
        return std::nullopt;
    return static_cast<Command>(code);
}

constexpr std::uint8_t codeOf(Command command) {
    return static_cast<std::uint8_t>(command);
}

// Ticks of the watchdog given to every answer.
inline constexpr int TimerInterval = 100;

// The two line speeds the controller knows; it starts, restarts and comes back from a CPU upgrade
// at the first.
inline constexpr std::uint32_t cBaud9600 = 9600;
inline constexpr std::uint32_t cBaud115200 = 115200;

// What the controller has room for.
inline constexpr int cDisplayWidth = 128;
inline constexpr int cDisplayHeight = 32;
inline constexpr std::size_t cTextWindowCount = 8; // text windows 0..7, shown as "1".."8"
inline constexpr std::size_t cFontCount = 16;      // font codes 0..15
inline constexpr std::uint8_t cMaxBrightness = 15; // 0 is automatic
inline constexpr std::uint8_t cFirstGraphic = 1;   // stored graphics 1..64
inline constexpr std::uint8_t cLastGraphic = 64;
inline constexpr std::size_t cFlashPages = 4096; // pages of flash memory, cFlashPageData bytes each

// Colour codes of the text frames.
inline constexpr std::uint32_t cColourBlack = 0;
inline constexpr std::uint32_t cColourRed = 1;

// Sizes that frames and their callers share.
inline constexpr std::size_t cHeaderSize = 8;
inline constexpr std::size_t cCommandFrameSize = 10;
inline constexpr std::size_t cJasnoscFrameSize = 12;
inline constexpr std::size_t cResponseSize = 16;
inline constexpr std::size_t cTextCapacity = 200;  // room for text in the text records
inline constexpr std::size_t cMaxTextLength = 199; // text + CR LF + 0 fills that room
inline constexpr std::size_t cFlashPageData = 256;
inline constexpr std::size_t cFlashPageFrameSize = 272;
inline constexpr std::size_t cMaxFrameSize = cFlashPageFrameSize; // the longest frame of all

#pragma pack(push, 1)

struct tHeader {
    std::uint8_t BusStart;
    std::uint8_t Command;
    std::uint16_t Size;
    std::uint16_t ChSum;
    std::uint8_t Nothing1;
    std::uint8_t Nothing2;
};

// Commands without payload: 1, 2, 3, 4, 5, 9, 10, 13.
struct tSendCommand {
    tHeader Header;
    std::uint8_t CR;
    std::uint8_t LF;
};

// Command 6 (brightness); command 12 (stored graphic number) uses the same layout.
struct tSendJasnosc {
    tHeader Header;
    std::uint8_t Jasnosc;
    std::uint8_t ForFuture;
    std::uint8_t CR;
    std::uint8_t LF;
};

// The field groups of the text frames, records of their own so that whatever keeps the same
// fields (a text window's settings, the simulated display) holds them as the frames do.

// The colour codes of a text and of its background: commands 7 and 8.
struct tTextColors {
    std::uint32_t Color;
    std::uint32_t ColorBack;

    bool operator==(const tTextColors&) const = default;
};

// Where the static text stands, and in which font: command 7.
struct tTextLayout {
    std::int16_t X;
    std::int16_t Y;
    std::uint16_t Font;

    bool operator==(const tTextLayout&) const = default;
};

// A text window's font, rectangle and animation steps: command 8.
struct tWindowLayout {
    std::uint16_t Font;
    std::int16_t Left;
    std::int16_t Top;
    std::int16_t Width;
    std::int16_t Height;
    std::int8_t StepHoriz;
    std::int8_t StepVert;

    bool operator==(const tWindowLayout&) const = default;
};

// Command 7. The frame is the first 24 + n bytes; the text encoder writes CR LF right after the
// text, so the record's own CR/LF at the end only matter for a full 200-byte text area.
struct tSendText {
    tHeader Header;
    tTextColors Colors;
    tTextLayout Layout;
    std::uint8_t Text[cTextCapacity];
    std::uint8_t CR;
    std::uint8_t LF;
};

// Command 8. The frame is the first 32 + n bytes.
struct tSendTextFrame {
    tHeader Header;
    tTextColors Colors;
    std::uint16_t Frame;
    tWindowLayout Layout;
    std::uint8_t Text[cTextCapacity];
    std::uint8_t CR;
    std::uint8_t LF;
};

// Command 11, one page of an update.
struct tProgramFlashPage {
    tHeader Header;
    std::uint32_t address;
    std::uint16_t ForFuture;
    std::uint8_t frame[cFlashPageData];
    std::uint8_t CR;
    std::uint8_t LF;
};

// Answer to commands 1 to 6, 9 and 10.
struct tGetCommand {
    tHeader Header;
    std::uint32_t ForFuture1;
    std::uint8_t Response;
    std::uint8_t Jasnosc;
    std::uint8_t CR;
    std::uint8_t LF;
};

// Answer to command 13.
struct tGetVersion {
    tHeader Header;
    std::uint32_t Wersja; // firmware version x 100
    std::uint8_t Response;
    std::uint8_t WersjaPCB;
    std::uint8_t CR;
    std::uint8_t LF;
};

// Answer to command 11.
struct tProgramFlashPageConfirm {
    tHeader Header;
    std::uint32_t address;
    std::uint8_t Response;
    std::uint8_t ForFuture1;
    std::uint8_t CR;
    std::uint8_t LF;
};

#pragma pack(pop)

// The fixed part of each text frame: everything but the text, CR LF included.
inline constexpr std::size_t cTextFrameFixed = offsetof(tSendText, Text) + 2;
inline constexpr std::size_t cTextWindowFrameFixed = offsetof(tSendTextFrame, Text) + 2;
static_assert(cTextFrameFixed == 24 && cTextWindowFrameFixed == 32);

static_assert(cMaxFrameSize >= sizeof(tSendText) && cMaxFrameSize >= sizeof(tSendTextFrame));

static_assert(sizeof(tHeader) == 8);
static_assert(offsetof(tHeader, BusStart) == 0);
static_assert(offsetof(tHeader, Command) == 1);
static_assert(offsetof(tHeader, Size) == 2);
static_assert(offsetof(tHeader, ChSum) == 4);
static_assert(offsetof(tHeader, Nothing1) == 6);
static_assert(offsetof(tHeader, Nothing2) == 7);

static_assert(sizeof(tSendCommand) == cCommandFrameSize);
static_assert(offsetof(tSendCommand, CR) == 8);
static_assert(offsetof(tSendCommand, LF) == 9);

static_assert(sizeof(tSendJasnosc) == cJasnoscFrameSize);
static_assert(offsetof(tSendJasnosc, Jasnosc) == 8);
static_assert(offsetof(tSendJasnosc, ForFuture) == 9);
static_assert(offsetof(tSendJasnosc, CR) == 10);
static_assert(offsetof(tSendJasnosc, LF) == 11);

static_assert(sizeof(tTextColors) == 8);
static_assert(offsetof(tTextColors, Color) == 0);
static_assert(offsetof(tTextColors, ColorBack) == 4);

static_assert(sizeof(tTextLayout) == 6);
static_assert(offsetof(tTextLayout, X) == 0);
static_assert(offsetof(tTextLayout, Y) == 2);
static_assert(offsetof(tTextLayout, Font) == 4);

static_assert(sizeof(tWindowLayout) == 12);
static_assert(offsetof(tWindowLayout, Font) == 0);
static_assert(offsetof(tWindowLayout, Left) == 2);
static_assert(offsetof(tWindowLayout, Top) == 4);
static_assert(offsetof(tWindowLayout, Width) == 6);
static_assert(offsetof(tWindowLayout, Height) == 8);
static_assert(offsetof(tWindowLayout, StepHoriz) == 10);
static_assert(offsetof(tWindowLayout, StepVert) == 11);

static_assert(sizeof(tSendText) == 224);
static_assert(offsetof(tSendText, Colors) == 8);
static_assert(offsetof(tSendText, Colors.Color) == 8);
static_assert(offsetof(tSendText, Colors.ColorBack) == 12);
static_assert(offsetof(tSendText, Layout) == 16);
static_assert(offsetof(tSendText, Layout.X) == 16);
static_assert(offsetof(tSendText, Layout.Y) == 18);
static_assert(offsetof(tSendText, Layout.Font) == 20);
static_assert(offsetof(tSendText, Text) == 22);
static_assert(offsetof(tSendText, CR) == 222);
static_assert(offsetof(tSendText, LF) == 223);

static_assert(sizeof(tSendTextFrame) == 232);
static_assert(offsetof(tSendTextFrame, Colors) == 8);
static_assert(offsetof(tSendTextFrame, Colors.Color) == 8);
static_assert(offsetof(tSendTextFrame, Colors.ColorBack) == 12);
static_assert(offsetof(tSendTextFrame, Frame) == 16);
static_assert(offsetof(tSendTextFrame, Layout) == 18);
static_assert(offsetof(tSendTextFrame, Layout.Font) == 18);
static_assert(offsetof(tSendTextFrame, Layout.Left) == 20);
static_assert(offsetof(tSendTextFrame, Layout.Top) == 22);
static_assert(offsetof(tSendTextFrame, Layout.Width) == 24);
static_assert(offsetof(tSendTextFrame, Layout.Height) == 26);
static_assert(offsetof(tSendTextFrame, Layout.StepHoriz) == 28);
static_assert(offsetof(tSendTextFrame, Layout.StepVert) == 29);
static_assert(offsetof(tSendTextFrame, Text) == 30);
static_assert(offsetof(tSendTextFrame, CR) == 230);
static_assert(offsetof(tSendTextFrame, LF) == 231);

static_assert(sizeof(tProgramFlashPage) == cFlashPageFrameSize);
static_assert(offsetof(tProgramFlashPage, address) == 8);
static_assert(offsetof(tProgramFlashPage, ForFuture) == 12);
static_assert(offsetof(tProgramFlashPage, frame) == 14);
static_assert(offsetof(tProgramFlashPage, CR) == 270);
static_assert(offsetof(tProgramFlashPage, LF) == 271);

static_assert(sizeof(tGetCommand) == cResponseSize);
static_assert(offsetof(tGetCommand, ForFuture1) == 8);
static_assert(offsetof(tGetCommand, Response) == 12);
static_assert(offsetof(tGetCommand, Jasnosc) == 13);
static_assert(offsetof(tGetCommand, CR) == 14);
static_assert(offsetof(tGetCommand, LF) == 15);

static_assert(sizeof(tGetVersion) == cResponseSize);
static_assert(offsetof(tGetVersion, Wersja) == 8);
static_assert(offsetof(tGetVersion, Response) == 12);
static_assert(offsetof(tGetVersion, WersjaPCB) == 13);
static_assert(offsetof(tGetVersion, CR) == 14);
static_assert(offsetof(tGetVersion, LF) == 15);

static_assert(sizeof(tProgramFlashPageConfirm) == cResponseSize);
static_assert(offsetof(tProgramFlashPageConfirm, address) == 8);
static_assert(offsetof(tProgramFlashPageConfirm, Response) == 12);
static_assert(offsetof(tProgramFlashPageConfirm, ForFuture1) == 13);
static_assert(offsetof(tProgramFlashPageConfirm, CR) == 14);
static_assert(offsetof(tProgramFlashPageConfirm, LF) == 15);

} // namespace vantrel
