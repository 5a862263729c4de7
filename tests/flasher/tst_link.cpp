// The link as a user drives it: buttons, the port (a pseudo-terminal whose far end is the test),
// the log pane and the watchdog.
#include "Build.h"
#include "CommandLine.h"
#include "Describe.h"
#include "GuardedApplication.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "PaneSaving.h"
#include "PtyPair.h"
#include "SerialPort.h"
#include "Watchdog.h"
#include "WidgetProbe.h"
#include "WindowFixture.h"
#include "ui_MainForm.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace vantrel;

namespace {

// The constructor copies the bytes, so passing a temporary such as the result of responseFrame()
// is fine: nothing points into b after the return.
QByteArray wire(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// Lets the expected frames be written as spaced byte pairs. In them byte 0 is 1B, byte 1 the
// command and bytes 2-3 the size, low byte first: 0A 00 is 10, the length of the whole frame with
// its closing 0D 0A.
QByteArray hex(const char* spaced) {
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// Builds the log line expected for a sent frame: upper-case hex pairs, two spaces, then the byte
// count. A ten-byte frame ends in "0D 0A  wielkość: 10". The lower-case w is what tells it from a
// received line.
QString sentLine(const QByteArray& frame) {
    return QString::fromLatin1(frame.toHex(' ').toUpper()) + QStringLiteral("  wielkość: ") +
           QString::number(frame.size());
}

// Same layout as sentLine() but with a capital W, so a comparison also fails when a span is logged
// under the wrong direction.
QString receivedLine(const QByteArray& span) {
    return QString::fromLatin1(span.toHex(' ').toUpper()) + QStringLiteral("  Wielkość: ") +
           QString::number(span.size());
}

// A stamped line's text, with the width of the stamp before it; nothing when it has no stamp.
std::optional<std::pair<QString, qsizetype>> withoutStamp(const QString& line) {
    // Matches the time, then a signed count of seconds with three decimals, each followed by a
    // space. "12:34:56.789 +0.012 " is 20 characters, and that width is returned because a meaning
    // line is indented by it.
    static const QRegularExpression stamp(
        QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d{3} \+\d+\.\d{3} )"));
    const QRegularExpressionMatch match = stamp.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{line.mid(match.capturedLength()), match.capturedLength()};
}

// The span views frame's own bytes without copying them, which is enough because the description
// is finished and converted before this returns. The direction matters: the same command code is
// described differently as a request and as an answer.
QString meaningOf(const QByteArray& frame, FrameDirection direction) {
    return QString::fromStdString(describeFrame(
        std::span(reinterpret_cast<const std::uint8_t*>(frame.data()), std::size_t(frame.size())),
        direction));
}

// The watchdog's message when a wait runs out, shared by the two tests that let a deadline pass.
const QString cNoConfirmation = QStringLiteral("Brak potwierdzenia odebrania komendy do Vantrela");

} // namespace

// QObject has to be the first base for moc. Qt Test runs the private slots as tests in the order
// declared, and a slot ending in _data supplies the rows for the test of the same name. Each row
// gets a new window and a new pseudo-terminal from init().
class TestLink : public QObject, public test::WindowFixture<TMainForm> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buttonsSendTheirFrames_data();
    void buttonsSendTheirFrames();
    void cpuUpgradeCommandAsksFirst_data();
    void cpuUpgradeCommandAsksFirst();
    void frameSenderKeepsCallersCopy();
    void firstSendOpensThePort();
    void portThatCannotOpen();
    void openCloseCaptions();
    void portFromTheCommandLine();

    void answerDisarmsWatchdog();
    void missingAnswerReportedOnce();
    void timer1RunsOnlyWhileWaiting();
    void pageNotConfirmed_data();
    void pageNotConfirmed();

    void answers_data();
    void answers();
    void answerSplitAnywhere();
    void crLfInsideAnAnswerEndsNothing_data();
    void crLfInsideAnAnswerEndsNothing();
    void twoAnswersInOneChunkAreHandledInTurn();
    void versionAndBrightnessAnswers();
    void logShowsMeaningsAndStampsWhenAsked_data();
    void logShowsMeaningsAndStampsWhenAsked();

    void speedSwitch_data();
    void speedSwitch();
    void speedBoxReclocksOpenPort();
    void cpuUpgradeConfirmationReturnsTo9600();
    void portDisappearsWhileOpen();

private:
    Ui::MainForm& ui() { return form->ui(); }
    // The lines as the pane shows them, oldest first. Tests compare the whole list, so an
    // unexpected extra line fails them as surely as a missing one.
    QStringList logLines() { return test::shownLines(form->logPane(), *form->ui().Memo1); }
    void openPort();
    // Waits up to three seconds for size bytes at the far end. A short result is returned as it
    // is, so callers compare the content or the length.
    QByteArray readFrame(qsizetype size) { return pty->read(size, 3000); }

    // The far end of the line, where the test plays the controller. It has to outlive the open
    // port, which cleanup() sees to by its order.
    std::unique_ptr<test::PtyPair> pty;
};

// Runs before each test row. The port is named but left closed, so that a test can set the speed
// first or check that a send opens it.
void TestLink::init() {
    pty = std::make_unique<test::PtyPair>();
    openWindow();
    form->ComPort1().setPortName(pty->slavePath());
}

// The window goes first. Dropping the pseudo-terminal under an open port would look like the
// device vanishing, the case portDisappearsWhileOpen() sets up on purpose.
void TestLink::cleanup() {
    closeWindow();
    pty.reset();
}

// Opens through the button, as a user would, which leaves the caption at "Close" where a send
// leaves "Close Port". QVERIFY returns from this helper alone, so the calling test goes on with
// the failure already recorded.
void TestLink::openPort() {
    QTest::mouseClick(ui().btnOpenClose, Qt::LeftButton);
    QVERIFY(form->ComPort1().isOpen());
}

// The frames are written out byte by byte, checksum included, so they check the frame builder
// instead of repeating it. Setting brightness is the one row with a payload: 05 00 makes the size
// 0C, which is 12 bytes.
void TestLink::buttonsSendTheirFrames_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("Test connection") << "btnTestConnection" << hex("1B 01 0A 00 5B C2 00 00 0D 0A");
    QTest::newRow("Restart") << "btnRestart" << hex("1B 02 0A 00 1F EF 00 00 0D 0A");
    QTest::newRow("Clear screen") << "btnClearScreen" << hex("1B 04 0A 00 97 B5 00 00 0D 0A");
    QTest::newRow("Get brightness") << "btnPobierz" << hex("1B 05 0A 00 B4 5E 00 00 0D 0A");
    QTest::newRow("Set brightness 5") << "btnUstaw" << hex("1B 06 0C 00 BE 54 00 00 05 00 0D 0A");
    QTest::newRow("Version") << "BitBtn2" << hex("1B 0D 0A 00 4B 77 00 00 0D 0A");
}

