/*
 * Catches at event delivery and reports through the prompter in force.
 */
#include "GuardedApplication.h"

#include "Prompter.h"

#include <exception>

namespace vantrel {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        prompter().error(QString::fromUtf8(e.what()));
    } catch (...) {
        prompter().error(tr("Nieznany błąd"));
    }
    // Reached only after a catch: the event then counts as not handled.
    return false;
}

} // namespace vantrel
