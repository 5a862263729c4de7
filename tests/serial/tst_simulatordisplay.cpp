// Where the simulated display's window goes: beside the main window where the screen has room,
// else over the main window's log only, and always wholly on the screen that shows it; and what
// it tells a screen reader of what it shows.
#include "Build.h"
#include "SerialPort.h"
#include "SimulatorDisplay.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>

using vantrel::serial::keepClearAround;
using vantrel::serial::placeDisplayWindow;

namespace {

// The display window with its frame: 128 x 32 LEDs magnified 4 times, bezel, title bar.
const QSize cView(544, 184);
// The main window with its frame, and its log relative to that frame.
const QSize cMain(871, 668);
const QRect cLog(15, 353, 827, 270);

} // namespace

class TestSimulatorDisplay : public QObject {
    Q_OBJECT

private slots:
    void placedBesideOrOverTheLog_data();
    void placedBesideOrOverTheLog();
    void keepsClearAllButThePane();
    void describesWhatItShows();
};

void TestSimulatorDisplay::placedBesideOrOverTheLog_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("expected");

    const QRect fullHd(0, 0, 1920, 1040); // 1920 x 1080 less a 40-pixel panel
    const QRect laptop(0, 0, 1366, 728);  // 1366 x 768 less a 40-pixel panel

    QTest::newRow("room above") << QRect(QPoint(500, 400), cMain) << fullHd << QPoint(500, 208);
    QTest::newRow("no room above, room below")
        << QRect(QPoint(500, 100), cMain) << fullHd << QPoint(500, 776);
    QTest::newRow("room only to the right")
        << QRect(QPoint(100, 70), QSize(871, 900)) << fullHd << QPoint(979, 70);
    QTest::newRow("room only to the left")
        << QRect(QPoint(1000, 70), QSize(871, 900)) << fullHd << QPoint(448, 70);
    QTest::newRow("above, pulled in from the right edge")
        << QRect(QPoint(1600, 400), QSize(300, 400)) << fullHd << QPoint(1376, 208);
    QTest::newRow("panel at the top")
        << QRect(QPoint(500, 250), cMain) << QRect(0, 32, 1920, 1048) << QPoint(500, 58);
    // No room beside the main window on 1366 x 768: over the log's top right corner, where the
    // oldest lines are, and not over its scroll bar.
    QTest::newRow("1366 x 768, centred")
        << QRect(QPoint(247, 30), cMain) << laptop << QPoint(247 + 15 + 827 - 544, 30 + 353);
    QTest::newRow("1366 x 768, main window at the top left")
        << QRect(QPoint(0, 0), cMain) << laptop << QPoint(15 + 827 - 544, 353);
    QTest::newRow("second screen to the right, 1366 x 768")
        << QRect(QPoint(1920 + 247, 30), cMain) << laptop.translated(1920, 0)
        << QPoint(1920 + 247 + 15 + 827 - 544, 30 + 353);
    QTest::newRow("main window hanging off the bottom")
        << QRect(QPoint(100, 600), cMain) << fullHd << QPoint(100, 408);
}

void TestSimulatorDisplay::placedBesideOrOverTheLog() {
    QFETCH(QRect, owner);
    QFETCH(QRect, room);
    QFETCH(QPoint, expected);
    const QRect log = cLog.translated(owner.topLeft());
    const QList<QRect> keepClear = keepClearAround(owner, log);
    const QRect placed(placeDisplayWindow(room, owner, keepClear, cView), cView);
    QVERIFY2(room.contains(placed), "not wholly on the screen");
    for (const QRect& rect : keepClear)
        QVERIFY2(!placed.intersects(rect), "over the main window's controls");
    QCOMPARE(placed.topLeft(), expected);
}

// Together with the pane the parts cover the whole owner, none of them overlapping the pane.
void TestSimulatorDisplay::keepsClearAllButThePane() {
    const QRect owner(100, 50, 871, 668);
    for (const QRect& pane : {cLog.translated(owner.topLeft()), QRect(100, 50, 871, 300),
                              QRect(0, 0, 2000, 2000), QRect(0, 0, 10, 10)}) {
        const QList<QRect> parts = keepClearAround(owner, pane);
        qint64 area = qint64(pane.intersected(owner).width()) * pane.intersected(owner).height();
        for (const QRect& part : parts) {
            QVERIFY(owner.contains(part));
            QVERIFY(!part.intersects(pane));
            area += qint64(part.width()) * part.height();
        }
        QCOMPARE(area, qint64(owner.width()) * owner.height());
    }
}

// The description follows every change of the display, read as a screen reader reads it.
void TestSimulatorDisplay::describesWhatItShows() {
    QWidget owner;
    auto* pane = new QPlainTextEdit(&owner);
    owner.show();
    vantrel::serial::SerialPort port;
    port.setPortName(vantrel::serial::simPortName);
    vantrel::serial::followSimulatorDisplay(&port, &owner, pane);
    port.open();
    auto* view = owner.findChild<QWidget*>(QStringLiteral("simulatorDisplay"));
    QVERIFY(view);
    const auto told = [view](QAccessible::Text what) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
        return face ? face->text(what) : QString();
    };
    const auto send = [&port](const vantrel::Bytes& frame) {
        const vantrel::Bytes whole = vantrel::withChecksum(frame);
        port.write(
            QByteArray(reinterpret_cast<const char*>(whole.data()), qsizetype(whole.size())));
    };
    QCOMPARE(told(QAccessible::Name), QString("Wyświetlacz symulatora 128 x 32"));
    QCOMPARE(told(QAccessible::Description), QString("wyświetlacz pusty; jasność automatyczna"));
    send(vantrel::staticTextFrame({}, u"Dzień dobry"));
    QTRY_COMPARE(told(QAccessible::Description),
                 QString("tekst statyczny „Dzień dobry”; jasność automatyczna"));
    send(vantrel::brightnessFrame(7));
    QTRY_COMPARE(told(QAccessible::Description),
                 QString("tekst statyczny „Dzień dobry”; jasność 7 z 15"));
    send(vantrel::graphicFrame(3));
    send(vantrel::textWindowFrame({.frame = 1, .width = 64, .height = 16}, u"Okno"));
    QTRY_COMPARE(told(QAccessible::Description),
                 QString("grafika nr 3; okno tekstu 2: „Okno”; jasność 7 z 15"));
    send(vantrel::clearScreenFrame());
    QTRY_COMPARE(told(QAccessible::Description), QString("wyświetlacz pusty; jasność 7 z 15"));
}

QTEST_MAIN(TestSimulatorDisplay)
#include "tst_simulatordisplay.moc"
