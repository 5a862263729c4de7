// The Flasher against the in-process simulated controller, as a user without hardware meets it.
#include "Build.h"
#include "CommandLine.h"
#include "ControllerModel.h"
#include "DisplayRender.h"
#include "DisplayView.h"
#include "GuardedApplication.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "SerialPort.h"
#include "WidgetProbe.h"
#include "WindowFixture.h"
#include "ui_MainForm.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

// Runs the window against a simulated controller and checks both ends: what the window shows and
// logs, and what the controller holds. Most tests use the simulator inside the process, reached
// through the serial port object, and two start vantrel-sim as a separate program. An
// AutoTimer.cmd of 0 means that no command is waiting for its confirmation, so tests wait for it
// before they go on.
class TestFlasherSim : public QObject, public test::WindowFixture<TMainForm> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void conversation();
    void displayViewFollowsTheSimulator();
    void contentReachesTheSimulatedDisplay();
    void previewShowsWhatTheDisplayShows_data();
    void previewShowsWhatTheDisplayShows();
    void speedSwitchBothEnds();
    void droppedAnswerReported();
    void unpluggedSimulator();
    void simulatorProgramThroughItsLink();
    void lostAnswerIsAskedAbout_data();
    void lostAnswerIsAskedAbout();

private:
    Ui::MainForm& ui() { return form->ui(); }
    // QTRY macros evaluate their expression again on each attempt, so calling this inside them
    // reads the log afresh every time.
    QStringList logLines() { return test::shownLines(form->logPane(), *form->ui().Memo1); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// Choosing the entry in the box is enough to name the port, which the comparison confirms. It
// stays closed until a test opens it or sends something.
void TestFlasherSim::init() {
    openWindow();
    ui().cbComName->setCurrentText(serial::simPortName);
    QCOMPARE(form->ComPort1().portName(), serial::simPortName);
    form->show();
}

void TestFlasherSim::cleanup() {
    closeWindow();
}

void TestFlasherSim::conversation() {
    click(ui().btnTestConnection);
    // One exchange leaves three lines: the frame sent with its size, the answer with its size, and
    // the name of the confirmed command.
    QTRY_COMPARE(logLines().size(), 3);
    QCOMPARE(logLines()[0], QString("1B 01 0A 00 5B C2 00 00 0D 0A  wielkość: 10"));
    QVERIFY(logLines()[1].endsWith("  Wielkość: 16"));
    QCOMPARE(logLines()[2], QString("cmd_TestConnect"));

    click(ui().BitBtn2);
    QTRY_COMPARE(ui().lVersion->text(),
                 QStringLiteral("Wersja firmware 1.02. Wersja sprzętowa 1.00"));
    QCOMPARE(logLines().last(), QString("cmd_getVersion"));

    ui().seJasnosc->setValue(9);
    click(ui().btnUstaw);
    QTRY_COMPARE(logLines().last(), QString("cmd_setJasnosc"));
    // The box is moved off 9 before the controller is asked, so the 9 found below can only have
    // come from the answer.
    ui().seJasnosc->setValue(0);
    click(ui().btnPobierz);
    QTRY_COMPARE(logLines().last(), QString("cmd_getJasnosc"));
    QCOMPARE(ui().seJasnosc->value(), 9);
    QCOMPARE(form->unit().AutoTimer.cmd, 0);
    QVERIFY(prompts.shown.isEmpty());
}

void TestFlasherSim::displayViewFollowsTheSimulator() {
    auto* view = form->findChild<QWidget*>("simulatorDisplay");
    QVERIFY(view);
    QVERIFY(!view->isVisible());
    click(ui().btnOpenClose);
    QVERIFY(view->isVisible());
    // Asked for once the port is open, since each opening brings a fresh controller.
    const auto* model = form->ComPort1().simulator();
    QVERIFY(model);
    // The frame is sent through the form's own method, without the button or the number box. The
    // graphic is optional in the model, so value_or(0) lets the wait run while none is shown yet.
    form->send_cmd_putLogo(oneByteFrame(cmd_putLogo, 7));
    QTRY_COMPARE(model->display().graphic.value_or(0), 7);
    click(ui().btnClearScreen);
    QTRY_VERIFY(model->display().cleared);
    // Clearing also takes the graphic away; it does not just set a flag.
    QVERIFY(!model->display().graphic);
    click(ui().btnOpenClose);
    QVERIFY(!view->isVisible());
}

void TestFlasherSim::contentReachesTheSimulatedDisplay() {
    // The model changes before its answer is back at the window, so seeing the content there is
    // not enough. Each step also waits for this before the next command is clicked.
    const auto confirmed = [this] { return form->unit().AutoTimer.cmd == 0; };
    ui().est->setText(QStringLiteral("Zażółć"));
    ui().sestX->setValue(5);
    ui().sestY->setValue(3);
    ui().cbst->setCurrentIndex(9);
    click(ui().btnCbstSend);
    const auto* model = form->ComPort1().simulator();
    QVERIFY(model);
    QTRY_VERIFY(model->display().staticText.has_value());
    QTRY_VERIFY(confirmed());
    // Copied out, because the model changes again with later commands.
    const sim::StaticText shown = *model->display().staticText;
    QCOMPARE(QString::fromStdU16String(shown.text), QStringLiteral("Zażółć"));
    QCOMPARE(QPoint(shown.layout.X, shown.layout.Y), QPoint(5, 3));
    QCOMPARE(int(shown.layout.Font), 9);

    ui().cbad->setCurrentText("3");
    ui().sedL->setValue(10);
    ui().sedW->setValue(50);
    ui().sedHoriz->setValue(-7);
    ui().sedVert->setValue(2);
    ui().esd->setText(QStringLiteral("Żółw"));
    click(ui().btnCbsdSend);
    // Windows are numbered from 0 in the model, so window 3 is entry 2. Entry 0 is checked below
    // to have stayed empty.
    QTRY_VERIFY(model->display().windows[2].has_value());
    QTRY_VERIFY(confirmed());
    const sim::TextWindow window = *model->display().windows[2];
    QCOMPARE(QString::fromStdU16String(window.text), QStringLiteral("Żółw"));
    QCOMPARE(int(window.layout.Left), 10);
    QCOMPARE(int(window.layout.Width), 50);
    QCOMPARE(int(window.layout.StepHoriz), -7);
    QCOMPARE(int(window.layout.StepVert), 2);
    QVERIFY(!model->display().windows[0]);

    // The view runs the window's animation by itself.
    auto* view = form->findChild<sim::DisplayView*>("simulatorDisplay");
    QVERIFY(view);
    // No command is sent between the two pictures, so a difference can only come from the window's
    // steps of -7 and 2.
    const QImage before = view->image();
    QTRY_VERIFY(view->image() != before);

    ui().seJasnosc->setValue(9);
    click(ui().btnUstaw);
    QTRY_COMPARE(model->display().brightness, 9);
    QTRY_VERIFY(confirmed());
    ui().seLogo->setValue(12);
    click(ui().btnSendLogo);
    QTRY_COMPARE(model->display().graphic.value_or(0), 12);
    QTRY_VERIFY(confirmed());
    // A graphic replaces the static text sent earlier.
    QVERIFY(!model->display().staticText);
    QVERIFY(prompts.shown.isEmpty());
}

void TestFlasherSim::previewShowsWhatTheDisplayShows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("font");
    // Characters that the device's code lacks: the preview has to draw the same replacement for
    // them as the display, not the characters as typed.
    QTest::newRow("outside the device's code") << QStringLiteral("€ř Ω") << 9;
    QTest::newRow("Polish letters") << QStringLiteral("Zażółć gęślą") << 0;
}

