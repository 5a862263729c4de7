// The Demo window against the in-process simulated controller, as a user without hardware meets
// it: the window's states, the byte counters, typed keys, the animation and its counter format.
#include "ControllerModel.h"
#include "DeviceTransport.h"
#include "FormComPort.h"
#include "LogPane.h"
#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include "PtyPair.h"
#endif
#include "SerialPort.h"
#include "SignalLamp.h"
#include "WidgetProbe.h"
#include "WindowFixture.h"
#include "ui_FormComPort.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

using namespace vantrel;

namespace {

// A port error as the user reads it: the system's code and its words.
[[maybe_unused]] QString systemErrorBox(int code) {
#ifdef Q_OS_WIN
    return QStringLiteral("Error %1: %2").arg(code).arg(qt_error_string(code));
#else
    return QStringLiteral("Error %1: %2")
        .arg(code)
        .arg(QString::fromLocal8Bit(std::strerror(code)));
#endif
}

} // namespace

class TestDemoWindow : public QObject, public test::WindowFixture<TFormComPort> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void states();
    void countersRunOnAcrossReopening();
    void keysGoOutAsBytes();
    void animationReachesTheDisplay();
    void refusedFormatShowsUnderTheBoxAndSendsNothing();
    void formatIsTakenAsTyped();
    void countingOffGivesTheTextBack();
    void closedPortDropsFrames();
    void slowLineCarriesWhatItCan();
    void rateTypedByHand();
    void configAppliesAtOnce();
    void configSpeedTakesOnlyASpeed();
    void statusBarSaysTheLine();
    void lampsFollowTheLines();
    void lineErrorsAreBoxes();
    void lineErrorsWhileTheirBoxesAreOpenDoNotPileUp();
    void portErrorsWhileTheirBoxIsOpenGoToTheTrace();
    void simulatorAtAnotherSpeedIsExplained();
    void pseudoTerminal();
    void portHeldByAnotherOwnerIsSaidSo();
    void ticksWithNothingReceivedAddNoLines();

private:
    Ui::FormComPort& ui() { return form->ui(); }
    QStringList traceLines() { return test::shownLines(form->logPane(), *ui().Memo1); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Chooses the line settings through "Config ...", as a user does.
    void configure(const QString& speed, const QString& parity = "Brak") {
        click(ui().SpeedButtonConfig);
        auto* dialog = form->findChild<QDialog*>("portSettings");
        QVERIFY(dialog && dialog->isVisible());
        dialog->findChild<QComboBox*>("speed")->setCurrentText(speed);
        auto* parityBox = dialog->findChild<QComboBox*>("parity");
        parityBox->setCurrentIndex(parityBox->findText(parity));
        dialog->accept();
        QTRY_VERIFY(!form->findChild<QDialog*>("portSettings")); // gone once closed
    }
    // The simulated controller listens at 9600 bit/s until told otherwise.
    void openSimulator() {
        configure("9600");
        click(ui().SpeedButtonOpenClose);
        QVERIFY(form->ComPort().isOpen());
    }
};

void TestDemoWindow::init() {
    openWindow();
    ui().ComboBoxDeviceName->setCurrentText(serial::simPortName);
    QCOMPARE(form->ComPort().portName(), serial::simPortName);
    form->show();
}

void TestDemoWindow::cleanup() {
    closeWindow();
}

