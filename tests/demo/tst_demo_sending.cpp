// Demo as a terminal, over a pseudo-terminal whose far end is the test: the send line (hex with
// Size and checksum filled in, text, refused lines, history), a file sent whole or cancelled, and
// the log of received bytes on disk while the port is still open.
#include "Build.h"
#include "FormComPort.h"
#include "LogPane.h"
#include "PtyPair.h"
#include "SerialPort.h"
#include "WidgetProbe.h"
#include "WindowFixture.h"
#include "ui_FormComPort.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantrel;

namespace {

QByteArray asBytes(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

Bytes fromBytes(const QByteArray& bytes) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return Bytes(first, first + bytes.size());
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bytes of every value, in no simple run, so a piece lost, doubled or moved shows.
QByteArray fileBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245U + 12345U;
        byte = char(state >> 16);
    }
    return bytes;
}

} // namespace

class TestDemoSending : public QObject, public test::WindowFixture<TFormComPort> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hexLineWithSizeAndCrcArrivesAsAFrame();
    void textLineArrivesAsItsBytes();
    void badLineSendsNothingAndSaysWhy_data();
    void badLineSendsNothingAndSaysWhy();
    void historyUpAndDown();
    void fileArrivesWhole();
    void fileSendStopsOnCancelAndOnClose();
    void receivedBytesGoToTheLogFile_data();
    void receivedBytesGoToTheLogFile();
    void notARegularFileIsRefused_data();
    void notARegularFileIsRefused();
    void failedLogWriteGivesTheSystemsReason();
    void fileCutShortWhileSentSaysSo();

private:
    Ui::FormComPort& ui() { return form->ui(); }
    QStringList traceLines() { return test::shownLines(form->logPane(), *ui().Memo1); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void enterLine(const QString& line) {
        ui().sendLine->setFocus();
        QTest::keyClicks(ui().sendLine, line);
        QTest::keyClick(ui().sendLine, Qt::Key_Return);
    }
    void key(Qt::Key which) { QTest::keyClick(ui().sendLine, which); }

    std::unique_ptr<test::PtyPair> pty;
    QTemporaryDir dir;
};

void TestDemoSending::init() {
    openWindow();
    pty = std::make_unique<test::PtyPair>();
    form->choosePort(pty->slavePath());
    form->show();
    click(ui().SpeedButtonOpenClose);
    QVERIFY(form->ComPort().isOpen());
}

void TestDemoSending::cleanup() {
    closeWindow();
    pty.reset();
}

// A frame typed with its Size and checksum left at 0 goes out as the builder's frame, whose
// checksum verifies; unticked, the bytes go exactly as typed. Both are traced and counted.
void TestDemoSending::hexLineWithSizeAndCrcArrivesAsAFrame() {
    const Bytes frame = withChecksum(oneByteFrame(cmd_setJasnosc, 7));
    ui().cbFillSizeCrc->setChecked(true);
    enterLine("1b 06 00 00 00 00 00 00 07 00 0d 0a");
    const QByteArray arrived = pty->read(qsizetype(frame.size()), 2000);
    QCOMPARE(arrived.toHex(' '), asBytes(frame).toHex(' '));
    QVERIFY(verifyChecksum(fromBytes(arrived)));
    QCOMPARE(declaredFrameSize(fromBytes(arrived)), frame.size());
    QCOMPARE(ui().sendLine->text(), QString()); // sent: the line is free for the next
    QCOMPARE(traceLines(), QStringList{QString::fromStdString(demo::traceLine(frame))});

    ui().cbFillSizeCrc->setChecked(false);
    enterLine("1B0100001234 0000 0D0A");
    QCOMPARE(pty->read(10, 2000).toHex(' ').toUpper(), QByteArray("1B 01 00 00 12 34 00 00 0D 0A"));
    QCOMPARE(form->writePanel()->text(), QString("Write bytes: 22"));
    QVERIFY(prompts.shown.isEmpty());
}

