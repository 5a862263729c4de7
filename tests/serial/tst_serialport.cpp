// The port component against a real pseudo-terminal: our port code on the slave, the test on the
// master.
#include "DeviceTransport.h"
#include "ModemLineWatch.h"
#include "PresentPorts.h"
#include "PtyPair.h"
#include "SerialPort.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

using vantrel::serial::PortEntry;
using vantrel::serial::PortError;
using vantrel::serial::SerialPort;
using vantrel::serial::simPortName;
using vantrel::test::PtyPair;

namespace {

// Generous: the suite also runs under sanitizers on a loaded machine.
constexpr int waitMs = 5000;

const QByteArray testFrame = QByteArray::fromHex("1b010a005bc200000d0a");

QByteArray everyByteValue() {
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

// Drops effective root for a scope, so file permissions apply to the test as to a user.
class AsUnprivileged {
public:
    AsUnprivileged() : wasRoot_(::geteuid() == 0) {
        if (wasRoot_)
            ok_ = ::seteuid(65534) == 0;
    }
    ~AsUnprivileged() {
        if (wasRoot_ && ok_) [[maybe_unused]]
            int restored = ::seteuid(0);
    }
    bool ok() const { return ok_; }

private:
    bool wasRoot_;
    bool ok_ = true;
};

} // namespace

class TestSerialPort : public QObject {
    Q_OBJECT
private slots:
    void writtenAndSentBytesArriveByteExact();
    void receivedBytesAreAnnouncedWithTheirCount_data();
    void receivedBytesAreAnnouncedWithTheirCount();
    void receiveEventNeverRunsInsideAWrite();
    void speedTakesEffectOnTheLine_data();
    void speedTakesEffectOnTheLine();
    void openAndCloseAreIdempotent();
    void breakHoldsItsTimeThenLetsGo_data();
    void breakHoldsItsTimeThenLetsGo();
    void lowLatencyRefusalIsToldOnce();
    void controlLinesMissingOnTheDeviceAreNoFailure();
    void framingReachesTheDevice();
    void modemLinesAreWatchedOnlyWhereTheyExist();
    void missingDeviceThrowsWithTheSystemText();
    void deniedDeviceNamesTheDialoutGroup();
    void portHeldByAnotherProgramIsInUse_data();
    void portHeldByAnotherProgramIsInUse();
    void openFailureTexts_data();
    void openFailureTexts();
    void failuresCarryTheSystemCode_data();
    void failuresCarryTheSystemCode();
    void newNameOnAnOpenPortReopensThere();
    void newNameThatCannotOpenLeavesThePortClosed();
    void farEndGoneClosesThePortOnce();
    void lostLineTexts_data();
    void lostLineTexts();
    void startChoice_data();
    void startChoice();
    void portListEndsWithTheSimulator();
};

// Every byte value passes the line as it is, and each hand-over is told with its size.
void TestSerialPort::writtenAndSentBytesArriveByteExact() {
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    port.open();
    QSignalSpy written(&port, &SerialPort::written);

    port.write(testFrame);
    port.send(everyByteValue());

    QCOMPARE(pty.read(testFrame.size() + 256, waitMs), testFrame + everyByteValue());
    QCOMPARE(written.size(), 2);
    QCOMPARE(written.at(1).at(0).toLongLong(), 256);
    // The name stays as chosen, not the short form the system reports for a path.
    QCOMPARE(port.portName(), pty.slavePath());
}

void TestSerialPort::receivedBytesAreAnnouncedWithTheirCount_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one byte") << QByteArray(1, '\x1b');
    QTest::newRow("a frame") << testFrame;
    QTest::newRow("every byte value, CR and NUL included") << everyByteValue();
    QTest::newRow("more than one driver buffer") << everyByteValue().repeated(12);
}

