// vantrel-sim from outside: started as a process, spoken to through its terminal like a port.
#include "SimFrames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace vantrel;
using namespace vantrel::simtest;
using namespace std::chrono;

namespace {

// Generous: the suite also runs under sanitizers on a loaded machine.
constexpr int cWaitMs = 10000;
// How long a frame the simulator must ignore is given to be answered anyway.
constexpr int cSilenceMs = 300;

// The terminal as a program's port sees it: raw, 8N1, at a chosen speed.
class Port {
public:
    explicit Port(const QString& path) {
        fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        setSpeed(B9600);
    }
    ~Port() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    void setSpeed(speed_t speed) {
        termios tio{};
        tcgetattr(fd_, &tio);
        cfmakeraw(&tio);
        cfsetspeed(&tio, speed);
        tcsetattr(fd_, TCSANOW, &tio);
    }

    // All of it, waiting for room when the terminal's buffer is full.
    void send(const Bytes& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            pollfd p{fd_, POLLOUT, 0};
            QVERIFY(::poll(&p, 1, cWaitMs) == 1);
            const ssize_t n = ::write(fd_, bytes.data() + sent, bytes.size() - sent);
            QVERIFY(n > 0);
            sent += static_cast<std::size_t>(n);
        }
    }

    // Up to `count` bytes, or fewer when the line stays quiet for `quietMs`; stops at a hangup.
    Bytes receive(std::size_t count, int quietMs = cWaitMs) {
        Bytes got;
        while (got.size() < count) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, quietMs) <= 0)
                break;
            std::uint8_t buffer[512];
            const ssize_t n = ::read(fd_, buffer, std::min(sizeof buffer, count - got.size()));
            if (n <= 0) {
                hungUp_ = true;
                break;
            }
            got.insert(got.end(), buffer, buffer + n);
        }
        return got;
    }

    bool hungUp() const { return hungUp_; }

    Bytes exchange(const Bytes& request) {
        send(request);
        return receive(cResponseSize);
    }

private:
    int fd_ = -1;
    bool hungUp_ = false;
};

class SimProcess {
public:
    // Started and read up to its first line, the terminal's path; with `keepLog` false its log
    // goes through `head -1`, as in a script that wants the path only and then closes the pipe.
    explicit SimProcess(QStringList args, bool keepLog = true) {
        process_.setProgram(QStringLiteral(VANTREL_SIM_PATH));
        process_.setArguments(args);
        QProcess& firstLine = keepLog ? process_ : head_;
        if (!keepLog) {
            process_.setStandardOutputProcess(&head_);
            head_.start(QStringLiteral("head"), {QStringLiteral("-1")});
        }
        process_.start();
        if (process_.waitForStarted(cWaitMs))
            while (!firstLine.canReadLine() && firstLine.waitForReadyRead(cWaitMs)) {
            }
        devicePath_ = QString::fromLocal8Bit(firstLine.readLine()).trimmed();
        head_.waitForFinished(cWaitMs);
    }
    ~SimProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(cWaitMs);
        }
    }

    const QString& devicePath() const { return devicePath_; }

    // SIGTERM and wait; true when it ended by itself with status 0.
    bool terminate() {
        process_.terminate();
        return finishedCleanly();
    }

    bool finishedCleanly() {
        return process_.waitForFinished(cWaitMs) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

    QString log() { return QString::fromLocal8Bit(process_.readAllStandardOutput()); }
    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }
    int exitCode() const { return process_.exitCode(); }

private:
    QProcess head_;
    QProcess process_;
    QString devicePath_;
};

// A test-connection frame whose header promises a whole update page.
Bytes promisingTooMuch() {
    Bytes frame = command(cmd_TestConnect);
    frame[2] = static_cast<std::uint8_t>(cFlashPageFrameSize & 0xFF);
    frame[3] = static_cast<std::uint8_t>(cFlashPageFrameSize >> 8);
    return frame;
}

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

