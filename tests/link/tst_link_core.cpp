// The link's plain decisions: the watchdog's counting, the clock that feeds it, the log lines.
#include "Build.h"
#include "LinkLog.h"
#include "Watchdog.h"

#include <QTest>

using namespace vantrel;

class TestLinkCore : public QObject {
    Q_OBJECT

private slots:
    void watchdogCounting();
    void tickClockFollowsRealTime();
    void logLines_data();
    void logLines();
};

void TestLinkCore::watchdogCounting() {
    tAutoTimer timer{};
    QCOMPARE(watchdogTick(timer, 1), Overdue::None); // idle: nothing happens
    armWatchdog(timer, cmd_TestConnect);
    for (int tick = 1; tick < TimerInterval; ++tick)
        QCOMPARE(watchdogTick(timer, 1), Overdue::None);
    QCOMPARE(timer.interval, 1);
    QCOMPARE(watchdogTick(timer, 1), Overdue::Command); // the 100th tick
    QCOMPARE(timer.cmd, 0);
    QCOMPARE(timer.interval, 0);
    QCOMPARE(watchdogTick(timer, 1), Overdue::None);

    // A late timer delivers many ticks at once; a command is still given up only once.
    armWatchdog(timer, cmd_Restart);
    QCOMPARE(watchdogTick(timer, 250), Overdue::Command);
    QCOMPARE(timer.interval, 0);

    // A page is awaited again after every deadline.
    armWatchdog(timer, cmd_ProgramFlashPage);
    QCOMPARE(watchdogTick(timer, TimerInterval), Overdue::Page);
    QCOMPARE(timer.cmd, cmd_ProgramFlashPage);
    QCOMPARE(timer.interval, TimerInterval);

    // Only the answer to the command awaited ends the wait.
    QVERIFY(!disarmWatchdogFor(timer, cmd_TestConnect));
    QCOMPARE(timer.cmd, cmd_ProgramFlashPage);
    QCOMPARE(timer.interval, TimerInterval);
    QVERIFY(disarmWatchdogFor(timer, cmd_ProgramFlashPage));
    QCOMPARE(timer.cmd, 0);
    QCOMPARE(timer.interval, 0);
    QVERIFY(!disarmWatchdogFor(timer, 0)); // an answer with code 0 never counts as one awaited
}

void TestLinkCore::tickClockFollowsRealTime() {
    using namespace std::chrono;
    TickClock clock;
    const auto t0 = TickClock::Clock::time_point{} + hours(1);
    QCOMPARE(clock.ticksAt(t0), 0);
    QCOMPARE(clock.ticksAt(t0 + milliseconds(5)), 0);
    QCOMPARE(clock.ticksAt(t0 + milliseconds(13)), 1);
    QCOMPARE(clock.ticksAt(t0 + milliseconds(24)), 2 - 1); // the remainder of 1 ms was kept
    QCOMPARE(clock.ticksAt(t0 + milliseconds(1200)), 98);
    clock.restart(t0 + seconds(10));
    QCOMPARE(clock.ticksAt(t0 + seconds(10) + milliseconds(12)), 1);
}

void TestLinkCore::logLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    const std::uint8_t frame[] = {0x1B, 0x01, 0x0A, 0x00, 0x5B, 0xC2, 0x00, 0x00, 0x0D, 0x0A};
    QTest::newRow("sent frame") << QString::fromStdString(sentLogLine(frame))
                                << "1B 01 0A 00 5B C2 00 00 0D 0A  wielkość: 10";
    QTest::newRow("sent nothing") << QString::fromStdString(sentLogLine({})) << " wielkość: 0";
    QTest::newRow("resend page 0")
        << QString::fromStdString(resendLogLine(0)) << "Zaczynam wysyłanie od 0 $00000000";
    QTest::newRow("resend page 4095")
        << QString::fromStdString(resendLogLine(4095)) << "Zaczynam wysyłanie od 4095 $00000FFF";
}

void TestLinkCore::logLines() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

QTEST_APPLESS_MAIN(TestLinkCore)
#include "tst_link_core.moc"
