// The log pane: every line, in order; a line at once while the pane is quiet, a few inserts for
// many lines; a clear that takes the lines still waiting with it. The stamps its lines get when
// the user asks for them.
#include "LineStamp.h"
#include "LogPacing.h"
#include "LogPane.h"
#include "WidgetProbe.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QtTest>

using vantrel::lineStamp;
using vantrel::LogPacing;
using vantrel::LogPane;
namespace test = vantrel::test;

namespace {

QStringList numbered(int count, const QString& prefix = QStringLiteral("line ")) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

// A stamped line taken apart: its time of day, its gap, and the text after the stamp.
struct Stamped {
    QTime time;
    int gapMs = -1;
    QString text;
};

std::optional<Stamped> parseStamped(const QString& line) {
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d\d:\d\d:\d\d\.\d\d\d) \+(\d+)\.(\d\d\d)(?: (.*))?$)"));
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return Stamped{QTime::fromString(match.captured(1), QStringLiteral("HH:mm:ss.zzz")),
                   match.captured(2).toInt() * 1000 + match.captured(3).toInt(), match.captured(4)};
}

QStringList paneLines(LogPane& pane, QPlainTextEdit& edit) {
    pane.flush();
    return edit.toPlainText().split('\n');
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
    void aGrowingLogRepaintsTheTextAlone();
    void stampTellsTimeOfDayAndGap_data();
    void stampTellsTimeOfDayAndGap();
    void stampedLineKeepsTheLine();
    void togglesInTheMenuOffAtStart();
    void stampsFromTheToggleOn();
    void stampIsTakenWhenTheLineComesNotWhenItsBatchGoesIn();
    void meaningLineSitsUnderItsLine();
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

// While batches come, the pane redraws its text and nothing else: its scroll bars (always shown,
// as in the programs), whose handle stays at the bottom at its smallest, are not repainted. A bar
// whose handle moves is.
void TestLogPane::aGrowingLogRepaintsTheTextAlone() {
    QPlainTextEdit edit;
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.resize(300, 200);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    LogPane pane(&edit);
    QScrollBar* bar = edit.verticalScrollBar();
    for (const QString& line : numbered(2000))
        pane.append(line);
    pane.flush();
    QTRY_COMPARE(bar->value(), bar->maximum());
    QTest::qWait(100); // what the first lines set off is done

    test::EventCount barPaints(QEvent::Paint);
    bar->installEventFilter(&barPaints);
    edit.horizontalScrollBar()->installEventFilter(&barPaints);
    test::EventCount textPaints(QEvent::Paint);
    edit.viewport()->installEventFilter(&textPaints);
    const int before = bar->maximum();
    for (int batch = 0; batch < 5; ++batch) {
        for (const QString& line : numbered(20, QStringLiteral("batch %1 ").arg(batch)))
            pane.append(line);
        pane.flush();
        QTRY_VERIFY(textPaints.count > batch);
    }
    QTest::qWait(100);
    QCOMPARE(bar->maximum(), before + 5 * 20);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(barPaints.count, 0);

    bar->setValue(0);
    QTRY_VERIFY(barPaints.count > 0);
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
    QCOMPARE(lineStamp(at.toMSecsSinceEpoch(), previous.isValid()
                                                   ? std::optional(previous.toMSecsSinceEpoch())
                                                   : std::nullopt),
             stamp);
}

void TestLogPane::stampedLineKeepsTheLine() {
    const QString stamp = QStringLiteral("12:04:31.207 +0.012");
    QCOMPARE(vantrel::stampedLine(stamp, QStringLiteral("1B 01  wielkość: 10")),
             QStringLiteral("12:04:31.207 +0.012 1B 01  wielkość: 10"));
    QCOMPARE(vantrel::stampedLine(stamp, QString()), stamp);
}

// The menu offers the stamps on every pane and the meanings where the program asks; both start
// off, and choosing one turns it on, choosing it again off.
void TestLogPane::togglesInTheMenuOffAtStart() {
    QPlainTextEdit edit;
    edit.show();
    LogPane pane(&edit);
    QMenu* menu = test::openContextMenu(edit);
    QVERIFY(menu);
    QAction* stamps = test::menuAction(*menu, vantrel::cStampsCaption);
    QVERIFY(stamps && stamps->isCheckable() && !stamps->isChecked());
    QVERIFY(!test::menuAction(*menu, vantrel::cMeaningsCaption));
    menu->close();

    pane.offerMeanings();
    menu = test::openContextMenu(edit);
    QAction* meanings = test::menuAction(*menu, vantrel::cMeaningsCaption);
    QVERIFY(meanings && meanings->isCheckable() && !meanings->isChecked());
    menu->close();
    QVERIFY(!pane.showsStamps() && !pane.showsMeanings());

    QVERIFY(test::chooseInContextMenu(edit, vantrel::cMeaningsCaption));
    QVERIFY(pane.showsMeanings() && !pane.showsStamps());
    QVERIFY(test::chooseInContextMenu(edit, vantrel::cStampsCaption));
    QVERIFY(pane.showsStamps());
    edit.setEnabled(false); // the toggles stay at hand on a disabled pane
    menu = test::openContextMenu(edit);
    QVERIFY(test::menuAction(*menu, vantrel::cStampsCaption)->isEnabled());
    menu->close();
    QVERIFY(test::chooseInContextMenu(edit, vantrel::cStampsCaption));
    QVERIFY(!pane.showsStamps());
}

// Lines before the toggle keep their form; from it on each starts with its time and the gap to the
// line before (the last plain one included), and the gap is the difference of the two times.
// Off again, lines are as given; after a clear the first line has no line before it.
void TestLogPane::stampsFromTheToggleOn() {
    QPlainTextEdit edit;
    edit.show();
    LogPane pane(&edit);
    pane.append("plain");
    const QTime before = QTime::currentTime();
    QTest::qWait(30);
    QVERIFY(test::chooseInContextMenu(edit, vantrel::cStampsCaption));
    pane.append("first");
    QTest::qWait(60);
    pane.append("second");
    pane.append(QString());
    const QTime after = QTime::currentTime();
    QVERIFY(test::chooseInContextMenu(edit, vantrel::cStampsCaption));
    pane.append("plain again");

    const QStringList lines = paneLines(pane, edit);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QString("plain"));
    QCOMPARE(lines[4], QString("plain again"));
    const auto first = parseStamped(lines[1]);
    const auto second = parseStamped(lines[2]);
    const auto empty = parseStamped(lines[3]);
    QVERIFY2(first && second && empty, qPrintable(lines.join('|')));
    QCOMPARE(first->text, QString("first"));
    QCOMPARE(second->text, QString("second"));
    QCOMPARE(empty->text, QString());
    QVERIFY(first->gapMs >= 30);
    QVERIFY(second->gapMs >= 60);
    QCOMPARE(first->time.msecsTo(second->time), second->gapMs);
    QVERIFY(before <= first->time && empty->time <= after);

    pane.clear();
    QVERIFY(test::chooseInContextMenu(edit, vantrel::cStampsCaption));
    QTest::qWait(20);
    pane.append("after clear");
    const auto fresh = parseStamped(paneLines(pane, edit).value(0));
    QVERIFY(fresh);
    QCOMPARE(fresh->gapMs, 0);
    QCOMPARE(fresh->text, QString("after clear"));
}

