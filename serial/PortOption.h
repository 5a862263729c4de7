// Devices the system does not list, such as a pseudo-terminal or the link that vantrel-sim makes,
// are named on the command line with --port; both programs offer the option the same way.
#pragma once

#include "PortName.h"

#include <QByteArrayList>
#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;

namespace vantrel::serial {

// --port PATH, with its help text.
QCommandLineOption portOption();

// What a program takes from its command line: --help, and a device to put in the port list.
struct PortArguments {
    QString port;  // empty: the list makes its own start choice
    QString error; // why the arguments were refused; empty when they were taken
    bool help = false;
    QString usage;
};

// arguments as QCoreApplication::arguments() gives them, the program first; description heads
// the usage text.
PortArguments parsePortArguments(const QStringList& arguments, const QString& description);

// The same for arguments in the system's own bytes. The port comes out as a name that opens the
// device it names, even when those bytes are not valid UTF-8 and so cannot travel in a QString.
PortArguments parsePortArguments(const QByteArrayList& arguments, const QString& description);

// The command line as main() was handed it, in the system's bytes. Read it after the application
// object is made: that takes out the options Qt handles itself, and what is left matches
// QCoreApplication::arguments(), which has already replaced the bytes it could not decode.
QByteArrayList systemArguments(int argc, const char* const* argv);

// Prints the usage (or the refusal and the usage) and gives the exit code the program ends with,
// or nothing when it goes on to open its window.
std::optional<int> answerArguments(const PortArguments& arguments);

// Adds the port to the box unless it is listed already, and chooses it. A box bound to a port
// hands the choice on; a closed port stays closed.
void choosePort(QComboBox* box, const QString& argument);

} // namespace vantrel::serial
