/*
 * Parses the Flasher's command line, given as text or as raw bytes, with one description for both,
 * and puts a named port into the window's port box. With no port named, the box keeps what it
 * shows.
 */
#include "CommandLine.h"

#include "MainUnit.h"
#include "ui_MainForm.h"

namespace vantrel {

namespace {

QString description() {
    return QObject::tr(
        "Narzędzie serwisowe, testowe i do aktualizacji sterownika wyświetlacza Vantrel.");
}

} // namespace

FlasherArguments parseFlasherArguments(const QStringList& arguments) {
    return serial::parsePortArguments(arguments, description());
}

FlasherArguments parseFlasherArguments(const QByteArrayList& arguments) {
    return serial::parsePortArguments(arguments, description());
}

void applyArguments(TMainForm& window, const FlasherArguments& arguments) {
    if (!arguments.port.isEmpty())
        serial::choosePort(window.ui().cbComName, arguments.port);
}

} // namespace vantrel
