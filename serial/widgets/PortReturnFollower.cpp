#include "PortReturnFollower.h"

#include "PortComboFollower.h"
#include "SerialPort.h"

#include <QAbstractButton>
#include <QComboBox>

namespace vantrel::serial {

PortReturnFollower::PortReturnFollower(PortComboFollower* list, QComboBox* box, SerialPort* port,
                                       QAbstractButton* atOnce,
                                       std::function<bool(const QString&)> ask,
                                       std::function<void()> open)
    : QObject(box), box_(box), port_(port), atOnce_(atOnce), ask_(std::move(ask)),
      open_(std::move(open)) {
    // The box still shows the lost port's entry when the port says it is lost: the list moves
    // its choice only once the port has stayed closed.
    connect(port_, &SerialPort::portLost, this, [this] {
        baud_ = port_->baudRate();
        framing_ = port_->framing();
        rule_.lost(box_->currentText());
    });
    connect(port_, &SerialPort::opened, this, [this] { rule_.forget(); });
    connect(list, &PortComboFollower::presentRead, this, &PortReturnFollower::listRead);
}

void PortReturnFollower::listRead(const QStringList& present) {
    const std::optional<QString> name = rule_.awaited();
    switch (rule_.listNow(present, atOnce_->isChecked())) {
    case PortReturnStep::Nothing:
        return;
    case PortReturnStep::Offer:
        // The question runs an event loop: the list may move meanwhile, so it is asked again.
        if (ask_(*name) && !port_->isOpen() && box_->findText(*name) >= 0)
            reopen(*name);
        return;
    case PortReturnStep::Reopen:
        reopen(*name);
        return;
    }
}

void PortReturnFollower::reopen(const QString& name) {
    if (port_->isOpen())
        return;
    box_->setCurrentText(name);
    // Closed, the port keeps them for its next open.
    port_->setBaudRate(baud_);
    port_->setFraming(framing_);
    open_();
}

} // namespace vantrel::serial