void TestLink::buttonsSendTheirFrames() {
    QFETCH(QString, button);
    QFETCH(QByteArray, frame);
    // Gives the payload of the brightness row, 05 00; the other rows' frames do not depend on it.
    ui().seJasnosc->setValue(5);
    openPort();
    QTest::mouseClick(form->findChild<QAbstractButton*>(button), Qt::LeftButton);
    QCOMPARE(readFrame(frame.size()), frame);
    QCOMPARE(logLines(), QStringList{sentLine(frame)});
    // Byte 1 of the frame is its command, and the watchdog must now be waiting for that same code.
    // Restart, for example, sends 02 and arms 2.
    QCOMPARE(int(form->unit().AutoTimer.cmd), int(frame[1]));
    // The countdown may already have lost a few ticks while the frame was being read, hence the
    // margin of 5 in place of an exact match.
    QVERIFY(form->unit().AutoTimer.interval > TimerInterval - 5);
}

// The controller reprograms its processor from whatever its memory holds: the command goes out
// only on Yes.
void TestLink::cpuUpgradeCommandAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No sends nothing") << false;
    QTest::newRow("Yes sends the frame") << true;
}

void TestLink::cpuUpgradeCommandAsksFirst() {
    QFETCH(bool, yes);
    const QByteArray frame = hex("1B 03 0A 00 3C 04 00 00 0D 0A");
    openPort();
    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    prompts.confirmAnswers.enqueue(yes);
    QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
    QCOMPARE(prompts.texts("confirm"),
             QStringList{QStringLiteral("Zaraz zostanie wysłana komenda Upgreade CPU: sterownik "
                                        "zaprogramuje procesor tym, co ma w pamięci, także "
                                        "niepełnym firmware. Nie będzie można tego cofnąć. Czy "
                                        "mam kontynuować?")});
    if (!yes) {
        // Proving that nothing was sent needs a wait: the line has to stay quiet for a while
        // before the empty result counts.
        QCOMPARE(pty->readUntilQuiet(100, 500), QByteArray());
        QVERIFY(logLines().isEmpty());
        QCOMPARE(int(form->unit().AutoTimer.cmd), 0);
        return;
    }
    QCOMPARE(readFrame(frame.size()), frame);
    QCOMPARE(logLines(), QStringList{sentLine(frame)});
    QCOMPARE(int(form->unit().AutoTimer.cmd), int(cmd_UpgreadeCPU));
}

