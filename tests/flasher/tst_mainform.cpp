#include "CommandLine.h"
#include "ControlledPortList.h"
#include "GuardedApplication.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "PortComboFollower.h"
#include "ProgramStart.h"
#include "SerialPort.h"
#include "WindowFixture.h"
#include "ui_MainForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace vantrel;

// The --port line of the help: Windows names a port, Unix a device's path.
#ifdef Q_OS_WIN
const QString portUsage = QStringLiteral("--port <NAZWA>");
#else
const QString portUsage = QStringLiteral("--port <ŚCIEŻKA>");
#endif

class TestMainForm : public QObject, public test::WindowFixture<TMainForm> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startState();
    void namedControls_data();
    void namedControls();
    void unitDataStartsZeroed();
    void clearLogEmptiesAndRestartsAtTop();
    void longLineIsNotWrapped();
    void windowIsCentred();
    void slateBoxesKeepTheirRoom();
    void slateColoursShow();
    void handlerExceptionShowsErrorAndGoesOn();
    void captionShownAsItIs();
    void arguments_data();
    void arguments();
    void refusedArgumentsGiveUsageAndNoWindow_data();
    void refusedArgumentsGiveUsageAndNoWindow();
    void portArgumentOutlastsTheFirstScan_data();
    void portArgumentOutlastsTheFirstScan();

private:
};

void TestMainForm::init() {
    openWindow();
}

void TestMainForm::cleanup() {
    closeWindow();
}

void TestMainForm::startState() {
    auto& ui = form->ui();
    QCOMPARE(form->windowTitle(), QString("Flasher/Tester Vantrel V1.02 2017-06-12"));
    QCOMPARE(form->size(), QSize(855, 629));
    QCOMPARE(ui.PageControl->currentWidget(), ui.TabUpdate);
    QCOMPARE(ui.PageControlText->currentWidget(), ui.TabStatText);
    QCOMPARE(ui.lStat->text(), QString::fromUtf8("Czekam na Twój ruch...."));
    QVERIFY(ui.Memo1->toPlainText().isEmpty());
    QVERIFY(ui.Memo1->isReadOnly());
    QCOMPARE(ui.Memo1->maximumBlockCount(), 0);
    QVERIFY(ui.cbAuto->isChecked());
    QCOMPARE(ui.seJasnosc->value(), 0);
    QVERIFY(!form->Timer1()->isActive()); // nothing awaited: the watchdog sleeps
    QVERIFY(!form->Timer2()->isActive());
    QCOMPARE(form->Timer2()->interval(), 40);
}

void TestMainForm::namedControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const auto row = [](const char* name, const char* caption) {
        QTest::newRow(name) << QString(name) << QString::fromUtf8(caption);
    };
    // Buttons and check boxes by caption, group boxes by title, tabs by their tab text.
    row("btnOpenClose", "Open");
    row("btnTestConnection", "Test connection");
    row("btnRestart", "Restart");
    row("btnClearScreen", "Czyść ekran");
    row("gbJasnosc", "Jasność");
    row("cbAuto", "Automat");
    row("btnUstaw", "Ustaw");
    row("btnPobierz", "Pobierz");
    row("GroupBox2", "Informacja");
    row("lVersion", "(...)");
    row("BitBtn2", "Pobierz informacje ze sterownika");
    row("btshowStruc", "Show Structs");
    row("btnClearMemo", "Czyść okno z LOGiem");
    row("tabBasic", "Podstawowe funkcje");
    row("TabText", "Teksty");
    row("TabStatText", "Statyczny tekst");
    row("TabSheet2", "Tekst dynamiczny określony rozmiarem");
    row("TabGFX", "Grafika");
    row("TabUpdate", "Aktualizacja");
    row("cbAnimate", "Animuj statyczny tekst fps:");
    row("est", "Przykładowy tekst statyczny");
    row("btnCbstSend", "Wyślij");
    row("gbRamka", "Rozmiar i położenie okna tekstu");
    row("gbAnimacja", "Animacja / interwał");
    row("btnCbsdSend", "Wyślij");
    row("Label12", "Wybierz grafikę:");
    row("btnSendLogo", "Wyświetl");
    row("btnFlash", "Upgreade CPU");
    row("btnAutoRun", "Flashing GFX");
    row("BitBtn1", "komenda Upgreade CPU");
    row("btnSet9600", "Switch from 115200bps to 9600bps");
    row("btnSetHiSpeed", "Switch from 9600bps to 115200bps");
    row("GroupBox1", "Dane nadawane/odbierane ze sterownika");
    // Controls without a caption of their own.
    for (const char* name :
         {"Panel1",      "cbComName",     "cbComSpeed", "seJasnosc",   "PageControlText",
          "stPanelTop",  "stPanelClient", "cbstt",      "cbstb",       "cbst",
          "sestX",       "sestY",         "stImage",    "cbAnimating", "Panel3",
          "Panel2",      "cbad",          "cbsdt",      "cbsdb",       "cbsd",
          "sedL",        "sedT",          "sedW",       "sedH",        "sedHoriz",
          "sedVert",     "esd",           "seLogo",     "pBar",        "Memo1",
          "PanelStatus", "lStat"})
        QTest::newRow(name) << QString(name) << QString();
}