void TestDemoSending::textLineArrivesAsItsBytes() {
    click(ui().rbText);
    QVERIFY(!ui().cbFillSizeCrc->isEnabled()); // the box is for hex frames
    enterLine("AT+V 1B");
    QCOMPARE(pty->read(7, 2000), QByteArray("AT+V 1B"));
    QCOMPARE(form->writePanel()->text(), QString("Write bytes: 7"));
    QCOMPARE(traceLines(), QStringList{"41 54 2B 56 20 31 42  wielkość: 7"});
}

void TestDemoSending::badLineSendsNothingAndSaysWhy_data() {
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not a digit") << false << "1B 01 0G"
                                 << "Kolumna 8: 'G' nie jest cyfrą szesnastkową; nic nie wysłano.";
    QTest::newRow("half a byte")
        << false << "1B 1 0A"
        << "Kolumna 4: cyfra '1' bez pary (bajt to dwie cyfry); nic nie wysłano.";
    QTest::newRow("too short for Size and CRC")
        << true << "1B 01 0A"
        << "Size i CRC: ramka potrzebuje 8 bajtów nagłówka, w linii jest 3; nic nie wysłano.";
}

void TestDemoSending::badLineSendsNothingAndSaysWhy() {
    QFETCH(bool, fill);
    QFETCH(QString, line);
    QFETCH(QString, problem);
    ui().cbFillSizeCrc->setChecked(fill);
    enterLine(line);
    QCOMPARE(ui().lSendProblem->text(), problem);
    QCOMPARE(ui().sendLine->text(), line); // kept, to be mended
    QCOMPARE(pty->readUntilQuiet(200, 1000), QByteArray());
    QCOMPARE(form->writePanel()->text(), QString("Write bytes: 0"));
    QVERIFY(traceLines().isEmpty());
    QVERIFY(prompts.shown.isEmpty());

    key(Qt::Key_Backspace); // mending it takes the word away
    QCOMPARE(ui().lSendProblem->text(), QString());

    // and so does choosing the other kind of line, for which it does not hold
    ui().sendLine->clear();
    enterLine(line);
    QCOMPARE(ui().lSendProblem->text(), problem);
    ui().rbText->setChecked(true);
    QCOMPARE(ui().lSendProblem->text(), QString());
}

void TestDemoSending::historyUpAndDown() {
    for (const QString line : {"01", "02", "02", "03"})
        enterLine(line);
    QCOMPARE(pty->read(4, 2000), QByteArray("\x01\x02\x02\x03", 4));
    QTest::keyClicks(ui().sendLine, "0");
    QStringList shown;
    for (const Qt::Key which : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down,
                                Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
        key(which);
        shown << ui().sendLine->text();
    }
    QCOMPARE(shown, (QStringList{"03", "02", "01", "01", "02", "03", "0", "0"}));
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    QTest::keyClick(ui().sendLine, Qt::Key_Return); // a recalled line goes out again
    QCOMPARE(pty->read(1, 2000), QByteArray("\x02"));
}

// A few KB go whole and in order, the bar reaches its end, and the log says so.
void TestDemoSending::fileArrivesWhole() {
    const QByteArray content = fileBytes(5000);
    const QString path = dir.filePath("frames.bin");
    QVERIFY(writeFile(path, content));
    prompts.fileAnswers.enqueue(path);
    click(ui().btnSendFile);
    QVERIFY(ui().btnCancelFile->isEnabled());
    QVERIFY(!ui().sendLine->isEnabled()); // nothing else goes between its bytes
    QByteArray arrived = pty->read(content.size(), 10000);
    arrived += pty->readUntilQuiet(100, 1000); // and nothing more
    QCOMPARE(arrived.size(), content.size());
    QVERIFY(arrived == content);
    QTRY_COMPARE(ui().pbSendFile->value(), ui().pbSendFile->maximum());
    QTRY_VERIFY(!ui().btnCancelFile->isEnabled());
    QVERIFY(ui().sendLine->isEnabled());
    QCOMPARE(traceLines().last(), QString("Plik wysłany: 5000 B."));
    QCOMPARE(form->writePanel()->text(), QString("Write bytes: 5000"));
    QVERIFY(prompts.shown.size() == 1); // the file dialog only
}