// The sender puts the checksum into a copy. The caller's frame must still equal a freshly built
// one afterwards, while the 12 bytes on the wire carry a checksum that verifies.
void TestLink::frameSenderKeepsCallersCopy() {
    openPort();
    const Bytes frame = oneByteFrame(cmd_putLogo, 64);
    form->send_cmd_putLogo(frame);
    QCOMPARE(frame, oneByteFrame(cmd_putLogo, 64));
    const QByteArray sent = readFrame(12);
    QCOMPARE(sent, wire(withChecksum(frame)));
    QVERIFY(verifyChecksum(Bytes(sent.begin(), sent.end())));
    QCOMPARE(int(form->unit().AutoTimer.cmd), int(cmd_putLogo));
}

// A command sent on a closed port opens it first and still goes out whole, so the user need not
// press the open button. The caption then reads "Close Port".
void TestLink::firstSendOpensThePort() {
    QVERIFY(!form->ComPort1().isOpen());
    QTest::mouseClick(ui().btnTestConnection, Qt::LeftButton);
    QVERIFY(form->ComPort1().isOpen());
    QCOMPARE(ui().btnOpenClose->text(), QString("Close Port"));
    QCOMPARE(readFrame(10), hex("1B 01 0A 00 5B C2 00 00 0D 0A"));
}

void TestLink::portThatCannotOpen() {
    // Arms a wait by hand with a recognisable count. A send that fails to open the port must leave
    // both the awaited command and the 42 as they were, and must log nothing.
    armWatchdog(form->unit().AutoTimer, cmd_Restart);
    form->unit().AutoTimer.interval = 42;
    form->ComPort1().setPortName("/dev/vantrel-no-such-port");
    const QString expected = QStringLiteral("Nie można otwortzyć portu /dev/vantrel-no-such-port");

    QTest::mouseClick(ui().btnTestConnection, Qt::LeftButton);
    QCOMPARE(prompts.texts("message").size(), 1);
    QVERIFY(prompts.texts("message")[0].startsWith(expected));
    QCOMPARE(ui().btnOpenClose->text(), QString("Open"));
    QVERIFY(logLines().isEmpty());
    QCOMPARE(int(form->unit().AutoTimer.cmd), int(cmd_Restart));
    QCOMPARE(form->unit().AutoTimer.interval, 42);

    // The open button takes the same failure path as the send: a second message with the same
    // beginning, and the caption stays "Open".
    QTest::mouseClick(ui().btnOpenClose, Qt::LeftButton);
    QCOMPARE(prompts.texts("message").size(), 2);
    QVERIFY(prompts.texts("message")[1].startsWith(expected));
    QCOMPARE(ui().btnOpenClose->text(), QString("Open"));
}

void TestLink::openCloseCaptions() {
    QTest::mouseClick(ui().btnOpenClose, Qt::LeftButton);
    QVERIFY(form->ComPort1().isOpen());
    QCOMPARE(ui().btnOpenClose->text(), QString("Close"));
    QTest::mouseClick(ui().btnOpenClose, Qt::LeftButton);
    QVERIFY(!form->ComPort1().isOpen());
    QCOMPARE(ui().btnOpenClose->text(), QString("Open"));
}

// --port puts a device the system does not list into the port box, chosen but closed, and the
// first command reaches it.
void TestLink::portFromTheCommandLine() {
    // Uses its own pseudo-terminal and window beside the fixture's, since the arguments are
    // applied to a window not yet set up. Declared first, the pseudo-terminal is destroyed after
    // the window that may hold it open.
    test::PtyPair named;
    TMainForm fresh;
    applyArguments(fresh, parseFlasherArguments({"Flasher", "--port", named.slavePath()}));
    QCOMPARE(fresh.ui().cbComName->currentText(), named.slavePath());
    QCOMPARE(fresh.ComPort1().portName(), named.slavePath());
    QVERIFY(!fresh.ComPort1().isOpen());
    QTest::mouseClick(fresh.ui().btnTestConnection, Qt::LeftButton);
    QCOMPARE(named.read(10, 3000), hex("1B 01 0A 00 5B C2 00 00 0D 0A"));
}

