// The page transfer's decisions, free of any window or port: events come in (a page confirmed
// or refused, the watchdog ran out, the user answered), and each gives back what to write, what
// to show and whether the transfer is over. One page is in flight at a time.
#pragma once

#include "PageTable.h"
#include "UpdateFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {

// A page refused this many times in a row is not sent again without asking.
inline constexpr int cMaxPageRefusals = 3;
// Timeouts of one page resent without asking, when automatic resending is on.
inline constexpr int cMaxAutoResends = 3;

enum class TransferEnd { None, Graphics, Firmware };

struct TransferStep {
    std::optional<std::uint32_t> send;          // page to write now
    bool resendLine = false;                    // log the resend of `send` before writing it
    std::optional<std::uint32_t> ask;           // ask whether to resend this page
    std::optional<std::uint32_t> pageConfirmed; // the page confirmed: status line and bar
    TransferEnd end = TransferEnd::None;
    bool settled = false; // the event answered the page being awaited: its watchdog is done
    bool stopped = false; // the transfer ended before its last page: the controller holds part
    std::string log;      // one line for the log pane, or empty
};

class PageTransfer {
public:
    // Starts a transfer of pages range.first..range.last of a prepared table.
    TransferStep start(UpdateKind kind, PageRange range);

    // A confirmation for the page at `address` with its response code.
    TransferStep confirmed(std::uint32_t address, std::uint8_t response);
    // The watchdog ran out waiting for the page in flight.
    TransferStep timedOut();
    // The user's answer to the question about `page`.
    TransferStep answered(std::uint32_t page, bool resend);
    // The page due could not be written: the transfer stops there. It has stopped short only when
    // an earlier page reached the line; before that the controller's memory is as it was.
    TransferStep writeFailed();
    // The transfer is ended by its driver (an interrupted command-line run): nothing more is sent.
    void stop() { running_ = false; }

    void setAutoResend(bool on) { autoResend_ = on; }
    // One allowance of resends per page, shared by timeouts and refusals, in place of the window's
    // two separate ones; once it is spent the step asks instead, as the window's limits do. A
    // program without a user takes the question as giving up.
    void setResendBudget(int resends) { budget_ = resends; }

    bool running() const { return running_; }
    std::optional<std::uint32_t> inFlight() const {
        return running_ ? std::optional(page_) : std::nullopt;
    }
    PageRange range() const { return range_; }
    UpdateKind kind() const { return kind_; }
    // Pages confirmed so far in this transfer.
    std::uint32_t pagesDone() const { return done_; }
    std::uint32_t pageCount() const { return range_.last - range_.first + 1; }

private:
    TransferStep sendPage(std::uint32_t page);
    TransferStep accept(std::uint32_t page);
    TransferStep refuse(std::uint32_t page);
    TransferStep finish();
    TransferStep resendFromBudget(std::uint32_t page);

    UpdateKind kind_ = UpdateKind::Graphics;
    PageRange range_{0, 0};
    std::uint32_t page_ = 0; // in flight while running, else the last one confirmed
    std::uint32_t done_ = 0;
    std::uint32_t written_ = 0; // pages handed out for writing and not reported as failed
    bool running_ = false;
    int refusals_ = 0;
    int autoResends_ = 0;
    bool autoResend_ = false;
    std::optional<int> budget_;
    int budgetUsed_ = 0;
};

} // namespace vantrel
