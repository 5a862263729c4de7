// Controller information: what the version answer shows in the window.
#pragma once

#include <QString>
#include <cstdint>

namespace vantrel {

// "Wersja firmware 1.02. Wersja sprzętowa 3.00" for Wersja 102 and WersjaPCB 3.
QString versionText(std::uint32_t wersja, std::uint8_t wersjaPcb);

} // namespace vantrel
