// How a port list follows the ports present: the decision, then the watcher of the system's list.
#include "PortListRule.h"
#include "PortListSource.h"
#include "PortReturn.h"
#include "SerialPort.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using vantrel::serial::PortListView;

// Checks how a list of ports on show is brought into line with the ports present, and when a lost
// port counts as returned. Both decisions are driven from tables of plain strings, with no device:
// followPorts() turns one PortListView into the next, and PortReturn takes events and answers each
// scan with a step. The system's watcher is tested apart, on a temporary folder and in real time.
// The declaration below lets a PortListView be a table column, and has to stand at global scope.
Q_DECLARE_METATYPE(PortListView)

namespace {

const QString sim = vantrel::serial::simPortName;

// Demo's way: the simulator sorted in among the devices.
QStringList simulatorSorted(const QStringList& listed) {
    // QString compares by character code, so capitals come before small letters and digits count
    // one by one: COM1, COM10, COM2, SIM, ttyS0.
    QStringList entries = listed + QStringList{sim};
    std::sort(entries.begin(), entries.end());
    return entries;
}

QStringList list(const char* spaced) {
    // Skipping empty parts makes "" an empty list; otherwise it would be a list holding one empty
    // name.
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TestPortListRule : public QObject {
    Q_OBJECT
private slots:
    void follow_data();
    void follow();
    void followingTwiceChangesNothing();
    void systemSourceReportsDeviceNodes();
    void lostPortComingBack_data();
    void lostPortComingBack();
};

void TestPortListRule::follow_data() {
    QTest::addColumn<PortListView>("shown");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("simSorted");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosen");

    // The second argument is what the system listed last time. An entry found there and missing
    // now was pulled out; one that was never there, such as SIM or /dev/pts/4, is not the system's
    // to remove.
    const auto view = [](const char* entries, const char* listed, const char* chosen) {
        return PortListView{list(entries), list(listed), QString::fromLatin1(chosen)};
    };
    // With nothing chosen yet the first entry wins, here ttyS0. This is not the rule of
    // startPortChoice(), which passes over on-board ports for a USB adapter.
    QTest::newRow("first fill chooses the first entry")
        << view("", "", "") << list("ttyUSB0 ttyS0") << false << false << list("ttyS0 ttyUSB0 SIM")
        << "ttyS0";
    // The new entry lands before the chosen one and moves it from index 1 to 2, so the choice has
    // to be kept by name and not by position.
    QTest::newRow("plugged in goes in sorted order, choice kept")
        << view("ttyS0 ttyUSB1 SIM", "ttyS0 ttyUSB1", "ttyUSB1") << list("ttyS0 ttyUSB0 ttyUSB1")
        << false << false << list("ttyS0 ttyUSB0 ttyUSB1 SIM") << "ttyUSB1";
    QTest::newRow("plugged in beside an open port")
        << view("ttyS0 ttyUSB1 SIM", "ttyS0 ttyUSB1", "ttyUSB1") << list("ttyS0 ttyUSB0 ttyUSB1")
        << true << false << list("ttyS0 ttyUSB0 ttyUSB1 SIM") << "ttyUSB1";
    QTest::newRow("another one pulled out, choice kept")
        << view("ttyS0 ttyUSB0 SIM", "ttyS0 ttyUSB0", "ttyS0") << list("ttyS0") << false << false
        << list("ttyS0 SIM") << "ttyS0";
    QTest::newRow("chosen pulled out while closed gives way to the first")
        << view("ttyS0 ttyUSB0 SIM", "ttyS0 ttyUSB0", "ttyUSB0") << list("ttyS0") << false << false
        << list("ttyS0 SIM") << "ttyS0";
    // Differs from the row above only in the open flag: the entry of an open port is kept although
    // its device is no longer present.
    QTest::newRow("chosen pulled out while open stays")
        << view("ttyS0 ttyUSB0 SIM", "ttyS0 ttyUSB0", "ttyUSB0") << list("ttyS0") << true << false
        << list("ttyS0 ttyUSB0 SIM") << "ttyUSB0";
    QTest::newRow("all pulled out leaves the simulator chosen")
        << view("ttyUSB0 SIM", "ttyUSB0", "ttyUSB0") << list("") << false << false << list("SIM")
        << sim;
    // The open flag protects only the chosen entry. SIM is the one chosen, so ttyUSB0 goes even
    // though a port is open.
    QTest::newRow("simulator chosen stays through changes")
        << view("ttyUSB0 SIM", "ttyUSB0", "SIM") << list("ttyACM0") << true << false
        << list("ttyACM0 SIM") << sim;
    QTest::newRow("a path named by hand stays, chosen")
        << view("ttyS0 SIM /dev/pts/4", "ttyS0", "/dev/pts/4") << list("ttyS0 ttyUSB0") << false
        << false << list("ttyS0 ttyUSB0 SIM /dev/pts/4") << "/dev/pts/4";
    // Once the system lists the name it counts as a device, so it also moves ahead of the
    // simulator.
    QTest::newRow("a name by hand that the system now lists is not doubled")
        << view("SIM ttyUSB0", "", "ttyUSB0") << list("ttyUSB0") << false << false
        << list("ttyUSB0 SIM") << "ttyUSB0";
    QTest::newRow("sorted with the simulator: COM10 between COM1 and COM2")
        << view("COM1 COM2 SIM", "COM1 COM2", "COM2") << list("COM1 COM10 COM2") << false << true
        << list("COM1 COM10 COM2 SIM") << "COM2";
    QTest::newRow("sorted with the simulator: a new adapter after it")
        << view("SIM ttyS0", "ttyS0", "SIM") << list("ttyS0 ttyUSB0") << false << true
        << list("SIM ttyS0 ttyUSB0") << sim;
    QTest::newRow("sorted with the simulator: chosen gone while closed, the first is chosen")
        << view("COM1 COM3 SIM", "COM1 COM3", "COM3") << list("COM1") << false << true
        << list("COM1 SIM") << "COM1";
}

void TestPortListRule::follow() {
    QFETCH(PortListView, shown);
    QFETCH(QStringList, present);
    QFETCH(bool, open);
    QFETCH(bool, simSorted);
    QFETCH(QStringList, entries);
    QFETCH(QString, chosen);

    // Rows may name the ports in any order, as the first one does; followPorts() is given them
    // sorted.
    std::sort(present.begin(), present.end());
    const auto next =
        simSorted
            ? vantrel::serial::followPorts(shown, present, open, simulatorSorted)
            : vantrel::serial::followPorts(shown, present, open, vantrel::serial::simulatorLast);
    QCOMPARE(next.entries, entries);
    QCOMPARE(next.chosen, chosen);
}

// A view the decision made is already in line: a rescan with nothing changed touches nothing,
// also while an entry is kept for an open port.
void TestPortListRule::followingTwiceChangesNothing() {
    // Closed, the first pass drops ttyUSB0 and chooses ttyS0. Open, it keeps ttyUSB0, and the
    // second pass must not take that kept entry for a change.
    const PortListView shown{list("ttyS0 ttyUSB0 SIM"), list("ttyS0 ttyUSB0"), "ttyUSB0"};
    for (const bool open : {false, true}) {
        const auto once = vantrel::serial::followPorts(shown, list("ttyS0"), open,
                                                       vantrel::serial::simulatorLast);
        const auto twice =
            vantrel::serial::followPorts(once, list("ttyS0"), open, vantrel::serial::simulatorLast);
        QCOMPARE(twice, once);
    }
}

// The system's source is told by the folders where device nodes appear: a burst of changes is
// one report, a folder that appears later is watched too, and nothing is said while idle.
void TestPortListRule::systemSourceReportsDeviceNodes() {
#ifndef Q_OS_LINUX
    QSKIP("the device folders are watched on Linux only");
#endif
    QTemporaryDir dev;
    const QString byId = dev.filePath("serial");
    // The second folder does not exist yet; the source has to accept that and pick it up later.
    vantrel::serial::SystemPortListSource source({dev.path(), byId}, nullptr);
    QSignalSpy changed(&source, &vantrel::serial::PortListSource::mayHaveChanged);
    const auto touch = [](const QString& path) { QVERIFY(QFile(path).open(QIODevice::WriteOnly)); };
    // The waits below are multiples of the source's own settling time, so they follow if that
    // changes.
    const int settle = int(vantrel::serial::SystemPortListSource::cSettle.count());

    QTest::qWait(settle * 2);
    QCOMPARE(changed.count(), 0);

    touch(dev.filePath("ttyUSB0"));
    QVERIFY(QDir(dev.path()).mkdir("serial"));
    QVERIFY(changed.wait(settle * 10));
    // wait() returns at the first report, so the test stays on long enough for a second one to
    // show.
    QTest::qWait(settle * 2);
    QCOMPARE(changed.count(), 1);

    // A file in the subfolder leaves the parent folder's own entries alone, so this report can
    // come only from a watch on the folder made above.
    touch(byId + "/usb-FTDI-if00");
    QVERIFY(changed.wait(settle * 10));
    QCOMPARE(changed.count(), 2);
}

void TestPortListRule::lostPortComingBack_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<QString>("steps");
    // Events: "lost NAME", "opened", "scan NAMES..."; one step a scan: Nothing, Offer, Reopen.
    QTest::newRow("back after a scan without it: offered once")
        << "lost ttyUSB0; scan ttyS0 ttyUSB0; scan ttyS0; scan ttyS0 ttyUSB0; scan ttyS0 ttyUSB0"
        << false << "N N O N";
    QTest::newRow("ticked: reopened at once, once")
        << "lost ttyUSB0; scan ttyS0; scan ttyS0 ttyUSB0; scan ttyUSB0" << true << "N R N";
    QTest::newRow("still listed as the line goes: no return yet")
        << "lost ttyUSB0; scan ttyUSB0; scan ttyUSB0" << false << "N N";
    QTest::newRow("another adapter plugged in is no return")
        << "lost ttyUSB0; scan ttyS0; scan ttyS0 ttyUSB1" << true << "N N";
    QTest::newRow("a port opened meanwhile ends the wait")
        << "lost ttyUSB0; scan; opened; scan ttyUSB0" << true << "N N";
    QTest::newRow("nothing lost: nothing to do")
        << "scan ttyUSB0; scan; scan ttyUSB0" << true << "N N N";
    // The offer ended the first wait, so the second loss needs a scan without the port again
    // before it is offered: N O, then N N O.
    QTest::newRow("lost again after a return: awaited anew")
        << "lost ttyACM0; scan; scan ttyACM0; lost ttyACM0; scan ttyACM0; scan; scan ttyACM0"
        << false << "N O N N O";
}

void TestPortListRule::lostPortComingBack() {
    QFETCH(QString, events);
    QFETCH(bool, atOnce);
    QFETCH(QString, steps);
    vantrel::serial::PortReturn rule;
    QStringList taken;
    for (const QString& event : events.split(QLatin1Char(';'))) {
        QStringList words = event.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Taking the verb off leaves only port names; for a bare "scan" that is an empty list,
        // meaning no port is present.
        const QString verb = words.takeFirst();
        if (verb == "lost") {
            rule.lost(words.first());
        } else if (verb == "opened") {
            rule.forget();
        } else {
            using Step = vantrel::serial::PortReturnStep;
            const Step step = rule.listNow(words, atOnce);
            // Only a scan adds a letter, so the expected steps hold as many letters as the row has
            // scans.
            taken << (step == Step::Offer ? "O" : step == Step::Reopen ? "R" : "N");
        }
    }
    QCOMPARE(taken.join(QLatin1Char(' ')), steps);
}

QTEST_GUILESS_MAIN(TestPortListRule)
#include "tst_portlistrule.moc"