void TestDemoWindow::states() {
    const auto lineButtons = {ui().SpeedButtonSetRTS, ui().SpeedButtonClearRTS,
                              ui().SpeedButtonSetDTR, ui().SpeedButtonClearDTR};
    // Closed, the SIM entry always listed.
    QCOMPARE(form->ComPort().baudRate(), qint32(cBaud115200));
    QCOMPARE(ui().SpeedButtonOpenClose->text(), QString("Open"));
    QVERIFY(ui().SpeedButtonOpenClose->isEnabled());
    QVERIFY(ui().ComboBoxDeviceName->isEnabled());
    QVERIFY(!ui().Memo->isEnabled());
    for (auto* b : lineButtons)
        QVERIFY(!b->isEnabled());
    QCOMPARE(form->readPanel()->text(), QString("Read bytes: 0"));
    QCOMPARE(form->writePanel()->text(), QString("Write bytes: 0"));

    openSimulator();
    QCOMPARE(ui().SpeedButtonOpenClose->text(), QString("Close"));
    QVERIFY(!ui().ComboBoxDeviceName->isEnabled());
    QVERIFY(ui().Memo->isEnabled());
    for (auto* b : lineButtons)
        QVERIFY(b->isEnabled());

    click(ui().SpeedButtonOpenClose);
    QCOMPARE(ui().SpeedButtonOpenClose->text(), QString("Open"));
    QVERIFY(ui().ComboBoxDeviceName->isEnabled());
    QVERIFY(!ui().Memo->isEnabled());

    // A device that is not there: one box, and the window stays closed.
    ui().ComboBoxDeviceName->addItem("/dev/vantrel-no-such-device");
    ui().ComboBoxDeviceName->setCurrentText("/dev/vantrel-no-such-device");
    click(ui().SpeedButtonOpenClose);
    // The system's code, then the sentence that names the port and gives the system's words.
#ifdef Q_OS_WIN
    QCOMPARE(prompts.texts("error").size(), 1);
    const QString box = prompts.texts("error").first();
    QVERIFY2(box.startsWith(QStringLiteral("Error %1: ").arg(ERROR_PATH_NOT_FOUND)) &&
                 box.contains("vantrel-no-such-device"),
             qPrintable(box));
#else
    QCOMPARE(prompts.texts("error"),
             QStringList{QStringLiteral("Error %1: ").arg(ENOENT) +
                         serial::openFailureText("/dev/vantrel-no-such-device",
                                                 QString::fromLocal8Bit(std::strerror(ENOENT)),
                                                 serial::OpenRefusal::Other)});
#endif
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(ui().SpeedButtonOpenClose->text(), QString("Open"));
    QVERIFY(!form->ComPort().isOpen());
}

void TestDemoWindow::countersRunOnAcrossReopening() {
    openSimulator();
    click(ui().btnClearScreen);
    QCOMPARE(traceLines(), QStringList{"1B 04 0A 00 97 B5 00 00 0D 0A  wielkość: 10"});
    QTRY_COMPARE(form->readPanel()->text(), QString("Read bytes: 16")); // the confirmation
    QVERIFY(ui().Memo->toPlainText().startsWith("1B 04 10 00 "));
    QVERIFY(form->ComPort().simulator()->display().cleared);

    click(ui().SpeedButtonOpenClose);
    click(ui().btnClearScreen); // closed: nothing written, nothing traced
    QCOMPARE(traceLines().size(), 1);
    openSimulator();
    click(ui().btnClearScreen);
    QTRY_COMPARE(form->readPanel()->text(), QString("Read bytes: 32"));
    QCOMPARE(form->writePanel()->text(), QString("Write bytes: 20"));
    QVERIFY(prompts.shown.isEmpty());
}

void TestDemoWindow::keysGoOutAsBytes() {
    openSimulator();
    QTest::keyClicks(ui().Memo, "A");
    QTest::keyClick(ui().Memo, Qt::Key_Return);
    QCOMPARE(form->writePanel()->text(), QString("Write bytes: 2"));
    QVERIFY(ui().Memo->toPlainText().startsWith("A")); // the key is not consumed
}

