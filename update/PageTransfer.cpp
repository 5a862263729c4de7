/*
 * Decides what a page-by-page flash transfer does next, as a state machine that performs no input
 * or output itself. Each event returns a TransferStep that the caller carries out: write a page,
 * ask the user, log a line or end. A confirmation leads to accept or refuse, a timeout to a resend
 * or a question, and sendPage is the one place that puts a page in flight. start must come first,
 * since the other events do little or nothing while no transfer is running.
 */
#include "PageTransfer.h"

#include "Translate.h"

#include <utility>

namespace vantrel {

namespace {

// An event that changes nothing but is worth a line in the log; the page takes the text's %1.
TransferStep logOnly(const std::string& text, std::uint32_t page) {
    TransferStep step;
    step.log = withValues(text, {std::to_string(page)});
    return step;
}

TransferStep waitOver() {
    TransferStep step;
    step.settled = true;
    return step;
}

TransferStep ask(std::uint32_t page) {
    TransferStep step;
    step.ask = page;
    return step;
}

} // namespace

// Clears the counters of the previous transfer but keeps the automatic-resend setting and the
// resend budget, which belong to the driver.
TransferStep PageTransfer::start(UpdateKind kind, PageRange range) {
    kind_ = kind;
    range_ = range;
    page_ = range.first;
    done_ = 0;
    written_ = 0;
    running_ = true;
    refusals_ = 0;
    autoResends_ = 0;
    budgetUsed_ = 0;
    return sendPage(range.first);
}

TransferStep PageTransfer::sendPage(std::uint32_t page) {
    TransferStep step;
    page_ = page;
    // Counted before the write happens and for resends too; writeFailed takes the count back.
    ++written_;
    step.send = page;
    return step;
}

TransferStep PageTransfer::confirmed(std::uint32_t address, std::uint8_t response) {
    // Any address inside a page names that page: 4660 / 256 gives page 18.
    const std::uint32_t page = address / cFlashPageData;
    if (page >= cFlashPages)
        return logOnly(
            translate("vantrel::update", "Pominięto potwierdzenie strony spoza pamięci: %1"), page);
    // Only the page in flight moves the transfer: a late or repeated confirmation must not put
    // a second page on the line.
    if (!running_ || page != page_)
        return logOnly(
            translate("vantrel::update", "Pominięto potwierdzenie strony, na którą nie czekam: %1"),
            page);
    if (response != rec_ResponseOK)
        return refuse(page);
    return accept(page);
}

TransferStep PageTransfer::accept(std::uint32_t page) {
    // The limits apply to one page, so a confirmed page gives the next one a full allowance.
    refusals_ = 0;
    autoResends_ = 0;
    budgetUsed_ = 0;
    ++done_;
    TransferStep step = page < range_.last ? sendPage(page + 1) : finish();
    step.pageConfirmed = page;
    step.settled = true;
    return step;
}

TransferStep PageTransfer::refuse(std::uint32_t page) {
    TransferStep step;
    if (budget_) {
        step = resendFromBudget(page);
        step.log =
            logOnly(step.send ? translate("vantrel::update",
                                          "Sterownik odrzucił stronę, wysyłam ją ponownie: %1")
                              : translate("vantrel::update", "Sterownik odrzucił stronę: %1"),
                    page)
                .log;
    } else if (++refusals_ < cMaxPageRefusals) {
        step = sendPage(page);
        step.log = logOnly(translate("vantrel::update",
                                     "Sterownik odrzucił stronę, wysyłam ją ponownie: %1"),
                           page)
                       .log;
    } else {
        // Cleared here so that a page resent on the user's answer gets three new tries.
        refusals_ = 0;
        step =
            logOnly(translate("vantrel::update", "Sterownik odrzucił stronę trzy razy: %1"), page);
        step.ask = page;
    }
    step.settled = true;
    return step;
}

TransferStep PageTransfer::finish() {
    running_ = false;
    TransferStep step;
    step.end = kind_ == UpdateKind::Firmware ? TransferEnd::Firmware : TransferEnd::Graphics;
    return step;
}

TransferStep PageTransfer::resendFromBudget(std::uint32_t page) {
    // With a budget of 2, two failures of a page resend it and the third asks; a budget of 0 asks
    // at once.
    if (budgetUsed_ >= *budget_)
        return ask(page);
    ++budgetUsed_;
    return sendPage(page);
}

TransferStep PageTransfer::timedOut() {
    if (!running_)
        return waitOver();
    // A set budget replaces the automatic-resend setting altogether.
    if (budget_) {
        TransferStep step = resendFromBudget(page_);
        step.resendLine = step.send.has_value();
        return step;
    }
    if (autoResend_ && autoResends_ < cMaxAutoResends) {
        ++autoResends_;
        TransferStep step = sendPage(page_);
        step.resendLine = true;
        return step;
    }
    return ask(page_);
}

TransferStep PageTransfer::writeFailed() {
    // If the first page fails, the count goes from 1 to 0 and nothing is reported as stopped; if
    // the second fails, it goes from 2 to 1 and the transfer has stopped short.
    if (written_ > 0)
        --written_;
    TransferStep step = waitOver();
    // The exchange stands first so that running_ is cleared even when nothing was written.
    step.stopped = std::exchange(running_, false) && written_ > 0;
    return step;
}

TransferStep PageTransfer::answered(std::uint32_t page, bool resend) {
    if (!resend) {
        // A transfer that ended while the question was open has nothing left to stop.
        TransferStep step = waitOver();
        step.stopped = std::exchange(running_, false);
        return step;
    }
    // A confirmation that came while the question was open has moved the transfer on already.
    if (!running_ || page != page_)
        return {};
    // The user's consent renews the page's allowance for timeouts and for the budget.
    autoResends_ = 0;
    budgetUsed_ = 0;
    TransferStep step = sendPage(page);
    step.resendLine = true;
    return step;
}

} // namespace vantrel
