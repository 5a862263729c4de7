// The session with a controller, without a port or a window: frames sent and awaited, answers cut
// out of the bytes in either way of reading and taken into their records, the watchdog's verdicts
// and the search for a controller whose answer was lost.
#include "Build.h"
#include "Session.h"

#include <QTest>

#include <array>

using namespace vantrel;
using namespace std::chrono;

namespace {

using Chunks = std::vector<Bytes>;
using Clock = Session::Clock;

const Clock::time_point t0 = Clock::time_point{} + hours(1);

Chunks cut(const Bytes& bytes, std::vector<std::size_t> at) {
    Chunks chunks;
    std::size_t from = 0;
    at.push_back(bytes.size());
    for (const std::size_t to : at) {
        chunks.emplace_back(bytes.begin() + std::ptrdiff_t(from),
                            bytes.begin() + std::ptrdiff_t(to));
        from = to;
    }
    return chunks;
}

Bytes joined(const Bytes& a, const Bytes& b) {
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// A page confirmation whose address carries CR LF: 0x000A0D00 goes out as 00 0D 0A 00.
const Bytes cCrLfInside = responseFrame(cmd_ProgramFlashPage, 0x000A0D00);
const Bytes cTestAnswer = responseFrame(cmd_TestConnect);
const std::array<std::uint8_t, cFlashPageData> cEmptyPage{};

// Steps in a few words, as a test writes them: "write 1", "baud 9600", "log <line>", "tell
// <text>", "pause 2000", "answer 1", "unconfirmed 2", "page overdue", "found 9600", "not found";
// frame lines are left out.
QStringList words(const SessionSteps& steps) {
    QStringList out;
    for (const SessionStep& one : steps) {
        if (const auto* w = std::get_if<step::Write>(&one))
            out << QStringLiteral("write %1").arg(w->frame[1]);
        else if (const auto* r = std::get_if<step::Reclock>(&one))
            out << QStringLiteral("baud %1").arg(r->baud);
        else if (const auto* l = std::get_if<step::Log>(&one))
            out << QStringLiteral("log ") + QString::fromStdString(l->line);
        else if (const auto* t = std::get_if<step::Tell>(&one))
            out << QStringLiteral("tell ") + QString::fromStdString(t->text);
        else if (const auto* p = std::get_if<step::Pause>(&one))
            out << QStringLiteral("pause %1").arg(p->length.count());
        else if (const auto* a = std::get_if<step::Answer>(&one))
            out << QStringLiteral("answer %1").arg(int(a->command));
        else if (const auto* u = std::get_if<step::Unconfirmed>(&one))
            out << QStringLiteral("unconfirmed %1").arg(u->command);
        else if (std::holds_alternative<step::PageOverdue>(one))
            out << QStringLiteral("page overdue");
        else if (const auto* e = std::get_if<step::SearchEnded>(&one))
            out << (e->found ? QStringLiteral("found %1").arg(*e->found)
                             : QStringLiteral("not found"));
    }
    return out;
}

std::vector<Bytes> answers(const SessionSteps& steps) {
    std::vector<Bytes> out;
    for (const SessionStep& one : steps)
        if (const auto* a = std::get_if<step::Answer>(&one))
            out.push_back(a->frame);
    return out;
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void sentFrameIsWrittenLoggedAndAwaited();
    void answerFillsItsRecordAndEndsTheWait();
    void readingWhatComes_data();
    void readingWhatComes();
    void holdAfterStartByte();
    void unconfirmedCommandIsLogged();
    void failedWriteLeavesTheWaitAsItWas();
    void searchAsksEachSpeedWithinTheBudget_data();
    void searchAsksEachSpeedWithinTheBudget();
    void reclockOnAnswersIsAnOption();
};

void TestSession::sentFrameIsWrittenLoggedAndAwaited() {
    SessionRecords records;
    Session session(records);
    const SessionSteps steps = session.send(commandFrame(cmd_TestConnect), t0);
    QCOMPARE(steps.size(), 2U);
    const Bytes sent = std::get<step::Write>(steps[0]).frame;
    QVERIFY(verifyChecksum(sent));
    const auto& line = std::get<step::LogFrame>(steps[1]);
    QCOMPARE(line.line, std::string("1B 01 0A 00 5B C2 00 00 0D 0A  wielkość: 10"));
    QCOMPARE(line.direction, FrameDirection::ToController);
    QCOMPARE(records.AutoTimer.cmd, cmd_TestConnect);
    QCOMPARE(session.deadline(), std::optional(t0 + cWatchdogDeadline));
    // A page is written and awaited without a line.
    QCOMPARE(words(session.sendPage(flashPageFrame(0, cEmptyPage), t0)), QStringList{"write 11"});
    QCOMPARE(records.AutoTimer.cmd, cmd_ProgramFlashPage);
}

void TestSession::answerFillsItsRecordAndEndsTheWait() {
    SessionRecords records;
    Session session(records);
    session.send(commandFrame(cmd_GetVersion), t0);
    const Bytes version = responseFrame(cmd_GetVersion, 102, rec_ResponseOK, 3);
    const SessionSteps steps = session.bytesArrived(version, t0 + milliseconds(30));
    QCOMPARE(words(steps), (QStringList{"answer 13", "log cmd_getVersion"}));
    QCOMPARE(std::get<step::LogFrame>(steps[0]).direction, FrameDirection::FromController);
    QCOMPARE(records.GetVersion.Wersja, 102U);
    QVERIFY(!session.awaiting());
    // An answer to another command is taken, but the wait for the awaited one goes on.
    session.send(commandFrame(cmd_FillScreen), t0);
    QCOMPARE(words(session.bytesArrived(cTestAnswer, t0)),
             (QStringList{"answer 1", "log cmd_TestConnect"}));
    QCOMPARE(records.AutoTimer.cmd, cmd_FillScreen);
    // A code that is no command has its frame line and nothing else.
    QCOMPARE(words(session.bytesArrived(responseFrame(14), t0)), QStringList{});
    QCOMPARE(records.AutoTimer.cmd, cmd_FillScreen);
}

void TestSession::readingWhatComes_data() {
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<std::vector<Bytes>>("answers"); // good answers, in order, after all chunks
    QTest::addColumn<bool>("waiting");               // a frame still promised after them

    QTest::newRow("whole answer") << Chunks{cTestAnswer} << Chunks{cTestAnswer} << false;
    QTest::newRow("byte by byte") << cut(cTestAnswer,
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
                                  << Chunks{cTestAnswer} << false;
    QTest::newRow("read at the CR LF inside")
        << cut(cCrLfInside, {11}) << Chunks{cCrLfInside} << false;
    QTest::newRow("two answers in one read")
        << Chunks{joined(cTestAnswer, cCrLfInside)} << Chunks{cTestAnswer, cCrLfInside} << false;
    QTest::newRow("rest not come yet")
        << Chunks{cut(cCrLfInside, {11}).front()} << Chunks{} << true;
}

// A program that reads whenever bytes come: only a CR LF inside a frame waits.
void TestSession::readingWhatComes() {
    QFETCH(Chunks, chunks);
    QFETCH(std::vector<Bytes>, answers);
    QFETCH(bool, waiting);
    SessionRecords records;
    SessionOptions options;
    options.holdAfterStart = false;
    Session session(records, options);
    std::vector<Bytes> good;
    for (const Bytes& chunk : chunks)
        for (const Bytes& answer : ::answers(session.bytesArrived(chunk, t0)))
            good.push_back(answer);
    QCOMPARE(good, answers);
    QCOMPARE(session.nextWake().has_value(), waiting);
    if (!waiting)
        return;
    QCOMPARE(*session.nextWake(), t0 + cAnswerHold);
    // After the hold the span is taken as it stands: one span, and it is no good answer.
    const SessionSteps rest = session.timePassed(t0 + cAnswerHold);
    QCOMPARE(rest.size(), 1U);
    QVERIFY(std::holds_alternative<step::LogFrame>(rest.front()));
    QVERIFY(!session.nextWake());
}

// The window's way: after a start byte the bytes wait until their frame is complete, or the hold
// is over; a split answer is then taken in one piece.
void TestSession::holdAfterStartByte() {
    SessionRecords records;
    Session session(records);
    const Chunks parts = cut(cTestAnswer, {1, 9});
    QVERIFY(session.bytesArrived(parts[0], t0).empty());
    QCOMPARE(session.nextWake(), std::optional(t0 + cAnswerHold));
    QVERIFY(session.bytesArrived(parts[1], t0 + milliseconds(10)).empty());
    QCOMPARE(answers(session.bytesArrived(parts[2], t0 + milliseconds(20))), Chunks{cTestAnswer});
    QVERIFY(!session.nextWake());
    QCOMPARE(session.receiver().myComSize, 16);

    // A frame whose header promises more than comes is taken as it stands once the hold is over.
    const Bytes front = cut(cCrLfInside, {11}).front();
    QVERIFY(session.bytesArrived(front, t0 + seconds(1)).empty());
    QVERIFY(session.timePassed(t0 + seconds(1) + milliseconds(49)).empty());
    const SessionSteps taken = session.timePassed(t0 + seconds(1) + cAnswerHold);
    QCOMPARE(taken.size(), 1U);
    QCOMPARE(std::get<step::LogFrame>(taken[0]).frame, front);
}

// Every command but a switch, the CPU upgrade and a page: one line naming it, then the verdict.
void TestSession::unconfirmedCommandIsLogged() {
    SessionRecords records;
    Session session(records);
    session.send(commandFrame(cmd_getJasnosc), t0);
    QVERIFY(session.timePassed(t0 + cWatchdogDeadline - milliseconds(13)).empty());
    QCOMPARE(words(session.timePassed(t0 + cWatchdogDeadline)),
             (QStringList{"log brak potwierdzenia: cmd_getJasnosc", "unconfirmed 5"}));
    QVERIFY(!session.awaiting());
    QVERIFY(session.timePassed(t0 + seconds(5)).empty());

    // A page stays awaited.
    session.sendPage(flashPageFrame(0, cEmptyPage), t0 + seconds(10));
    QCOMPARE(words(session.timePassed(t0 + seconds(10) + cWatchdogDeadline)),
             QStringList{"page overdue"});
    QCOMPARE(records.AutoTimer.cmd, cmd_ProgramFlashPage);
}

void TestSession::failedWriteLeavesTheWaitAsItWas() {
    SessionRecords records;
    Session session(records);
    session.send(commandFrame(cmd_Restart), t0);
    session.timePassed(t0 + milliseconds(600));
    const tAutoTimer before = records.AutoTimer;
    session.send(commandFrame(cmd_TestConnect), t0 + milliseconds(600));
    QVERIFY(session.writeFailed(t0 + milliseconds(600)).empty());
    QCOMPARE(records.AutoTimer.cmd, before.cmd);
    QCOMPARE(records.AutoTimer.interval, before.interval);
    QCOMPARE(words(session.timePassed(t0 + cWatchdogDeadline)),
             (QStringList{"log brak potwierdzenia: cmd_Restart", "unconfirmed 2"}));
}

void TestSession::searchAsksEachSpeedWithinTheBudget_data() {
    QTest::addColumn<int>("resends");
    QTest::addColumn<int>("lost");           // the command whose answer was lost
    QTest::addColumn<QStringList>("events"); // "late" (deadline), "ok" (the test answered)
    QTest::addColumn<QStringList>("steps");  // words() of all steps, in order

    const QString lostUp = "tell brak potwierdzenia zmiany prędkości na 115200 bit/s: sprawdzam, z "
                           "jaką prędkością pracuje sterownik";
    QTest::newRow("no resends: each speed once")
        << 0 << int(cmd_Set115200) << QStringList{"late", "late", "late"}
        << QStringList{
               lostUp,        "baud 115200",
               "write 1",     "baud 9600",
               "write 1",     "tell sterownik nie odpowiada ani na 115200, ani na 9600 bit/s",
               "baud 115200", "not found"};
    QTest::newRow("first test lost, the second answered at the same speed")
        << 3 << int(cmd_Set115200) << QStringList{"late", "late", "ok"}
        << QStringList{lostUp,
                       "baud 115200",
                       "write 1",
                       "write 1",
                       "answer 1",
                       "log cmd_TestConnect",
                       "tell sterownik odpowiada na 115200 bit/s",
                       "found 115200"};
    QTest::newRow("one resend at each speed, none answered")
        << 1 << int(cmd_Set115200) << QStringList{"late", "late", "late", "late", "late"}
        << QStringList{
               lostUp,        "baud 115200",
               "write 1",     "write 1",
               "baud 9600",   "write 1",
               "write 1",     "tell sterownik nie odpowiada ani na 115200, ani na 9600 bit/s",
               "baud 115200", "not found"};
    QTest::newRow("upgrade: a pause, then 9600 within the budget")
        << 1 << int(cmd_UpgreadeCPU) << QStringList{"late", "late", "late", "late"}
        << QStringList{"tell brak potwierdzenia programowania procesora: polecenia nie wysyłam "
                       "ponownie; czekam na restart sterownika i pytam go na 9600 bit/s",
                       "pause 2000",
                       "baud 9600",
                       "write 1",
                       "write 1",
                       "tell sterownik nie odpowiada na 9600 bit/s po programowaniu procesora",
                       "not found"};
}

void TestSession::searchAsksEachSpeedWithinTheBudget() {
    QFETCH(int, resends);
    QFETCH(int, lost);
    QFETCH(QStringList, events);
    QFETCH(QStringList, steps);
    SessionRecords records;
    SessionOptions options;
    options.searchResends = resends;
    Session session(records, options);
    auto now = t0;
    session.send(commandFrame(std::uint8_t(lost)), now);
    QStringList got;
    for (const QString& event : events) {
        if (event == "late") {
            // The watchdog's deadline, or the end of the pause, whichever the session waits for.
            now = session.nextWake().value_or(now + cWatchdogDeadline);
            got << words(session.timePassed(now));
        } else {
            got << words(session.bytesArrived(cTestAnswer, now));
        }
    }
    QCOMPARE(got, steps);
    QVERIFY(!session.searching());
}

// The window re-clocks on every answer to a switch; vantrel-flash's sequence does it itself.
void TestSession::reclockOnAnswersIsAnOption() {
    SessionRecords records;
    Session window(records);
    QCOMPARE(words(window.bytesArrived(responseFrame(cmd_Set9600, 0, rec_ResponseWrong), t0)),
             (QStringList{"answer 9", "baud 9600"}));
    QCOMPARE(words(window.bytesArrived(responseFrame(cmd_UpgreadeCPU), t0)),
             (QStringList{"answer 3", "log cmd_UpgradeCPU", "baud 9600"}));
    SessionOptions options;
    options.reclockOnAnswers = false;
    Session tool(records, options);
    QCOMPARE(words(tool.bytesArrived(responseFrame(cmd_Set115200), t0)), QStringList{"answer 10"});
}

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