void TestDemoWindow::animationReachesTheDisplay() {
    openSimulator();
    ui().cbOdliczaj->setChecked(true);
    ui().cbFormat->setCurrentText("%.3d");
    ui().sestY->setValue(-5);
    ui().cbAnimatingReal->setCurrentIndex(24); // "25"
    QCOMPARE(form->Timer1()->interval(), 35);
    ui().cbAnimateReal->setChecked(true);
    const auto* model = form->ComPort().simulator();
    // The counter moves on every tick, faster than a check comes round: any two-digit count from
    // 9 on, printed with a leading zero by "%.3d", shows the format at work.
    const auto countShown = [model] {
        const auto& shown = model->display().staticText;
        const QString text = shown ? QString::fromStdU16String(shown->text) : QString();
        const int count = text.size() == 3 ? text.toInt() : -1;
        return count >= 9 && count <= 99;
    };
    QTRY_VERIFY(countShown());
    QCOMPARE(int(model->display().staticText->layout.Y), -5);
    QTRY_VERIFY(ui().Label1->text().startsWith("FPS jest: ") &&
                ui().Label1->text() != "FPS jest: 0");
    ui().cbAnimateReal->setChecked(false);
    QVERIFY(!form->Timer1()->isActive());
    QVERIFY(traceLines().size() >= 10);
    QVERIFY(prompts.shown.isEmpty());
}

void TestDemoWindow::refusedFormatShowsUnderTheBoxAndSendsNothing() {
    openSimulator();
    ui().cbOdliczaj->setChecked(true);
    ui().cbFormat->setCurrentText("%s");
    QVERIFY(!ui().lFormatProblem->text().isEmpty());
    ui().est->setText("kept");
    for (int tick = 0; tick < 3; ++tick)
        form->Timer1Timer();
    QVERIFY(traceLines().isEmpty());
    QCOMPARE(ui().est->text(), QString("kept"));
    QVERIFY(prompts.shown.isEmpty()); // no box stacked on every tick
    form->Timer2Timer();
    // Refused ticks still count, and the caption says that none of them went out.
    QCOMPARE(ui().Label1->text(), QString("FPS jest: 3 (wysłano 0)"));

    ui().cbFormat->setCurrentText("%d");
    QVERIFY(ui().lFormatProblem->text().isEmpty());
    form->Timer1Timer();
    QCOMPARE(ui().est->text(), QString("0"));
    QCOMPARE(traceLines().size(), 1);
    form->Timer2Timer();
    QCOMPARE(ui().Label1->text(), QString("FPS jest: 1"));
}

// The format box completes nothing: what is typed is the format, and no frame goes out with a
// format the user is only on the way to ("%.3" is not "%.3d").
void TestDemoWindow::formatIsTakenAsTyped() {
    openSimulator();
    ui().cbOdliczaj->setChecked(true);
    QLineEdit* typing = ui().cbFormat->lineEdit();
    form->activateWindow();
    typing->setFocus();
    QTRY_VERIFY(typing->hasFocus());
    typing->clear();
    for (const char key : QByteArray("%.300d")) {
        QTest::keyClick(typing, key);
        form->Timer1Timer();
    }
    QCOMPARE(ui().cbFormat->currentText(), QString("%.300d"));
    QVERIFY(!ui().lFormatProblem->text().isEmpty());
    QCOMPARE(traceLines(), QStringList{});

    typing->clear();
    QTest::keyClick(typing, '%');
    QTest::keyClick(typing, Qt::Key_Return);
    QCOMPARE(ui().cbFormat->currentText(), QString("%"));
    QVERIFY(prompts.shown.isEmpty());
}

// The counter borrows the text box while counting: switched off, the box shows the user's text
// again, unless the user typed another one meanwhile.
void TestDemoWindow::countingOffGivesTheTextBack() {
    ui().est->setText(QStringLiteral("Mój tekst"));
    ui().cbFormat->setCurrentText(QStringLiteral("Licznik: %d %%"));
    ui().cbOdliczaj->setChecked(true);
    for (int tick = 0; tick < 3; ++tick)
        form->Timer1Timer();
    QCOMPARE(ui().est->text(), QString("Licznik: 2 %"));
    ui().cbOdliczaj->setChecked(false);
    QCOMPARE(ui().est->text(), QString("Mój tekst"));

    ui().cbOdliczaj->setChecked(true);
    form->Timer1Timer();
    QCOMPARE(ui().est->text(), QString("Licznik: 0 %"));
    ui().est->setText(QStringLiteral("Inny tekst"));
    ui().cbOdliczaj->setChecked(false);
    QCOMPARE(ui().est->text(), QString("Inny tekst"));
}

