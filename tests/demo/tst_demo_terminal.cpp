// The received pane as a terminal's: selecting with the mouse and the keys, copying what the view
// shows, clearing, finding (hex bytes also where a line's end cuts them), the shortcuts that send
// no byte, and the text a screen reader gets. Through the real window on a pseudo-terminal.
#include "Build.h"
#include "Describe.h"
#include "FindBar.h"
#include "FormComPort.h"
#include "Frames.h"
#include "LogPane.h"
#include "PtyPair.h"
#include "ReceivedPane.h"
#include "SerialPort.h"
#include "SignalLamp.h"
#include "WidgetProbe.h"
#include "WindowFixture.h"
#include "ui_FormComPort.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;

namespace {

QByteArray counting(int count, int from = 0) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(from + i));
    return bytes;
}

QString hexRow(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper() + ' ');
}

} // namespace

class TestDemoTerminal : public QObject, public test::WindowFixture<TFormComPort> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shortcutsSendNoByte_data();
    void shortcutsSendNoByte();
    void copyTakesWhatTheViewShows_data();
    void copyTakesWhatTheViewShows();
    void keysAndMouseSelect();
    void mouseSelectsWhileThePortIsClosed();
    void clearKeepsTheCounters();
    void findsHexAcrossALinesEnd();
    void findsTextAndGoesRound();
    void aScreenReaderReadsTheRows();
    void breakLightsTheLampWhileItLasts();
    void typedKeysEchoAsChosen_data();
    void typedKeysEchoAsChosen();
    void textLinesEndAsChosen();

private:
    Ui::FormComPort& ui() { return form->ui(); }
    ReceivedPane& pane() { return *ui().Memo; }
    // An entry of the pane's menu; the window is the active one again after it.
    bool choose(const QString& entry) {
        const bool chosen = test::chooseInContextMenu(pane(), entry);
        form->activateWindow();
        return chosen && QTest::qWaitForWindowActive(form.get());
    }
    void receive(const QByteArray& bytes) {
        const qint64 before = form->counters().read;
        QVERIFY(pty->write(bytes));
        QTRY_COMPARE(form->counters().read, before + bytes.size());
        pane().flush();
    }
    // A point on a character's left half.
    QPoint pointOf(std::size_t row, int column) {
        const QRect character = pane().characterRect({row, column});
        return character.topLeft() + QPoint(1, character.height() / 2);
    }
    // A key with the text a terminal's keyboard gives it (Ctrl+A gives 0x01).
    void press(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
        const QString text = letter && (modifiers & Qt::ControlModifier)
                                 ? QString(QChar(key - Qt::Key_A + 1))
                                 : QString();
        QTest::sendKeyEvent(QTest::Click, to, key, text, modifiers);
    }

    std::unique_ptr<test::PtyPair> pty;
};

void TestDemoTerminal::init() {
    pty = std::make_unique<test::PtyPair>();
    openWindow();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->choosePort(pty->slavePath());
    QTest::mouseClick(ui().SpeedButtonOpenClose, Qt::LeftButton);
    QVERIFY(form->ComPort().isOpen());
    QGuiApplication::clipboard()->clear();
}

void TestDemoTerminal::cleanup() {
    closeWindow();
    pty.reset();
}

void TestDemoTerminal::shortcutsSendNoByte_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Shift+A selects all") << int(Qt::Key_A);
    QTest::newRow("Ctrl+Shift+C copies") << int(Qt::Key_C);
    QTest::newRow("Ctrl+Shift+F finds") << int(Qt::Key_F);
    QTest::newRow("Ctrl+Shift+L clears") << int(Qt::Key_L);
}