void TestLink::answerDisarmsWatchdog() {
    openPort();
    QTest::mouseClick(ui().btnTestConnection, Qt::LeftButton);
    QCOMPARE(readFrame(10).size(), 10);
    const QByteArray answer = wire(responseFrame(cmd_TestConnect));
    pty->write(answer);
    QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);
    // mid(1) skips the line of the sent frame. What remains is the received span followed by the
    // handler's own line.
    QCOMPARE(logLines().mid(1), (QStringList{receivedLine(answer), "cmd_TestConnect"}));
    // The generic answer record holds the frame exactly as received, all 16 bytes with header and
    // terminator.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&form->unit().GetCommand), 16), answer);
    // Longer than a deadline, so a watchdog that had merely looked disarmed would have raised its
    // message by now.
    QTest::qWait(1500);
    QVERIFY(prompts.shown.isEmpty());
}

void TestLink::missingAnswerReportedOnce() {
    openPort();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(ui().btnRestart, Qt::LeftButton);
    QTest::qWait(600);
    QTest::mouseClick(ui().btnTestConnection, Qt::LeftButton); // restarts the wait
    QCOMPARE(int(form->unit().AutoTimer.cmd), int(cmd_TestConnect));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("message").size(), 1, 5000);
    // The second click comes at least 600 ms after the clock starts and begins a full wait of its
    // own, so the message may not appear before 1700 ms. Had the first deadline been kept, it
    // would have come about 600 ms sooner.
    QVERIFY2(clock.elapsed() >= 600 + 1100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(prompts.texts("message")[0], cNoConfirmation);
    QCOMPARE(form->unit().AutoTimer.cmd, 0);
    // One more deadline's worth of waiting shows that the message is not repeated once the wait
    // has been given up.
    QTest::qWait(1500);
    QCOMPARE(prompts.shown.size(), 1);
}

// Timer1 wakes the window only while a command waits for its answer; after an idle stretch longer
// than a deadline, the next deadline still counts from its own send.
void TestLink::timer1RunsOnlyWhileWaiting() {
    QVERIFY(!form->Timer1()->isActive());
    openPort();
    QTest::mouseClick(ui().btnTestConnection, Qt::LeftButton);
    QVERIFY(form->Timer1()->isActive());
    QCOMPARE(readFrame(10).size(), 10);
    QTest::qWait(100); // a few ticks are counted before the answer
    pty->write(wire(responseFrame(cmd_TestConnect)));
    QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);
    QVERIFY(!form->Timer1()->isActive());

    QTest::qWait(1500);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(ui().btnRestart, Qt::LeftButton);
    QVERIFY(form->Timer1()->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("message").size(), 1, 5000);
    // Neither the ticks counted before the earlier answer nor the idle 1500 ms may shorten this
    // wait. The clock starts before the click, so the measured time can be longer than the wait
    // but not shorter.
    QVERIFY2(clock.elapsed() >= 1100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(prompts.texts("message")[0], cNoConfirmation);
    QVERIFY(!form->Timer1()->isActive());
}

void TestLink::pageNotConfirmed_data() {
    QTest::addColumn<bool>("resend");
    QTest::newRow("yes: page written again") << true;
    QTest::newRow("no: given up") << false;
}