Bytes pagePattern(std::uint32_t page) {
    Bytes data(cFlashPageData);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>((page * 31 + i * 7) ^ (page >> 3));
    return data;
}

} // namespace

class TestVantrelSim : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void numbersReadAlikeInEveryLocale_data();
    void numbersReadAlikeInEveryLocale();
    void testConnectionIsAnsweredAndLogged();
    void speedSwitchIsFollowed_data();
    void speedSwitchIsFollowed();
    void anySpeedHearsEverySpeed();
    void frameCutShortIsDroppedAfterAPause();
    void noiseTakesNoLineTime();
    void goneLogReaderLeavesTheLineServed();
    void slowLogReaderLosesLinesNotTheLine();
    void flashDumpEqualsWhatWasSent();
    void flashOutTakesOnlyAFileOrNothing_data();
    void flashOutTakesOnlyAFileOrNothing();
    void linkTakesOnlyAFreePath_data();
    void linkTakesOnlyAFreePath();
    void linkReplacedMeanwhileIsLeftAlone();
    void closeAfterHangsUpTheLine();
};

void TestVantrelSim::commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--drop-every";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "nieznana opcja";
    QTest::newRow("value missing") << QStringList{"--seed"} << 2 << "wymaga wartości";
    QTest::newRow("bad count") << QStringList{"--stop-after", "3x"} << 2 << "zła liczba";
    QTest::newRow("chance above 1")
        << QStringList{"--drop-chance", "1.5"} << 2 << "złe prawdopodobieństwo";
    QTest::newRow("brightness above 15") << QStringList{"--brightness", "16"} << 2 << "zła liczba";
    QTest::newRow("value after =") << QStringList{"--brightness=16"} << 2 << "zła liczba";
    QTest::newRow("fault rule without its value")
        << QStringList{"--delay-every", "3"} << 2 << "--delay-every wymaga --delay-ms";
    QTest::newRow("fault value without a rule")
        << QStringList{"--noise-bytes=4"} << 2 << "--noise-bytes wymaga --noise-every albo";
    QTest::newRow("noise above 64 KiB")
        << QStringList{"--noise-every", "1", "--noise-bytes", "65537"} << 2 << "zła liczba";
    QTest::newRow("noise of 4 GiB")
        << QStringList{"--noise-every", "1", "--noise-bytes", "4294967295"} << 2 << "zła liczba";
    QTest::newRow("answer 0 dropped") << QStringList{"--drop-at", "3,0"} << 2 << "zła liczba";
    QTest::newRow("flash image under a file")
        << QStringList{"--flash-out", "/dev/null/flash.bin"} << 1 << "nie można zapisać";
    QTest::newRow("flash image onto a folder")
        << QStringList{"--flash-out", QDir::tempPath()} << 1 << "nie można zapisać";
    // An empty path would quietly mean "no image" or "no link".
    QTest::newRow("flash image to no path")
        << QStringList{"--flash-out", ""} << 2 << "pusta ścieżka";
    QTest::newRow("link of no path") << QStringList{"--link="} << 2 << "pusta ścieżka";
}

void TestVantrelSim::commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    QProcess process;
    process.start(QStringLiteral(VANTREL_SIM_PATH), args);
    QVERIFY(process.waitForFinished(cWaitMs));
    QCOMPARE(process.exitCode(), exitCode);
    const QString all = process.readAllStandardOutput() + process.readAllStandardError();
    QVERIFY2(all.contains(printed), qPrintable(all));
    // A usage error is its own line and where to look, not the whole help.
    if (exitCode == 2)
        QVERIFY2(all.count(QLatin1Char('\n')) == 2 &&
                     all.endsWith(QStringLiteral("\nUżyj --help, aby zobaczyć opcje.\n")),
                 qPrintable(all));
}

void TestVantrelSim::numbersReadAlikeInEveryLocale_data() {
    QTest::addColumn<QString>("chance");
    QTest::addColumn<bool>("taken");
    QTest::newRow("point") << "0.05" << true;
    QTest::newRow("comma") << "0,05" << false;
}