void TestMainForm::namedControls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name + " missing"));
    if (caption.isEmpty())
        return;
    QString shown;
    if (auto* b = qobject_cast<QAbstractButton*>(widget))
        shown = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(widget))
        shown = g->title();
    else if (auto* l = qobject_cast<QLabel*>(widget))
        shown = l->text();
    else if (auto* e = qobject_cast<QLineEdit*>(widget))
        shown = e->text();
    else if (auto* tabs = qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget()))
        shown = tabs->tabText(tabs->indexOf(widget));
    // The words as written; an underlined letter (its mark) is no part of them.
    QCOMPARE(shown.remove(QRegularExpression(QStringLiteral("&(?!&)"))), caption);
}

void TestMainForm::unitDataStartsZeroed() {
    // Only the text windows start with settings of their own; their spare slot starts empty.
    auto& unit = form->unit();
    QCOMPARE(int(unit.WindowTextFrames(0).Layout.Width), 128);
    for (int slot = 0; slot < int(cTextWindowCount); ++slot)
        unit.WindowTextFrames(slot) = {};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&unit);
    QVERIFY(std::all_of(bytes, bytes + sizeof unit, [](std::uint8_t b) { return b == 0; }));
    // The flash image comes zeroed when first reached.
    const FlashImage& image = unit.FileFlash();
    QVERIFY(std::all_of(image.begin(), image.end(), [](std::uint8_t b) { return b == 0; }));
}

void TestMainForm::clearLogEmptiesAndRestartsAtTop() {
    form->log("first");
    form->log("second");
    form->logPane().flush();
    QCOMPARE(form->ui().Memo1->blockCount(), 2);
    form->log("not inserted yet");
    QTest::mouseClick(form->ui().btnClearMemo, Qt::LeftButton);
    QVERIFY(form->ui().Memo1->toPlainText().isEmpty());
    form->log("after");
    // The event loop runs the batch: the line cleared before it was inserted stays away.
    QTRY_COMPARE(form->ui().Memo1->toPlainText(), QString("after"));
}

void TestMainForm::longLineIsNotWrapped() {
    form->show();
    const QString line = QString("1B ").repeated(400) + " wielkość: 400";
    form->log(line);
    form->logPane().flush();
    QCOMPARE(form->ui().Memo1->document()->lineCount(), 1);
    QScrollBar* bar = form->ui().Memo1->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCOMPARE(bar->value(), bar->maximum());
}

void TestMainForm::windowIsCentred() {
    form->show();
    centreOnScreen(*form);
    const QRect screen = form->screen()->availableGeometry();
    const QPoint delta = form->frameGeometry().center() - screen.center();
    QVERIFY2(delta.manhattanLength() <= 2,
             qPrintable(QString("off by %1,%2").arg(delta.x()).arg(delta.y())));
}

