// The data of the Flasher's main unit: every record the window keeps between events. It lives in
// one plain struct owned by the window, created zeroed, so each window (and each test) starts
// from a clean state. The types belong to the subsystems that use them; this only gathers them.
// The 1 MB flash image is the exception: it is allocated, zeroed, the first time an update needs
// it, so that a window that never sends an update neither fills nor holds it.
#pragma once

#include "Frames.h"
#include "PageTable.h"
#include "Session.h"
#include "TextWindows.h"
#include "UpdateFile.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vantrel {

// The answers' records and the watchdog (GetCommand, GetVersion, PageConfirm, AutoTimer) are the
// session's, kept here for it.
struct MainUnitData : SessionRecords {
    tSendText SendText;
    tSendTextFrame SendTextFrame;
    // Slots -1..7: slot -1 catches a store made while no window is chosen.
    std::array<tWindowTextFrame, cTextWindowCount + 1> WindowTextFramesStore;
    tProgramFlashPage Page;
    tSendFlash SendFlash;
    sflashrecord flashrec;

    // The image sent page by page: all zero until a file is placed in it.
    FlashImage& FileFlash() {
        if (!FileFlashStore)
            FileFlashStore = std::make_unique<FlashImage>();
        return *FileFlashStore;
    }
    bool holdsFileFlash() const { return FileFlashStore != nullptr; }

    tWindowTextFrame& WindowTextFrames(int slot) {
        return WindowTextFramesStore.at(static_cast<std::size_t>(slot + 1));
    }

private:
    std::unique_ptr<FlashImage> FileFlashStore;
};

} // namespace vantrel
