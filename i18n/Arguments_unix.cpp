// The command line on Linux and the other Unix systems: bytes in, bytes out.
#include "Arguments.h"

namespace vantrel {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::filesystem::path argumentPath(const std::string& argument) {
    return argument;
}

std::FILE* openArgumentFile(const std::string& argument, const char* mode) {
    return std::fopen(argument.c_str(), mode);
}

} // namespace vantrel