void TestDemoWindow::closedPortDropsFrames() {
    ui().cbAnimateReal->setChecked(true);
    for (int tick = 0; tick < 129; ++tick)
        form->Timer1Timer();
    QCOMPARE(ui().lPosX->text(), QString("Pos X:0"));
    QVERIFY(traceLines().isEmpty());
    QCOMPARE(form->writePanel()->text(), QString("Write bytes: 0"));
}

// At 9600 bit/s the line carries fewer frames than "60" asks for: a tick sends only once the
// previous frame has left, returns without waiting for its own, and nothing piles up.
void TestDemoWindow::slowLineCarriesWhatItCan() {
    std::vector<sim::LineClock::time_point> heard;
    sim::ModelOptions options;
    options.onFrame = [&heard](const sim::HandledFrame& frame) {
        if (frame.request.size() > 1 && frame.request[1] == cmd_putText)
            heard.push_back(sim::LineClock::now());
    };
    form->ComPort().setSimulatorOptions(options);
    openSimulator();
    ui().cbAnimatingReal->setCurrentIndex(59); // "60"
    const qint64 frameSize = ui().est->text().size() + 24;
    qint64 mostOnTheirWay = 0;
    // Connected after the window's own handler: sees the port as each tick leaves it.
    connect(form->Timer1(), &QTimer::timeout, this,
            [&] { mostOnTheirWay = std::max(mostOnTheirWay, form->ComPort().bytesOnTheirWay()); });
    ui().cbAnimateReal->setChecked(true);
    QTest::qWait(1300);
    ui().cbAnimateReal->setChecked(false);

    QVERIFY(heard.size() > 2);
    const auto second = std::chrono::seconds(1);
    const auto inFirstSecond = std::count_if(heard.begin(), heard.end(),
                                             [&](auto t) { return t - heard.front() < second; });
    const auto carried = second / sim::lineTime(std::uint64_t(frameSize), cBaud9600) + 1;
    QVERIFY2(inFirstSecond <= carried, qPrintable(QString::number(inFirstSecond)));
    QVERIFY(mostOnTheirWay > 0);          // the tick did not wait for its frame
    QVERIFY(mostOnTheirWay <= frameSize); // and never more than that one frame was queued
    QVERIFY(prompts.shown.isEmpty());

    // Ticks come faster than a frame takes: the rate counts them all and says how many went.
    QTRY_VERIFY(!form->ComPort().sending());
    form->Timer2Timer();
    for (int tick = 0; tick < 5; ++tick)
        form->Timer1Timer();
    form->Timer2Timer();
    QCOMPARE(ui().Label1->text(), QString("FPS jest: 5 (wysłano 1)"));
}

void TestDemoWindow::configAppliesAtOnce() {
    QCOMPARE(form->ComPort().framing(), serial::Framing{});
    configure("19200", "Parzysta");
    QCOMPARE(form->ComPort().baudRate(), 19200);
    QCOMPARE(form->ComPort().framing().parity, int(QSerialPort::EvenParity));
    click(ui().SpeedButtonOpenClose);
    configure("9600");
    QCOMPARE(form->ComPort().baudRate(), 9600);
    QCOMPARE(form->ComPort().framing().parity, int(QSerialPort::NoParity));
    QVERIFY(prompts.shown.isEmpty());
}

