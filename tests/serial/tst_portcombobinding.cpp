// The port and speed boxes bound to a port that runs on a pseudo-terminal.
#include "ControlledPortList.h"
#include "PortComboBinding.h"
#include "PortComboFollower.h"
#include "PortOption.h"
#include "PresentPorts.h"
#include "PtyPair.h"
#include "SerialPort.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

using vantrel::serial::PortError;
using vantrel::serial::SerialPort;
using vantrel::serial::simPortName;
using vantrel::test::PtyPair;

// Exercises the two-way link between a combo box and a SerialPort: a choice in the box renames,
// reopens or reclocks the port, and a name or speed set on the port shows in the box. The tests
// that need a device put the port on the slave path of a PtyPair and read at the far end what was
// written. Binding comes before the change under test, since it is what fills the box. The
// portArgument test stands apart: it checks a plain function, with no box or port.
class TestPortComboBinding : public QObject {
    Q_OBJECT
private slots:
    void nameBoxListsPortsAndStartsOnTheStartChoice();
    void nameChosenOnAnOpenPortReopensThere();
    void nameThatCannotOpenThrowsAndLeavesThePortClosed();
    void speedBoxListsTheSpeedsAndShowsThePort();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row added.
    void speedChoiceReclocksTheOpenPort_data();
    void speedChoiceReclocksTheOpenPort();
    void speedSetOnThePortShowsInTheBox_data();
    void speedSetOnThePortShowsInTheBox();
    void customLeavesTheSpeedAlone();
    void portArgument_data();
    void portArgument();
    void portFromTheCommandLineIsChosenClosed_data();
    void portFromTheCommandLineIsChosenClosed();
    void systemPortsAreReadAfterTheFirstPaint_data();
    void systemPortsAreReadAfterTheFirstPaint();
};

namespace {

QStringList entries(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

} // namespace

void TestPortComboBinding::nameBoxListsPortsAndStartsOnTheStartChoice() {
    SerialPort port;
    QComboBox box;
    vantrel::serial::bindPortNameBox(&box, &port);

    QCOMPARE(entries(box), SerialPort::availablePorts());
    QVERIFY(!box.isEditable());
    // The expected name is worked out from the ports of the machine at hand, so the test holds on
    // any of them: SIM where only on-board ttyS ports exist, COM1 where that is listed.
    const QString start = vantrel::serial::startPortChoice(vantrel::serial::presentPorts());
    QCOMPARE(port.portName(), start);
    QCOMPARE(box.currentText(), start);
    QVERIFY(!port.isOpen());
}

void TestPortComboBinding::nameChosenOnAnOpenPortReopensThere() {
    PtyPair first;
    PtyPair second;
    SerialPort port;
    QComboBox box;
    vantrel::serial::bindPortNameBox(&box, &port);
    // Here the change runs from port to box. The box is not editable and can show only an entry it
    // holds, so the path must have become one.
    port.setPortName(first.slavePath());
    QCOMPARE(box.currentText(), first.slavePath());
    port.open();
    // On a box that is not editable, setCurrentText() selects an existing entry and ignores other
    // text, so the second path has to be added first.
    box.addItem(second.slavePath());

    box.setCurrentText(second.slavePath());

    QCOMPARE(port.portName(), second.slavePath());
    QVERIFY(port.isOpen());
    // The name and the open state could be right with the old device still in use; only bytes
    // arriving at the second terminal prove the move.
    port.write("abc");
    QCOMPARE(second.read(3, 5000), QByteArray("abc"));
}

void TestPortComboBinding::nameThatCannotOpenThrowsAndLeavesThePortClosed() {
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    QComboBox box;
    vantrel::serial::bindPortNameBox(&box, &port);
    port.open();
    const QString missing = QStringLiteral("/dev/vantrel-no-such-port");
    box.addItem(missing);

    // The exception has to come out of setCurrentText() itself, so the binding must act while the
    // box is still announcing the change; a queued call would throw later, outside this check.
    QVERIFY_THROWS_EXCEPTION(PortError, box.setCurrentText(missing));

    QVERIFY(!port.isOpen());
    // There is no falling back to the old device: port and box both keep the name that failed, so
    // they still agree.
    QCOMPARE(port.portName(), missing);
    QCOMPARE(box.currentText(), missing);
}

void TestPortComboBinding::speedBoxListsTheSpeedsAndShowsThePort() {
    SerialPort port;
    QComboBox box;
    vantrel::serial::bindSpeedBox(&box, &port);

    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    QCOMPARE(items,
             QStringList({"Custom", "110", "300", "600", "1200", "2400", "4800", "9600", "14400",
                          "19200", "38400", "56000", "57600", "115200", "128000", "256000"}));
    QVERIFY(!box.isEditable());
    QCOMPARE(box.currentText(), QStringLiteral("9600"));
}

// Only the keyboard row makes the box emit activated(); a text set by the program changes the
// index without it. The binding has to react to both.
void TestPortComboBinding::speedChoiceReclocksTheOpenPort_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("text set by the program") << false;
    QTest::newRow("picked with the keyboard") << true;
}

