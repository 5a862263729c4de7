// The command line on Windows: read wide, as the system keeps it, and carried in UTF-8.
#include "Arguments.h"

#include <memory>

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

namespace vantrel {

namespace {

std::string utf8(const wchar_t* text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string out(std::size_t(size - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring wide(const std::string& text) {
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(std::size_t(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}

} // namespace

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    int count = 0;
    const std::unique_ptr<wchar_t*, decltype(&::LocalFree)> wideArgv(
        ::CommandLineToArgvW(::GetCommandLineW(), &count), &::LocalFree);
    if (!wideArgv) // not expected; the narrow ones are all there is then
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(utf8(wideArgv.get()[i]));
    return arguments;
}

std::filesystem::path argumentPath(const std::string& argument) {
    return wide(argument);
}

std::FILE* openArgumentFile(const std::string& argument, const char* mode) {
    return ::_wfopen(wide(argument).c_str(), wide(mode).c_str());
}

} // namespace vantrel