// Under load a line waits for its batch; its stamp is the time it came, not the batch's.
void TestLogPane::stampIsTakenWhenTheLineComesNotWhenItsBatchGoesIn() {
    QPlainTextEdit edit;
    edit.show();
    LogPane pane(&edit);
    QVERIFY(test::chooseInContextMenu(edit, vantrel::cStampsCaption));
    for (int k = 0; k < LogPacing::cLinesAtOnce; ++k)
        pane.append("at once");
    const QTime before = QTime::currentTime();
    pane.append("waits");
    const QTime after = QTime::currentTime();
    QVERIFY(!edit.toPlainText().contains("waits"));
    QTest::qWait(int(LogPane::cBatchDelay.count()) + 40);
    const QStringList lines = edit.toPlainText().split('\n');
    QCOMPARE(lines.size(), LogPacing::cLinesAtOnce + 1);
    const auto waited = parseStamped(lines.last());
    QVERIFY(waited);
    QCOMPARE(waited->text, QString("waits"));
    QVERIFY2(before <= waited->time && waited->time <= after,
             qPrintable(lines.last() + " " + after.toString("HH:mm:ss.zzz")));
}

// The meaning goes in with its line, one line further in than the line's text, plain or stamped;
// a pane saved or read shows both.
void TestLogPane::meaningLineSitsUnderItsLine() {
    QPlainTextEdit edit;
    edit.show();
    LogPane pane(&edit);
    pane.offerMeanings();
    pane.append("1B 01 10 00  wielkość: 16", "cmd_TestConnect");
    QVERIFY(test::chooseInContextMenu(edit, vantrel::cStampsCaption));
    pane.append("1B 01 10 00  Wielkość: 16", "cmd_TestConnect OK");
    pane.append("next");
    const QStringList lines = paneLines(pane, edit);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QString("1B 01 10 00  wielkość: 16"));
    QCOMPARE(lines[1], QString("    cmd_TestConnect"));
    const auto framed = parseStamped(lines[2]);
    QVERIFY(framed);
    QCOMPARE(framed->text, QString("1B 01 10 00  Wielkość: 16"));
    const qsizetype textAt = lines[2].indexOf(framed->text);
    QCOMPARE(lines[3], QString(textAt + LogPane::cMeaningIndent, ' ') + "cmd_TestConnect OK");
    QVERIFY(parseStamped(lines[4])); // the meaning line takes no stamp; the next line does
}

QTEST_MAIN(TestLogPane)
#include "tst_logpane.moc"
