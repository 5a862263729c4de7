/*
 * Builds the text for progress lines and notes and leaves the writing to its caller. drawn_ says
 * whether progress lines are on the screen, and so whether the next text must first go back over
 * them. The texts must be written in full and in order, or the cursor is not where the board takes
 * it to be.
 */
#include "ProgressBoard.h"

#include <utility>

namespace vantrel::runner {

namespace {

// Erases from the cursor to the line's end, so "5%" written over "100%" leaves nothing of the old
// text.
const std::string cClearLine = "\x1b[K";

std::string cursorUp(std::size_t lines) {
    return "\x1b[" + std::to_string(lines) + "F";
}

} // namespace

ProgressBoard::ProgressBoard(std::vector<std::string> labels, bool terminal)
    : labels_(std::move(labels)), texts_(labels_.size()), terminal_(terminal) {}

std::string ProgressBoard::line(std::size_t row) const {
    return labels_[row] + ": " + texts_[row];
}

// One port keeps its line open at the cursor; several stand on lines of their own with the
// cursor below them.
std::string ProgressBoard::redraw() const {
    if (labels_.size() == 1)
        return "\r" + line(0) + cClearLine;
    std::string out;
    for (std::size_t row = 0; row < labels_.size(); ++row)
        out += line(row) + cClearLine + "\n";
    return out;
}

std::string ProgressBoard::wipe() const {
    if (!drawn_)
        return {};
    if (labels_.size() == 1)
        return "\r" + cClearLine;
    return cursorUp(labels_.size()) + "\x1b[J";
}

std::string ProgressBoard::update(std::size_t row, const std::string& text) {
    texts_[row] = text;
    if (!terminal_)
        return line(row) + "\n";
    // With three ports the first update prints three lines; the next goes up 3 and rewrites them
    // all.
    std::string out = labels_.size() == 1 || !drawn_ ? std::string() : cursorUp(labels_.size());
    out += redraw();
    drawn_ = true;
    return out;
}

std::string ProgressBoard::note(std::size_t row, const std::string& text) {
    const std::string noted = labels_[row] + ": " + text + "\n";
    if (!terminal_ || !drawn_)
        return noted;
    return wipe() + noted + redraw();
}

std::string ProgressBoard::close() {
    if (!terminal_ || !drawn_ || labels_.size() > 1)
        return {};
    // A later note is then printed plainly, and a second close() gives nothing.
    drawn_ = false;
    return "\n";
}

} // namespace vantrel::runner
