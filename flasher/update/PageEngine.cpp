// Page transfer: one 256-byte page per frame, one page in flight.
#include "Build.h"
#include "MainUnit.h"
#include "Pages.h"

#include <cstring>

namespace vantrel {

// The checksum goes in last, once header, address, data and CR LF are in place.
Bytes pageFrame(const tPart& part) {
    tProgramFlashPage page{};
    page.Header = makeHeader(cmd_ProgramFlashPage, sizeof page);
    page.address = part.adres;
    std::memcpy(page.frame, part.buf, sizeof page.frame);
    page.CR = cCR;
    page.LF = cLF;
    return withChecksum(recordBytes(page, sizeof page));
}

bool TMainForm::SendFlashPage(std::uint32_t nrpart) {
    if (nrpart >= cFlashPages)
        return false;
    const Bytes frame = pageFrame(unit_->SendFlash.Part[nrpart]);
    // The record is filled before the port check, so it holds this frame even when nothing is
    // sent.
    copyIntoRecord(unit_->Page, frame);
    if (!IfOpenPort())
        return false;
    writeFrame(frame);
    armAutoTimer(cmd_ProgramFlashPage);
    // Set only after the write, so a refused call leaves the earlier page number standing.
    unit_->SendFlash.PartSendCount = static_cast<std::int32_t>(nrpart);
    return true;
}

void TMainForm::fcmd_ProgramFlashPage() {
    takeAnswer(unit_->PageConfirm);
}

} // namespace vantrel