void TestLink::pageNotConfirmed() {
    QFETCH(bool, resend);
    openPort();
    // Page 5 lies at bytes 1280 to 1535 of the flash image. Filling it with A5 gives the page a
    // known content that is not blank.
    std::fill_n(form->unit().FileFlash().begin() + 5 * 256, 256, std::uint8_t{0xA5});
    // First and last page are the same, so the transfer is a single page: 256 data bytes and 16
    // bytes around them make the 272 read below.
    QVERIFY(form->startTransfer(UpdateKind::Graphics, {5, 5}));
    const QByteArray page = readFrame(272);
    QCOMPARE(page.size(), 272);
    QVERIFY(verifyChecksum(Bytes(page.begin(), page.end())));
    QVERIFY(logLines().isEmpty()); // pages are not logged

    // Queued before the deadline can pass, because the question is asked from the watchdog and not
    // from anything the test calls.
    prompts.confirmAnswers.enqueue(resend);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("confirm").size(), 1, 5000);
    QCOMPARE(prompts.texts("confirm")[0],
             QStringLiteral("Błąd wysyłania danych do Vantrela, czy mam kontynuować dalej?"));
    QCOMPARE(form->Timer1()->isActive(), resend); // the resent page is awaited in turn
    if (resend) {
        QCOMPARE(logLines(), QStringList{"Zaczynam wysyłanie od 5 $00000005"});
        // The page written again must match the first one byte for byte, and the watchdog is again
        // armed for its confirmation.
        QCOMPARE(readFrame(272), page);
        QCOMPARE(int(form->unit().AutoTimer.cmd), int(cmd_ProgramFlashPage));
    } else {
        // Giving up clears both the command and the count, and the wait that follows shows that no
        // second question comes.
        QCOMPARE(form->unit().AutoTimer.cmd, 0);
        QCOMPARE(form->unit().AutoTimer.interval, 0);
        QTest::qWait(1500);
        QCOMPARE(prompts.shown.size(), 1);
    }
}

// Each row has the bytes to receive, the command being waited for, the lines the handler adds
// after the received line, and whether the wait ends. An empty list means that the span is logged
// and nothing more, as for the text and graphic answers.
void TestLink::answers_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("awaited");
    QTest::addColumn<QStringList>("handlerLines");
    QTest::addColumn<bool>("disarms");
    const auto ok = [](std::uint8_t code) { return wire(responseFrame(code)); };
    QByteArray corrupt = ok(cmd_FillScreen);
    // One flipped bit in the checksum field is enough: the span is still logged, but no handler
    // runs and the wait goes on, even though the command code is the awaited one.
    corrupt[4] = char(corrupt[4] ^ 0x01);
    QTest::newRow("test connection")
        << ok(cmd_TestConnect) << int(cmd_TestConnect) << QStringList{"cmd_TestConnect"} << true;
    QTest::newRow("restart") << ok(cmd_Restart) << int(cmd_Restart) << QStringList{"cmd_Restart"}
                             << true;
    QTest::newRow("clear screen") << ok(cmd_FillScreen) << int(cmd_FillScreen)
                                  << QStringList{"cmd_FillScreen"} << true;
    QTest::newRow("set brightness")
        << ok(cmd_setJasnosc) << int(cmd_setJasnosc) << QStringList{"cmd_setJasnosc"} << true;
    QTest::newRow("static text") << ok(cmd_putText) << int(cmd_putText) << QStringList{} << true;
    QTest::newRow("text window") << ok(cmd_putTextFrame) << int(cmd_putTextFrame) << QStringList{}
                                 << true;
    QTest::newRow("stored graphic") << ok(cmd_putLogo) << int(cmd_putLogo) << QStringList{} << true;
    // An answer to another command is handled, but the wait for the awaited one goes on.
    QTest::newRow("answer to another command")
        << ok(cmd_TestConnect) << int(cmd_FillScreen) << QStringList{"cmd_TestConnect"} << false;
    QTest::newRow("other text answer")
        << ok(cmd_putText) << int(cmd_ProgramFlashPage) << QStringList{} << false;
    QTest::newRow("code 0") << ok(0) << int(cmd_FillScreen) << QStringList{} << false;
    QTest::newRow("code 14") << ok(14) << int(cmd_FillScreen) << QStringList{} << false;
    QTest::newRow("bad checksum") << corrupt << int(cmd_FillScreen) << QStringList{} << false;
    // The length is given explicitly because the noise begins with a zero byte, which would
    // otherwise end the string at once. The noise also holds a 0D 0A, which must not be taken for
    // the end of a frame.
    QTest::newRow("noise before") << QByteArray("\x00\x0D\x0A\x41", 4) + ok(cmd_TestConnect)
                                  << int(cmd_TestConnect) << QStringList{"cmd_TestConnect"} << true;
}

void TestLink::answers() {
    QFETCH(QByteArray, answer);
    QFETCH(int, awaited);
    QFETCH(QStringList, handlerLines);
    QFETCH(bool, disarms);
    openPort();
    // Arms the watchdog directly, without a send, so the log holds nothing but what the answer
    // produces.
    armWatchdog(form->unit().AutoTimer, std::uint8_t(awaited));
    pty->write(answer);
    // A span begins at the 1B, so noise before it does not appear in the log. For the noise row
    // this drops the first four bytes.
    const QByteArray span = answer.mid(answer.indexOf('\x1B'));
    QTRY_VERIFY(!logLines().isEmpty());
    QTest::qWait(100); // anything the handler would add comes with the same event
    QCOMPARE(logLines(), QStringList{receivedLine(span)} + handlerLines);
    QCOMPARE(form->unit().AutoTimer.cmd == 0, disarms);
}