void TestPortComboBinding::speedChoiceReclocksTheOpenPort() {
    QFETCH(bool, byKey);
    PtyPair pty;
    SerialPort port;
    port.setPortName(pty.slavePath());
    // The start speed is tied to the order of the list: 57600 stands just before 115200, so one
    // Key_Down lands on the expected speed. An entry added between them would break the keyboard
    // row.
    port.setBaudRate(57600);
    QComboBox box;
    vantrel::serial::bindSpeedBox(&box, &port);
    port.open();

    if (byKey)
        QTest::keyClick(&box, Qt::Key_Down);
    else
        box.setCurrentText(QStringLiteral("115200"));

    QVERIFY(port.isOpen());
    QCOMPARE(port.baudRate(), 115200);
    // This speed is read from the terminal, so it shows that the line was reclocked and not just
    // that the port remembers a new number.
    QCOMPARE(pty.slaveBaudRate(), 115200);
    QCOMPARE(box.currentText(), QStringLiteral("115200"));
}

void TestPortComboBinding::speedSetOnThePortShowsInTheBox_data() {
    QTest::addColumn<qint32>("baud");
    QTest::addColumn<QString>("shown");
    QTest::newRow("listed") << 115200 << "115200";
    QTest::newRow("not listed") << 230400 << "Custom";
}

void TestPortComboBinding::speedSetOnThePortShowsInTheBox() {
    QFETCH(qint32, baud);
    QFETCH(QString, shown);
    SerialPort port;
    QComboBox box;
    vantrel::serial::bindSpeedBox(&box, &port);

    port.setBaudRate(baud);

    QCOMPARE(box.currentText(), shown);
    // Showing "Custom" is a change of the box too, and it must not travel back to the port: 230400
    // stays 230400 although no entry stands for it.
    QCOMPARE(port.baudRate(), baud);
}

void TestPortComboBinding::customLeavesTheSpeedAlone() {
    SerialPort port;
    port.setBaudRate(115200);
    QComboBox box;
    vantrel::serial::bindSpeedBox(&box, &port);

    box.setCurrentText(QStringLiteral("Custom"));

    // "Custom" names no speed, so choosing it gives the port nothing to set; the box then returns
    // to the entry for the speed in force.
    QCOMPARE(port.baudRate(), 115200);
    QCOMPARE(box.currentText(), QStringLiteral("115200"));
}

void TestPortComboBinding::portArgument_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("name");
    const QString here = QDir::currentPath();
    QTest::newRow("device path") << "/dev/pts/3"
                                 << "/dev/pts/3";
    QTest::newRow("absolute link") << "/tmp/vantrel"
                                   << "/tmp/vantrel";
    QTest::newRow("list name") << "ttyUSB0"
                               << "ttyUSB0";
    QTest::newRow("Windows name") << "COM3"
                                  << "COM3";
    // A slash decides: a name without one is passed on as it is, while a relative path is made
    // absolute against the current folder. With /a/b as that folder, "../link" becomes /a/link.
    QTest::newRow("relative path") << "run/link" << here + "/run/link";
    QTest::newRow("relative path from here") << "./link" << here + "/link";
    QTest::newRow("relative path upwards") << "../link" << QDir::cleanPath(here + "/../link");
}

