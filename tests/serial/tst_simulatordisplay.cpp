// Where the simulated display's window goes: beside the main window where the screen has room,
// and always wholly on the screen that shows it.
#include "SimulatorDisplay.h"

#include <QTest>

using vantrel::serial::placeBeside;

namespace {

// The display window with its frame: 128 x 32 LEDs magnified 4 times, bezel, title bar.
const QSize cView(544, 184);
// The main window with its frame.
const QSize cMain(871, 668);

} // namespace

class TestSimulatorDisplay : public QObject {
    Q_OBJECT

private slots:
    void placedBesideAndOnScreen_data();
    void placedBesideAndOnScreen();
};

void TestSimulatorDisplay::placedBesideAndOnScreen_data() {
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
    // Centred on 1366 x 768 the main window leaves no free place big enough: the window goes
    // where it covers the least of it, against the screen's right edge.
    QTest::newRow("1366 x 768, centred")
        << QRect(QPoint(247, 30), cMain) << laptop << QPoint(822, 30);
    QTest::newRow("1366 x 768, main window at the top left")
        << QRect(QPoint(0, 0), cMain) << laptop << QPoint(822, 0);
    QTest::newRow("second screen to the right, 1366 x 768")
        << QRect(QPoint(1920 + 247, 30), cMain) << laptop.translated(1920, 0)
        << QPoint(1920 + 822, 30);
    QTest::newRow("panel at the top")
        << QRect(QPoint(500, 250), cMain) << QRect(0, 32, 1920, 1048) << QPoint(500, 58);
    QTest::newRow("main window hanging off the bottom")
        << QRect(QPoint(100, 600), cMain) << fullHd << QPoint(100, 408);
}

void TestSimulatorDisplay::placedBesideAndOnScreen() {
    QFETCH(QRect, owner);
    QFETCH(QRect, room);
    QFETCH(QPoint, expected);
    const QPoint at = placeBeside(owner, cView, room);
    QVERIFY2(room.contains(QRect(at, cView)),
             qPrintable(QString("%1,%2 is not wholly on the screen").arg(at.x()).arg(at.y())));
    QCOMPARE(at, expected);
}

QTEST_APPLESS_MAIN(TestSimulatorDisplay)
#include "tst_simulatordisplay.moc"
