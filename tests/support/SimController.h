// vantrel-sim as a test's far end of the line, and a command-line program run to its end: what
// the suites of the command-line programs share. VANTREL_SIM_PATH names the simulator.
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace vantrel::test {

// Generous: the suites also run under sanitizers on a loaded machine.
inline constexpr int cProgramWaitMs = 60000;

// A simulated controller on its own terminal, reachable through a link in the test's folder.
// On stop it writes its flash memory to a file beside the link.
// With `logged`, its log of frames is kept for log().
class Controller {
public:
    Controller(const QTemporaryDir& dir, const QString& name, const QStringList& plan,
               bool logged = false)
        : link_(dir.filePath(name)), memory_(dir.filePath(name + ".flash")) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(VANTREL_SIM_PATH),
                       QStringList{"--link", link_, "--flash-out", memory_} + plan +
                           (logged ? QStringList{} : QStringList{"--quiet"}));
        while (process_.waitForStarted(cProgramWaitMs) && !process_.canReadLine() &&
               process_.waitForReadyRead(cProgramWaitMs)) {
        }
        process_.readLine(); // the terminal's path
    }
    ~Controller() { stop(); }
    const QString& link() const { return link_; }

    // The memory as the controller holds it at the end.
    QByteArray stopAndReadMemory() {
        stop();
        QFile file(memory_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The far end of the line goes away at once, as when the simulator is killed.
    void kill() {
        process_.kill();
        process_.waitForFinished(cProgramWaitMs);
    }

    // The frames it handled, once it has stopped.
    QString log() {
        stop();
        return QString::fromUtf8(process_.readAllStandardOutput());
    }

private:
    void stop() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        process_.waitForFinished(cProgramWaitMs);
    }

    QString link_;
    QString memory_;
    QProcess process_;
};

struct Run {
    int code = -1;
    QString out;
    QString err;
};

inline Run finish(QProcess& flash) {
    Run run;
    if (!flash.waitForFinished(cProgramWaitMs) || flash.exitStatus() != QProcess::NormalExit)
        return run;
    run.code = flash.exitCode();
    run.out = QString::fromUtf8(flash.readAllStandardOutput());
    run.err = QString::fromUtf8(flash.readAllStandardError());
    return run;
}

} // namespace vantrel::test
