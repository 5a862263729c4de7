// How a port named on a command line becomes the name the port opens by.
#pragma once

#include <QString>

namespace vantrel::serial {

// The port name to use for what was given: a path relative to the working folder becomes an
// absolute one, so it is not taken for a name under /dev; a name without a folder is a list name
// ("ttyUSB0", "COM3") and stays as it is.
QString portNameForArgument(const QString& argument);

} // namespace vantrel::serial
