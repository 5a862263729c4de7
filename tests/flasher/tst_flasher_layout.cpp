// The Flasher window on a user's screen: it fits 1366 x 768, its log takes what a larger window
// gives, and the simulated display's window stays off its controls and where the user put it.
#include "LinkLog.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "SerialPort.h"
#include "WindowFit.h"
#include "WindowFixture.h"
#include "ui_MainForm.h"

#include <QScrollBar>
#include <QtTest>

#include <array>
#include <cstdint>

using namespace vantrel;

class TestFlasherLayout : public QObject, public test::WindowFixture<TMainForm> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fitsTheScreenAndTheLogGrows();
    void frameOf51BytesFitsAWindowAsWideAsTheScreen();
    void displayWindowCoversNoControl_data();
    void displayWindowCoversNoControl();
    void displayWindowKeepsItsPlace();

private:
    Ui::MainForm& ui() { return form->ui(); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

void TestFlasherLayout::init() {
    openWindow();
    ui().cbComName->setCurrentText(serial::simPortName);
    form->show();
}

void TestFlasherLayout::cleanup() {
    closeWindow();
}

void TestFlasherLayout::fitsTheScreenAndTheLogGrows() {
    QCOMPARE(form->size(), QSize(855, 629));
    const QSize minimum = test::minimumOf(*form);
    QVERIFY2(minimum.width() <= 1366 && minimum.height() <= 740,
             qPrintable(QString("minimum %1 x %2").arg(minimum.width()).arg(minimum.height())));

    const QSize start = form->size();
    const QSize log = ui().Memo1->size();
    const QSize tabs = ui().PageControl->size();
    form->resize(start + QSize(400, 250));
    QTRY_COMPARE(ui().Memo1->size(), log + QSize(400, 250));
    QCOMPARE(ui().PageControl->height(), tabs.height());
}

// 51 bytes are 166 characters in the log: wider than the log at the start size, and within the
// log of a window as wide as a 1366-pixel screen.
void TestFlasherLayout::frameOf51BytesFitsAWindowAsWideAsTheScreen() {
    std::array<std::uint8_t, 51> frame{};
    frame.fill(0xDB);
    form->log(QString::fromStdString(sentLogLine(frame)));
    form->logPane().flush();
    const QScrollBar* bar = ui().Memo1->horizontalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    form->resize(1366 - test::cWindowFrame.left() - test::cWindowFrame.right(), form->height());
    QTRY_COMPARE(bar->maximum(), 0);
}

void TestFlasherLayout::displayWindowCoversNoControl_data() {
    QTest::addColumn<QRect>("room");
    QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768);
    QTest::newRow("1366 x 768 less a 40-pixel panel") << QRect(0, 0, 1366, 728);
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080);
    QTest::newRow("1366 x 768 right of a 1920 x 1080") << QRect(1920, 0, 1366, 768);
}

// On every page: the Open button, the port and speed boxes, Test/Restart, the tab row, the
// status line and the title bar stay uncovered.
void TestFlasherLayout::displayWindowCoversNoControl() {
    QFETCH(QRect, room);
    for (int page = 0; page < ui().PageControl->count(); ++page) {
        for (int text = 0; text < ui().PageControlText->count(); ++text) {
            ui().PageControl->setCurrentIndex(page);
            ui().PageControlText->setCurrentIndex(text);
            QCOMPARE(test::coveredByDisplayWindow(*form, *ui().Memo1, room).join(", "), QString());
        }
    }
}

void TestFlasherLayout::displayWindowKeepsItsPlace() {
    click(ui().btnOpenClose);
    auto* view = form->findChild<QWidget*>("simulatorDisplay");
    QVERIFY(view && view->isVisible());
    const QPoint moved = view->pos() + QPoint(37, 23); // where the user dragged it
    view->move(moved);

    click(ui().btnSetHiSpeed); // the port closes and opens again at the new speed
    QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);
    QCOMPARE(form->ComPort1().baudRate(), 115200);
    QVERIFY(view->isVisible());
    QCOMPARE(view->pos(), moved);

    click(ui().btnOpenClose);
    QVERIFY(!view->isVisible());
    click(ui().btnOpenClose);
    QVERIFY(view->isVisible());
    QCOMPARE(view->pos(), moved);
    QVERIFY(prompts.shown.isEmpty());
}

QTEST_MAIN(TestFlasherLayout)
#include "tst_flasher_layout.moc"