void TestDemoWindow::configSpeedTakesOnlyASpeed() {
    click(ui().SpeedButtonConfig);
    auto* dialog = form->findChild<QDialog*>("portSettings");
    QVERIFY(dialog);
    auto* speed = dialog->findChild<QComboBox*>("speed");
    auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QCOMPARE(speed->currentText(), QString("115200"));

    // Typed after the chosen speed, as a user who did not select it first would.
    speed->lineEdit()->end(false);
    QTest::keyClicks(speed->lineEdit(), "9600x");
    bool isNumber = false;
    const qint64 typed = speed->currentText().toLongLong(&isNumber);
    QVERIFY(isNumber);
    QVERIFY(typed <= QSerialPortInfo::standardBaudRates().last());
    speed->lineEdit()->selectAll();
    QTest::keyClick(speed->lineEdit(), Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled()); // no speed, no OK
    QTest::keyClicks(speed->lineEdit(), "9600");
    QVERIFY(ok->isEnabled());
    dialog->accept();
    QCOMPARE(form->ComPort().baudRate(), 9600);
}

void TestDemoWindow::lampsFollowTheLines() {
    // A face as it is drawn: its colour and its caption's.
    const auto colourOf = [](QLabel* face) {
        const QImage shown = face->grab().toImage();
        const QPoint inside = face->contentsRect().topLeft() + QPoint(1, 1);
        return QStringList{QColor(shown.pixel(inside)).name(),
                           face->palette().color(QPalette::WindowText).name()};
    };
    const QStringList darkOlive{"#808000", "#ffffff"};
    const QStringList litYellow{"#ffff00", "#000000"};
    QCOMPARE(colourOf(ui().PanelDSRLed), darkOlive);
    openSimulator();
    click(ui().SpeedButtonSetDTR); // the simulated cable loops DTR to DSR, RTS to CTS
    QTRY_COMPARE(colourOf(ui().PanelDSRLed), litYellow);
    QCOMPARE(colourOf(ui().PanelCTSLed), darkOlive);
    click(ui().SpeedButtonSetRTS);
    QTRY_COMPARE(colourOf(ui().PanelCTSLed), litYellow);
    click(ui().SpeedButtonClearDTR);
    QTRY_COMPARE(colourOf(ui().PanelDSRLed), darkOlive);
    click(ui().SpeedButtonOpenClose); // line lamps go dark with the port
    QCOMPARE(colourOf(ui().PanelCTSLed), darkOlive);

    // An event lamp lights at each event and goes dark after its hold time.
    openSimulator();
    click(ui().btnClearScreen);
    QVERIFY(form->ComSignalTX->isLit());
    QTRY_VERIFY(form->ComSignalRX->isLit());
    QTRY_VERIFY_WITH_TIMEOUT(!form->ComSignalRX->isLit(), 1000);
    QVERIFY(!form->ComSignalTX->isLit());
}

void TestDemoWindow::lineErrorsAreBoxes() {
    openSimulator();
    click(ui().btnClearScreen);
    // Re-clocked before the answer is through: it arrives at the wrong speed.
    configure("115200");
    QTRY_VERIFY(!prompts.texts("error").isEmpty());
    QCOMPARE(prompts.texts("error").first(), QString("Frame error"));

    form->ComPortLineError(demo::leParity | demo::leFrame | demo::leBreak);
    QVERIFY(form->ComSignalBreak->isLit());
    QCOMPARE(prompts.texts("error").mid(prompts.texts("error").size() - 3),
             (QStringList{"Break detected", "Frame error", "Parity error"}));
}

// A prompter whose error box, while open, lets another line-error report through, as the event
// loop of a real modal box does.
class ReenteringPrompter : public test::ScriptedPrompter {
public:
    std::function<void()> whileOpen;
    void error(const QString& text) override {
        ScriptedPrompter::error(text);
        if (auto again = std::exchange(whileOpen, nullptr))
            again();
    }
};

void TestDemoWindow::lineErrorsWhileTheirBoxesAreOpenDoNotPileUp() {
    ReenteringPrompter reentering;
    PrompterScope scope(reentering);
    reentering.whileOpen = [this] { form->ComPortLineError(demo::leFrame | demo::leBreak); };

    form->ComPortLineError(demo::leFrame | demo::leParity);

    QCOMPARE(reentering.texts("error"), (QStringList{"Frame error", "Parity error"}));
    QVERIFY(form->ComSignalBreak->isLit());  // the lamp still shows the break
    form->ComPortLineError(demo::leOverrun); // once the boxes are closed, the next one shows
    QCOMPARE(reentering.texts("error").size(), 3);
}