void TestSerialPort::receivedBytesAreAnnouncedWithTheirCount() {
    QFETCH(QByteArray, bytes);
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    port.open();

    QByteArray received;
    bool countsMatched = true;
    bool peekMatched = true;
    connect(&port, &SerialPort::rxChar, this, [&](int count) {
        countsMatched = countsMatched && count > 0 && count == port.bytesAvailable();
        const QByteArray peeked = port.peek(count);
        const QByteArray taken = port.read(count);
        peekMatched = peekMatched && peeked == taken;
        received += taken;
    });
    QVERIFY(pty.write(bytes));

    QTRY_COMPARE_WITH_TIMEOUT(received.size(), bytes.size(), waitMs);
    QCOMPARE(received, bytes);
    QVERIFY(countsMatched);
    QVERIFY(peekMatched);
}

void TestSerialPort::receiveEventNeverRunsInsideAWrite() {
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    port.open();
    bool writing = false;
    bool announcedInsideWrite = false;
    QByteArray received;
    connect(&port, &SerialPort::rxChar, this, [&](int count) {
        announcedInsideWrite = announcedInsideWrite || writing;
        received += port.read(count);
    });

    // The answer is already waiting when the next frame goes out, and the write's own wait
    // sees it first.
    QVERIFY(pty.write(testFrame));
    QThread::msleep(50);
    writing = true;
    port.write(testFrame);
    writing = false;

    QTRY_COMPARE_WITH_TIMEOUT(received, testFrame, waitMs);
    QVERIFY(!announcedInsideWrite);
    QCOMPARE(pty.read(testFrame.size(), waitMs), testFrame);
}

void TestSerialPort::speedTakesEffectOnTheLine_data() {
    QTest::addColumn<qint32>("from");
    QTest::addColumn<qint32>("to");
    QTest::addColumn<bool>("whileOpen");
    QTest::newRow("down while open") << 115200 << 9600 << true;
    QTest::newRow("set while closed, used at open") << 9600 << 57600 << false;
}

void TestSerialPort::speedTakesEffectOnTheLine() {
    QFETCH(qint32, from);
    QFETCH(qint32, to);
    QFETCH(bool, whileOpen);
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    port.setBaudRate(from);
    if (whileOpen) {
        port.open();
        QCOMPARE(pty.slaveBaudRate(), from);
    }
    QSignalSpy closed(&port, &SerialPort::closed);

    port.setBaudRate(to);
    port.open();

    QVERIFY(port.isOpen());
    QCOMPARE(closed.size(), 0);
    QCOMPARE(port.baudRate(), to);
    QCOMPARE(pty.slaveBaudRate(), to);
    port.write(testFrame);
    QCOMPARE(pty.read(testFrame.size(), waitMs), testFrame);
}

void TestSerialPort::openAndCloseAreIdempotent() {
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    QSignalSpy opened(&port, &SerialPort::opened);
    QSignalSpy closed(&port, &SerialPort::closed);

    port.close();
    port.open();
    port.open();
    QVERIFY(port.isOpen());
    port.close();
    port.close();

    QVERIFY(!port.isOpen());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(closed.size(), 1);
    QVERIFY_THROWS_EXCEPTION(PortError, port.write(testFrame));
    // The device is free again for the next open.
    port.open();
    QVERIFY(port.isOpen());
}

void TestSerialPort::breakHoldsItsTimeThenLetsGo_data() {
    QTest::addColumn<bool>("simulator");
    QTest::newRow("device on a pseudo-terminal") << false;
    QTest::newRow("SIM") << true;
}

// A break holds the line for its time and lets it go, told at both ends; one asked for meanwhile
// is left to the one running; closing the port ends it at once. A pseudo-terminal takes the
// break request (TIOCSBRK) and has no line to hold: its master sees nothing of it, not even in
// packet mode, so what is checked here is the port's side and the line after it.
void TestSerialPort::breakHoldsItsTimeThenLetsGo() {
    QFETCH(bool, simulator);
    PtyPair pty;
    SerialPort port;
    port.setPortName(simulator ? simPortName : pty.slavePath());
    QVERIFY_THROWS_EXCEPTION(PortError, port.sendBreak());
    port.open();
    QSignalSpy changed(&port, &SerialPort::breakChanged);
    QElapsedTimer held;
    held.start();
    port.sendBreak(std::chrono::milliseconds(120));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QVERIFY(port.breakActive());
    port.sendBreak(std::chrono::milliseconds(120));
    QCOMPARE(changed.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, waitMs);
    QVERIFY(held.elapsed() >= 120);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QVERIFY(!port.breakActive());
    if (!simulator) { // the line is free again
        port.write(testFrame);
        QCOMPARE(pty.read(testFrame.size(), waitMs), testFrame);
    }

    port.sendBreak(std::chrono::seconds(30));
    port.close();
    QCOMPARE(changed.size(), 4);
    QCOMPARE(changed.at(3).at(0).toBool(), false);
    QVERIFY(!port.breakActive());
}

