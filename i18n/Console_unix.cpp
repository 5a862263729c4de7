// The console on Linux and the other Unix systems.
#include "Console.h"

#include <unistd.h>

namespace vantrel {

void prepareConsole() {}

bool outputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

} // namespace vantrel
