#include "PortListFollower.h"

#include "PortListSource.h"
#include "SerialPort.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTimer>

namespace vantrel::serial {

PortListFollower::PortListFollower(QComboBox* box, SerialPort* port, PortListLayout layout,
                                   std::function<void()> chosenElsewhere)
    : QObject(box), box_(box), port_(port), layout_(std::move(layout)),
      chosenElsewhere_(std::move(chosenElsewhere)), source_(portListSource(this)) {
    connect(source_, &PortListSource::mayHaveChanged, this, &PortListFollower::refresh);
    // An entry kept for an open port goes once the port stays closed: a speed switch or a new
    // name closes and reopens it within one handler, and must find its entry and choice as they
    // were. The last scan serves, so the reopening does not wait for the system's list.
    connect(port_, &SerialPort::closed, this,
            [this] { QTimer::singleShot(0, this, [this] { apply(lastPresent_); }); });
}

void PortListFollower::refresh() {
    apply(source_->scan());
}

void PortListFollower::apply(const QList<PortEntry>& present) {
    lastPresent_ = present;
    QStringList entries;
    for (int i = 0; i < box_->count(); ++i)
        entries << box_->itemText(i);
    const PortListView shown{entries, listed_, box_->currentText()};
    const PortListView next = followPorts(shown, portNames(present), port_->isOpen(), layout_);
    if (next != shown)
        show(next);
}

void PortListFollower::show(const PortListView& next) {
    listed_ = next.listed;
    const bool moved = !box_->currentText().isEmpty() && next.chosen != box_->currentText();
    {
        const QSignalBlocker quiet(box_);
        box_->clear();
        box_->addItems(next.entries);
        box_->setCurrentIndex(box_->findText(next.chosen));
    }
    if (moved && chosenElsewhere_)
        chosenElsewhere_();
}

} // namespace vantrel::serial
