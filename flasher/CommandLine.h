// What the Flasher takes from its command line: a device to put in the port box.
#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

class TMainForm;

struct FlasherArguments {
    QString port;  // empty: the port box makes its own start choice
    QString error; // why the arguments were refused; empty when they were taken
    bool help = false;
    QString usage;
};

// arguments as QCoreApplication::arguments() gives them, the program first.
FlasherArguments parseFlasherArguments(const QStringList& arguments);

// Puts what the arguments ask for into the fresh window; the port is not opened.
void applyArguments(TMainForm& window, const FlasherArguments& arguments);

} // namespace vantrel
