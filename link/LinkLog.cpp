#include "LinkLog.h"

#include "Codec.h"
#include "Translate.h"

#include <cstdio>

namespace vantrel {

std::string sentLogLine(std::span<const std::uint8_t> frame) {
    return StrToHex(frame) + " wielkość: " + std::to_string(frame.size());
}

std::string resendLogLine(std::int32_t page) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(page));
    return withValues(translate("vantrel::link", "Zaczynam wysyłanie od %1 $%2"),
                      {std::to_string(page), hex});
}

} // namespace vantrel