// The colours chosen last, with nothing else changed after them: the preview must already show
// what the simulated display shows once the text is sent, glyph for glyph.
void TestFlasherSim::previewShowsWhatTheDisplayShows() {
    QFETCH(QString, text);
    QFETCH(int, font);
    ui().est->setText(text);
    ui().cbst->setCurrentIndex(font);
    ui().sestX->setValue(4);
    ui().sestY->setValue(2);
    ui().cbstt->setCurrentIndex(0); // black
    ui().cbstb->setCurrentIndex(1); // on red
    // Taken before the text is sent, so nothing from the simulator can have influenced it. Both
    // pictures are brought to one format, because QImage compares formats as well as pixels.
    const QImage preview = form->stPicture().convertToFormat(QImage::Format_RGB32);
    click(ui().btnCbstSend);
    const auto* model = form->ComPort1().simulator();
    QVERIFY(model);
    QTRY_VERIFY(model->display().staticText.has_value());
    // Drawn straight from the model's state, without the view widget and its timing.
    QCOMPARE(sim::renderDisplay(model->display()).convertToFormat(QImage::Format_RGB32), preview);
}

void TestFlasherSim::speedSwitchBothEnds() {
    click(ui().btnSetHiSpeed);
    // Checked without waiting: the window's port changes speed during the click, while the
    // confirmation is still to come. The controller's own speed is checked only after that.
    QCOMPARE(form->ComPort1().baudRate(), 115200);
    QCOMPARE(ui().cbComSpeed->currentText(), QString("115200"));
    QTRY_COMPARE(form->unit().AutoTimer.cmd, 0); // the controller confirmed
    QCOMPARE(form->ComPort1().simulator()->lineSpeed(), 115200U);

    click(ui().btnTestConnection); // both ends now talk at 115200
    QTRY_COMPARE(logLines().last(), QString("cmd_TestConnect"));

    click(ui().btnSet9600);
    QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);
    QCOMPARE(form->ComPort1().simulator()->lineSpeed(), 9600U);
    QCOMPARE(form->ComPort1().baudRate(), 9600);
    // Longer than the 1.2 s a test waits for its answer, so a timeout left over from the switches
    // would have shown its message by now.
    QTest::qWait(1500);
    QVERIFY(prompts.shown.isEmpty());
}

