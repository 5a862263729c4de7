// Controller information as the window shows it.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

// "Wersja firmware 1.02. Wersja sprzętowa 3.00" for Wersja 102 and WersjaPCB 3 (UTF-8).
std::string versionText(std::uint32_t wersja, std::uint8_t wersjaPcb);

// Level 0 is the controller's automatic brightness, so "Automat" shows exactly when it is chosen.
constexpr bool isAutomaticBrightness(int level) {
    return level == 0;
}

} // namespace vantrel