// The windows are laid out for the room the look gives its boxes (border and padding around a
// button's text, the title's margin above a group box's contents, the least height of a progress
// bar), and the look comes from the programs' own style alone, not from a style sheet.
void TestMainForm::slateBoxesKeepTheirRoom() {
    applyColours(*qApp);
    QVERIFY(qApp->styleSheet().isEmpty());
    TMainForm styled;
    styled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&styled));
    const Ui::MainForm& ui = styled.ui();
    const QFontMetrics fm = ui.btnFlash->fontMetrics();
    QCOMPARE(ui.btnFlash->sizeHint(),
             fm.size(Qt::TextShowMnemonic, ui.btnFlash->text()) + QSize(2 * (1 + 10), 2 * (1 + 3)));
    for (const QGroupBox* group : styled.findChildren<QGroupBox*>())
        QCOMPARE(group->contentsMargins(), QMargins(1, 8 + 1 + 4, 1, 1));
    QCOMPARE(ui.pBar->minimumHeight(), 16 + 2);
    // The pane of a tab row reaches one pixel up under its tabs.
    QCOMPARE(ui.PageControl->currentWidget()->parentWidget()->geometry().top(),
             ui.PageControl->tabBar()->geometry().bottom() + 1);
    // Combo boxes laid out (and polished) with their pages before the window filled them give the
    // sizes of what they hold, and an editable box's text field shows the ground of its page.
    for (QComboBox* box : styled.findChildren<QComboBox*>()) {
        const QSize least = box->minimumSizeHint();
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(box, &change);
        QCOMPARE(box->minimumSizeHint(), least);
    }
    QVERIFY(ui.cbst->isEditable());
    QCOMPARE(ui.cbst->lineEdit()->palette().color(QPalette::Base).name(), QString("#f2f4f7"));
}

// The look as the programs apply it: the colours of the surfaces a user sees most, read from the
// rendered window.
void TestMainForm::slateColoursShow() {
    applyColours(*qApp);
    TMainForm styled;
    styled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&styled));
    const QImage shown = styled.grab().toImage();
    const auto colourAt = [&](const QWidget* widget, QPoint at) {
        return QColor(shown.pixel(widget->mapTo(&styled, at))).name();
    };
    const Ui::MainForm& ui = styled.ui();
    QCOMPARE(colourAt(ui.PageControl->currentWidget(), {4, 4}), QString("#f2f4f7"));
    QCOMPARE(colourAt(ui.btnFlash, {3, ui.btnFlash->height() / 2}), QString("#f2f4f7"));
    QCOMPARE(colourAt(ui.Memo1->viewport(), {4, 4}), QString("#ffffff"));
    QCOMPARE(colourAt(ui.lStat, {2, 2}), QString("#d5dce5"));

    // An open list marks the chosen entry in the selection colour.
    ui.cbComSpeed->showPopup();
    QAbstractItemView* list = ui.cbComSpeed->view();
    QTRY_VERIFY(list->isVisible());
    const QImage open = list->viewport()->grab().toImage();
    ui.cbComSpeed->hidePopup();
    const QRect chosen = list->visualRect(list->currentIndex());
    QCOMPARE(QColor(open.pixel(chosen.left() + 2, chosen.center().y())).name(), QString("#5b7aa0"));
}

void TestMainForm::handlerExceptionShowsErrorAndGoesOn() {
    int clicks = 0;
    QPushButton* button = form->ui().btnRestart;
    // Queued, as the port's events reach their handlers: the throw leaves through the event loop.
    connect(
        button, &QPushButton::clicked, form.get(),
        [&clicks] {
            if (++clicks == 1)
                throw std::runtime_error("port gone");
        },
        Qt::QueuedConnection);
    form->show();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(prompts.texts("error"), QStringList{"port gone"});
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(clicks, 2);
    QCOMPARE(prompts.texts("error").size(), 1);
}

// The caption as X11 and Wayland show it: Qt adds " — " and the application's display name unless
// the caption already ends with that name.
void TestMainForm::captionShownAsItIs() {
    nameAfterCaption(*form);
    const QString caption = form->windowTitle();
    const QString name = QGuiApplication::applicationDisplayName();
    const QString shown =
        caption.endsWith(name) ? caption : caption + QStringLiteral(" \u2014 ") + name;
    QCOMPARE(shown, QString("Flasher/Tester Vantrel V1.02 2017-06-12"));
    QCOMPARE(name, shown); // the title of every message box
}

