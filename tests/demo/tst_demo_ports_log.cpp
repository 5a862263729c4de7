// Demo's device list follows adapters plugged in and pulled out (a port list the test controls,
// pseudo-terminals as the adapters), and both its panes save to a file.
#include "ControlledPortList.h"
#include "FormComPort.h"
#include "LogPane.h"
#include "PaneSaving.h"
#include "PortComboFollower.h"
#include "PtyPair.h"
#include "SerialPort.h"
#include "WidgetProbe.h"
#include "WindowFixture.h"
#include "ui_FormComPort.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <unistd.h>

using namespace vantrel;

namespace {

const QString simName = serial::simPortName;

// Demo's list is sorted with the simulator among the devices.
QStringList sortedWithSim(QStringList names) {
    names << simName;
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class TestDemoPortsLog : public QObject, public test::WindowFixture<TFormComPort> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void deviceListFollowsPlugAndPull();
    void deviceBackIsOpenedAgain_data();
    void deviceBackIsOpenedAgain();
    void devicesAreReadAfterTheFirstPaint_data();
    void devicesAreReadAfterTheFirstPaint();
    void bothPanesSave();
    void sentPaneStampsWhenAsked();

private:
    Ui::FormComPort& ui() { return form->ui(); }
    QStringList entries() { return test::comboEntries(*ui().ComboBoxDeviceName); }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Right-clicks the pane, chooses "Zapisz do pliku..." and answers the dialog with path.
    void save(QAbstractScrollArea* pane, const QString& path) {
        prompts.saveAnswers.enqueue(path);
        QVERIFY(test::chooseInContextMenu(*pane, cSaveToFileCaption));
    }

    test::ControlledPortList ports;
    std::unique_ptr<serial::PortListSourceScope> portsScope;
};

void TestDemoPortsLog::init() {
    ports.present.clear();
    portsScope = std::make_unique<serial::PortListSourceScope>(ports);
    openWindow();
    form->show();
}

void TestDemoPortsLog::cleanup() {
    closeWindow();
    portsScope.reset();
}

void TestDemoPortsLog::deviceListFollowsPlugAndPull() {
    test::PtyPair a;
    test::PtyPair b;
    QCOMPARE(entries(), QStringList{simName});
    QCOMPARE(form->ComPort().portName(), simName);

    ports.plug(a.slavePath());
    QCOMPARE(entries(), sortedWithSim({a.slavePath()}));
    QCOMPARE(ui().ComboBoxDeviceName->currentText(), simName);

    ui().ComboBoxDeviceName->setCurrentText(a.slavePath());
    QCOMPARE(form->ComPort().portName(), a.slavePath());
    click(ui().SpeedButtonOpenClose);
    QVERIFY(form->ComPort().isOpen());

    ports.plug(b.slavePath());
    QCOMPARE(entries(), sortedWithSim({a.slavePath(), b.slavePath()}));
    QCOMPARE(ui().ComboBoxDeviceName->currentText(), a.slavePath());
    QVERIFY(!ui().ComboBoxDeviceName->isEnabled()); // still the open state's list

    // Pulled out while open: kept, the port undisturbed.
    ports.pull(a.slavePath());
    QCOMPARE(entries(), sortedWithSim({a.slavePath(), b.slavePath()}));
    QVERIFY(form->ComPort().isOpen());
    QTest::keyClicks(ui().Memo, "A");
    QCOMPARE(a.read(1, 3000), QByteArray("A"));

    // Closed, it goes; the first entry is chosen and its path set, the port still closed.
    click(ui().SpeedButtonOpenClose);
    const QStringList left = sortedWithSim({b.slavePath()});
    QTRY_COMPARE(entries(), left);
    QCOMPARE(ui().ComboBoxDeviceName->currentText(), left.first());
    QCOMPARE(form->ComPort().portName(), left.first());
    QVERIFY(!form->ComPort().isOpen());
    QVERIFY(ui().ComboBoxDeviceName->isEnabled());
    QVERIFY(prompts.shown.isEmpty());
}

void TestDemoPortsLog::deviceBackIsOpenedAgain_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("reopened");
    QTest::newRow("asked, yes") << false << true << true;
    QTest::newRow("asked, no") << false << false << false;
    QTest::newRow("ticked: at once") << true << false << true;
}

