// The port "SIM": the simulated controller behind the same port interface as a device.
#include "Build.h"
#include "Codec.h"
#include "ControllerModel.h"
#include "SerialPort.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using vantrel::serial::LineError;
using vantrel::serial::LineErrors;
using vantrel::serial::SerialPort;
using vantrel::serial::simPortName;

namespace {

constexpr int waitMs = 5000;

QByteArray frame(vantrel::Bytes bytes) {
    vantrel::fillChecksum(bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

QByteArray command(std::uint8_t code) {
    return frame(vantrel::commandFrame(code));
}

bool verifies(const QByteArray& bytes) {
    return vantrel::verifyChecksum(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
}

// The PC end: collects what the port announces, reading exactly the count each event carries.
struct Collector {
    explicit Collector(SerialPort& port) {
        QObject::connect(&port, &SerialPort::rxChar, &port,
                         [&](int count) { bytes += port.read(count); });
    }
    QByteArray take(qsizetype count) {
        if (!QTest::qWaitFor([&] { return bytes.size() >= count; }, waitMs))
            return {};
        const QByteArray taken = bytes.left(count);
        bytes.remove(0, count);
        return taken;
    }
    // Whatever comes within a while; for checking that nothing does.
    QByteArray quiet(int ms) {
        QTest::qWait(ms);
        return std::exchange(bytes, {});
    }
    QByteArray bytes;
};

} // namespace

class TestSimPort : public QObject {
    Q_OBJECT
private slots:
    void answersTheTestFrameAtLineSpeed();
    void answerAtAnotherSpeedArrivesAsJunk();
    void frameCutShortIsDroppedAfterAPause();
    void noiseTakesNoLineTime();
    void displayChangesAreAnnounced();
    void loopedLinesAreAnnounced();
    void sendKeepsTheLineBusyForItsLineTime();
    void pulledAdapterLosesThePortOnce();
};

void TestSimPort::answersTheTestFrameAtLineSpeed() {
    SerialPort port;
    port.setPortName(simPortName);
    QVERIFY(port.simulator() == nullptr);
    port.open();
    QVERIFY(port.simulator() != nullptr);
    Collector pc(port);
    const QByteArray testFrame = QByteArray::fromHex("1b010a005bc200000d0a");
    QCOMPARE(testFrame, command(vantrel::cmd_TestConnect));

    QElapsedTimer clock;
    clock.start();
    port.write(testFrame);
    // Bytes come by the clock from the event loop, never from inside the write.
    QCOMPARE(port.bytesAvailable(), 0);
    const QByteArray answer = pc.take(16);

    // 10 bytes out and 16 back at 9600 bit/s, ten bits a byte, cannot take less.
    QVERIFY2(clock.elapsed() >= 26, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(answer.size(), 16);
    port.close();
    QVERIFY(port.simulator() == nullptr);
}

void TestSimPort::answerAtAnotherSpeedArrivesAsJunk() {
    SerialPort port;
    port.setPortName(simPortName);
    port.open();
    Collector pc(port);
    QSignalSpy lineErrors(&port, &SerialPort::lineErrors);

    port.write(command(vantrel::cmd_TestConnect));
    // Re-clocked before the answer is through: it was sent at 9600.
    port.setBaudRate(115200);
    const QByteArray junk = pc.take(16);

    QCOMPARE(junk.size(), 16);
    QVERIFY(!junk.contains('\x1b'));
    QVERIFY(!junk.contains("\r\n"));
    QVERIFY(!lineErrors.isEmpty());
    QVERIFY(lineErrors.at(0).at(0).value<LineErrors>().testFlag(LineError::Frame));
}

// A header promising a whole page on a 10-byte frame: the controller drops it after a pause and
// answers the next command.
void TestSimPort::frameCutShortIsDroppedAfterAPause() {
    SerialPort port;
    port.setPortName(simPortName);
    port.open();
    Collector pc(port);
    QByteArray cut = command(vantrel::cmd_TestConnect);
    cut[2] = char(vantrel::cFlashPageFrameSize & 0xFF);
    cut[3] = char(vantrel::cFlashPageFrameSize >> 8);

    port.write(cut);
    QCOMPARE(pc.quiet(100), QByteArray());
    port.write(command(vantrel::cmd_GetVersion));
    const QByteArray answer = pc.take(16);
    QVERIFY(verifies(answer));
    QCOMPARE(answer.at(1), char(vantrel::cmd_GetVersion));
}

// 10 KB of noise would hold a 9600 bit/s line for over ten seconds; it takes none, and the
// answer behind it comes within the wait.
void TestSimPort::noiseTakesNoLineTime() {
    SerialPort port;
    port.setPortName(simPortName);
    port.open();
    Collector pc(port);
    port.write(QByteArray(10240, '\x55') + command(vantrel::cmd_TestConnect));
    const QByteArray answer = pc.take(16);
    QVERIFY(verifies(answer));
    QCOMPARE(answer.at(1), char(vantrel::cmd_TestConnect));
}

void TestSimPort::displayChangesAreAnnounced() {
    SerialPort port;
    port.setPortName(simPortName);
    port.open();
    Collector pc(port);
    QSignalSpy changed(&port, &SerialPort::simulatorDisplayChanged);

    port.write(command(vantrel::cmd_TestConnect));
    QVERIFY(verifies(pc.take(16)));
    QCOMPARE(changed.size(), 0);
    port.write(frame(vantrel::oneByteFrame(vantrel::cmd_putLogo, 5)));
    QVERIFY(verifies(pc.take(16)));

    QCOMPARE(changed.size(), 1);
    QCOMPARE(port.simulator()->display().graphic, std::optional<std::uint8_t>(5));
}

// The simulated cable loops DTR to DSR and RTS to CTS; a change is told once, with the lines as
// they now are, and a request that changes nothing tells nothing.
void TestSimPort::loopedLinesAreAnnounced() {
    SerialPort port;
    port.setPortName(simPortName);
    port.open();
    QSignalSpy changed(&port, &SerialPort::modemLinesChanged);

    port.setDtr(true);
    port.setDtr(true);
    port.setRts(true);
    port.setRts(false);

    QCOMPARE(changed.size(), 3);
    using vantrel::serial::ModemLines;
    const auto lines = [&](int i) { return changed.at(i).at(0).value<ModemLines>(); };
    QCOMPARE(lines(0), (ModemLines{.cts = false, .dsr = true}));
    QCOMPARE(lines(1), (ModemLines{.cts = true, .dsr = true}));
    QCOMPARE(lines(2), (ModemLines{.cts = false, .dsr = true}));
}

// A sent frame is on its way for as long as the line takes to carry it, and no longer; a second
// one queues behind it.
void TestSimPort::sendKeepsTheLineBusyForItsLineTime() {
    SerialPort port;
    port.setPortName(simPortName);
    port.setBaudRate(vantrel::cBaud9600);
    port.open();
    const QByteArray bytes = command(vantrel::cmd_TestConnect);
    QElapsedTimer clock;
    clock.start();

    port.send(bytes);
    port.send(bytes);

    QTRY_VERIFY_WITH_TIMEOUT(!port.sending(), waitMs);
    const auto lineTime = vantrel::sim::lineTime(2 * bytes.size(), vantrel::cBaud9600);
    QVERIFY(clock.nsecsElapsed() >= lineTime.count());
}

void TestSimPort::pulledAdapterLosesThePortOnce() {
    SerialPort port;
    vantrel::sim::ModelOptions options;
    options.faults.closeAfter = 1;
    port.setSimulatorOptions(options);
    port.setPortName(simPortName);
    port.open();
    Collector pc(port);
    QSignalSpy lost(&port, &SerialPort::portLost);
    QSignalSpy closed(&port, &SerialPort::closed);

    port.write(command(vantrel::cmd_TestConnect));

    // The answer to the last frame still goes out before the line drops.
    QVERIFY(verifies(pc.take(16)));
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, waitMs);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!port.isOpen());
    // Plugged in again: a fresh controller answers.
    port.open();
    port.write(command(vantrel::cmd_TestConnect));
    QVERIFY(verifies(pc.take(16)));
}

QTEST_GUILESS_MAIN(TestSimPort)
#include "tst_simport.moc"