// At 9600 bit/s a 4000-byte file takes four seconds: cancel ends it at once, and the log says how
// many bytes went, which is what the far end gets; closing the port ends a send alike.
void TestDemoSending::fileSendStopsOnCancelAndOnClose() {
    form->ComPort().setBaudRate(cBaud9600);
    const QByteArray content = fileBytes(4000);
    const QString path = dir.filePath("long.bin");
    QVERIFY(writeFile(path, content));
    prompts.fileAnswers.enqueue(path);
    click(ui().btnSendFile);
    QByteArray arrived = pty->read(200, 3000);
    QCOMPARE(arrived.size(), 200);
    QVERIFY(ui().pbSendFile->value() > 0);
    click(ui().btnCancelFile);
    QVERIFY(!form->fileSendTimer()->isActive());
    arrived += pty->readUntilQuiet(300, 3000);
    QVERIFY2(arrived.size() < 1000, qPrintable(QString::number(arrived.size())));
    QVERIFY(arrived == content.left(arrived.size()));
    QCOMPARE(traceLines().last(),
             QString("Wysyłanie pliku przerwane: wysłano %1 z 4000 B.").arg(arrived.size()));
    QCOMPARE(ui().pbSendFile->value(), 0); // no bar left part way, as if still sending
    QVERIFY(!ui().btnCancelFile->isEnabled());

    prompts.fileAnswers.enqueue(path);
    click(ui().btnSendFile);
    QCOMPARE(pty->read(100, 3000).size(), 100);
    click(ui().SpeedButtonOpenClose);
    QVERIFY(traceLines().last().startsWith("Wysyłanie pliku przerwane: wysłano "));
    QVERIFY(!form->fileSendTimer()->isActive());
    QVERIFY(!ui().btnSendFile->isEnabled());
    QCOMPARE(prompts.texts("error"), QStringList{});
}

void TestDemoSending::receivedBytesGoToTheLogFile_data() {
    QTest::addColumn<bool>("append");
    QTest::newRow("replace") << false;
    QTest::newRow("append") << true;
}

// What arrives is on disk within a second while the port stays open (a crash loses at most that),
// after what the file held when adding to it; stopped, the file takes nothing more.
void TestDemoSending::receivedBytesGoToTheLogFile() {
    QFETCH(bool, append);
    const QString path = dir.filePath(QStringLiteral("odebrane-%1.bin").arg(append));
    const QByteArray before("earlier run|");
    QVERIFY(writeFile(path, before));
    ui().cbReceiveLogAppend->setChecked(append);
    prompts.saveAnswers.enqueue(path);
    click(ui().btnReceiveLog);
    QCOMPARE(prompts.saveRequests.size(), 1);
    QCOMPARE(prompts.saveRequests.first().askBeforeReplacing, !append);
    QVERIFY(ui().btnReceiveLog->isChecked());
    QVERIFY(!ui().cbReceiveLogAppend->isEnabled());
    QCOMPARE(fileText(path), append ? before : QByteArray());

    const QByteArray first("\x1b\x01\x10\x00\x00\x00", 6);
    QVERIFY(pty->write(first));
    const QByteArray expected = (append ? before : QByteArray()) + first;
    QTRY_COMPARE_WITH_TIMEOUT(fileText(path), expected, 1000);
    QVERIFY(form->ComPort().isOpen());

    QVERIFY(pty->write("\r\n"));
    QTRY_COMPARE(form->readPanel()->text(), QString("Read bytes: 8"));
    click(ui().btnReceiveLog);
    QVERIFY(!ui().btnReceiveLog->isChecked());
    QCOMPARE(fileText(path), expected + "\r\n"); // on disk as soon as it stops
    QVERIFY(pty->write("after"));
    QTRY_COMPARE(form->readPanel()->text(), QString("Read bytes: 13"));
    QTest::qWait(600);
    QCOMPARE(fileText(path), expected + "\r\n");
    QCOMPARE(prompts.texts("error"), QStringList{});
}

