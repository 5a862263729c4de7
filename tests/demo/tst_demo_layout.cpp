// The Demo window on a user's screen: it fits 1366 x 768, its terminal and log take what a larger
// window gives, and the simulated display's window stays off its controls.
#include "FormComPort.h"
#include "SerialPort.h"
#include "WindowFit.h"
#include "WindowFixture.h"
#include "ui_FormComPort.h"

#include <QtTest>

using namespace vantrel;

class TestDemoLayout : public QObject, public test::WindowFixture<TFormComPort> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fitsTheScreenAndThePanesGrow();
    void theReceivedPaneHasTheWindowsWidth();
    void displayWindowCoversNoControl_data();
    void displayWindowCoversNoControl();

private:
    Ui::FormComPort& ui() { return form->ui(); }
};

void TestDemoLayout::init() {
    openWindow();
    form->show();
}

void TestDemoLayout::cleanup() {
    closeWindow();
}

void TestDemoLayout::fitsTheScreenAndThePanesGrow() {
    QCOMPARE(form->size(), QSize(882, 742));
    const QSize minimum = test::minimumOf(*form);
    QVERIFY2(minimum.width() <= 1366 && minimum.height() <= 740,
             qPrintable(QString("minimum %1 x %2").arg(minimum.width()).arg(minimum.height())));
    // Too tall for 1366 x 768 with its frame: it starts as tall as the screen holds.
    const QRect room(0, 0, 1366, 768);
    const QRect frame = test::startOn(*form, room);
    QVERIFY(room.contains(frame));
    QCOMPARE(form->width(), 882);

    const QSize terminal = ui().Memo->size();
    const QSize log = ui().Memo1->size();
    form->resize(form->size() + QSize(300, 200));
    QTRY_COMPARE(ui().Memo->width(), terminal.width() + 300);
    QCOMPARE(ui().Memo1->width(), log.width() + 300);
    QVERIFY(ui().Memo->height() > terminal.height());
    QVERIFY(ui().Memo1->height() > log.height());
    QCOMPARE(ui().Memo->height() - terminal.height() + ui().Memo1->height() - log.height(), 200);
}

// On a 1366 x 768 screen the received pane takes the window's width but for the port column
// beside it and the margins: the sender's controls sit under it, not beside it.
void TestDemoLayout::theReceivedPaneHasTheWindowsWidth() {
    test::startOn(*form, QRect(0, 0, 1366, 768));
    const int portColumn = ui().ComboBoxDeviceName->width();
    QVERIFY2(ui().Memo->width() >= form->width() - portColumn - 3 * 8,
             qPrintable(QString("pane %1 of %2").arg(ui().Memo->width()).arg(form->width())));
    // and stays tall enough for a dozen rows and more, with the trace under it
    QVERIFY2(ui().Memo->height() >= 200, qPrintable(QString::number(ui().Memo->height())));
}

void TestDemoLayout::displayWindowCoversNoControl_data() {
    QTest::addColumn<QRect>("room");
    QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768);
    QTest::newRow("1366 x 768 less a 40-pixel panel") << QRect(0, 0, 1366, 728);
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080);
}

// The typing pane, the port buttons, the lamps, the sender's boxes, the status bar and the title
// bar stay uncovered; the window may lie over the log only.
void TestDemoLayout::displayWindowCoversNoControl() {
    QFETCH(QRect, room);
    QCOMPARE(test::coveredByDisplayWindow(*form, *ui().Memo1, room).join(", "), QString());
}

QTEST_MAIN(TestDemoLayout)
#include "tst_demo_layout.moc"
