// The console on Windows: it shows the bytes written in its code page, so the tools' UTF-8 needs
// the UTF-8 code page; the progress lines need its terminal mode. A window program has no console
// and borrows the one it was started from.
#include "Console.h"

#include <cstdio>
#include <cstdlib>
#include <windows.h>

namespace vantrel {

namespace {

bool virtualTerminal = false;

UINT parentCodePage = 0;

// A handle the program may write to: a console, a file or a pipe handed over at its start.
bool goesSomewhere(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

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

void attachParentConsole() {
    const bool output = goesSomewhere(STD_OUTPUT_HANDLE);
    const bool error = goesSomewhere(STD_ERROR_HANDLE);
    if ((output && error) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        std::freopen("CONOUT$", "w", stdout);
    if (!error)
        std::freopen("CONOUT$", "w", stderr);
    // The window programs write their texts in the system's ANSI code page (what Qt calls the
    // local 8-bit one); the console shows them in that page until the program ends.
    parentCodePage = ::GetConsoleOutputCP();
    if (parentCodePage != ::GetACP() && ::SetConsoleOutputCP(::GetACP()))
        std::atexit([] { ::SetConsoleOutputCP(parentCodePage); });
}

} // namespace vantrel