// A pseudo-terminal has no latency timer to ask for: the port opens all the same, and the log
// says so once however often it opens.
void TestSerialPort::lowLatencyRefusalIsToldOnce() {
    static QStringList told;
    told.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& m) {
            if (QByteArray(context.category).startsWith("vantrel.serial.latency"))
                told << m;
        });
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    // Named through a link of its own: the terminal's number may have been told already.
    PtyPair pty;
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("latency"));
    QVERIFY(QFile::link(pty.slavePath(), link));
    SerialPort port;
    port.setPortName(link);
    for (int i = 0; i < 2; ++i) {
        port.open();
        QVERIFY(port.isOpen());
        port.write(testFrame);
        QCOMPARE(pty.read(testFrame.size(), waitMs), testFrame);
        port.close();
    }
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].startsWith(link + ": ") &&
                 told[0].contains(QString::fromLocal8Bit(std::strerror(ENOTTY))),
             qPrintable(told[0]));
}

void TestSerialPort::controlLinesMissingOnTheDeviceAreNoFailure() {
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    QSignalSpy lost(&port, &SerialPort::portLost);
    QVERIFY_THROWS_EXCEPTION(PortError, port.setRts(true));
    port.open();

    QVERIFY(!port.setRts(true));
    QVERIFY(!port.setDtr(true));
    QCOMPARE(port.modemLines(), vantrel::serial::ModemLines{});
    QVERIFY(!port.errorCounters()); // a pseudo-terminal keeps no error counters

    QVERIFY(port.isOpen());
    port.write(testFrame);
    QCOMPARE(pty.read(testFrame.size(), waitMs), testFrame);
    QCOMPARE(lost.size(), 0);
}

// A pseudo-terminal has no modem lines: nothing waits on it and nothing reads it on a clock.
void TestSerialPort::modemLinesAreWatchedOnlyWhereTheyExist() {
    PtyPair pty;
    const int fd = ::open(pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(fd >= 0);
    int reads = 0;
    {
        vantrel::serial::ModemLineWatch watch(fd, [&] {
            ++reads;
            return vantrel::serial::ModemLines{};
        });
        QCOMPARE(watch.way(), vantrel::serial::ModemLineWatch::Way::None);
        QTest::qWait(3 * int(vantrel::serial::ModemLineWatch::cPoll.count()));
    }
    ::close(fd);
    QCOMPARE(reads, 0);
}

void TestSerialPort::missingDeviceThrowsWithTheSystemText() {
    SerialPort port;
    const QString path = QStringLiteral("/dev/vantrel-no-such-port");
    port.setPortName(path);
    QSignalSpy opened(&port, &SerialPort::opened);
    try {
        port.open();
        QFAIL("open of a missing device succeeded");
    } catch (const PortError& error) {
        QVERIFY2(error.text().contains(path), qPrintable(error.text()));
        QVERIFY2(error.text().contains(QString::fromLocal8Bit(std::strerror(ENOENT))),
                 qPrintable(error.text()));
    }
    QVERIFY(!port.isOpen());
    QCOMPARE(opened.size(), 0);
}

void TestSerialPort::deniedDeviceNamesTheDialoutGroup() {
    PtyPair pty;
    QCOMPARE(::chmod(pty.slavePath().toLocal8Bit().constData(), 0), 0);
    SerialPort port;
    port.setPortName(pty.slavePath());
    AsUnprivileged user;
    if (!user.ok())
        QSKIP("cannot drop root privileges here");
    QString text;
    try {
        port.open();
    } catch (const PortError& error) {
        text = error.text();
    }
    QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(EACCES))), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("dialout")), qPrintable(text));
    QVERIFY(!port.isOpen());
}

