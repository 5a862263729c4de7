#include "CommandLine.h"

#include "MainUnit.h"
#include "ui_MainForm.h"

namespace vantrel {

FlasherArguments parseFlasherArguments(const QStringList& arguments) {
    return serial::parsePortArguments(
        arguments,
        QObject::tr("Service, test and update tool for the Vantrel display controller."));
}

void applyArguments(TMainForm& window, const FlasherArguments& arguments) {
    if (!arguments.port.isEmpty())
        serial::choosePort(window.ui().cbComName, arguments.port);
}

} // namespace vantrel