// An adapter pulled and plugged in again: its link (as under /dev/serial/by-id) goes and comes
// back pointing at a new device. The port is offered again, or opened at once when ticked, at
// the speed it had when it went.
void TestDemoPortsLog::deviceBackIsOpenedAgain() {
    QFETCH(bool, ticked);
    QFETCH(bool, answer);
    QFETCH(bool, reopened);
    QTemporaryDir dir;
    const QString link = dir.filePath("ttyUSB7");
    auto first = std::make_unique<test::PtyPair>();
    QCOMPARE(
        ::symlink(first->slavePath().toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    ports.plug(link);
    ui().ComboBoxDeviceName->setCurrentText(link);
    ui().cbReopen->setChecked(ticked);
    form->ComPort().setBaudRate(19200);
    click(ui().SpeedButtonOpenClose);
    QVERIFY(form->ComPort().isOpen());

    first->closeMaster(); // pulled
    QTRY_VERIFY(!form->ComPort().isOpen());
    QCOMPARE(::unlink(link.toLocal8Bit().constData()), 0);
    ports.pull(link);
    QCOMPARE(entries(), QStringList{simName});
    form->ComPort().setBaudRate(9600); // the box's choice moved on; the lost line's speed is kept
    QVERIFY(prompts.texts("confirm").isEmpty());

    test::PtyPair second; // plugged in again: a new device under the same link
    QCOMPARE(
        ::symlink(second.slavePath().toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    prompts.confirmAnswers.enqueue(answer);
    ports.plug(link);
    QCOMPARE(prompts.texts("confirm").size(), ticked ? 0 : 1);
    if (!ticked)
        QVERIFY(prompts.texts("confirm").first().contains(link));
    QCOMPARE(form->ComPort().isOpen(), reopened);
    if (!reopened)
        return;
    QCOMPARE(ui().ComboBoxDeviceName->currentText(), link);
    QCOMPARE(form->ComPort().portName(), link);
    QCOMPARE(second.slaveBaudRate(), 19200);
    QTest::keyClicks(ui().Memo, "B");
    QCOMPARE(second.read(1, 3000), QByteArray("B"));
    ports.plug(QStringLiteral("ttyS9")); // a later scan offers nothing more
    QCOMPARE(prompts.texts("confirm").size(), ticked ? 0 : 1);
}

void TestDemoPortsLog::devicesAreReadAfterTheFirstPaint_data() {
    QTest::addColumn<bool>("portGiven");
    QTest::newRow("first entry") << false;
    QTest::newRow("--port before the list is read") << true;
}

// At program start the list shows the simulator (and a device named on the command line) at
// once and the system's devices once the window has been painted; it then starts on its first
// entry unless a device was named.
void TestDemoPortsLog::devicesAreReadAfterTheFirstPaint() {
    QFETCH(bool, portGiven);
    test::PtyPair given;
    ports.present = {QStringLiteral("ttyS1"), QStringLiteral("COM1")};
    const int scansBefore = ports.scans;
    std::unique_ptr<TFormComPort> starting;
    {
        const serial::PortScanAfterFirstPaint afterPaint;
        starting = std::make_unique<TFormComPort>();
    }
    if (portGiven)
        starting->choosePort(given.slavePath());
    const auto shown = [&] { return test::comboEntries(*starting->ui().ComboBoxDeviceName); };
    const QStringList named = portGiven ? QStringList{given.slavePath()} : QStringList{};

    QCOMPARE(ports.scans, scansBefore);
    QCOMPARE(shown(), QStringList{simName} + named);
    starting->show();
    QTRY_COMPARE(ports.scans, scansBefore + 1);
    QCOMPARE(shown(), sortedWithSim({"COM1", "ttyS1"}) + named);
    QCOMPARE(starting->ui().ComboBoxDeviceName->currentText(),
             portGiven ? given.slavePath() : QStringLiteral("COM1"));
    QCOMPARE(starting->ComPort().portName(),
             portGiven ? given.slavePath() : QStringLiteral("/dev/COM1"));
}

void TestDemoPortsLog::bothPanesSave() {
    QTemporaryDir dir;
    test::PtyPair pty;
    ui().ComboBoxDeviceName->addItem(pty.slavePath());
    ui().ComboBoxDeviceName->setCurrentText(pty.slavePath());
    click(ui().SpeedButtonOpenClose);
    QVERIFY(form->ComPort().isOpen());
    for (const QChar typed : QStringLiteral("ąz")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(typed));
        QApplication::sendEvent(ui().Memo, &key);
    }
    click(ui().btnClearScreen); // its trace line waits in the batch
    click(ui().SpeedButtonOpenClose);
    QVERIFY(!ui().Memo->isEnabled()); // closed: the terminal is disabled, its text still there

    const QString terminal = dir.filePath("terminal.txt");
    const QString trace = dir.filePath("trace.txt");
    save(ui().Memo, terminal);
    save(ui().Memo1, trace);

    QFile t(terminal);
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll(), QByteArray("\xc4\x85z"));
    QFile s(trace);
    QVERIFY(s.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(s.readAll()),
             QStringLiteral("1B 04 0A 00 97 B5 00 00 0D 0A  wielkość: 10"));
    QVERIFY(prompts.texts("error").isEmpty());
}

// The sent frames' pane is a log pane: "Znaczniki czasu" in its menu, off at start; on, a sent
// frame's line starts with its stamp, and the saved file keeps it.
void TestDemoPortsLog::sentPaneStampsWhenAsked() {
    QTemporaryDir dir;
    test::PtyPair pty;
    ui().ComboBoxDeviceName->addItem(pty.slavePath());
    ui().ComboBoxDeviceName->setCurrentText(pty.slavePath());
    click(ui().SpeedButtonOpenClose);
    const QString trace = QStringLiteral("1B 04 0A 00 97 B5 00 00 0D 0A  wielkość: 10");
    click(ui().btnClearScreen);
    QVERIFY(test::chooseInContextMenu(*ui().Memo1, cStampsCaption));
    click(ui().btnClearScreen);

    const QStringList lines = test::shownLines(form->logPane(), *ui().Memo1);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], trace);
    const QRegularExpression stamped(QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d{3} \+\d+\.\d{3} )") +
                                     QRegularExpression::escape(trace) + '$');
    QVERIFY2(stamped.match(lines[1]).hasMatch(), qPrintable(lines[1]));
    const QString path = dir.filePath("trace.txt");
    save(ui().Memo1, path);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), lines.join('\n'));
}

QTEST_MAIN(TestDemoPortsLog)
#include "tst_demo_ports_log.moc"