// A Polish system writes 0,05: the options are still read as the C locale reads them, so that a
// script runs alike everywhere.
void TestVantrelSim::numbersReadAlikeInEveryLocale() {
    QFETCH(QString, chance);
    QFETCH(bool, taken);
    // The Polish locale made for this test alone, where the system has none installed.
    QTemporaryDir locales;
    QProcess make;
    make.start(QStringLiteral("localedef"),
               {"-i", "pl_PL", "-f", "UTF-8", locales.filePath("pl_PL.UTF-8")});
    if (!make.waitForFinished(cWaitMs) || make.exitStatus() != QProcess::NormalExit ||
        !QFileInfo(locales.filePath("pl_PL.UTF-8")).isDir())
        QSKIP("localedef cannot make a Polish locale here");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LOCPATH", locales.path());
    environment.insert("LC_ALL", "pl_PL.UTF-8");
    QProcess sim;
    sim.setProcessEnvironment(environment);
    sim.start(QStringLiteral(VANTREL_SIM_PATH), {"--quiet", "--drop-chance", chance});
    QVERIFY(sim.waitForStarted(cWaitMs));
    while (!sim.canReadLine() && sim.state() == QProcess::Running &&
           sim.waitForReadyRead(cWaitMs)) {
    }
    const QString firstLine = QString::fromUtf8(sim.readLine());
    if (sim.state() != QProcess::NotRunning) {
        sim.terminate();
        QVERIFY(sim.waitForFinished(cWaitMs));
    }
    const QString errors = QString::fromUtf8(sim.readAllStandardError());
    if (taken) {
        QVERIFY2(firstLine.startsWith("/dev/"), qPrintable(firstLine + errors));
        QCOMPARE(sim.exitCode(), 0);
    } else {
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY2(errors.contains("złe prawdopodobieństwo '" + chance + "'"), qPrintable(errors));
    }
}

void TestVantrelSim::testConnectionIsAnsweredAndLogged() {
    QTemporaryDir dir;
    const QString link = dir.filePath("vantrel");
    SimProcess sim({"--link", link});
    QVERIFY(sim.devicePath().startsWith("/dev/"));
    QCOMPARE(QFile::symLinkTarget(link), sim.devicePath());
    {
        Port port(link);
        QVERIFY(port.isOpen());
        QCOMPARE(hexOf(port.exchange(hex("1B 01 0A 00 5B C2 00 00 0D 0A"))),
                 QString("1B 01 10 00 6B 13 00 00 00 00 00 00 01 00 0D 0A "));
        port.send(hex("1B 0D 0A 00 00 00 00 00 0D 0A"));
        QVERIFY(port.receive(cResponseSize, cSilenceMs).empty());
    }
    QVERIFY(sim.terminate());
    QVERIFY(!QFile::exists(link));
    // Each frame's line is its hex trace, as it always was, and then what the frame means.
    const QString log = sim.log();
    QVERIFY2(log.contains("<< 1B 01 0A 00 5B C2 00 00 0D 0A  PC→sterownik: cmd_TestConnect; "
                          "Size 10; CRC OK\n"
                          ">> 1B 01 10 00 6B 13 00 00 00 00 00 00 01 00 0D 0A  sterownik→PC: "
                          "cmd_TestConnect, odpowiedź OK; Size 16; CRC OK\n"
                          "<< 1B 0D 0A 00 00 00 00 00 0D 0A  PC→sterownik: cmd_GetVersion; Size "
                          "10; CRC złe: 00 00, powinno być 4B 77\n"
                          "-- zła suma kontrolna, bez odpowiedzi\n"),
             qPrintable(log));
}

void TestVantrelSim::speedSwitchIsFollowed_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("strict by default") << QStringList{};
    QTest::newRow("--strict-speed still taken") << QStringList{"--strict-speed"};
}