void TestFlasherSim::droppedAnswerReported() {
    sim::ModelOptions options;
    // Drops each answer, so resending cannot help either. The options are set before the first
    // click opens the port.
    options.faults.drop.every = 1;
    form->ComPort1().setSimulatorOptions(options);
    click(ui().btnTestConnection);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("message").size(), 1, 5000);
    QCOMPARE(prompts.texts("message")[0],
             QStringLiteral("Brak potwierdzenia odebrania komendy do Vantrela"));
    // The frame sent, then the command that went unconfirmed, so that a saved log tells.
    QCOMPARE(logLines().size(), 2);
    QCOMPARE(logLines()[1], QStringLiteral("brak potwierdzenia: cmd_TestConnect"));
}

void TestFlasherSim::unpluggedSimulator() {
    sim::ModelOptions options;
    // The simulator goes away after its first answer, as an adapter pulled out would.
    options.faults.closeAfter = 1;
    form->ComPort1().setSimulatorOptions(options);
    click(ui().btnTestConnection);
    QTRY_VERIFY(!form->ComPort1().isOpen());
    QCOMPARE(ui().btnOpenClose->text(), QString("Open"));
    // The command was confirmed before the port closed, so the loss came after a complete exchange
    // and calls for no message.
    QVERIFY(logLines().contains("cmd_TestConnect"));
    QTest::qWait(200);
    QVERIFY(prompts.shown.isEmpty());
    click(ui().btnTestConnection); // a fresh controller on the next open, with the same plan
    // The first run left one such line, so a count of 2 shows that the port opened again and the
    // exchange succeeded a second time.
    QTRY_COMPARE(logLines().count("cmd_TestConnect"), 2);
}

// vantrel-sim on its pseudo-terminal, reached by the link it makes, as the README pairs them.
void TestFlasherSim::simulatorProgramThroughItsLink() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath("vantrel");
    QProcess sim;
    sim.start(QStringLiteral(VANTREL_SIM_PATH), {"--link", link});
    QVERIFY(sim.waitForStarted(5000));
    // waitForStarted says only that the process runs. The first printed line, the terminal's path,
    // is taken as the sign that the link can be used.
    QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 5000);
    QVERIFY(QString::fromLocal8Bit(sim.readLine()).startsWith("/dev/"));

    // Goes through the same parsing as a real command line, with the program's name as the first
    // argument.
    applyArguments(*form, parseFlasherArguments({"Flasher", "--port", link}));
    QCOMPARE(ui().cbComName->currentText(), link);
    click(ui().btnTestConnection);
    QTRY_COMPARE(logLines().size(), 3);
    QCOMPARE(logLines()[2], QString("cmd_TestConnect"));
    QVERIFY(prompts.shown.isEmpty());

    // The port is closed first, so the window does not see its device vanish when the program
    // ends.
    form->ComPort1().close();
    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
}

