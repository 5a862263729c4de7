// What every Transport must do, written once and run over each of them: the device on a
// pseudo-terminal and the in-process SIM; on Windows (under Wine) the COM port's transport with
// vantrel-sim at the far end. All face the same simulated controller at the far end of their
// line, so a case reads alike for each: what the controller heard, at which speed, and what came
// back.
#include "Build.h"
#include "ControllerModel.h"
#include "DeviceTransport.h"
#include "SimTransport.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#ifdef Q_OS_WIN
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#else
#include "PtyPair.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

using namespace vantrel;
using serial::PortError;
using serial::Transport;

namespace {

constexpr int waitMs = 5000;

QByteArray bytesOf(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

QByteArray command(std::uint8_t code) {
    return bytesOf(withChecksum(commandFrame(code)));
}

QByteArray accepted(std::uint8_t code) {
    return bytesOf(responseFrame(code));
}

QByteArray versionAnswer() {
    const sim::ModelOptions controller;
    return bytesOf(
        responseFrame(cmd_GetVersion, controller.version, rec_ResponseOK, controller.boardVersion));
}

// One transport, closed, and the controller at the far end of its line.
class Line {
public:
    virtual ~Line() = default;
    virtual Transport& transport() = 0;

    // Frames the controller took off its line, as it heard them.
    std::vector<QByteArray> heard;
    // Bytes it threw away for coming at another speed than its own.
    std::size_t atWrongSpeed = 0;

protected:
    sim::ModelOptions controllerOptions(const sim::FaultPlan& faults) {
        sim::ModelOptions options;
        options.faults = faults;
        options.onFrame = [this](const sim::HandledFrame& frame) {
            heard.push_back(bytesOf(frame.request));
        };
        options.onIgnored = [this](const sim::IgnoredBytes& ignored) {
            if (ignored.why == sim::IgnoredBytes::Why::WrongSpeed)
                atWrongSpeed += ignored.count;
        };
        return options;
    }
};

class SimLine final : public Line {
public:
    explicit SimLine(const sim::FaultPlan& faults)
        : model_(controllerOptions(faults)), transport_(model_, nullptr) {}
    Transport& transport() override { return transport_; }

private:
    sim::ControllerModel model_;
    serial::SimTransport transport_;
};

#ifndef Q_OS_WIN
// The controller served on the master of a pseudo-terminal, as vantrel-sim serves it: it hears
// the PC at the speed the PC set its end of the line to, and answers at once. Its adapter pulled,
// it closes the master.
class PtyLine final : public Line {
public:
    explicit PtyLine(const sim::FaultPlan& faults)
        : model_(controllerOptions(faults)), transport_(pty_.slavePath(), nullptr) {
        // Held open, the far end keeps the master quiet while the transport has its end closed.
        // At 9600 bit/s from the start, as the simulator's own terminal is: a transport that
        // closes puts back the speed it found, which is then still the speed of the last bytes.
        heldSlave_ = ::open(pty_.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        termios line{};
        ::tcgetattr(heldSlave_, &line);
        ::cfsetspeed(&line, B9600);
        ::tcsetattr(heldSlave_, TCSANOW, &line);
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { serve(); });
    }
    ~PtyLine() override {
        if (heldSlave_ >= 0)
            ::close(heldSlave_);
    }
    Transport& transport() override { return transport_; }

private:
    void serve() {
        std::uint8_t buffer[4096];
        const ssize_t got = ::read(pty_.masterFd(), buffer, sizeof buffer);
        if (got <= 0)
            return;
        const auto bytes = std::span(buffer, static_cast<std::size_t>(got));
        for (const sim::Answer& answer : model_.receive(
                 bytes, sim::LineClock::now(), static_cast<std::uint32_t>(pty_.slaveBaudRate())))
            for (const sim::Emission& emission : answer.emissions)
                pty_.write(bytesOf(emission.bytes));
        if (model_.lineClosed()) {
            notifier_.setEnabled(false);
            pty_.closeMaster();
        }
    }

    test::PtyPair pty_;
    int heldSlave_ = -1;
    sim::ControllerModel model_;
    QSocketNotifier notifier_{pty_.masterFd(), QSocketNotifier::Read};
    serial::DeviceTransport transport_;
};
#endif

#ifdef Q_OS_WIN
// The controller is vantrel-sim, the Linux program, on its pseudo-terminal, which it links into
// the Wine prefix's dosdevices folder as a COM port (--link): Wine starts a Unix program as it
// starts its own. Its output does not come back through a pipe, so a shell puts it in a file,
// from which what the controller heard and what it passed over at the wrong speed are read.
class SimProgramLine final : public Line {
public:
    static constexpr const char* portName = "COM40";

    explicit SimProgramLine(const sim::FaultPlan& faults) {
        static int count = 0;
        const QString stem = QStringLiteral("/tmp/vantrel-contract-%1-%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++count);
        log_.setFileName("Z:" + stem + ".log");
        pidFile_ = "Z:" + stem + ".pid";
        const QString program =
            QDir::fromNativeSeparators(qEnvironmentVariable("VANTREL_SIM_UNIX"));
        const QString link =
            qEnvironmentVariable("WINEPREFIX") + "/dosdevices/" + QString(portName).toLower();
        QString options = "--lang pl --link '" + link + "'";
        if (faults.closeAfter != 0)
            options += " --close-after " + QString::number(faults.closeAfter);
        QProcess::startDetached(QStringLiteral("Z:/bin/sh"),
                                {"-c", QStringLiteral("echo $$ > '%1.pid'; exec '%2' %3 > '%1.log'")
                                           .arg(stem, program.mid(2), options)});
        if (!QTest::qWaitFor([this] { return log_.size() > 0; }, waitMs) ||
            !log_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            qFatal("vantrel-sim did not start");
        readLog();
        heard.clear(); // nothing yet: the first line is its terminal
        QObject::connect(&poll_, &QTimer::timeout, [this] { readLog(); });
        poll_.start(20);
        transport_.reset(serial::makeDeviceTransport(QString::fromLatin1(portName), nullptr));
    }
    ~SimProgramLine() override {
        transport_.reset();
        QFile pid(pidFile_);
        if (pid.open(QIODevice::ReadOnly))
            QProcess::execute(QStringLiteral("Z:/bin/kill"), {QString(pid.readAll()).trimmed()});
        pid.close();
        QTest::qWait(200); // its link goes as it ends
        log_.close();
        QFile::remove(log_.fileName());
        QFile::remove(pidFile_);
    }
    Transport& transport() override {
        readLog();
        return *transport_;
    }

private:
    // "<< 1B 01 ... words" for a frame heard; "-- pominięte: N B; ..." for bytes at the wrong
    // speed.
    void readLog() {
        if (!log_.isOpen())
            return;
        // The file grows under a reader that met its end: read on from where it stopped.
        log_.seek(read_);
        pending_ += log_.readAll();
        read_ = log_.pos();
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
            pending_.remove(0, end + 1);
            if (line.startsWith("<< ")) {
                QByteArray frame;
                for (const QString& word : line.mid(3).split(' ')) {
                    bool isByte = false;
                    const uint value = word.toUInt(&isByte, 16);
                    if (!isByte || word.size() != 2)
                        break;
                    frame.append(char(value));
                }
                heard.push_back(frame);
            } else if (line.startsWith(QString::fromUtf8("-- pominięte: "))) {
                atWrongSpeed += line.section(' ', 2, 2).toULongLong();
            }
        }
    }

    QFile log_;
    qint64 read_ = 0;
    QByteArray pending_;
    QString pidFile_;
    QTimer poll_;
    std::unique_ptr<Transport> transport_;
};
#endif

using MakeLine = std::function<std::unique_ptr<Line>(const sim::FaultPlan&)>;

// The transports under the contract, by row name.
const std::vector<std::pair<const char*, MakeLine>>& transports() {
    static const std::vector<std::pair<const char*, MakeLine>> all = [] {
        std::vector<std::pair<const char*, MakeLine>> rows;
#ifdef Q_OS_WIN
        // The Linux build's vantrel-sim, when the one who runs the tests names it.
        if (QFile::exists(qEnvironmentVariable("VANTREL_SIM_UNIX")))
            rows.emplace_back("COM port, vantrel-sim", [](const sim::FaultPlan& faults) {
                return std::make_unique<SimProgramLine>(faults);
            });
#else
        rows.emplace_back("device on a pty", [](const sim::FaultPlan& faults) {
            return std::make_unique<PtyLine>(faults);
        });
#endif
        rows.emplace_back(
            "SIM", [](const sim::FaultPlan& faults) { return std::make_unique<SimLine>(faults); });
        return rows;
    }();
    return all;
}

void addTransportRows() {
    QTest::addColumn<MakeLine>("makeLine");
    for (const auto& [name, make] : transports())
        QTest::newRow(name) << make;
}

// The PC's end: takes what each receive event announces, in pieces no larger than it asks for,
// and checks that a peek showed the same bytes.
struct Receiver {
    explicit Receiver(Transport& line) : transport(line) {
        QObject::connect(&line, &Transport::dataArrived, &line, [this] { takeAnnounced(); });
    }
    void takeAnnounced() {
        ++announced;
        const qint64 available = transport.bytesAvailable();
        const QByteArray peeked = transport.peek(available);
        QByteArray taken;
        while (transport.bytesAvailable() > 0) {
            const QByteArray piece = transport.read(5);
            readsKeptToMax = readsKeptToMax && !piece.isEmpty() && piece.size() <= 5;
            if (piece.isEmpty())
                break;
            taken += piece;
        }
        peeksMatched = peeksMatched && available > 0 && peeked == taken.left(available);
        bytes += taken;
    }
    QByteArray take(qsizetype count) {
        if (!QTest::qWaitFor([&] { return bytes.size() >= count; }, waitMs))
            return {};
        const QByteArray first = bytes.left(count);
        bytes.remove(0, first.size());
        return first;
    }

    Transport& transport;
    QByteArray bytes;
    int announced = 0;
    bool peeksMatched = true;
    bool readsKeptToMax = true;
};

} // namespace

Q_DECLARE_METATYPE(MakeLine)

namespace {

// The row's transport, open at 9600 bit/s, with the controller at the far end and the PC's end
// listening.
struct OpenLine {
    explicit OpenLine(const sim::FaultPlan& faults = {})
        : ends(lineOfTheRow(faults)), transport(ends->transport()), pc(transport) {
        transport.open(cBaud9600);
    }
    static std::unique_ptr<Line> lineOfTheRow(const sim::FaultPlan& faults) {
        QFETCH(MakeLine, makeLine);
        return makeLine(faults);
    }
    const std::vector<QByteArray>& heard() const { return ends->heard; }

    std::unique_ptr<Line> ends;
    Transport& transport;
    Receiver pc;
};

} // namespace

class TestTransportContract : public QObject {
    Q_OBJECT
private slots:
    void frameGoesOutAndTheAnswerIsAnnounced_data() { addTransportRows(); }
    void frameGoesOutAndTheAnswerIsAnnounced();
    void sendReturnsWithTheBytesOnTheirWay_data() { addTransportRows(); }
    void sendReturnsWithTheBytesOnTheirWay();
    void newSpeedTakesEffect_data();
    void newSpeedTakesEffect();
    void closedLineTakesNothingAndTellsNothing_data() { addTransportRows(); }
    void closedLineTakesNothingAndTellsNothing();
    void lineGoneIsToldUntilTheOwnerCloses_data() { addTransportRows(); }
    void lineGoneIsToldUntilTheOwnerCloses();
};

void TestTransportContract::frameGoesOutAndTheAnswerIsAnnounced() {
    OpenLine line;
    Transport& transport = line.transport;
    Receiver& pc = line.pc;

    transport.write(command(cmd_GetVersion));

    QCOMPARE(pc.take(cResponseSize), versionAnswer());
    QCOMPARE(line.heard(), std::vector{command(cmd_GetVersion)});
    QVERIFY(pc.announced > 0);
    QVERIFY(pc.peeksMatched);
    QVERIFY(pc.readsKeptToMax);
    QCOMPARE(transport.bytesAvailable(), 0);
}

// Two frames handed over at once: send returns with both still on their way, and the count falls
// to nothing once the line has carried them.
void TestTransportContract::sendReturnsWithTheBytesOnTheirWay() {
    OpenLine line;
    Transport& transport = line.transport;
    Receiver& pc = line.pc;
    const QByteArray frame = command(cmd_TestConnect);

    transport.send(frame);
    transport.send(frame);

    QVERIFY2(transport.bytesOnTheirWay() > frame.size(),
             qPrintable(QString::number(transport.bytesOnTheirWay())));
    QVERIFY(transport.bytesOnTheirWay() <= 2 * frame.size());
    QTRY_COMPARE_WITH_TIMEOUT(transport.bytesOnTheirWay(), 0, waitMs);
    QCOMPARE(pc.take(2 * cResponseSize), accepted(cmd_TestConnect).repeated(2));
    QCOMPARE(line.heard(), std::vector(2, frame));
}

void TestTransportContract::newSpeedTakesEffect_data() {
    QTest::addColumn<MakeLine>("makeLine");
    QTest::addColumn<bool>("whileOpen");
    for (const auto& [name, make] : transports()) {
        QTest::addRow("%s, re-clocked while open", name) << make << true;
        QTest::addRow("%s, reopened at the new speed", name) << make << false;
    }
}

// The controller switches to 115200 bit/s: a frame at the old speed no longer reaches it, and
// one at the new speed does, at once.
void TestTransportContract::newSpeedTakesEffect() {
    QFETCH(bool, whileOpen);
    OpenLine line;
    Transport& transport = line.transport;
    Receiver& pc = line.pc;
    transport.write(command(cmd_Set115200));
    QCOMPARE(pc.take(cResponseSize), accepted(cmd_Set115200));

    transport.write(command(cmd_TestConnect));
    QTRY_VERIFY_WITH_TIMEOUT(line.ends->atWrongSpeed > 0, waitMs);
    if (whileOpen) {
        transport.setBaudRate(cBaud115200);
    } else {
        transport.close();
        transport.open(cBaud115200);
    }
    transport.write(command(cmd_TestConnect));

    QCOMPARE(pc.take(cResponseSize), accepted(cmd_TestConnect));
    QCOMPARE(line.heard(), (std::vector{command(cmd_Set115200), command(cmd_TestConnect)}));
    QCOMPARE(pc.bytes, QByteArray());
}

// Closed (twice is harmless), a line refuses writes and announces nothing, not even the answer to
// a frame written just before; it opens again for the next owner.
void TestTransportContract::closedLineTakesNothingAndTellsNothing() {
    OpenLine line;
    Transport& transport = line.transport;
    Receiver& pc = line.pc;
    transport.write(command(cmd_GetVersion));
    QCOMPARE(pc.take(cResponseSize), versionAnswer());

    transport.close();
    transport.close();
    QVERIFY_THROWS_EXCEPTION(PortError, transport.write(command(cmd_TestConnect)));

    transport.open(cBaud9600);
    transport.write(command(cmd_TestConnect));
    const int announcedBefore = pc.announced;
    transport.close();
    QTRY_COMPARE_WITH_TIMEOUT(line.heard().size(), std::size_t(2), waitMs);
    QTest::qWait(100); // the answer's line time
    QCOMPARE(pc.announced, announcedBefore);
    QCOMPARE(pc.bytes, QByteArray());
}

// The controller's adapter is pulled after its answer: the line is told lost, and once its owner
// closes it on that, never again.
void TestTransportContract::lineGoneIsToldUntilTheOwnerCloses() {
    sim::FaultPlan faults;
    faults.closeAfter = 1;
    OpenLine line(faults);
    Transport& transport = line.transport;
    std::vector<serial::SystemError> reasons;
    QObject::connect(&transport, &Transport::lost, &transport,
                     [&](const serial::SystemError& reason) {
                         reasons.push_back(reason);
                         transport.close();
                     });

    transport.write(command(cmd_TestConnect));

    QTRY_COMPARE_WITH_TIMEOUT(reasons.size(), std::size_t(1), waitMs);
    QTest::qWait(100);
    QCOMPARE(reasons.size(), std::size_t(1));
    QVERIFY(!reasons.front().text.isEmpty());
    QCOMPARE(line.heard(), std::vector{command(cmd_TestConnect)});
    QVERIFY_THROWS_EXCEPTION(PortError, transport.write(command(cmd_TestConnect)));
}

QTEST_GUILESS_MAIN(TestTransportContract)
#include "tst_transportcontract.moc"