// A frame sent at the wrong speed is garbage to the controller, and the log says so.
void TestVantrelSim::speedSwitchIsFollowed() {
    QFETCH(QStringList, args);
    SimProcess sim(args);
    Port port(sim.devicePath());
    QVERIFY(port.isOpen());
    QVERIFY(port.exchange(command(cmd_Set115200)) == responseFrame(cmd_Set115200));
    port.send(command(cmd_TestConnect));
    QVERIFY(port.receive(cResponseSize, cSilenceMs).empty());

    port.setSpeed(B115200);
    QVERIFY(port.exchange(command(cmd_TestConnect)) == responseFrame(cmd_TestConnect));
    QVERIFY(port.exchange(command(cmd_UpgreadeCPU)) == responseFrame(cmd_UpgreadeCPU));
    port.send(command(cmd_GetVersion));
    QVERIFY(port.receive(cResponseSize, cSilenceMs).empty());

    port.setSpeed(B9600);
    QVERIFY(port.exchange(command(cmd_GetVersion)) == responseFrame(cmd_GetVersion, 102, 1, 1));
    QVERIFY(sim.terminate());
    const QString log = sim.log();
    QVERIFY2(
        log.contains("-- pominięte: 10 B; PC przy 9600 bit/s, sterownik przy 115200 bit/s\n") &&
            log.contains("-- pominięte: 10 B; PC przy 115200 bit/s, sterownik przy 9600 bit/s\n"),
        qPrintable(log));
}

void TestVantrelSim::anySpeedHearsEverySpeed() {
    SimProcess sim({"--any-speed"});
    Port port(sim.devicePath());
    QVERIFY(port.isOpen());
    QVERIFY(port.exchange(command(cmd_Set115200)) == responseFrame(cmd_Set115200));
    QVERIFY(port.exchange(command(cmd_TestConnect)) == responseFrame(cmd_TestConnect));
    QVERIFY(sim.terminate());
    QVERIFY(!sim.log().contains("ignored"));
}

// A header that promises more than its frame holds no longer mutes the controller: after a pause
// the unfinished frame is dropped, logged, and the next command is answered.
void TestVantrelSim::frameCutShortIsDroppedAfterAPause() {
    SimProcess sim({});
    Port port(sim.devicePath());
    QVERIFY(port.isOpen());
    port.send(promisingTooMuch());
    QVERIFY(port.receive(cResponseSize, cSilenceMs).empty());
    QVERIFY(port.exchange(command(cmd_GetVersion)) == responseFrame(cmd_GetVersion, 102, 1, 1));
    QVERIFY(sim.terminate());
    const QString log = sim.log();
    QVERIFY2(log.contains("-- odrzucona po przerwie niedokończona ramka: 10 B\n"
                          "<< 1B 0D 0A 00 4B 77 00 00 0D 0A  PC→sterownik: cmd_GetVersion; "
                          "Size 10; CRC OK\n"),
             qPrintable(log));
}

// 4000 bytes of noise would hold a 9600 bit/s line for over four seconds; they take no line
// time, so the answer behind them comes as soon as its own request is through, and the burst
// is logged once.
void TestVantrelSim::noiseTakesNoLineTime() {
    SimProcess sim({});
    Port port(sim.devicePath());
    QVERIFY(port.isOpen());
    Bytes burst(4000, 0x55);
    const Bytes one = command(cmd_TestConnect);
    burst.insert(burst.end(), one.begin(), one.end());
    port.send(burst);
    QVERIFY(port.receive(cResponseSize, 2000) == responseFrame(cmd_TestConnect));
    QVERIFY(sim.terminate());
    const QString log = sim.log();
    QVERIFY2(log.contains("-- odrzucony szum: 4000 B\n<< 1B 01 0A 00") && log.count("szum") == 1,
             qPrintable(log));
}

// A script that reads the terminal's path and closes its end of the log (`vantrel-sim | head -1`)
// leaves a simulator that goes on answering, and ends cleanly when asked.
void TestVantrelSim::goneLogReaderLeavesTheLineServed() {
    SimProcess sim({}, false);
    Port port(sim.devicePath());
    QVERIFY(port.isOpen());
    for (int i = 0; i < 3; ++i)
        QVERIFY(port.exchange(command(cmd_TestConnect)) == responseFrame(cmd_TestConnect));
    QVERIFY(sim.terminate());
}