void TestDemoWindow::portErrorsWhileTheirBoxIsOpenGoToTheTrace() {
    ReenteringPrompter reentering;
    PrompterScope scope(reentering);
    const serial::PortError refused(QStringLiteral("refused"),
                                    {5, QStringLiteral("Input/output error")});
    reentering.whileOpen = [&] { form->ComPortError(refused); };

    form->ComPortError(refused);

    QCOMPARE(reentering.texts("error"), QStringList{"Error 5: Input/output error"});
    QCOMPARE(traceLines(), QStringList{"Error 5: Input/output error"});
    form->ComPortError(refused); // once the box is closed, the next failure has its own
    QCOMPARE(reentering.texts("error").size(), 2);
}

// Demo opens at 115200 bit/s and the simulated controller listens at 9600: the window says so
// until the speeds agree, with no box.
void TestDemoWindow::simulatorAtAnotherSpeedIsExplained() {
    QVERIFY(form->speedHint()->isHidden());
    click(ui().SpeedButtonOpenClose);
    QVERIFY(form->ComPort().isOpen());
    QVERIFY(form->speedHint()->isVisible());
    QVERIFY2(form->speedHint()->text().contains("9600"), qPrintable(form->speedHint()->text()));
    // drawn in a warning's red
    const QImage hint = form->speedHint()->grab().toImage();
    bool red = false;
    for (int y = 0; y < hint.height() && !red; ++y)
        for (int x = 0; x < hint.width() && !red; ++x) {
            const QColor c = hint.pixelColor(x, y);
            red = c.red() > 120 && c.green() < 60 && c.blue() < 60;
        }
    QVERIFY(red);
    configure("9600");
    QVERIFY(form->speedHint()->isHidden());
    configure("115200");
    QVERIFY(form->speedHint()->isVisible());
    click(ui().SpeedButtonOpenClose);
    QVERIFY(form->speedHint()->isHidden()); // a closed port hears nothing either way
    QVERIFY(prompts.shown.isEmpty());
}

// A device named by path (what vantrel-sim prints): typed keys reach it byte by byte, received
// bytes show as hex, no line errors are made up, and an unplugged line is one box.
void TestDemoWindow::pseudoTerminal() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no pseudo-terminal to play the far end on");
#else
    test::PtyPair pty;
    form->choosePort(pty.slavePath());
    QCOMPARE(form->ComPort().portName(), pty.slavePath());
    click(ui().SpeedButtonOpenClose);
    QVERIFY(form->ComPort().isOpen());
    QTest::keyClicks(ui().Memo, "A");
    QKeyEvent polishA(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x0105)));
    QCoreApplication::sendEvent(ui().Memo, &polishA);
    QTest::keyClick(ui().Memo, Qt::Key_Return);
    QTest::keyClick(ui().Memo, Qt::Key_Backspace);
    QCOMPARE(pty.read(4, 2000), QByteArray("A\x05\r\b", 4));
    QVERIFY(pty.write(QByteArray("\x06\x1b\x0a", 3)));
    QTRY_VERIFY(ui().Memo->toPlainText().contains("06 1B 0A "));
    QTRY_COMPARE(form->readPanel()->text(), QString("Read bytes: 3")); // at the pane's pace
    QTest::qWait(150);                                                 // a few polls of the line
    QVERIFY(prompts.shown.isEmpty());
    pty.closeMaster();
    QTRY_VERIFY(!form->ComPort().isOpen());
    // Said as what happened, naming the port, and that the port is closed now.
    QCOMPARE(prompts.texts("error"),
             QStringList{QStringLiteral("Error %1: urządzenie portu %2 zniknęło (%3); port jest "
                                        "zamknięty.")
                             .arg(EIO)
                             .arg(pty.slavePath(), QString::fromLocal8Bit(std::strerror(EIO)))});
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(ui().SpeedButtonOpenClose->text(), QString("Open"));
#endif
}

