// The window's page sender and page confirmation: one 256-byte page per frame, one in flight.
#include "Build.h"
#include "MainUnit.h"

namespace vantrel {

bool TMainForm::SendFlashPage(std::uint32_t nrpart) {
    if (nrpart >= cFlashPages)
        return false;
    const tPart& part = unit_->SendFlash.Part[nrpart];
    const Bytes frame = withChecksum(flashPageFrame(part.adres, part.buf));
    copyIntoRecord(unit_->Page, frame);
    if (!IfOpenPort())
        return false;
    writeFrame(frame);
    armAutoTimer(cmd_ProgramFlashPage);
    unit_->SendFlash.PartSendCount = static_cast<std::int32_t>(nrpart);
    return true;
}

void TMainForm::fcmd_ProgramFlashPage() {
    takeAnswer(unit_->PageConfirm);
}

} // namespace vantrel
