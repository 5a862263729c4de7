/*
 * Formats the controller's two version numbers into one translated sentence.
 */
#include "Information.h"

#include "Translate.h"

#include <cstdio>

namespace vantrel {

std::string versionText(std::uint32_t wersja, std::uint8_t wersjaPcb) {
    // The firmware reports its version times 100: 102 is 1.02, 7 is 0.07.
    char number[32];
    // The precision in %2.2u pads with zeros: 1207 splits into 12 and 7 and gives 12.07, not 12.7.
    std::snprintf(number, sizeof number, "%u.%2.2u", static_cast<unsigned>(wersja / 100),
                  static_cast<unsigned>(wersja % 100));
    return withValues(translate("vantrel::content", "Wersja firmware %1. Wersja sprzętowa %2.00"),
                      {number, std::to_string(wersjaPcb)});
}

} // namespace vantrel
