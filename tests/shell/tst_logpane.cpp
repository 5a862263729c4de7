// The log pane: every line, in order; a line at once while the pane is quiet, a few inserts for
// many lines; a clear that takes the lines still waiting with it. The stamps its lines get when
// the user asks for them.
#include "LineStamp.h"
#include "LogPacing.h"
#include "LogPane.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QtTest>

using vantrel::lineStamp;
using vantrel::LogPacing;
using vantrel::LogPane;

namespace {

QStringList numbered(int count, const QString& prefix = QStringLiteral("line ")) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

} // namespace

class TestLogPane : public QObject {
    Q_OBJECT
private slots:
    void everyLineInOrder_data();
    void everyLineInOrder();
    void quietPaneTakesALineAtOnce();
    void pacingAtOnceWhileQuietBatchedUnderLoad();
    void manyLinesFewInserts();
    void clearDropsWaitingLines();
    void viewFollowsTheEndOnlyFromTheEnd();
    void stampTellsTimeOfDayAndGap_data();
    void stampTellsTimeOfDayAndGap();
    void stampedLineKeepsTheLine();
};

void TestLogPane::everyLineInOrder_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("flushed"); // read at once after flush(), else after the event loop ran
    QTest::newRow("one line, event loop") << QStringList{"1B 01  Wielkość: 16"} << false;
    QTest::newRow("one line, flushed") << QStringList{"cmd_TestConnect"} << true;
    QTest::newRow("empty lines kept") << QStringList{"a", "", "", "b", ""} << true;
    QTest::newRow("thousands, event loop") << numbered(5000) << false;
    QTest::newRow("thousands, flushed") << numbered(5000) << true;
}

void TestLogPane::everyLineInOrder() {
    QFETCH(QStringList, lines);
    QFETCH(bool, flushed);
    QPlainTextEdit edit;
    LogPane pane(&edit);
    for (const QString& line : lines)
        pane.append(line);
    if (flushed)
        pane.flush();
    else
        QTRY_COMPARE(edit.toPlainText(), lines.join('\n'));
    QCOMPARE(edit.toPlainText(), lines.join('\n'));
    QCOMPARE(edit.blockCount(), lines.size());
}

// An answer that comes to a quiet pane shows as it is handled, before the event loop runs again.
void TestLogPane::quietPaneTakesALineAtOnce() {
    QPlainTextEdit edit;
    LogPane pane(&edit);
    pane.append("1B 01 10 00 ");
    QCOMPARE(edit.toPlainText(), QString("1B 01 10 00 "));
    pane.append("cmd_TestConnect");
    QCOMPARE(edit.toPlainText(), QString("1B 01 10 00 \ncmd_TestConnect"));
}

// The decision, on a clock the test moves: lines go in one by one while the pane is quiet; past
// cLinesAtOnce in a period they wait for the period's end, and while the lines keep coming each
// period gets one batch; a pause of a period makes the pane quiet again.
void TestLogPane::pacingAtOnceWhileQuietBatchedUnderLoad() {
    using namespace std::chrono;
    const LogPacing::Clock::time_point t0{hours(1)};
    LogPacing pacing;
    // A line at `ms`: -1 when it goes in at once, else the millisecond its batch is due.
    const auto line = [&](int ms) {
        const auto due = pacing.lineCame(t0 + milliseconds(ms));
        return due ? int(duration_cast<milliseconds>(*due - t0).count()) : -1;
    };
    const auto batch = [&](int ms) { pacing.batchInserted(t0 + milliseconds(ms)); };

    for (int k = 0; k < LogPacing::cLinesAtOnce; ++k)
        QCOMPARE(line(k), -1);
    QCOMPARE(line(10), 50);
    QCOMPARE(line(55), 50); // the batch is late: the line joins it
    batch(56);
    QCOMPARE(line(57), 106); // still under load
    batch(106);
    QCOMPARE(line(156), -1); // a quiet period: at once again

    for (int k = 0; k < LogPacing::cLinesAtOnce; ++k)
        line(157);
    QCOMPARE(line(160), 206);
    pacing.reset(); // the pane was emptied
    QCOMPARE(line(161), -1);
}

