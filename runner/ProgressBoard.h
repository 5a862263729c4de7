// What a program that works on ports prints while it works: one progress line per port and notes
// between them. On a terminal the lines update in place (one port: \r; several: the cursor goes
// back up over all of them); elsewhere every update is a plain line of its own, so a log file reads
// in order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vantrel::runner {

class ProgressBoard {
public:
    ProgressBoard(std::vector<std::string> labels, bool terminal);

    // The bytes that show `text` as port `row`'s progress.
    std::string update(std::size_t row, const std::string& text);
    // The bytes that put a note about port `row` above the progress lines.
    std::string note(std::size_t row, const std::string& text);
    // The bytes that leave the cursor on a fresh line below everything.
    std::string close();

private:
    std::string line(std::size_t row) const;
    std::string redraw() const;
    std::string wipe() const;

    std::vector<std::string> labels_;
    std::vector<std::string> texts_;
    bool terminal_;
    bool drawn_ = false;
};

} // namespace vantrel::runner
