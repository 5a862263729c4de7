// What the Flasher takes from its command line: a device to put in the port box.
#pragma once

#include "PortOption.h"

#include <QStringList>

namespace vantrel {

class TMainForm;

using FlasherArguments = serial::PortArguments;

// arguments as QCoreApplication::arguments() gives them, the program first.
FlasherArguments parseFlasherArguments(const QStringList& arguments);
// The same in the system's own bytes (serial::systemArguments), as the program reads them.
FlasherArguments parseFlasherArguments(const QByteArrayList& arguments);

// Puts what the arguments ask for into the fresh window; the port is not opened.
void applyArguments(TMainForm& window, const FlasherArguments& arguments);

} // namespace vantrel
