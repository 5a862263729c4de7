// Where the port lists come from, and word that they may have changed. The system's list is
// watched at no cost while nothing happens: on Linux the kernel tells when a device node comes or
// goes; elsewhere it is read again every few seconds. Tests install a list they control.
#pragma once

#include "PresentPorts.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

class QFileSystemWatcher;

namespace vantrel::serial {

class PortListSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The ports present now, sorted by name, without the simulator.
    virtual QList<PortEntry> scan() = 0;

signals:
    // The list may differ from the last scan; a scan tells.
    void mayHaveChanged();
};

// The system's ports. A burst of device changes (an adapter brings its by-id links with it) is
// reported once, after cSettle of quiet.
class SystemPortListSource : public PortListSource {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds cSettle{300};
    // Only where the system cannot tell when a device comes or goes.
    static constexpr std::chrono::milliseconds cPollInterval{2000};

    // Serial devices appear as nodes in /dev; USB adapters also get links under /dev/serial, a
    // folder that exists only while one is plugged in.
    static const QStringList watchedFolders;

    explicit SystemPortListSource(QObject* parent = nullptr);
    // Watches folders (each as soon as it exists) in place of the system's.
    SystemPortListSource(const QStringList& folders, QObject* parent);
    QList<PortEntry> scan() override;

private:
    void watchFolders();

    QStringList folders_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer settle_;
    QTimer poll_;
};

// The source the port lists follow: the one a scope installed, else a new system source owned by
// parent.
PortListSource* portListSource(QObject* parent);

// Installs a source for its lifetime (tests), restoring the previous one after.
class PortListSourceScope {
public:
    explicit PortListSourceScope(PortListSource& installed);
    ~PortListSourceScope();
    PortListSourceScope(const PortListSourceScope&) = delete;
    PortListSourceScope& operator=(const PortListSourceScope&) = delete;

private:
    PortListSource* previous_;
};

} // namespace vantrel::serial
