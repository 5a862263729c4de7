// Flasher's port box follows adapters plugged in and pulled out (a port list the test controls,
// pseudo-terminals as the adapters), and its log pane saves to a file.
#include "ControlledPortList.h"
#include "GuardedApplication.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "PaneSaving.h"
#include "PtyPair.h"
#include "SerialPort.h"
#include "WidgetProbe.h"
#include "WindowFixture.h"
#include "ui_MainForm.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <unistd.h>

using namespace vantrel;

namespace {

const QString simName = serial::simPortName;

QStringList sortedThenSim(QStringList names) {
    std::sort(names.begin(), names.end());
    return names << simName;
}

} // namespace

class TestFlasherPortsLog : public QObject, public test::WindowFixture<TMainForm> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void portBoxFollowsPlugAndPull();
    void deviceBackIsOpenedAgain_data();
    void deviceBackIsOpenedAgain();
    void logPaneSavesWhatItShowsAndWhatWaits();

private:
    Ui::MainForm& ui() { return form->ui(); }
    QStringList entries() { return test::comboEntries(*ui().cbComName); }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    test::ControlledPortList ports;
    std::unique_ptr<serial::PortListSourceScope> portsScope;
};

void TestFlasherPortsLog::init() {
    ports.present.clear();
    portsScope = std::make_unique<serial::PortListSourceScope>(ports);
    openWindow();
}

void TestFlasherPortsLog::cleanup() {
    closeWindow();
    portsScope.reset();
}

void TestFlasherPortsLog::portBoxFollowsPlugAndPull() {
    test::PtyPair a;
    test::PtyPair b;
    QCOMPARE(entries(), QStringList{simName});
    QCOMPARE(form->ComPort1().portName(), simName);

    ports.plug(a.slavePath());
    QCOMPARE(entries(), sortedThenSim({a.slavePath()}));
    QCOMPARE(ui().cbComName->currentText(), simName); // the choice stays

    ui().cbComName->setCurrentText(a.slavePath());
    click(ui().btnOpenClose);
    QVERIFY(form->ComPort1().isOpen());

    // Plugged in beside the open port: listed in order, the open port undisturbed.
    ports.plug(b.slavePath());
    QCOMPARE(entries(), sortedThenSim({a.slavePath(), b.slavePath()}));
    QCOMPARE(ui().cbComName->currentText(), a.slavePath());
    QVERIFY(form->ComPort1().isOpen());
    form->ComPort1().write("ok");
    QCOMPARE(a.read(2, 3000), QByteArray("ok"));

    // Pulled out while open: the entry stays as long as the port is open.
    ports.pull(a.slavePath());
    QCOMPARE(entries(), sortedThenSim({a.slavePath(), b.slavePath()}));
    QVERIFY(form->ComPort1().isOpen());
    QCOMPARE(form->ComPort1().portName(), a.slavePath());
    // A speed switch closes and reopens the port at once: the same port, its entry still there.
    click(ui().btnSetHiSpeed);
    QVERIFY(form->ComPort1().isOpen());
    QCOMPARE(form->ComPort1().portName(), a.slavePath());
    QCOMPARE(form->ComPort1().baudRate(), qint32(cBaud115200));
    QCoreApplication::processEvents();
    QCOMPARE(entries(), sortedThenSim({a.slavePath(), b.slavePath()}));

    // Closed, it goes, and the first entry is chosen, still closed.
    click(ui().btnOpenClose);
    QTRY_COMPARE(entries(), sortedThenSim({b.slavePath()}));
    QCOMPARE(ui().cbComName->currentText(), b.slavePath());
    QCOMPARE(form->ComPort1().portName(), b.slavePath());
    QVERIFY(!form->ComPort1().isOpen());

    // The chosen one pulled out while closed: the simulator is left, and chosen.
    ports.pull(b.slavePath());
    QCOMPARE(entries(), QStringList{simName});
    QCOMPARE(form->ComPort1().portName(), simName);
    QVERIFY(!form->ComPort1().isOpen());
    QVERIFY(prompts.shown.isEmpty());
}

void TestFlasherPortsLog::deviceBackIsOpenedAgain_data() {
    QTest::addColumn<bool>("ticked");
    QTest::newRow("asked, yes") << false;
    QTest::newRow("ticked: at once") << true;
}

// An adapter pulled and plugged in again under the same link: the port box's port is offered
// again, or opened at once when ticked, at the speed it had.
void TestFlasherPortsLog::deviceBackIsOpenedAgain() {
    QFETCH(bool, ticked);
    QTemporaryDir dir;
    const QString link = dir.filePath("ttyUSB7");
    auto first = std::make_unique<test::PtyPair>();
    QCOMPARE(
        ::symlink(first->slavePath().toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    ports.plug(link);
    ui().cbComName->setCurrentText(link);
    ui().cbComSpeed->setCurrentText("115200");
    ui().cbReopen->setChecked(ticked);
    click(ui().btnOpenClose);
    QVERIFY(form->ComPort1().isOpen());

    first->closeMaster();
    QTRY_VERIFY(!form->ComPort1().isOpen());
    QCOMPARE(::unlink(link.toLocal8Bit().constData()), 0);
    ports.pull(link);
    QCOMPARE(entries(), QStringList{simName});
    QVERIFY(prompts.texts("confirm").isEmpty());

    test::PtyPair second;
    QCOMPARE(
        ::symlink(second.slavePath().toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    prompts.confirmAnswers.enqueue(true);
    ports.plug(link);
    QCOMPARE(prompts.texts("confirm").size(), ticked ? 0 : 1);
    QVERIFY(form->ComPort1().isOpen());
    QCOMPARE(ui().cbComName->currentText(), link);
    QCOMPARE(ui().btnOpenClose->text(), QString("Close"));
    QCOMPARE(second.slaveBaudRate(), 115200);
    form->ComPort1().write("ok");
    QCOMPARE(second.read(2, 3000), QByteArray("ok"));
}

void TestFlasherPortsLog::logPaneSavesWhatItShowsAndWhatWaits() {
    QTemporaryDir dir;
    const QString path = dir.filePath("flasher.txt");
    // A busy pane: the lines past those it takes at once wait for their batch.
    const QStringList shown(LogPacing::cLinesAtOnce,
                            QStringLiteral("1B 01 0A 00 5B C2 00 00 0D 0A  wielkość: 10"));
    for (const QString& line : shown)
        form->log(line);
    const QString waiting = QStringLiteral("Brak potwierdzenia odebrania komendy do Vantrela");
    form->log(waiting);
    QCOMPARE(ui().Memo1->toPlainText(), shown.join('\n'));
    prompts.saveAnswers.enqueue(path);

    QVERIFY(test::chooseInContextMenu(*ui().Memo1, cSaveToFileCaption));

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), (shown + QStringList{waiting}).join('\n'));
}

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    TestFlasherPortsLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flasher_ports_log.moc"