void TestFlasherSim::lostAnswerIsAskedAbout_data() {
    QTest::addColumn<int>("startSpeed"); // the PC's; vantrel-sim starts at 9600
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("dropAt"); // answers vantrel-sim does not send
    QTest::addColumn<int>("endSpeed");   // where the port is settled
    QTest::addColumn<QString>("said");   // in the log
    QTest::addColumn<bool>("reported");  // the missing confirmation in a box

    const QStringList up{"btnSetHiSpeed"};
    // Answer 1 belongs to the switch. The controller has already moved to 115200, so the first
    // test there brings answer 2.
    QTest::newRow("switch up's answer")
        << 9600 << up << "1" << 115200 << "sterownik odpowiada na 115200 bit/s" << false;
    // Answer 1 confirms the switch up, and answer 2, for the switch back, is lost with the
    // controller already at 9600.
    QTest::newRow("switch back's answer")
        << 9600 << QStringList{"btnSetHiSpeed", "btnSet9600"} << "2" << 9600
        << "sterownik odpowiada na 9600 bit/s" << false;
    // Nothing is dropped. The controller listens at 9600 and never hears the command, so the tests
    // at 115200 fail and the first one at 9600 is answered.
    QTest::newRow("switch up sent at a speed the controller does not hear")
        << 115200 << up << "" << 9600 << "sterownik odpowiada na 9600 bit/s" << false;
    // The speed is asked again within the window's resend allowance before the other is tried.
    QTest::newRow("switch up's answer and the test's at 115200")
        << 9600 << up << "1,2" << 115200 << "sterownik odpowiada na 115200 bit/s" << false;
    // The switch's answer and those of four tests make five. The controller is at 115200, so it
    // does not hear the tests at 9600 either. The port ends at 115200, and the sixth answer serves
    // the final check.
    QTest::newRow("switch up's answer and every test's")
        << 9600 << up << "1,2,3,4,5" << 115200
        << "sterownik nie odpowiada ani na 115200, ani na 9600 bit/s" << true;
    // After the confirmed switch up, the upgrade's answer is the second. The controller is found
    // at 9600, which the log takes as proof that the programming was done.
    QTest::newRow("CPU upgrade's answer")
        << 9600 << QStringList{"btnSetHiSpeed", "BitBtn1"} << "2" << 9600
        << "sterownik odpowiada na 9600 bit/s: procesor zaprogramowany, choć potwierdzenie "
           "polecenia zaginęło"
        << false;
}

// A switch whose answer is lost is asked about with test-connection at the speed the controller
// should be at, then at the other; the port settles where it answers.
void TestFlasherSim::lostAnswerIsAskedAbout() {
    QFETCH(int, startSpeed);
    QFETCH(QStringList, clicks);
    QFETCH(QString, dropAt);
    QFETCH(int, endSpeed);
    QFETCH(QString, said);
    QFETCH(bool, reported);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath("vantrel");
    QProcess sim;
    sim.start(QStringLiteral(VANTREL_SIM_PATH),
              QStringList{"--quiet", "--link", link} +
                  (dropAt.isEmpty() ? QStringList{} : QStringList{"--drop-at", dropAt}));
    QVERIFY(sim.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 5000);
    applyArguments(*form, parseFlasherArguments({"Flasher", "--port", link}));
    ui().cbComSpeed->setCurrentText(QString::number(startSpeed));
    if (clicks.contains("BitBtn1"))
        prompts.confirmAnswers.enqueue(true); // the CPU upgrade is asked first

    for (const QString& name : clicks) {
        // A command still waiting has to settle before the next click, so that the answers are
        // numbered as the rows assume.
        QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);
        click(form->findChild<QAbstractButton*>(name));
    }
    // Four tests at each speed at most, 1.2 s each.
    QTRY_VERIFY2_WITH_TIMEOUT(logLines().contains(said), qPrintable(logLines().join("\n")), 15000);
    // A box appears only when neither speed was answered; otherwise the log line is enough.
    QCOMPARE(prompts.texts("message").size(), reported ? 1 : 0);
    QCOMPARE(form->ComPort1().baudRate(), endSpeed);
    QCOMPARE(ui().cbComSpeed->currentText(), QString::number(endSpeed));
    // Settled where the controller is: a test now is answered.
    QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);
    // Finding the speed may already have logged this name, so the check below counts one more than
    // now and not a fixed number.
    const auto answered = logLines().count("cmd_TestConnect");
    click(ui().btnTestConnection);
    QTRY_COMPARE(logLines().count("cmd_TestConnect"), answered + 1);

    form->ComPort1().close();
    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
}

// The application object is made before the test and destroyed after it, as widgets need one for
// their whole life. The result of qExec becomes the exit code, and it is 0 only when no test
// failed.
int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    TestFlasherSim test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flasher_sim.moc"
