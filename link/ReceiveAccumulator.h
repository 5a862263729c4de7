// Receive assembly: the controller's answers are cut out of the serial byte stream here, from a
// start byte to the CR LF that ends them. The window reads the port, feeds each chunk, asks for a
// span once per chunk, logs it and dispatches it; every decision about the bytes lives here.
#pragma once

#include "Codec.h"
#include "Frames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantrel {

inline constexpr std::size_t cRingSize = 1024;

#pragma pack(push, 1)

// The accumulator's state. The int32 fields sit on 4-byte boundaries, so the record keeps its
// 1044-byte layout; the explicit gaps are part of it and are zeroed with the rest on a reset.
struct tRS232 {
    std::uint8_t buf[cRingSize]; // byte n since the last reset lives at buf[n & 1023]
    std::int32_t pos;            // bytes stored since the last reset (see cPosLimit)
    std::int32_t pos_start;      // pos of the pending frame's start byte
    bool pos_start_bool;
    std::uint8_t gap1[3];
    std::int32_t pos_CRLF; // pos of the LF of the latest CR LF after the start byte
    bool pos_CRLF_bool;
    std::uint8_t gap2[3];
};

#pragma pack(pop)

static_assert(sizeof(tRS232) == 1044);
static_assert(offsetof(tRS232, buf) == 0);
static_assert(offsetof(tRS232, pos) == 1024);
static_assert(offsetof(tRS232, pos_start) == 1028);
static_assert(offsetof(tRS232, pos_start_bool) == 1032);
static_assert(offsetof(tRS232, pos_CRLF) == 1036);
static_assert(offsetof(tRS232, pos_CRLF_bool) == 1040);

// Why a span was dropped before its checksum could be tested.
enum class SpanFault : std::uint8_t {
    None,
    TooShort,   // shorter than a header: no command and checksum to trust
    TooLong,    // longer than the ring: its first bytes were overwritten before its end came
    Overwritten // short enough, but later bytes of the same chunk ran over it in the ring
};

// A span taken out of the ring.
struct Recognized {
    Bytes span;              // as received, checksum bytes included; empty when it was lost
    std::int32_t size = 0;   // its length, also when it was lost
    bool checksumOk = false; // never true for a faulty span
    std::uint8_t command = 0;
    SpanFault fault = SpanFault::None;
};

class ReceiveAccumulator {
public:
    // pos never reaches this value: at it, the counters are moved back by a multiple of the ring,
    // which keeps every ring place and every distance up to this size as it was.
    static constexpr std::int32_t cPosLimit = std::int32_t{1} << 30;

    tRS232 RS232{};
    Bytes srs232;                                // the span most recently taken out
    std::array<std::uint8_t, cRingSize> myCom{}; // the same span from index 0
    std::int32_t myComSize = 0;

    void reset();

    // Stores one chunk as read from the port. True when a start byte was taken in it, so that
    // the window can hold further reading while the rest of that frame arrives.
    bool feed(std::span<const std::uint8_t> chunk);

    // Takes out the span from the start byte to the chunk's last CR LF, if both have been seen,
    // and resets the accumulator whatever the span holds. Call once after every chunk.
    std::optional<Recognized> RecognizeIncomming();

    bool startPending() const { return RS232.pos_start_bool; }

    // Whether the CR LF seen so far lies inside the pending frame rather than at its end: the
    // header's Size is a frame length and more bytes than are held. Bytes 13 10 may stand in any
    // payload (a page address 0x000A0D00 is sent as 00 0D 0A 00), so such a pair ends nothing
    // while the frame's own length says more is coming.
    bool frameStillArriving() const;

    // Whether the pending frame is complete once the peeked bytes (still waiting at the port)
    // are added: its header's Size bytes are there and end in CR LF. When Size is not a frame
    // length, any CR LF after the start byte will do. Also true when there is nothing to wait
    // for: the fed bytes already end a frame (and the frame's Size says no more is coming), or its
    // start has left the ring. False while no start byte is pending.
    bool pendingFrameComplete(std::span<const std::uint8_t> peeked) const;

private:
    bool store(std::uint8_t b);
    void rebase();
    void takeSpan(std::int32_t size);
};

// The log pane's lines for a span: its hex trace and length, then a plain line when it was
// dropped for its size.
std::vector<std::string> receiveLogLines(const Recognized& recognized);

} // namespace vantrel