// A port holds its device under every name: a second port is told the port is busy (not about
// permissions), whatever name it came by, and leaves the line as the holder set it. Run as root,
// the device's exclusive mode keeps nobody out; only the hold on the device itself does.
void TestSerialPort::portHeldByAnotherProgramIsInUse_data() {
    QTest::addColumn<QString>("name"); // "TTY" stands for the terminal's path, "DIR" for a folder
    QTest::newRow("the same path") << "TTY";
    QTest::newRow("a link to it") << "DIR/link";
    QTest::newRow("its path through a dot") << "DOT";
}

void TestSerialPort::portHeldByAnotherProgramIsInUse() {
    QFETCH(QString, name);
    PtyPair pty;
    QTemporaryDir dir;
    QVERIFY(QFile::link(pty.slavePath(), dir.filePath("link")));
    const QString tty = pty.slavePath();
    name.replace("TTY", tty).replace("DIR", dir.path());
    name.replace("DOT", tty.left(tty.lastIndexOf('/')) + "/." + tty.mid(tty.lastIndexOf('/')));
    SerialPort holder;
    holder.setPortName(tty);
    holder.setBaudRate(115200);
    holder.open();
    SerialPort port;
    port.setPortName(name);
    QString text;
    try {
        port.open();
        port.write(testFrame);
    } catch (const PortError& error) {
        text = error.text();
    }
    QCOMPARE(text, "Nie można otworzyć portu " + name + ": port jest używany przez inny program");
    QVERIFY(!port.isOpen());
    QCOMPARE(pty.slaveBaudRate(), 115200);
    holder.write(testFrame);
    QCOMPARE(pty.read(testFrame.size() + 1, 200), testFrame);
    // Once the holder lets go, the device is free under any name.
    holder.close();
    port.open();
    QVERIFY(port.isOpen());
}

void TestSerialPort::openFailureTexts_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("deviceDeniesUs");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<QString>("text"); // how the text begins
    QTest::addColumn<bool>("dialoutHint");
    const QString cannot = QStringLiteral("Nie można otworzyć portu ttyUSB0: ");
    const QString inUse = cannot + "port jest używany przez inny program";
    QTest::newRow("lock file held")
        << int(QSerialPort::PermissionError) << false << "Permission error while locking the device"
        << inUse << false;
    QTest::newRow("device busy") << int(QSerialPort::PermissionError) << false
                                 << "Device or resource busy" << inUse << false;
    QTest::newRow("device refuses the user")
        << int(QSerialPort::PermissionError) << true << "Permission denied"
        << cannot + "Permission denied. System nie daje temu użytkownikowi dostępu do /dev/ttyUSB0"
        << true;
    QTest::newRow("no such device")
        << int(QSerialPort::DeviceNotFoundError) << false << "No such file or directory"
        << cannot + "No such file or directory" << false;
    QTest::newRow("other failure")
        << int(QSerialPort::OpenError) << false << "Device is already open"
        << cannot + "Device is already open" << false;
}

void TestSerialPort::openFailureTexts() {
    QFETCH(int, error);
    QFETCH(bool, deviceDeniesUs);
    QFETCH(QString, systemText);
    QFETCH(QString, text);
    QFETCH(bool, dialoutHint);
    using namespace vantrel::serial;
    const QString shown = openFailureText(
        "ttyUSB0", systemText,
        openRefusal(static_cast<QSerialPort::SerialPortError>(error), deviceDeniesUs));
    QVERIFY2(shown.startsWith(text), qPrintable(shown));
    QCOMPARE(shown.contains("dialout"), dialoutHint);
    if (!dialoutHint)
        QCOMPARE(shown, text);
}

// Each failure keeps the system's code and its own text for it, whatever our sentence around them
// says; only a request that reached no system call has code 0.
enum class Failure { MissingPath, NoPermission, HeldByAnother, FarEndClosed, NotATerminal, Closed };
Q_DECLARE_METATYPE(Failure)

