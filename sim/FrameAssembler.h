// Cuts frames out of the byte stream the controller receives: a start byte, a header whose Size
// is plausible, and CR LF exactly where Size says the frame ends.
#pragma once

#include "Codec.h"

#include <span>
#include <vector>

namespace vantrel::sim {

class FrameAssembler {
public:
    // Frames completed by these bytes, in order; their checksums are not looked at here.
    std::vector<Bytes> push(std::span<const std::uint8_t> bytes);

    // Bytes held for a frame that has not ended yet.
    std::size_t pending() const { return pending_.size(); }

    // Bytes thrown away as line noise so far.
    std::size_t discarded() const { return discarded_; }

private:
    void settle(std::vector<Bytes>& frames);

    Bytes pending_;
    std::size_t discarded_ = 0;
};

} // namespace vantrel::sim