void TestLink::answerSplitAnywhere() {
    openPort();
    const QByteArray answer = wire(responseFrame(cmd_Restart));
    // Cuts after each byte but the last, so both parts always hold something: 1 and 15 bytes at
    // first, 15 and 1 at the end. Wherever the cut falls, the log must show one whole span and one
    // handler line.
    for (int cut = 1; cut < answer.size(); ++cut) {
        // Empties the log so that each round is compared with its own two lines alone.
        form->logPane().clear();
        pty->write(answer.left(cut));
        QTest::qWait(cut % 3 == 0 ? 80 : 5); // some parts arrive after the hold has ended
        pty->write(answer.mid(cut));
        QTRY_COMPARE(logLines().size(), 2);
        // Gives a stray third line time to appear before the exact comparison.
        QTest::qWait(20);
        QCOMPARE(logLines(), (QStringList{receivedLine(answer), "cmd_Restart"}));
    }
}

// A page address 0x000A0D00 carries 0D 0A inside the confirmation. When a read ends right after
// it, the frame's Size says more is coming: the rest is waited for, and the confirmation is
// handled whole instead of being lost as a short span with a bad checksum.
void TestLink::crLfInsideAnAnswerEndsNothing_data() {
    QTest::addColumn<int>("gapMs");
    QTest::newRow("rest at once") << 1;
    QTest::newRow("rest within the hold") << 30;
}

void TestLink::crLfInsideAnAnswerEndsNothing() {
    QFETCH(int, gapMs);
    openPort();
    const QByteArray answer = wire(responseFrame(cmd_ProgramFlashPage, 0x000A0D00));
    // The address is sent low byte first, as 00 0D 0A 00, so this pair comes before the frame's
    // own terminator. The check below makes sure of that, as a pair found at the very end would
    // test nothing.
    const qsizetype inner = answer.indexOf("\r\n");
    QVERIFY(inner > 0 && inner + 2 < answer.size());
    pty->write(answer.left(inner + 2));
    QTest::qWait(gapMs);
    pty->write(answer.mid(inner + 2));
    QTRY_VERIFY(!logLines().isEmpty());
    QCOMPARE(logLines().front(), receivedLine(answer));
    // Comparing the stored address proves that the confirmation was handled, and not merely logged
    // as one span.
    QCOMPARE(std::uint32_t{form->unit().PageConfirm.address}, 0x000A0D00U);
}

// Each handler gets its own answer: the version record gets the version answer, the generic
// record the brightness answer, and each has its own log line. The accumulator's myCom keeps the
// span as it was read, both answers, filled once.
void TestLink::twoAnswersInOneChunkAreHandledInTurn() {
    openPort();
    const QByteArray version = wire(responseFrame(cmd_GetVersion, 102, rec_ResponseOK, 3));
    const QByteArray brightness = wire(responseFrame(cmd_getJasnosc, 0, rec_ResponseOK, 200));
    // Waiting for the second answer makes the order count: the version answer must leave the wait
    // running and the brightness answer must end it.
    armWatchdog(form->unit().AutoTimer, cmd_getJasnosc);
    pty->write(version + brightness);
    QTRY_COMPARE(logLines().size(), 4);
    QTest::qWait(100);
    QCOMPARE(logLines(), (QStringList{receivedLine(version), "cmd_getVersion",
                                      receivedLine(brightness), "cmd_getJasnosc"}));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&form->unit().GetVersion), 16), version);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&form->unit().GetCommand), 16), brightness);
    // Two answers of 16 bytes each.
    QCOMPARE(form->receiver().myComSize, 32);
    // The firmware number comes in hundredths, so 102 reads 1.02, while the hardware number 3 is
    // shown as 3.00.
    QCOMPARE(ui().lVersion->text(), QStringLiteral("Wersja firmware 1.02. Wersja sprzętowa 3.00"));
    QCOMPARE(ui().seJasnosc->value(), 15);
    QCOMPARE(form->unit().AutoTimer.cmd, 0);
}

