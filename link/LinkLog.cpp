/*
 * Builds the log line for a resumed send, translating the pattern first and then filling in the
 * page twice.
 */
#include "LinkLog.h"

#include "Codec.h"
#include "Translate.h"

namespace vantrel {

std::string resendLogLine(std::int32_t page) {
    std::string hex;
    appendHex32(hex, static_cast<std::uint32_t>(page));
    return withValues(translate("vantrel::link", "Zaczynam wysyłanie od %1 $%2"),
                      {std::to_string(page), hex});
}

} // namespace vantrel