// Typed into the pane, the shortcuts do their work and no byte goes to the line; the same letters
// with Ctrl alone are still the control bytes a terminal sends.
void TestDemoTerminal::shortcutsSendNoByte() {
    QFETCH(int, key);
    receive(counting(40));
    pane().selectAll(); // for the copy
    pane().setFocus();
    QTRY_VERIFY(pane().hasFocus());
    press(&pane(), Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pty->readUntilQuiet(100, 300), QByteArray());
    switch (key) {
    case Qt::Key_A:
    case Qt::Key_C:
        QCOMPARE(pane().selectedText(), pane().toPlainText());
        if (key == Qt::Key_C)
            QCOMPARE(QGuiApplication::clipboard()->text(), pane().toPlainText());
        break;
    case Qt::Key_F:
        QVERIFY(form->findBar()->isVisible());
        QVERIFY(form->findBar()->query()->hasFocus());
        break;
    case Qt::Key_L:
        QCOMPARE(pane().rowCount(), std::size_t(0));
        break;
    }
    pane().setFocus();
    QTRY_VERIFY(pane().hasFocus());
    press(&pane(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(pty->read(1, 1000), QByteArray(1, char(key - Qt::Key_A + 1)));
}

void TestDemoTerminal::copyTakesWhatTheViewShows_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("stamps");
    QTest::addColumn<bool>("meanings");
    QTest::newRow("hex") << cHexViewCaption << false << false;
    QTest::newRow("text") << cTextViewCaption << false << false;
    QTest::newRow("hex and text, stamps, meanings") << cBothViewCaption << true << true;
}

// Everything selected and copied is what the pane shows and what a saved file holds: the view's
// columns, the stamps and the meaning rows when they are on.
void TestDemoTerminal::copyTakesWhatTheViewShows() {
    QFETCH(QString, view);
    QFETCH(bool, stamps);
    QFETCH(bool, meanings);
    QVERIFY(choose(view));
    if (stamps)
        QVERIFY(choose(cStampsCaption));
    if (meanings)
        QVERIFY(choose(cMeaningsCaption));
    const Bytes answer = responseFrame(cmd_TestConnect);
    receive(QByteArray(reinterpret_cast<const char*>(answer.data()), qsizetype(answer.size())) +
            QByteArray("hello"));
    press(form.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    press(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, pane().toPlainText());
    QCOMPARE(copied.contains(
                 QString::fromStdString(describeFrame(answer, FrameDirection::FromController))),
             meanings);
    QCOMPARE(copied.contains("hello"), view != cHexViewCaption);
    QCOMPARE(copied.contains("1B 01 10 00"), view != cTextViewCaption);
    QCOMPARE(copied.contains(QRegularExpression(R"(\d\d:\d\d:\d\d\.\d{3} \+)")), stamps);
}

// Shift with the arrows and Home grows the selection from the caret (at the end when nothing is
// selected); a drag with the mouse selects from where it was pressed to where it was let go.
void TestDemoTerminal::keysAndMouseSelect() {
    receive(counting(40));
    const QString last = hexRow(counting(8, 32));
    pane().setFocus();
    QTRY_VERIFY(pane().hasFocus());
    QTest::keyClick(&pane(), Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(pane().selectedText(), last);
    QTest::keyClick(&pane(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(pane().selectedText(), hexRow(counting(32)) + '\n' + last);
    QTest::keyClick(&pane(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(pane().selectedText(), hexRow(counting(32)).mid(1) + '\n' + last);
    QCOMPARE(pty->readUntilQuiet(100, 300), QByteArray()); // selecting sends nothing

    QWidget* rows = pane().viewport();
    QTest::mousePress(rows, Qt::LeftButton, {}, pointOf(0, 3));
    QTest::mouseMove(rows, pointOf(1, 5));
    QTest::mouseRelease(rows, Qt::LeftButton, {}, pointOf(1, 5));
    QCOMPARE(pane().selectedText(), hexRow(counting(32)).mid(3) + '\n' + last.left(5));
    QTest::mouseDClick(rows, Qt::LeftButton, {}, pointOf(1, 4));
    QCOMPARE(pane().selectedText(), QString("21"));
}

// With the port closed the pane is disabled (no key reaches it), yet what came can be selected
// with the mouse and copied with the window's shortcut.
void TestDemoTerminal::mouseSelectsWhileThePortIsClosed() {
    receive(counting(4));
    QTest::mouseClick(ui().SpeedButtonOpenClose, Qt::LeftButton);
    QVERIFY(!pane().isEnabled());
    QWidget* rows = pane().viewport();
    QTest::mousePress(rows, Qt::LeftButton, {}, pointOf(0, 0));
    QTest::mouseMove(rows, pointOf(0, 5));
    QTest::mouseRelease(rows, Qt::LeftButton, {}, pointOf(0, 5));
    press(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("00 01"));
}

// Clearing empties the pane and its selection; the counts under it stay, and what comes next
// starts at the top.
void TestDemoTerminal::clearKeepsTheCounters() {
    receive(counting(40));
    pane().selectAll();
    const QString readText = form->readPanel()->text();
    QVERIFY(choose(tr("Wyczyść")));
    QCOMPARE(pane().rowCount(), std::size_t(0));
    QVERIFY(!pane().selection());
    QCOMPARE(form->counters().read, 40);
    QCOMPARE(form->readPanel()->text(), readText);
    receive(counting(3, 0x41));
    QCOMPARE(pane().toPlainText(), QString("41 42 43 "));
}

// A frame whose first bytes end one line and whose last bytes start the next is found by its hex
// bytes, in either case and with or without blanks; the selection spans the line's end.
void TestDemoTerminal::findsHexAcrossALinesEnd() {
    QVERIFY(choose(cStampsCaption)); // the columns move right by the stamp
    receive(counting(31, 0x40) + QByteArray("\x1b\x07\x19\x00", 4) + counting(6, 0x50));
    const QString second = pane().rowText(1);
    const QString expected = "1B \n" + second.left(second.indexOf("07 19 00")) + "07 19";
    FindBar* bar = form->findBar();
    press(form.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(bar->isVisible());
    for (const QString query : {"1B 07 19", "1b0719"}) {
        pane().select({}, {}); // from the top
        bar->query()->setText(query);
        QTest::keyClick(bar->query(), Qt::Key_Return);
        QCOMPARE(pane().selectedText(), expected);
        QCOMPARE(bar->result()->text(), QString());
    }
    bar->query()->setText("1B 08");
    QTest::keyClick(bar->query(), Qt::Key_Return);
    QVERIFY(!bar->result()->text().isEmpty()); // "Nie znaleziono"
    QTest::keyClick(bar->query(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
}

// Text that is no hex is found in the rows as shown, without regard to case; next and previous
// go round at the ends. In the text view hex digits are text.
void TestDemoTerminal::findsTextAndGoesRound() {
    QVERIFY(choose(cBothViewCaption));
    receive(QByteArray("ok, ") + QByteArray(29, '.') + "OKok");
    // rows: "6F 6B 2C 20 2E ... ok, ....." and "2E 4F 4B 6F 6B ... .OKok", the text at 97
    QVERIFY(pane().find("ok", true));
    QCOMPARE(pane().selection()->first, (ReceivedPane::Place{0, 97}));
    QCOMPARE(pane().selectedText(), QString("ok"));
    QVERIFY(pane().find("ok", true));
    QCOMPARE(pane().selection()->first, (ReceivedPane::Place{1, 98}));
    QCOMPARE(pane().selectedText(), QString("OK"));
    QVERIFY(pane().find("ok", true));
    QCOMPARE(pane().selection()->first, (ReceivedPane::Place{1, 100}));
    QVERIFY(pane().find("ok", true)); // round to the top
    QCOMPARE(pane().selection()->first, (ReceivedPane::Place{0, 97}));
    QVERIFY(pane().find("ok", false)); // and back round to the end
    QCOMPARE(pane().selection()->first, (ReceivedPane::Place{1, 100}));
    QVERIFY(!pane().find("nothing like it", true));

    QVERIFY(choose(cTextViewCaption));
    QVERIFY(!pane().find("6F 6B", true)); // no hex shown, no hex found
}

// The pane gives its rows, caret and selection through the accessible text interface: what a
// screen reader reads is what is shown, and a selection made there is the pane's.
void TestDemoTerminal::aScreenReaderReadsTheRows() {
    receive(counting(40));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&pane());
    QVERIFY(face);
    QAccessibleTextInterface* text = face->textInterface();
    QVERIFY(text);
    QCOMPARE(face->role(), QAccessible::Terminal);
    QCOMPARE(text->characterCount(), int(pane().toPlainText().size()));
    QCOMPARE(text->text(0, text->characterCount()), pane().toPlainText());
    QCOMPARE(text->cursorPosition(), text->characterCount()); // at the end, where bytes come
    QCOMPARE(text->selectionCount(), 0);

    const int secondRow = int(pane().rowText(0).size()) + 1;
    text->setSelection(0, secondRow, secondRow + 5);
    QCOMPARE(pane().selectedText(), QString("20 21"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(secondRow, secondRow + 5));
    QCOMPARE(text->selectionCount(), 1);
    int lineStart = -1, lineEnd = -1;
    QCOMPARE(text->textAtOffset(secondRow + 2, QAccessible::LineBoundary, &lineStart, &lineEnd)
                 .trimmed(),
             pane().rowText(1).trimmed());

    receive(counting(2, 0x61)); // what comes later is read too
    QVERIFY(text->text(0, text->characterCount()).endsWith("\n20 21 22 23 24 25 26 27 61 62 "));
    press(form.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text->characterCount(), 0);
}

// The BREAK lamp is lit while our break holds the line, and the sent pane says it went. A
// pseudo-terminal's master sees nothing of a break (the request is taken, no line is held), so
// the far end's side is only that no byte came.
void TestDemoTerminal::breakLightsTheLampWhileItLasts() {
    QVERIFY(!form->ComSignalBreak->isLit());
    QTest::mouseClick(ui().SpeedButtonBreak, Qt::LeftButton);
    QVERIFY(form->ComSignalBreak->isLit());
    QVERIFY(form->ComPort().breakActive());
    QCOMPARE(ui().PanelBreakLed->accessibleName(), QString("BREAK: włączony"));
    form->logPane().flush();
    QVERIFY(ui().Memo1->toPlainText().endsWith("Przerwa (break) 250 ms"));
    QTRY_VERIFY_WITH_TIMEOUT(!form->ComSignalBreak->isLit(), 3000);
    QVERIFY(!form->ComPort().breakActive());
    QCOMPARE(ui().PanelBreakLed->accessibleName(), QString("BREAK: wyłączony"));
    QCOMPARE(pty->readUntilQuiet(50, 200), QByteArray());
    QVERIFY(prompts.shown.isEmpty());

    QTest::mouseClick(ui().SpeedButtonOpenClose, Qt::LeftButton);
    QVERIFY(!ui().SpeedButtonBreak->isEnabled());
}

void TestDemoTerminal::typedKeysEchoAsChosen_data() {
    QTest::addColumn<bool>("echo");
    QTest::newRow("echo on (as always)") << true;
    QTest::newRow("echo off") << false;
}

// Typed keys go to the line either way; the pane shows them only while echo is on.
void TestDemoTerminal::typedKeysEchoAsChosen() {
    QFETCH(bool, echo);
    QVERIFY(ui().cbEcho->isChecked()); // as the terminal always did
    ui().cbEcho->setChecked(echo);
    pane().setFocus();
    QTest::keyClicks(&pane(), "xy");
    QCOMPARE(pty->read(2, 3000), QByteArray("xy"));
    pane().flush();
    QCOMPARE(pane().toPlainText().contains("xy"), echo);
}

// The line end chosen goes after a text line; a hex line goes as typed, the choice put aside.
void TestDemoTerminal::textLinesEndAsChosen() {
    QCOMPARE(ui().cbLineEnd->currentText(), QString("nic")); // as the terminal always did
    QVERIFY(!ui().cbLineEnd->isEnabled());                   // hex is the start mode
    QTest::mouseClick(ui().rbText, Qt::LeftButton);
    QVERIFY(ui().cbLineEnd->isEnabled());
    ui().cbLineEnd->setCurrentText("CR LF");
    ui().sendLine->setText("AT");
    QTest::keyClick(ui().sendLine, Qt::Key_Return);
    QCOMPARE(pty->read(4, 3000), QByteArray("AT\r\n"));

    ui().cbLineEnd->setCurrentText("LF");
    QTest::keyClick(ui().sendLine, Qt::Key_Return); // an empty line: its end alone
    QCOMPARE(pty->read(1, 3000), QByteArray("\n"));

    QTest::mouseClick(ui().rbHex, Qt::LeftButton);
    QVERIFY(!ui().cbLineEnd->isEnabled());
    ui().sendLine->setText("41 54");
    QTest::keyClick(ui().sendLine, Qt::Key_Return);
    QCOMPARE(pty->readUntilQuiet(100, 3000), QByteArray("AT"));
}

QTEST_MAIN(TestDemoTerminal)
#include "tst_demo_terminal.moc"
