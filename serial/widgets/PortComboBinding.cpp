#include "PortComboBinding.h"

#include "PortComboFollower.h"
#include "PortListSource.h"
#include "PresentPorts.h"
#include "SerialPort.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace vantrel::serial {

const QStringList speedChoices = {
    QStringLiteral("Custom"), QStringLiteral("110"),    QStringLiteral("300"),
    QStringLiteral("600"),    QStringLiteral("1200"),   QStringLiteral("2400"),
    QStringLiteral("4800"),   QStringLiteral("9600"),   QStringLiteral("14400"),
    QStringLiteral("19200"),  QStringLiteral("38400"),  QStringLiteral("56000"),
    QStringLiteral("57600"),  QStringLiteral("115200"), QStringLiteral("128000"),
    QStringLiteral("256000")};

namespace {

// Shows name without applying it again. A name outside the list (a device opened by its path)
// is added, so the box always reads what the port uses.
void showName(QComboBox* box, const QString& name) {
    const QSignalBlocker quiet(box);
    int index = box->findText(name);
    if (index < 0 && !name.isEmpty()) {
        box->addItem(name);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

void showSpeed(QComboBox* box, qint32 baud) {
    const QSignalBlocker quiet(box);
    const int index = box->findText(QString::number(baud));
    box->setCurrentIndex(index >= 0 ? index : 0);
}

// "Custom" names no speed of its own: the box goes back to what the port runs at.
void applySpeed(QComboBox* box, SerialPort* port, const QString& text) {
    bool isNumber = false;
    const qint32 baud = text.toInt(&isNumber);
    if (!isNumber) {
        showSpeed(box, port->baudRate());
        return;
    }
    try {
        port->setBaudRate(baud);
    } catch (...) {
        showSpeed(box, port->baudRate());
        throw;
    }
}

} // namespace

PortComboFollower* bindPortNameBox(QComboBox* box, SerialPort* port) {
    box->setEditable(false);
    box->clear();
    // The list follows the ports present; the choice it moves is applied to the port, which is
    // closed then.
    auto* follower = new PortComboFollower(box, port, simulatorLast,
                                           [box, port] { port->setPortName(box->currentText()); });
    // One scan serves the list and the start choice, made unless a name was given meanwhile.
    follower->fill([box, port](const QList<PortEntry>& present) {
        if (port->portName().isEmpty())
            port->setPortName(startPortChoice(present));
        showName(box, port->portName());
    });
    QObject::connect(box, &QComboBox::currentTextChanged, port,
                     [port](const QString& name) { port->setPortName(name); });
    QObject::connect(port, &SerialPort::portNameChanged, box,
                     [box](const QString& name) { showName(box, name); });
    return follower;
}

void bindSpeedBox(QComboBox* box, SerialPort* port) {
    box->setEditable(false);
    box->clear();
    box->addItems(speedChoices);
    showSpeed(box, port->baudRate());
    QObject::connect(box, &QComboBox::currentTextChanged, port,
                     [box, port](const QString& text) { applySpeed(box, port, text); });
    QObject::connect(port, &SerialPort::baudRateChanged, box,
                     [box](qint32 baud) { showSpeed(box, baud); });
}

} // namespace vantrel::serial
