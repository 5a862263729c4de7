// The data of the Flasher's main unit: every record the window keeps between events. It lives in
// one plain struct owned by the window, created zeroed, so each window (and each test) starts
// from a clean state.
#pragma once

#include "Frames.h"

#include <array>
#include <cstdint>

namespace vantrel {

inline constexpr std::size_t cFlashPages = 4096;
inline constexpr std::size_t cFileFlashSize = 1048328;

// The confirmation watchdog: command awaited (0 = none) and ticks left.
struct tAutoTimer {
    std::uint8_t cmd;
    std::int32_t interval;
};

#pragma pack(push, 1)

// Settings of one text window; Text is a length byte followed by up to 200 8-bit characters.
struct tWindowTextFrame {
    std::uint32_t Color;
    std::uint32_t ColorBack;
    std::uint16_t Font;
    std::int16_t Left;
    std::int16_t Top;
    std::int16_t Width;
    std::int16_t Height;
    std::int8_t StepHoriz;
    std::int8_t StepVert;
    std::uint8_t Text[1 + cTextCapacity];
};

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

// The 4096-byte descriptor at the start of a firmware file.
struct sflashrecord {
    char info[64];
    std::int32_t size;
    char data[8];
    char version[8];
    char board[256];
    std::uint8_t key[256];
    std::uint8_t empty[3496];
    std::int32_t checksum;
};

#pragma pack(pop)

static_assert(sizeof(tWindowTextFrame) == 221);
static_assert(sizeof(tPart) == 261);
static_assert(sizeof(sflashrecord) == 4096);
static_assert(offsetof(sflashrecord, size) == 64);
static_assert(offsetof(sflashrecord, board) == 84);
static_assert(offsetof(sflashrecord, key) == 340);
static_assert(offsetof(sflashrecord, empty) == 596);
static_assert(offsetof(sflashrecord, checksum) == 4092);

struct MainUnitData {
    tGetCommand GetCommand;
    tGetVersion GetVersion;
    tProgramFlashPageConfirm PageConfirm;
    tAutoTimer AutoTimer;
    tSendText SendText;
    tSendTextFrame SendTextFrame;
    // Slots -1..7: slot -1 catches a store made while no window is chosen.
    std::array<tWindowTextFrame, 9> WindowTextFramesStore;
    tProgramFlashPage Page;
    tSendFlash SendFlash;
    std::array<std::uint8_t, cFileFlashSize> FileFlash;
    sflashrecord flashrec;

    tWindowTextFrame& WindowTextFrames(int slot) {
        return WindowTextFramesStore.at(static_cast<std::size_t>(slot + 1));
    }
};

} // namespace vantrel