// The words Flasher and vantrel-flash give a port another program holds, with the port's name,
// after the system's code; the window stays closed.
void TestDemoWindow::portHeldByAnotherOwnerIsSaidSo() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no pseudo-terminal to play the far end on");
#else
    test::PtyPair pty;
    serial::SerialPort other;
    other.setPortName(pty.slavePath());
    other.open();
    QVERIFY(other.isOpen());
    form->choosePort(pty.slavePath());
    click(ui().SpeedButtonOpenClose);
    QVERIFY(!form->ComPort().isOpen());
    const QString inUse =
        serial::openFailureText(pty.slavePath(), QString(), serial::OpenRefusal::InUse);
    QVERIFY(inUse.contains(pty.slavePath()));
    QCOMPARE(prompts.texts("error"),
             QStringList{systemErrorBox(EBUSY).section(':', 0, 0) + ": " + inUse});
    QCOMPARE(ui().SpeedButtonOpenClose->text(), QString("Open"));
#endif
}

// Three seconds of ticks at 25 a second with nothing received leave what was received in view,
// on its one line; the next answer after a tick starts a line of its own.
void TestDemoWindow::ticksWithNothingReceivedAddNoLines() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no pseudo-terminal to play the far end on");
#else
    test::PtyPair pty;
    form->choosePort(pty.slavePath());
    click(ui().SpeedButtonOpenClose);
    QVERIFY(form->ComPort().isOpen());
    QVERIFY(pty.write(QByteArray("\x1b\x07\x10\x00", 4)));
    QTRY_COMPARE(ui().Memo->toPlainText(), QString("1B 07 10 00 "));
    for (int tick = 0; tick < 75; ++tick)
        form->Timer1Timer();
    QCOMPARE(ui().Memo->toPlainText(), QString("1B 07 10 00 "));

    QTest::qWait(50); // a pause in the stream: the next bytes are a new answer
    QVERIFY(pty.write(QByteArray("\x1b\x04", 2)));
    QTRY_COMPARE(ui().Memo->toPlainText(), QString("1B 07 10 00 \n1B 04 "));
    QVERIFY(prompts.shown.isEmpty());
#endif
}

// Until the list is changed the clock keeps its first interval; a rate typed by hand counts as no
// entry chosen and does not join the list.
void TestDemoWindow::rateTypedByHand() {
    QCOMPARE(form->Timer1()->interval(), 40);
    ui().cbAnimatingReal->setCurrentIndex(0);
    QCOMPARE(form->Timer1()->interval(), 250);
    ui().cbAnimatingReal->lineEdit()->selectAll();
    QTest::keyClicks(ui().cbAnimatingReal->lineEdit(), "100");
    QTest::keyClick(ui().cbAnimatingReal->lineEdit(), Qt::Key_Return);
    QCOMPARE(form->Timer1()->interval(), 333);
    QCOMPARE(ui().cbAnimatingReal->count(), 60);
}

// The status bar names the port and its line settings, on opening, after "Config ..." and on
// closing: a line at the wrong speed shows it.
void TestDemoWindow::statusBarSaysTheLine() {
    click(ui().SpeedButtonOpenClose);
    QVERIFY(form->ComPort().isOpen());
    QCOMPARE(form->linePanel()->text(), QString("SIM 115200 8N1"));
    configure("9600", "Parzysta");
    QCOMPARE(form->linePanel()->text(), QString("SIM 9600 8E1"));
    click(ui().SpeedButtonOpenClose);
    QVERIFY(!form->ComPort().isOpen());
    QCOMPARE(form->linePanel()->text(), QString("SIM 9600 8E1 (zamknięty)"));
}

QTEST_MAIN(TestDemoWindow)
#include "tst_demo_window.moc"
