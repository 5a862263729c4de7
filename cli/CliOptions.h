// vantrel's command line: the shared port options, one controller command and its values, every
// value checked before any port opens. Plain values, so that every rule is one table away from a
// test.
#pragma once

#include "Build.h"
#include "PortOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vantrel::cli {

using runner::ExitCode;
using runner::HelpRequested;
using runner::UsageError;

enum class CliCommand { Test, Version, Restart, Clear, Brightness, Graphic, Text, Window, Speed };

// The word that names the command on the command line and in the JSON line.
std::string commandWord(CliCommand command);

// The brightness the automatic mode stands for on the wire.
inline constexpr int cAutoBrightness = 0;

struct CliOptions : runner::PortOptions {
    bool json = false;
    CliCommand command = CliCommand::Test;
    // brightness: the level to set (cAutoBrightness for "auto"), nothing to read it.
    std::optional<int> brightness;
    std::uint8_t graphic = 0; // 1..64
    std::u16string text;      // text, and window's --text
    StaticTextFields textFields;
    std::string preview; // text: the picture's path, empty for none
    int window = 0;      // 1..8, as the Flasher names them
    TextWindowFields windowFields;
    std::uint32_t newSpeed = 0; // speed
};

using ParsedCli = std::variant<CliOptions, UsageError, HelpRequested>;

// The arguments after the program's name, as UTF-8.
ParsedCli parseCliArguments(const std::vector<std::string>& args);

std::string cliUsage();

// The frame the command sends, checksum bytes at 0.
Bytes requestFrame(const CliOptions& options);

// A few words for the line each port gets at the end.
std::string exitText(ExitCode code);

} // namespace vantrel::cli
