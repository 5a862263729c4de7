// The console a command-line tool writes to: its text is UTF-8, as the tools' own strings are.
#pragma once

namespace vantrel {

// Sets the console up to show UTF-8 text, and the terminal's control sequences where the tools
// redraw a line. Call once at start, before anything is written. Nothing to do on Unix, whose
// terminals take the bytes as they are.
void prepareConsole();

// Whether standard output is a terminal that redraws lines (a console window on Windows), as
// opposed to a file or a pipe.
bool outputIsTerminal();

} // namespace vantrel