// A log nobody reads for a while (a pipe left full) must not hold up the controller: what neither
// the pipe nor the backlog holds is dropped, and when the reader is back one line says how much.
void TestVantrelSim::slowLogReaderLosesLinesNotTheLine() {
    SimProcess sim({"--no-pace"});
    Port port(sim.devicePath());
    QVERIFY(port.isOpen());
    // Each page logs two lines of about 900 bytes together: far more than pipe and backlog hold.
    constexpr int cPages = 300;
    for (std::uint32_t page = 0; page < cPages; ++page)
        QCOMPARE(port.exchange(flashPage(page * 256, pagePattern(page))).size(), cResponseSize);
    QVERIFY(sim.terminate());
    const QString log = sim.log();
    const QRegularExpression note(QStringLiteral("-- pominięte linie logu: (\\d+); czytający log "
                                                 "nie nadążał\n"));
    const QRegularExpressionMatch dropped = note.match(log);
    QVERIFY2(dropped.hasMatch() && log.count(note) == 1, qPrintable(log.right(300)));
    QCOMPARE(log.count(QStringLiteral("<< ")) + log.count(QStringLiteral(">> ")) +
                 dropped.captured(1).toInt(),
             2 * cPages);
}

void TestVantrelSim::flashDumpEqualsWhatWasSent() {
    QTemporaryDir dir;
    const QString dump = dir.filePath("flash.bin");
    SimProcess sim({"--no-pace", "--quiet", "--flash-out", dump});
    Port port(sim.devicePath());
    QVERIFY(port.isOpen());
    Bytes expected(4096 * cFlashPageData, 0xFF);
    for (std::uint32_t page = 0; page < 4096; page += 37) {
        const Bytes data = pagePattern(page);
        std::copy(data.begin(), data.end(), expected.begin() + page * cFlashPageData);
        const Bytes answer = port.exchange(flashPage(page * 256, data));
        QCOMPARE(answer.size(), cResponseSize);
        QCOMPARE(recordFrom<tProgramFlashPageConfirm>(answer).address, page * 256);
    }
    QVERIFY(sim.terminate());
    QFile file(dump);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QCOMPARE(written.size(), qsizetype(expected.size()));
    QVERIFY(std::equal(expected.begin(), expected.end(),
                       reinterpret_cast<const std::uint8_t*>(written.constData())));
}

// What is at the --flash-out path decides: nothing or a regular file is replaced at exit, and
// another name of that file keeps what it held; a link, a FIFO or a device is refused at once, as
// is a path whose folder takes no new file. Either way nothing is written through the path.
void TestVantrelSim::flashOutTakesOnlyAFileOrNothing_data() {
    QTest::addColumn<QString>("occupant"); // what stands at DIR/flash.bin, or a path of its own
    QTest::addColumn<bool>("taken");
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("another name of someone's file") << "hard link" << true;
    QTest::newRow("a link to someone's file") << "link" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a device") << "/dev/null" << false;
    QTest::newRow("a file of the system") << "/proc/version" << false;
}