void TestSerialPort::failuresCarryTheSystemCode_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("code");
    QTest::newRow("missing path") << Failure::MissingPath << ENOENT;
    QTest::newRow("path without permission") << Failure::NoPermission << EACCES;
    // Only its lock file says so, but to the user the device is busy.
    QTest::newRow("held by another program") << Failure::HeldByAnother << EBUSY;
    QTest::newRow("pseudo-terminal whose far end closed") << Failure::FarEndClosed << ENOENT;
    QTest::newRow("not a terminal") << Failure::NotATerminal << ENOTTY;
    QTest::newRow("write on a closed port") << Failure::Closed << 0;
}

void TestSerialPort::failuresCarryTheSystemCode() {
    QFETCH(Failure, failure);
    QFETCH(int, code);
    PtyPair pty;
    SerialPort holder;
    SerialPort port;
    port.setPortName(pty.slavePath());
    std::optional<AsUnprivileged> user;
    switch (failure) {
    case Failure::MissingPath:
        port.setPortName(QStringLiteral("/dev/vantrel-no-such-port"));
        break;
    case Failure::NoPermission:
        QCOMPARE(::chmod(pty.slavePath().toLocal8Bit().constData(), 0), 0);
        user.emplace();
        if (!user->ok())
            QSKIP("cannot drop root privileges here");
        break;
    case Failure::HeldByAnother:
        holder.setPortName(pty.slavePath());
        holder.open();
        break;
    case Failure::FarEndClosed:
        pty.closeMaster();
        break;
    case Failure::NotATerminal:
        port.setPortName(QStringLiteral("/dev/null"));
        break;
    case Failure::Closed:
        break;
    }
    std::optional<vantrel::serial::SystemError> reported;
    try {
        if (failure == Failure::Closed)
            port.write(testFrame);
        else
            port.open();
    } catch (const PortError& error) {
        reported = error.system();
    }
    QVERIFY(reported);
    QCOMPARE(reported->code, code);
    if (code != 0)
        QCOMPARE(reported->text, QString::fromLocal8Bit(std::strerror(code)));
    QVERIFY(!reported->text.isEmpty());
    QVERIFY(!port.isOpen());
}

void TestSerialPort::newNameOnAnOpenPortReopensThere() {
    PtyPair first;
    PtyPair second;
    SerialPort port;
    port.setPortName(first.slavePath());
    port.setBaudRate(115200);
    port.open();

    port.setPortName(second.slavePath());

    QVERIFY(port.isOpen());
    QCOMPARE(second.slaveBaudRate(), 115200);
    port.write(testFrame);
    QCOMPARE(second.read(testFrame.size(), waitMs), testFrame);
    QCOMPARE(first.readUntilQuiet(50, 200), QByteArray());
}

void TestSerialPort::newNameThatCannotOpenLeavesThePortClosed() {
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    port.open();
    const QString missing = QStringLiteral("/dev/vantrel-no-such-port");

    QVERIFY_THROWS_EXCEPTION(PortError, port.setPortName(missing));

    QVERIFY(!port.isOpen());
    QCOMPARE(port.portName(), missing);
}

void TestSerialPort::farEndGoneClosesThePortOnce() {
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    port.open();
    QSignalSpy lost(&port, &SerialPort::portLost);
    QSignalSpy closed(&port, &SerialPort::closed);
    QSignalSpy received(&port, &SerialPort::rxChar);
    std::vector<vantrel::serial::SystemError> failures;
    connect(&port, &SerialPort::portError, this,
            [&](const PortError& error) { failures.push_back(error.system()); });

    pty.closeMaster();

    QVERIFY(lost.wait(waitMs));
    QVERIFY(!port.isOpen());
    // A storm of read errors would show as more signals in the time that follows.
    QTest::qWait(300);
    QCOMPARE(lost.size(), 1);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(received.size(), 0);
    // The real reason, not a text left over from the control lines the terminal lacks.
    QCOMPARE(lost.at(0).at(0).toString(), QString::fromLocal8Bit(std::strerror(EIO)));
    QCOMPARE(failures.size(), std::size_t(1));
    QCOMPARE(failures.front().code, EIO);
    QCOMPARE(failures.front().text, lost.at(0).at(0).toString());
}

