#include "PortComboFollower.h"

#include "PortListSource.h"
#include "SerialPort.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace vantrel::serial {

namespace {

bool& scanAfterFirstPaint() {
    static bool after = false;
    return after;
}

// Runs an action once the watched window has been painted for the first time, after the paint
// has gone out to the screen.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, QObject* context, std::function<void()> action)
        : QObject(context), action_(std::move(action)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && action_) {
            QTimer::singleShot(0, parent(), std::exchange(action_, nullptr));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

PortScanAfterFirstPaint::PortScanAfterFirstPaint()
    : previous_(std::exchange(scanAfterFirstPaint(), true)) {}

PortScanAfterFirstPaint::~PortScanAfterFirstPaint() {
    scanAfterFirstPaint() = previous_;
}

bool PortScanAfterFirstPaint::active() {
    return scanAfterFirstPaint();
}

PortComboFollower::PortComboFollower(QComboBox* box, SerialPort* port, PortListLayout layout,
                                     std::function<void()> chosenElsewhere)
    : QObject(box), box_(box), port_(port), layout_(std::move(layout)),
      chosenElsewhere_(std::move(chosenElsewhere)), source_(portListSource(this)) {
    connect(source_, &PortListSource::mayHaveChanged, this, &PortComboFollower::refresh);
    // An entry kept for an open port goes once the port stays closed: a speed switch or a new
    // name closes and reopens it within one handler, and must find its entry and choice as they
    // were. The last scan serves, so the reopening does not wait for the system's list.
    connect(port_, &SerialPort::closed, this,
            [this] { QTimer::singleShot(0, this, [this] { apply(lastPresent_); }); });
}

void PortComboFollower::refresh() {
    apply(source_->scan());
}

void PortComboFollower::fill(std::function<void(const QList<PortEntry>& present)> then) {
    auto scan = [this, then = std::move(then)] {
        const QList<PortEntry> present = source_->scan();
        apply(present);
        if (then)
            then(present);
    };
    if (!PortScanAfterFirstPaint::active()) {
        scan();
        return;
    }
    apply({});
    new FirstPaint(box_->window(), this, std::move(scan));
}

void PortComboFollower::apply(const QList<PortEntry>& present) {
    lastPresent_ = present;
    QStringList entries;
    for (int i = 0; i < box_->count(); ++i)
        entries << box_->itemText(i);
    const PortListView shown{entries, listed_, box_->currentText()};
    const PortListView next = followPorts(shown, portNames(present), port_->isOpen(), layout_);
    if (next != shown)
        show(next);
    emit presentRead(portNames(present));
}

void PortComboFollower::show(const PortListView& next) {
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