void TestVantrelSim::flashOutTakesOnlyAFileOrNothing() {
    QFETCH(QString, occupant);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString theirs = dir.filePath("theirs");
    {
        QFile file(theirs);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("theirs");
    }
    QString path = dir.filePath("flash.bin");
    const QByteArray local = path.toLocal8Bit();
    if (occupant == "hard link")
        QCOMPARE(::link(theirs.toLocal8Bit().constData(), local.constData()), 0);
    else if (occupant == "link")
        QVERIFY(QFile::link(theirs, path));
    else if (occupant == "fifo")
        QCOMPARE(::mkfifo(local.constData(), 0600), 0);
    else if (occupant.startsWith('/'))
        path = occupant;
    const auto entries = [&dir] {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList before = entries();

    SimProcess sim({"--quiet", "--flash-out", path});
    if (taken) {
        QVERIFY(sim.devicePath().startsWith("/dev/"));
        QVERIFY(sim.terminate());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == QByteArray(4096 * cFlashPageData, char(0xFF)));
        QCOMPARE(entries(), (QStringList{"flash.bin", "theirs"}));
    } else {
        QVERIFY(sim.devicePath().isEmpty());
        QVERIFY(!sim.finishedCleanly());
        QCOMPARE(sim.exitCode(), 1);
        QVERIFY2(sim.errors().contains("--flash-out " + path + ": nie można zapisać"),
                 qPrintable(sim.errors()));
        QCOMPARE(entries(), before);
    }
    QCOMPARE(readText(theirs), QString("theirs"));
}

// What is at the --link path decides: nothing, or a link left by a simulator that has ended, is
// taken; a file, a link elsewhere or a live simulator's link is refused and left as it was.
void TestVantrelSim::linkTakesOnlyAFreePath_data() {
    QTest::addColumn<QString>("occupant");
    QTest::addColumn<bool>("taken");
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("link of an ended simulator") << "link:/dev/pts/987654" << true;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("link to a file") << "link:other" << false;
    QTest::newRow("link of a live simulator") << "live" << false;
}

void TestVantrelSim::linkTakesOnlyAFreePath() {
    QFETCH(QString, occupant);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString link = dir.filePath("vantrel");
    const QString other = dir.filePath("other");
    QFile(other).open(QIODevice::WriteOnly);
    std::unique_ptr<SimProcess> live;
    if (occupant == "file") {
        QFile file(link);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
    } else if (occupant == "live") {
        live = std::make_unique<SimProcess>(QStringList{"--link", link});
        QCOMPARE(QFile::symLinkTarget(link), live->devicePath());
    } else if (occupant.startsWith("link:")) {
        const QString target = occupant.mid(5);
        QVERIFY(QFile::link(target.startsWith('/') ? target : dir.filePath(target), link));
    }
    const QString before = QFile::symLinkTarget(link);

    SimProcess sim({"--link", link});
    if (taken) {
        QCOMPARE(QFile::symLinkTarget(link), sim.devicePath());
        QVERIFY(sim.terminate());
        QVERIFY(!QFileInfo(link).isSymLink());
        return;
    }
    QVERIFY(sim.devicePath().isEmpty());
    QVERIFY(!sim.finishedCleanly());
    QCOMPARE(sim.exitCode(), 1);
    QVERIFY2(sim.errors().contains("--link " + link), qPrintable(sim.errors()));
    QCOMPARE(QFile::symLinkTarget(link), before);
    if (occupant == "file")
        QCOMPARE(readText(link), QString("mine"));
}

void TestVantrelSim::linkReplacedMeanwhileIsLeftAlone() {
    QTemporaryDir dir;
    const QString link = dir.filePath("vantrel");
    SimProcess sim({"--link", link});
    QCOMPARE(QFile::symLinkTarget(link), sim.devicePath());
    QVERIFY(QFile::remove(link));
    QFile file(link);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("someone else's");
    file.close();
    QVERIFY(sim.terminate());
    QCOMPARE(readText(link), QString("someone else's"));
}

void TestVantrelSim::closeAfterHangsUpTheLine() {
    SimProcess sim({"--close-after", "2", "--no-pace"});
    Port port(sim.devicePath());
    QVERIFY(port.isOpen());
    QVERIFY(port.exchange(command(cmd_TestConnect)) == responseFrame(cmd_TestConnect));
    QVERIFY(port.exchange(command(cmd_FillScreen)) == responseFrame(cmd_FillScreen));
    port.receive(1);
    QVERIFY(port.hungUp());
    QVERIFY(sim.finishedCleanly());
}

QTEST_GUILESS_MAIN(TestVantrelSim)
#include "tst_vantrelsim.moc"
