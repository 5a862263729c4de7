// A pseudo-terminal for tests: the program under test opens the slave path as its serial port,
// the test plays the far end on the master. Closing the master is an unplugged cable.
#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel::test {

class PtyPair {
public:
    // Throws std::runtime_error when the system gives no pseudo-terminal.
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // What the program under test opens, e.g. "/dev/pts/3".
    QString slavePath() const { return slavePath_; }

    // True when every byte went to the line.
    bool write(const QByteArray& bytes);
    // Collects up to count bytes, returning early once count have come or timeoutMs has passed.
    // Qt events keep running meanwhile, so a program that writes from a timer is served.
    QByteArray read(qsizetype count, int timeoutMs);
    // Whatever arrives until quietMs pass without a byte (or timeoutMs in all).
    QByteArray readUntilQuiet(int quietMs, int timeoutMs);

    // The far end goes away, as when an adapter is pulled.
    void closeMaster();
    bool isMasterOpen() const { return master_ >= 0; }
    int masterFd() const { return master_; }

    // The speed the slave side is set to, in bit/s; -1 for a speed outside the common table.
    qint32 slaveBaudRate() const;

private:
    // Waits up to timeoutMs (running Qt events) for the master to become readable.
    bool waitReadable(int timeoutMs);

    int master_ = -1;
    QString slavePath_;
};

} // namespace vantrel::test
