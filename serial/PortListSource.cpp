/*
 * Reports that the ports may have changed and leaves the scan to the listener. On Linux a folder
 * change passes through the settle timer before the signal goes out; elsewhere a repeating timer
 * sends it directly. A scope swaps the source that later portListSource calls return.
 */
#include "PortListSource.h"

#include <QDir>
#include <QFileSystemWatcher>

namespace vantrel::serial {

namespace {

PortListSource*& installed() {
    static PortListSource* current = nullptr;
    return current;
}

} // namespace

const QStringList SystemPortListSource::watchedFolders = {QStringLiteral("/dev"),
                                                          QStringLiteral("/dev/serial/by-id")};

SystemPortListSource::SystemPortListSource(QObject* parent)
    : SystemPortListSource(watchedFolders, parent) {}

SystemPortListSource::SystemPortListSource(const QStringList& folders, QObject* parent)
    : PortListSource(parent), folders_(folders) {
    settle_.setSingleShot(true);
    settle_.setInterval(cSettle);
    connect(&settle_, &QTimer::timeout, this, &PortListSource::mayHaveChanged);
#ifdef Q_OS_LINUX
    watcher_ = new QFileSystemWatcher(this);
    const auto changed = [this] {
        watchFolders(); // the by-id folder comes and goes with the adapters
        // Starting a running timer begins it anew: changes at 0 and 200 ms give one signal at 500
        // ms.
        settle_.start();
    };
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    watchFolders();
#else
    poll_.setInterval(cPollInterval);
    connect(&poll_, &QTimer::timeout, this, &PortListSource::mayHaveChanged);
    poll_.start();
#endif
}

// Call this only where watcher_ was created. A removed folder drops out of the watcher and is
// added again once it exists.
void SystemPortListSource::watchFolders() {
    const QStringList watched = watcher_->directories();
    for (const QString& folder : folders_)
        if (!watched.contains(folder) && QDir(folder).exists())
            watcher_->addPath(folder);
}

QList<PortEntry> SystemPortListSource::scan() {
    return presentPorts();
}

PortListSource* portListSource(QObject* parent) {
    // An installed source keeps its own owner; parent is ignored here.
    if (PortListSource* current = installed())
        return current;
    return new SystemPortListSource(parent);
}

PortListSourceScope::PortListSourceScope(PortListSource& source) : previous_(installed()) {
    installed() = &source;
}

// Nested scopes must end in reverse order for this to restore the right source.
PortListSourceScope::~PortListSourceScope() {
    installed() = previous_;
}

} // namespace vantrel::serial
