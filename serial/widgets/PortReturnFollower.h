// Opens a port again when the device that went away from under it comes back under the same name
// (an adapter pulled and plugged in again): asks first, or, when the user ticked so beforehand,
// at once. The line's speed and framing go with it as they were when it went away.
#pragma once

#include "LineSignals.h"
#include "PortReturn.h"

#include <QObject>

#include <functional>

class QAbstractButton;
class QComboBox;

namespace vantrel::serial {

class PortComboFollower;
class SerialPort;

class PortReturnFollower : public QObject {
    Q_OBJECT
public:
    // ask: whether to open the named port again (a question to the user); choose: puts the name
    // in the program's port box, which applies it to the port; open: the program's own opening,
    // which reports a failure as it always does. atOnce is the user's tick for reopening without
    // a question.
    PortReturnFollower(PortComboFollower* list, QComboBox* box, SerialPort* port,
                       QAbstractButton* atOnce, std::function<bool(const QString& name)> ask,
                       std::function<void()> open);

    const PortReturn& rule() const { return rule_; }

private:
    void listRead(const QStringList& present);
    void reopen(const QString& name);

    QComboBox* box_;
    SerialPort* port_;
    QAbstractButton* atOnce_;
    std::function<bool(const QString&)> ask_;
    std::function<void()> open_;
    PortReturn rule_;
    qint32 baud_ = 0;
    Framing framing_;
};

} // namespace vantrel::serial