// Lines that come while the pane waits for its batch go in with it: the document changes a few
// times, not once per line, and later batches still add at the end.
void TestLogPane::manyLinesFewInserts() {
    QPlainTextEdit edit;
    edit.show();
    LogPane pane(&edit);
    int changes = 0;
    connect(edit.document(), &QTextDocument::contentsChange, this, [&] { ++changes; });
    const QStringList first = numbered(3000, "a");
    const QStringList second = numbered(3000, "b");
    for (const QString& line : first)
        pane.append(line);
    QTRY_COMPARE(edit.blockCount(), first.size());
    for (const QString& line : second)
        pane.append(line);
    QTRY_COMPARE(edit.blockCount(), first.size() + second.size());
    QVERIFY2(changes <= LogPacing::cLinesAtOnce + 4, qPrintable(QString::number(changes)));
    QCOMPARE(edit.toPlainText(), (first + second).join('\n'));
    QVERIFY(!edit.document()->isUndoAvailable());
}

void TestLogPane::clearDropsWaitingLines() {
    QPlainTextEdit edit;
    LogPane pane(&edit);
    pane.append("shown");
    pane.flush();
    pane.append("waiting 1");
    pane.append("waiting 2");
    pane.clear();
    QVERIFY(edit.toPlainText().isEmpty());
    QTest::qWait(3 * int(LogPane::cBatchDelay.count()));
    QVERIFY(edit.toPlainText().isEmpty());
    pane.flush();
    QVERIFY(edit.toPlainText().isEmpty());

    pane.append("after");
    QTRY_COMPARE(edit.toPlainText(), QString("after"));
    QCOMPARE(edit.blockCount(), 1);
}

// A user watching the end sees each batch arrive; one reading older lines is left where they are.
void TestLogPane::viewFollowsTheEndOnlyFromTheEnd() {
    QPlainTextEdit edit;
    edit.resize(300, 200);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    LogPane pane(&edit);
    QScrollBar* bar = edit.verticalScrollBar();
    for (const QString& line : numbered(500))
        pane.append(line);
    pane.flush();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    bar->setValue(10);
    for (const QString& line : numbered(500, "more "))
        pane.append(line);
    pane.flush();
    QCOMPARE(bar->value(), 10);
}

void TestLogPane::stampTellsTimeOfDayAndGap_data() {
    QTest::addColumn<QDateTime>("previous");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("stamp");
    const QDate day(2024, 5, 6);
    const auto local = [](QDate date, int h, int m, int s, int ms) {
        return QDateTime(date, QTime(h, m, s, ms));
    };
    QTest::newRow("first line") << QDateTime() << local(day, 12, 4, 31, 207)
                                << "12:04:31.207 +0.000";
    QTest::newRow("12 ms") << local(day, 12, 4, 31, 195) << local(day, 12, 4, 31, 207)
                           << "12:04:31.207 +0.012";
    QTest::newRow("digits padded")
        << local(day, 9, 5, 7, 2) << local(day, 9, 5, 7, 3) << "09:05:07.003 +0.001";
    QTest::newRow("same millisecond")
        << local(day, 9, 5, 7, 3) << local(day, 9, 5, 7, 3) << "09:05:07.003 +0.000";
    QTest::newRow("over a minute")
        << local(day, 12, 0, 0, 0) << local(day, 12, 1, 1, 500) << "12:01:01.500 +61.500";
    QTest::newRow("hours") << local(day, 8, 0, 0, 0) << local(day, 11, 0, 0, 40)
                           << "11:00:00.040 +10800.040";
    QTest::newRow("past midnight") << local(day, 23, 59, 59, 990)
                                   << local(day.addDays(1), 0, 0, 0, 5) << "00:00:00.005 +0.015";
    QTest::newRow("clock set back")
        << local(day, 12, 0, 1, 0) << local(day, 11, 59, 59, 800) << "11:59:59.800 -1.200";
}

void TestLogPane::stampTellsTimeOfDayAndGap() {
    QFETCH(QDateTime, previous);
    QFETCH(QDateTime, at);
    QFETCH(QString, stamp);
    QCOMPARE(lineStamp(at, previous), stamp);
}

void TestLogPane::stampedLineKeepsTheLine() {
    const QString stamp = QStringLiteral("12:04:31.207 +0.012");
    QCOMPARE(vantrel::stampedLine(stamp, QStringLiteral("1B 01  wielkość: 10")),
             QStringLiteral("12:04:31.207 +0.012 1B 01  wielkość: 10"));
    QCOMPARE(vantrel::stampedLine(stamp, QString()), stamp);
}

QTEST_MAIN(TestLogPane)
#include "tst_logpane.moc"