void TestLink::versionAndBrightnessAnswers() {
    openPort();
    // A value that differs from both expected results, so that each change in the box has to come
    // from an answer.
    ui().seJasnosc->setValue(3);
    pty->write(wire(responseFrame(cmd_GetVersion, 102, rec_ResponseOK, 3)));
    QTRY_COMPARE(ui().lVersion->text(),
                 QStringLiteral("Wersja firmware 1.02. Wersja sprzętowa 3.00"));
    QCOMPARE(logLines().last(), QString("cmd_getVersion"));

    pty->write(wire(responseFrame(cmd_getJasnosc, 0, rec_ResponseOK, 200)));
    // A received 200 shows as 15 and leaves the automatic box unticked. A received 0 shows as 0
    // and ticks it.
    QTRY_COMPARE(ui().seJasnosc->value(), 15);
    QVERIFY(!ui().cbAuto->isChecked());
    pty->write(wire(responseFrame(cmd_getJasnosc, 0, rec_ResponseOK, 0)));
    QTRY_COMPARE(ui().seJasnosc->value(), 0);
    QVERIFY(ui().cbAuto->isChecked());
    QCOMPARE(logLines().last(), QString("cmd_getJasnosc"));
}

void TestLink::logShowsMeaningsAndStampsWhenAsked_data() {
    QTest::addColumn<bool>("meanings");
    QTest::addColumn<bool>("stamps");
    QTest::newRow("neither") << false << false;
    QTest::newRow("meanings") << true << false;
    QTest::newRow("stamps") << false << true;
    QTest::newRow("both") << true << true;
}

// A test of the link with the log's toggles chosen in its menu: the frame lines, each with the
// meaning of its own bytes in its own direction under it when asked, and no meaning under the
// handler's line; the stamps on every line but the meanings. The saved file holds the same.
void TestLink::logShowsMeaningsAndStampsWhenAsked() {
    QFETCH(bool, meanings);
    QFETCH(bool, stamps);
    if (meanings)
        QVERIFY(test::chooseInContextMenu(*ui().Memo1, cMeaningsCaption));
    if (stamps)
        QVERIFY(test::chooseInContextMenu(*ui().Memo1, cStampsCaption));
    openPort();
    QTest::mouseClick(ui().btnTestConnection, Qt::LeftButton);
    const QByteArray request = readFrame(10);
    const QByteArray answer = wire(responseFrame(cmd_TestConnect));
    pty->write(answer);
    QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);

    struct Expected {
        QString line;
        std::optional<QString> meaning;
    };
    std::vector<Expected> expected{{sentLine(request), std::nullopt},
                                   {receivedLine(answer), std::nullopt},
                                   {QStringLiteral("cmd_TestConnect"), std::nullopt}};
    if (meanings) {
        expected[0].meaning = meaningOf(request, FrameDirection::ToController);
        expected[1].meaning = meaningOf(answer, FrameDirection::FromController);
        // Guards the comparison itself: were both descriptions empty or the same, the test could
        // not tell which one had been placed under which line.
        QVERIFY(expected[0].meaning->contains("cmd_TestConnect"));
        QVERIFY(*expected[0].meaning != *expected[1].meaning);
    }
    // The text is read straight from the widget here, so lines the pane is still holding back have
    // to be written out first.
    form->logPane().flush();
    const QString shown = ui().Memo1->toPlainText();
    const QStringList lines = shown.split('\n');
    qsizetype at = 0;
    for (const Expected& want : expected) {
        QVERIFY2(at < lines.size(), qPrintable(shown));
        QString line = lines[at++];
        // Width of the stamp, or 0 without stamps. A meaning has no stamp of its own and is
        // indented by this width plus the fixed indent, which lines it up under the text of its
        // frame.
        qsizetype lead = 0;
        if (stamps) {
            const auto parts = withoutStamp(line);
            QVERIFY2(parts, qPrintable(line));
            std::tie(line, lead) = *parts;
        }
        QCOMPARE(line, want.line);
        if (want.meaning) {
            QVERIFY2(at < lines.size(), qPrintable(shown));
            QCOMPARE(lines[at++], QString(lead + LogPane::cMeaningIndent, ' ') + *want.meaning);
        }
    }
    // Every shown line must have been used up: three without meanings, five with them, as the
    // handler's line has none.
    QCOMPARE(at, lines.size());

    QTemporaryDir dir;
    // The save dialog is answered from this queue, so the path must be in it before the menu entry
    // is chosen.
    prompts.saveAnswers.enqueue(dir.filePath("log.txt"));
    QVERIFY(test::chooseInContextMenu(*ui().Memo1, cSaveToFileCaption));
    QFile saved(dir.filePath("log.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), shown);
}

void TestLink::speedSwitch_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("115200 -> 9600, confirmed") << 115200 << "btnSet9600" << 9600 << true;
    QTest::newRow("9600 -> 9600") << 9600 << "btnSet9600" << 9600 << false;
    QTest::newRow("9600 -> 115200, confirmed") << 9600 << "btnSetHiSpeed" << 115200 << true;
}

