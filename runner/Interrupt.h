// Ctrl-C for the command-line programs: the first one is handed to the event loop, so the runners
// end after what is in flight; a second one ends the program at once.
#pragma once

#include <QObject>

#include <functional>

namespace vantrel::runner {

// Calls onInterrupt on context's thread at the first Ctrl-C. False when the system would not let
// Ctrl-C be watched; it then ends the program as usual.
bool watchInterrupt(QObject* context, std::function<void()> onInterrupt);

} // namespace vantrel::runner
