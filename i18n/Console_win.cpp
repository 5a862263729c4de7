// The console on Windows: it shows the bytes written in its code page, so the tools' UTF-8 needs
// the UTF-8 code page; the progress lines need its terminal mode.
#include "Console.h"

#include <windows.h>

namespace vantrel {

namespace {

bool virtualTerminal = false;

} // namespace

void prepareConsole() {
    ::SetConsoleOutputCP(CP_UTF8);
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (out != INVALID_HANDLE_VALUE && ::GetConsoleMode(out, &mode))
        virtualTerminal = ::SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != FALSE;
}

bool outputIsTerminal() {
    // A console that cannot follow the control sequences gets plain lines, as a file does.
    return virtualTerminal;
}

} // namespace vantrel