// After the switch, the port, the pseudo-terminal and the speed box must all agree on the new
// speed. A pseudo-terminal passes bytes at any setting, so the speed is read from its line
// settings and not inferred from the data.
void TestLink::speedSwitch() {
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, to);
    QFETCH(bool, confirmed);
    form->ComPort1().setBaudRate(from);
    openPort();
    const std::uint8_t code = to == 9600 ? cmd_Set9600 : cmd_Set115200;
    // Set up before the click so that the answer can arrive even while the click is still being
    // handled.
    if (confirmed) // the controller answers as soon as the command is in
        QTimer::singleShot(30, [this, code] { pty->write(wire(responseFrame(code))); });
    QTest::mouseClick(form->findChild<QAbstractButton*>(button), Qt::LeftButton);
    QCOMPARE(pty->read(10, 1000), wire(withChecksum(commandFrame(code))));
    QVERIFY(form->ComPort1().isOpen());
    QCOMPARE(form->ComPort1().baudRate(), to);
    QCOMPARE(pty->slaveBaudRate(), to);
    QCOMPARE(ui().cbComSpeed->currentText(), QString::number(to));
    QCOMPARE(ui().btnOpenClose->text(), QString("Close Port")); // set by the send
    if (confirmed)
        QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);
    else
        QCOMPARE(int(form->unit().AutoTimer.cmd), int(code));
}

// Changing the speed box alters the speed of the open port in place. It sends no command to the
// controller, which the empty read at the end shows.
void TestLink::speedBoxReclocksOpenPort() {
    openPort();
    ui().cbComSpeed->setCurrentText("115200");
    QVERIFY(form->ComPort1().isOpen());
    QCOMPARE(pty->slaveBaudRate(), 115200);
    QCOMPARE(pty->readUntilQuiet(50, 300), QByteArray());
}

void TestLink::cpuUpgradeConfirmationReturnsTo9600() {
    // Starts from the high speed so that the return to 9600 is a visible change. The confirmation
    // is handled although no command is being waited for.
    form->ComPort1().setBaudRate(115200);
    openPort();
    pty->write(wire(responseFrame(cmd_UpgreadeCPU)));
    QTRY_COMPARE(form->ComPort1().baudRate(), 9600);
    QCOMPARE(logLines().last(), QString("cmd_UpgradeCPU"));
    QVERIFY(form->ComPort1().isOpen());
    QCOMPARE(pty->slaveBaudRate(), 9600);
    QCOMPARE(ui().cbComSpeed->currentText(), QString("9600"));
}

void TestLink::portDisappearsWhileOpen() {
    openPort();
    // Closing the far end makes reads on the near end fail with EIO, much as when an adapter is
    // unplugged. The window has to notice this by itself, with no send to prompt it.
    pty->closeMaster();
    QTRY_VERIFY(!form->ComPort1().isOpen());
    QCOMPARE(ui().btnOpenClose->text(), QString("Open"));
    QTest::qWait(300);
    QVERIFY(prompts.shown.isEmpty());
    // The one line that says the port went away, and why.
    QCOMPARE(logLines(),
             QStringList{QStringLiteral("Port %1 zamknięty: %2")
                             .arg(pty->slavePath(), QString::fromLocal8Bit(std::strerror(EIO)))});

    // The loss is reported in the log alone. A message appears once the user sends again, because
    // the port then has to be reopened and its path no longer works.
    QTest::mouseClick(ui().btnTestConnection, Qt::LeftButton);
    QCOMPARE(prompts.texts("message").size(), 1);
    QVERIFY(prompts.texts("message")[0].startsWith("Nie można otwortzyć portu "));
}

// The application object must exist before any widget and outlive the tests, so it is declared
// first. qExec returns the number of failures, which makes the exit code zero when all tests pass.
int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    TestLink test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_link.moc"
