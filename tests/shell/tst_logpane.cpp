// The batched log pane: every line, in order, a few inserts for many lines, and a clear that
// takes the lines still waiting with it.
#include "LogPane.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QtTest>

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
    void manyLinesFewInserts();
    void clearDropsWaitingLines();
    void viewFollowsTheEndOnlyFromTheEnd();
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
    QVERIFY2(changes <= 4, qPrintable(QString::number(changes)));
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

QTEST_MAIN(TestLogPane)
#include "tst_logpane.moc"
