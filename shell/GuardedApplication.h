// The application object of both programs. An exception thrown by any handler stops at the event
// loop's edge: its text is shown in an error box and the program goes on.
#pragma once

#include <QApplication>

namespace vantrel {

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vantrel