void TestDemoSending::notARegularFileIsRefused_data() {
    QTest::addColumn<bool>("log"); // "Zapisuj odebrane...", else "Wyślij plik..."
    QTest::addColumn<QString>("kind");
    QTest::newRow("log to a FIFO nobody reads") << true << "fifo";
    QTest::newRow("log to a FIFO being read") << true << "fifo read";
    QTest::newRow("log to a folder") << true << "folder";
    QTest::newRow("send a FIFO nobody writes") << false << "fifo";
    QTest::newRow("send a folder") << false << "folder";
}

// A FIFO nobody serves would hold the whole window in its open, one whose reader stops in a
// write, and one whose reader goes away would end the program: only a regular file is taken, and
// the window and the port go on.
void TestDemoSending::notARegularFileIsRefused() {
    QFETCH(bool, log);
    QFETCH(QString, kind);
    const QString name = QString(kind).replace(' ', '-') + (log ? "-log" : "-send");
    const QString path = dir.filePath(name);
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkpath(name));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const int reader = kind == "fifo read"
                           ? ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK)
                           : -1;
    const auto closeReader = qScopeGuard([reader] {
        if (reader >= 0)
            ::close(reader);
    });

    if (log) {
        prompts.saveAnswers.enqueue(path);
        click(ui().btnReceiveLog);
        QVERIFY(!ui().btnReceiveLog->isChecked());
        QCOMPARE(prompts.texts("error"),
                 QStringList{"Nie można zapisywać do " + path + ": to nie jest zwykły plik."});
    } else {
        prompts.fileAnswers.enqueue(path);
        click(ui().btnSendFile);
        QVERIFY(!ui().btnCancelFile->isEnabled());
        QCOMPARE(prompts.texts("error"),
                 QStringList{"Nie można wysłać " + path + ": to nie jest zwykły plik."});
    }
    QVERIFY(form->ComPort().isOpen());
    QVERIFY(pty->write("ok"));
    QTRY_COMPARE(form->readPanel()->text(), QString("Read bytes: 2"));
}

// A file too large for what the system allows this process stands for a full disk: the box gives
// the system's reason, logging stops after one box, and the port stays open.
void TestDemoSending::failedLogWriteGivesTheSystemsReason() {
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto restore = qScopeGuard([&] {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{16, before.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);

    const QString path = dir.filePath("odebrane.bin");
    prompts.saveAnswers.enqueue(path);
    click(ui().btnReceiveLog);
    QVERIFY(ui().btnReceiveLog->isChecked());
    QVERIFY(pty->write(QByteArray(64, 'x')));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("error").size(), 1, 3000);
    const QString text = prompts.texts("error").first();
    QVERIFY2(text.startsWith("Zapis do pliku " + path + " nie powiódł się: ") &&
                 text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))) &&
                 text.endsWith("; zapis odebranych zatrzymany."),
             qPrintable(text));
    QVERIFY(!ui().btnReceiveLog->isChecked());
    QVERIFY(form->ComPort().isOpen());
    QVERIFY(pty->write(QByteArray(64, 'y')));
    QTRY_COMPARE(form->readPanel()->text(), QString("Read bytes: 128"));
    QCOMPARE(prompts.texts("error").size(), 1);
}

// A file that loses its end while it goes out: the box says what changed, not "unknown error".
void TestDemoSending::fileCutShortWhileSentSaysSo() {
    form->ComPort().setBaudRate(cBaud9600);
    const QString path = dir.filePath("shrinking.bin");
    QVERIFY(writeFile(path, fileBytes(4000)));
    prompts.fileAnswers.enqueue(path);
    click(ui().btnSendFile);
    QCOMPARE(pty->read(100, 3000).size(), 100);
    QVERIFY(QFile::resize(path, 300));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("error").size(), 1, 5000);
    QCOMPARE(prompts.texts("error").first(),
             "Plik " + path +
                 " skrócił się w trakcie wysyłania: miał 4000 B, ma 300 B; wysyłanie przerwane.");
    QVERIFY(!ui().btnCancelFile->isEnabled());
    QCOMPARE(ui().pbSendFile->value(), 0);
    QVERIFY(form->ComPort().isOpen());
}

QTEST_MAIN(TestDemoSending)
#include "tst_demo_sending.moc"