void TestPortComboBinding::portArgument() {
    QFETCH(QString, argument);
    QFETCH(QString, name);
    QCOMPARE(vantrel::serial::portNameForArgument(argument), name);
}

void TestPortComboBinding::portFromTheCommandLineIsChosenClosed_data() {
    QTest::addColumn<bool>("listedAlready");
    QTest::newRow("a device the system does not list") << false;
    QTest::newRow("a device in the list") << true;
}

// The path goes into the box once and is chosen; the port takes it without opening, and the
// first open reaches that device.
void TestPortComboBinding::portFromTheCommandLineIsChosenClosed() {
    QFETCH(bool, listedAlready);
    PtyPair pty;
    SerialPort port;
    QComboBox box;
    vantrel::serial::bindPortNameBox(&box, &port);
    if (listedAlready)
        box.addItem(pty.slavePath());
    const int listed = box.count();

    vantrel::serial::choosePort(&box, pty.slavePath());

    QCOMPARE(box.currentText(), pty.slavePath());
    QCOMPARE(box.count(), listedAlready ? listed : listed + 1);
    // findText() gives the first match, so together with the count this shows that the chosen
    // entry is the only one added for the path.
    QCOMPARE(box.findText(pty.slavePath()), box.currentIndex());
    QCOMPARE(port.portName(), pty.slavePath());
    QVERIFY(!port.isOpen());
    port.open();
    port.write("abc");
    QCOMPARE(pty.read(3, 5000), QByteArray("abc"));
}

void TestPortComboBinding::systemPortsAreReadAfterTheFirstPaint_data() {
    QTest::addColumn<bool>("portGiven");
    QTest::newRow("start choice") << false;
    QTest::newRow("--port before the list is read") << true;
}

// At program start the box shows the simulator (and a device named on the command line) at once;
// the system's ports are read once the window has been painted, and only then is the start
// choice made, unless a device was named.
void TestPortComboBinding::systemPortsAreReadAfterTheFirstPaint() {
    QFETCH(bool, portGiven);
    vantrel::test::ControlledPortList system;
    // Given out of order on purpose: the box is expected to show COM1 before ttyS1.
    system.present = {QStringLiteral("ttyS1"), QStringLiteral("COM1")};
    const vantrel::serial::PortListSourceScope source(system);
    // Has to exist before the box is bound; without it, binding lists the system's ports straight
    // away, as the first test expects.
    const vantrel::serial::PortScanAfterFirstPaint afterPaint;
    PtyPair pty;
    QWidget window;
    auto* box = new QComboBox(&window);
    SerialPort port;
    vantrel::serial::bindPortNameBox(box, &port);
    const QStringList given = portGiven ? QStringList{pty.slavePath()} : QStringList{};
    if (portGiven)
        vantrel::serial::choosePort(box, pty.slavePath());

    QCOMPARE(system.scans, 0);
    QCOMPARE(entries(*box), QStringList{simPortName} + given);
    window.show();
    // Painting needs the event loop, which show() does not run; QTRY_COMPARE keeps handling events
    // until the scan has happened or its time is up.
    QTRY_COMPARE(system.scans, 1);
    QCOMPARE(entries(*box), (QStringList{"COM1", "ttyS1", simPortName} + given));
    const QString chosen = portGiven ? pty.slavePath() : QStringLiteral("COM1");
    QCOMPARE(port.portName(), chosen);
    QCOMPARE(box->currentText(), chosen);
    QVERIFY(!port.isOpen());
}

// Widgets need a QApplication, so the guiless main will not do here.
QTEST_MAIN(TestPortComboBinding)
#include "tst_portcombobinding.moc"