void TestSerialPort::lostLineTexts_data() {
    QTest::addColumn<int>("probeError");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("text");
    const QString stale = QString::fromLocal8Bit(std::strerror(ENOTTY));
    QTest::newRow("hung up, stale text")
        << EIO << stale << QString::fromLocal8Bit(std::strerror(EIO));
    QTest::newRow("device gone") << ENODEV << QString::fromLocal8Bit(std::strerror(EEXIST))
                                 << QString::fromLocal8Bit(std::strerror(ENODEV));
    QTest::newRow("line still answers: the reported text")
        << 0 << QString::fromLocal8Bit(std::strerror(EAGAIN))
        << QString::fromLocal8Bit(std::strerror(EAGAIN));
}

void TestSerialPort::lostLineTexts() {
    QFETCH(int, probeError);
    QFETCH(QString, reported);
    QFETCH(QString, text);
    QCOMPARE(vantrel::serial::lostLineText(probeError, reported), text);
}

void TestSerialPort::startChoice_data() {
    QTest::addColumn<QList<PortEntry>>("present");
    QTest::addColumn<QString>("expected");
    const PortEntry com1{QStringLiteral("COM1")};
    const PortEntry com3Usb{QStringLiteral("COM3"), true};
    const PortEntry ttyS0{QStringLiteral("ttyS0")};
    const PortEntry ttyS1{QStringLiteral("ttyS1")};
    const PortEntry acm{QStringLiteral("ttyACM0")};
    const PortEntry usb{QStringLiteral("ttyUSB0")};
    const PortEntry vendorOnly{QStringLiteral("ttyXR0"), true};
    QTest::newRow("nothing") << QList<PortEntry>{} << QStringLiteral("SIM");
    QTest::newRow("only on-board ports") << QList{ttyS0, ttyS1} << QStringLiteral("SIM");
    QTest::newRow("COM1 before a USB adapter") << QList{com1, com3Usb} << QStringLiteral("COM1");
    QTest::newRow("USB adapter without COM1") << QList{com3Usb} << QStringLiteral("COM3");
    QTest::newRow("ttyUSB past on-board ports") << QList{ttyS0, usb} << QStringLiteral("ttyUSB0");
    QTest::newRow("first adapter wins") << QList{ttyS0, acm, usb} << QStringLiteral("ttyACM0");
    QTest::newRow("adapter known by its vendor")
        << QList{ttyS0, vendorOnly} << QStringLiteral("ttyXR0");
}

void TestSerialPort::startChoice() {
    QFETCH(QList<PortEntry>, present);
    QFETCH(QString, expected);
    QCOMPARE(vantrel::serial::startPortChoice(present), expected);
}

void TestSerialPort::portListEndsWithTheSimulator() {
    const QStringList ports = SerialPort::availablePorts();
    QVERIFY(!ports.isEmpty());
    QCOMPARE(ports.last(), simPortName);
    QCOMPARE(ports.count(simPortName), 1);
}

QTEST_GUILESS_MAIN(TestSerialPort)
// Set before the open it is taken at the open; set on the open port it applies at once. (A
// pseudo-terminal keeps 8 data bits without parity whatever it is told; stop bits and hardware
// flow control it keeps.)
void TestSerialPort::framingReachesTheDevice() {
    const auto framingOnLine = [](int fd) {
        termios line{};
        ::tcgetattr(fd, &line);
        return std::pair{bool(line.c_cflag & CSTOPB), bool(line.c_cflag & CRTSCTS)};
    };
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    port.setFraming(
        {.stopBits = QSerialPort::TwoStop, .flowControl = QSerialPort::HardwareControl});
    port.open();
    QCOMPARE(framingOnLine(pty.masterFd()), (std::pair{true, true}));
    port.setFraming({});
    QCOMPARE(framingOnLine(pty.masterFd()), (std::pair{false, false}));
}

#include "tst_serialport.moc"