void TestMainForm::arguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("error"); // how the refusal begins; empty when taken
    QTest::newRow("none") << QStringList{} << "" << false << "";
    QTest::newRow("port") << QStringList{"--port", "/dev/pts/7"} << "/dev/pts/7" << false << "";
    QTest::newRow("port=") << QStringList{"--port=/tmp/vantrel"} << "/tmp/vantrel" << false << "";
    QTest::newRow("help") << QStringList{"--help"} << "" << true << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "" << false << "Unknown option";
    QTest::newRow("port without its path") << QStringList{"--port"} << "" << false << "Missing";
    QTest::newRow("empty port") << QStringList{"--port="} << "" << false << "--port wymaga";
    QTest::newRow("stray argument") << QStringList{"COM3"} << "" << false << "Nieoczekiwany";
}

void TestMainForm::arguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, port);
    QFETCH(bool, help);
    QFETCH(QString, error);
    const FlasherArguments parsed = parseFlasherArguments(QStringList{"Flasher"} + arguments);
    if (error.isEmpty())
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    else
        QVERIFY2(parsed.error.startsWith(error), qPrintable(parsed.error));
    QCOMPARE(parsed.port, port);
    QCOMPARE(parsed.help, help);
    QVERIFY(parsed.usage.contains(portUsage));
}

void TestMainForm::refusedArgumentsGiveUsageAndNoWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{"--bogus"};
    QTest::newRow("port without its path") << QStringList{"--port"};
}

// The program itself: a refusal ends it with code 2 before any window, the usage on stderr.
void TestMainForm::refusedArgumentsGiveUsageAndNoWindow() {
    QFETCH(QStringList, arguments);
    QProcess flasher;
    flasher.start(QStringLiteral(VANTREL_FLASHER_PATH), arguments);
    QVERIFY(flasher.waitForFinished(20000));
    QCOMPARE(flasher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(flasher.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(flasher.readAllStandardError());
    // The default language is Polish, and Qt's own part of the usage follows it.
    QVERIFY2(err.contains("Sposób użycia:") && err.contains(portUsage), qPrintable(err));
}

void TestMainForm::portArgumentOutlastsTheFirstScan_data() {
    QTest::addColumn<QStringList>("present"); // the system's ports, read after the first paint
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("SIM over COM1") << QStringList{"COM1"} << QStringList{"--port", "SIM"} << "SIM";
    QTest::newRow("COM2 over COM1")
        << QStringList{"COM1", "COM2"} << QStringList{"--port", "COM2"} << "COM2";
    QTest::newRow("no port: COM1") << QStringList{"COM1"} << QStringList{} << "COM1";
    QTest::newRow("no port, no COM1: SIM") << QStringList{} << QStringList{} << "SIM";
}

// As the program starts: the box shows its fixed entries, the port named on the command line is
// chosen, the window paints, and only then are the system's ports read. The port given stays
// chosen, in the box and on the port, where the start choice would be COM1.
void TestMainForm::portArgumentOutlastsTheFirstScan() {
    QFETCH(QStringList, present);
    QFETCH(QStringList, arguments);
    QFETCH(QString, chosen);
    test::ControlledPortList ports;
    ports.present = present;
    const serial::PortListSourceScope source(ports);
    std::unique_ptr<TMainForm> window;
    {
        const serial::PortScanAfterFirstPaint afterPaint;
        window = std::make_unique<TMainForm>();
    }
    const FlasherArguments parsed = parseFlasherArguments(QStringList{"Flasher"} + arguments);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    applyArguments(*window, parsed);
    QCOMPARE(ports.scans, 0);
    window->show();
    QTRY_VERIFY(ports.scans > 0);
    QCOMPARE(window->ui().cbComName->currentText(), chosen);
    QCOMPARE(window->ComPort1().portName(), chosen);
    QVERIFY(!window->ComPort1().isOpen());
}

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    TestMainForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainform.moc"
