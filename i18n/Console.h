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

// A window program has no console of its own: before it writes its help or a refusal of its
// command line, it takes the console of the program that started it (a command prompt), for
// whichever of its standard output and error goes nowhere. Output sent to a file or a pipe stays
// there. Nothing to do on Unix, where a program writes to what it was started with.
void attachParentConsole();

} // namespace vantrel
