// The console on Linux and the other Unix systems.
#include "Console.h"

#include <unistd.h>

namespace vantrel {

void prepareConsole() {}

void attachParentConsole() {}

bool outputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

} // namespace vantrel
