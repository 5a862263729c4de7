// The command line of a command-line tool, and the files it names.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace vantrel {

// The arguments after the program's name. On Unix they are the system's bytes as main() got
// them; on Windows they are read from the system's wide command line and given in UTF-8, the
// tools' own text, so that any letter in a file's name comes through (main()'s argv holds them
// in the ANSI code page, which has no place for most).
std::vector<std::string> commandLineArguments(int argc, char** argv);

// The file an argument names, in the same terms.
std::filesystem::path argumentPath(const std::string& argument);

// Opens the file an argument names, as std::fopen does.
std::FILE* openArgumentFile(const std::string& argument, const char* mode);

} // namespace vantrel
