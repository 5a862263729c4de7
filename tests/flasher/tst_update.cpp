// The update through the in-process simulated controller: the tab's buttons, the file dialog and
// the questions answered by the test, the simulator's flash memory read back page by page.
#include "ControllerModel.h"
#include "GuardedApplication.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "SerialPort.h"
#include "WidgetProbe.h"
#include "WindowFixture.h"
#include "ui_MainForm.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace vantrel;

namespace {

QByteArray pattern(qsizetype size, int salt) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + i / 256 * 7 + salt) | 1);
    return bytes;
}

QByteArray firmwareFile(std::int32_t size) {
    QByteArray bytes = pattern(qsizetype(cFirmwareFileSize), 5);
    std::memcpy(bytes.data() + offsetof(sflashrecord, size), &size, sizeof size);
    return bytes;
}

const QString cGraphicsDone = QStringLiteral("Dane graficzne zostały zaktualizowane.");
const QString cCpuNext = QStringLiteral("Po naciśnięciu OK nastapi zaprogramowanie procesora?");
const QString cResend =
    QStringLiteral("Błąd wysyłania danych do Vantrela, czy mam kontynuować dalej?");

QString flashingStatus(int page, int last) {
    return QStringLiteral("Programowanie pamięci flash %1/%2 (numer strony w pamięci)")
        .arg(page)
        .arg(last);
}

} // namespace

// Windows names files without regard to case; elsewhere the dialog offers both cases.
#ifdef Q_OS_WIN
const QString cPksPatterns = QStringLiteral(" (*.PKS)|*.PKS");
const QString cBinPatterns = QStringLiteral(" (*.BIN)|*.BIN");
#else
const QString cPksPatterns = QStringLiteral(" (*.PKS *.pks)|*.PKS;*.pks");
const QString cBinPatterns = QStringLiteral(" (*.BIN *.bin)|*.BIN;*.bin");
#endif

class TestUpdate : public QObject, public test::WindowFixture<TMainForm> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void graphicsThroughTheTab();
    void graphicsUnderLineFaults();
    void firmwareEndsWithCpuUpgradeAt9600();
    void fileRefusedNothingSent_data();
    void fileRefusedNothingSent();
    void unreadableFileNamed_data();
    void unreadableFileNamed();
    void graphicsFileNotedInTheLog_data();
    void graphicsFileNotedInTheLog();
    void closingThePortDuringTheTransfer_data();
    void closingThePortDuringTheTransfer();
    void automaticResendBeforeAsking_data();
    void automaticResendBeforeAsking();
    void otherAnswerKeepsThePageAwaited();
    void lateConfirmationWhileAsked();

private:
    Ui::MainForm& ui() { return form->ui(); }
    QStringList logLines() { return test::shownLines(form->logPane(), *form->ui().Memo1); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Pages first..last of the simulator's memory against the same bytes of `image`.
    bool flashHolds(const QByteArray& image, std::uint32_t first, std::uint32_t last) {
        const auto flash = form->ComPort1().simulator()->flash();
        const auto from = qsizetype(first * cFlashPageData);
        const auto count = qsizetype((last - first + 1) * cFlashPageData);
        return QByteArray::fromRawData(reinterpret_cast<const char*>(flash.data()) + from, count) ==
               image.mid(from, count);
    }
    void useSimulator(const sim::ModelOptions& options) {
        form->ComPort1().setSimulatorOptions(options);
    }
    // Both ends at 115200 bit/s, as the speed suggestion asks.
    void goHighSpeed() {
        click(ui().btnSetHiSpeed);
        QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);
        QCOMPARE(form->ComPort1().simulator()->lineSpeed(), cBaud115200);
    }

    QTemporaryDir dir;
};

void TestUpdate::init() {
    openWindow();
    ui().cbComName->setCurrentText(serial::simPortName);
    sim::ModelOptions fast;
    fast.pacing = false; // line time is the benchmark's business
    useSimulator(fast);
    form->show();
}

void TestUpdate::cleanup() {
    closeWindow();
}

// A graphics image as a technician starts it.
void TestUpdate::graphicsThroughTheTab() {
    ui().cbComSpeed->setCurrentText("9600");
    prompts.fileAnswers.enqueue(std::nullopt);
    // The 1 MB image waits for a file.
    QVERIFY(!form->unit().holdsFileFlash());
    click(ui().btnAutoRun); // cancelled: nothing sent
    QCOMPARE(prompts.texts("information"),
             QStringList{QStringLiteral("Proponuję przełączyć prędkość na 115200.")});
    QVERIFY(!form->ComPort1().isOpen());
    QVERIFY(!form->unit().holdsFileFlash());

    goHighSpeed();
    prompts = {};
    const QByteArray file = pattern(1048576, 1);
    prompts.fileAnswers.enqueue(writeFile("flash.pks", file));
    prompts.confirmAnswers.enqueue(true);
    click(ui().btnAutoRun);
    QCOMPARE(prompts.fileRequests[0].filter, QStringLiteral("Plik Vantrel Flash") + cPksPatterns);
    QCOMPARE(prompts.fileRequests[0].fileName, QStringLiteral("Flash"));
    QCOMPARE(ui().pBar->maximum(), 4095);
    // The whole image takes a minute and a half on the line; the first pages show the way.
    QTRY_VERIFY_WITH_TIMEOUT(ui().pBar->value() >= 60, 20000);
    const int done = ui().pBar->value();
    QCOMPARE(ui().lStat->text(), flashingStatus(done, 4095));
    QTRY_VERIFY(ui().lProgress->text().startsWith("potwierdzono "));
    QVERIFY(ui().lProgress->text().contains(" z 4096 stron, "));
    QVERIFY(flashHolds(file, 0, std::uint32_t(done)));
    QVERIFY(form->transfer().running());
    QVERIFY(prompts.texts("information").isEmpty());
    QCOMPARE(prompts.texts("confirm").size(), 1);
}

// Lost, garbled and split confirmations over a shorter range; every question is answered yes.
void TestUpdate::graphicsUnderLineFaults() {
    sim::ModelOptions options;
    options.pacing = false;
    options.faults.drop.every = 70;
    options.faults.corrupt.every = 53;
    options.faults.split.every = 3;
    options.faults.splitAt = {1, 9, 15};
    options.faults.splitGap = std::chrono::microseconds(2000);
    useSimulator(options);
    goHighSpeed();
    const QByteArray image = pattern(qsizetype(cFileFlashSize), 3);
    std::copy(image.begin(), image.end(), form->unit().FileFlash().begin());
    for (int i = 0; i < 8; ++i)
        prompts.confirmAnswers.enqueue(true);
    QVERIFY(form->startTransfer(UpdateKind::Graphics, {0, 149}));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("information").size(), 1, 30000);
    QCOMPARE(prompts.texts("information")[0], cGraphicsDone);
    QCOMPARE(prompts.texts("confirm").size(), 4); // two lost, two garbled
    QCOMPARE(prompts.texts("confirm")[0], cResend);
    QCOMPARE(logLines().filter("Zaczynam wysyłanie od ").size(), 4);
    QVERIFY(flashHolds(image, 0, 149));
    // One page at a time: each page went out once, and once more per question.
    QCOMPARE(form->ComPort1().simulator()->framesHandled(), 1U + 150U + 4U);
}

void TestUpdate::firmwareEndsWithCpuUpgradeAt9600() {
    click(ui().btnSetHiSpeed);
    QTRY_COMPARE(form->unit().AutoTimer.cmd, 0);
    QCOMPARE(form->ComPort1().baudRate(), 115200);
    const QByteArray file = firmwareFile(2600); // pages 16..42
    prompts.fileAnswers.enqueue(writeFile("firmware.bin", file));
    prompts.confirmAnswers.enqueue(true);
    click(ui().btnFlash);
    QCOMPARE(prompts.fileRequests[0].fileName, QStringLiteral("VantrelRS_firmware.bin"));
    QCOMPARE(prompts.fileRequests[0].filter,
             QStringLiteral("Plik Firmware Vantrel") + cBinPatterns);
    QCOMPARE(ui().pBar->maximum(), 42);
    QTRY_COMPARE_WITH_TIMEOUT(logLines().filter("cmd_UpgradeCPU").size(), 1, 30000);
    QCOMPARE(prompts.texts("information"), QStringList{cCpuNext});
    // The page number in memory ends at 42; the bar counted 27 pages and shows no more.
    QCOMPARE(ui().lStat->text(), flashingStatus(42, 42));
    QCOMPARE(ui().pBar->value(), 0);
    QCOMPARE(ui().lProgress->text(), QString());
    QTRY_VERIFY(form->ComPort1().isOpen());
    QCOMPARE(form->ComPort1().baudRate(), 9600);
    QCOMPARE(ui().cbComSpeed->currentText(), QStringLiteral("9600"));
    QCOMPARE(form->unit().flashrec.size, 2600U);
    // Pages 16..42 hold the file from its first byte on; nothing before or after was written.
    const auto* model = form->ComPort1().simulator();
    QVERIFY(model);
    QByteArray expected(qsizetype(cFirmwareOffset), '\0');
    expected += file;
    QVERIFY(flashHolds(expected, 16, 42));
    QCOMPARE(model->flash()[15 * 256 + 255], 0xFF); // erased
    QCOMPARE(model->flash()[43 * 256], 0xFF);
}

void TestUpdate::fileRefusedNothingSent_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message"); // "FILE" stands for the file's path
    const QString wrongLength =
        QStringLiteral("Wybrano zły plik do upgreadu CPU: plik FILE ma %1 B, a plik firmware musi "
                       "mieć dokładnie 196608 B. Nic nie zostało wysłane.");
    const QString wrongSize =
        QStringLiteral("Wybrano zły plik do upgreadu CPU: pole rozmiaru w nagłówku pliku FILE "
                       "podaje %1 B firmware, a plik mieści od 1 do 192512 B. Nic nie zostało "
                       "wysłane.");
    QTest::newRow("empty graphics") << "btnAutoRun"
                                    << "empty.PKS" << QByteArray()
                                    << "Plik FILE jest pusty (0 B): nie ma w nim danych "
                                       "graficznych. Nic nie zostało wysłane.";
    QTest::newRow("firmware one byte short")
        << "btnFlash"
        << "firmware.bin" << firmwareFile(192512).left(196607) << wrongLength.arg(196607);
    QTest::newRow("a much longer firmware")
        << "btnFlash"
        << "firmware.bin" << firmwareFile(192512) + pattern(100000, 2) << wrongLength.arg(296608);
    QTest::newRow("size 194048") << "btnFlash"
                                 << "firmware.bin" << firmwareFile(194048) << wrongSize.arg(194048);
    QTest::newRow("size bytes FF FF FF FF")
        << "btnFlash"
        << "firmware.bin" << firmwareFile(-1) << wrongSize.arg(4294967295U);
    QTest::newRow("size bytes of -42617712")
        << "btnFlash"
        << "firmware.bin" << firmwareFile(-42617712) << wrongSize.arg(4252349584U);
}

// Refused as an error as soon as the file is chosen: no question that the update cannot be
// stopped comes before it, and the port stays closed.
void TestUpdate::fileRefusedNothingSent() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    ui().cbComSpeed->setCurrentText("115200");
    const QString path = writeFile(name, file);
    prompts.fileAnswers.enqueue(path);
    prompts.confirmAnswers.enqueue(true);
    click(form->findChild<QAbstractButton*>(button));
    QCOMPARE(prompts.shown.size(), 2);
    QCOMPARE(prompts.shown[0].kind, QStringLiteral("openFile"));
    QCOMPARE(prompts.shown[1].kind, QStringLiteral("error"));
    QCOMPARE(prompts.shown[1].text, message.replace("FILE", path));
    QVERIFY(!form->ComPort1().isOpen()); // nothing was sent
    QVERIFY(!form->transfer().running());
    QVERIFY(!form->unit().holdsFileFlash());
}

// A file that cannot be read is named with the reason, at once: a FIFO is not waited on.
void TestUpdate::unreadableFileNamed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
#ifndef Q_OS_WIN // Windows has no FIFO in its file system
    QTest::newRow("a FIFO") << "fifo"
                            << "to nie jest zwykły plik";
#endif
}

void TestUpdate::unreadableFileNamed() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    ui().cbComSpeed->setCurrentText("115200");
    const QString name = dir.filePath(kind + ".PKS");
#ifndef Q_OS_WIN
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
#endif
    prompts.fileAnswers.enqueue(name);
    prompts.confirmAnswers.enqueue(true);
    click(ui().btnAutoRun);
    QCOMPARE(prompts.texts("error"),
             QStringList{QStringLiteral("Nie można odczytać pliku %1: %2").arg(name, reason)});
    QVERIFY(prompts.texts("confirm").isEmpty());
    QVERIFY(!form->ComPort1().isOpen());
}

// The log says which bytes of a graphics file will not be sent, and that a .BIN file goes as
// graphics, before the question to start.
void TestUpdate::graphicsFileNotedInTheLog_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("notes"); // "FILE" stands for the file's path
    QTest::newRow("fits exactly") << "full.pks" << 1048328 << QStringList{};
    QTest::newRow("a mebibyte")
        << "mebi.pks" << 1048576
        << QStringList{"Plik FILE ma 1048576 B, a pamięć grafiki mieści 1048328 B: bajty od "
                       "1048328 do 1048575 (248 B) nie zostaną wysłane."};
    QTest::newRow("a firmware's name") << "image.bin" << 5000
                                       << QStringList{"Plik FILE ma rozszerzenie .BIN, jak "
                                                      "firmware CPU: zostanie wysłany jako dane "
                                                      "graficzne."};
}

void TestUpdate::graphicsFileNotedInTheLog() {
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QStringList, notes);
    ui().cbComSpeed->setCurrentText("115200");
    const QString path = writeFile(name, pattern(size, 3));
    prompts.fileAnswers.enqueue(path);
    prompts.confirmAnswers.enqueue(false);
    click(ui().btnAutoRun);
    QCOMPARE(prompts.texts("confirm").size(), 1);
    QCOMPARE(logLines().filter("Plik "), notes.replaceInStrings("FILE", path));
    QVERIFY(!form->ComPort1().isOpen());
}

// The user closes the port while pages go out: the window asks whether to stop the update, told
// that the controller keeps a partial image, and never calls the user's own step an error. Yes
// stops it, and the window says what the controller holds instead of a transfer running; No keeps
// the port open and the transfer running to its end.
void TestUpdate::closingThePortDuringTheTransfer_data() {
    QTest::addColumn<bool>("stop");
    QTest::newRow("yes: stopped, the status line tells") << true;
    QTest::newRow("no: the port stays open, the transfer runs on") << false;
}

void TestUpdate::closingThePortDuringTheTransfer() {
    QFETCH(bool, stop);
    const QByteArray image = pattern(qsizetype(cFileFlashSize), 4);
    std::copy(image.begin(), image.end(), form->unit().FileFlash().begin());
    const std::uint32_t last = stop ? 4095 : 199;
    QVERIFY(form->startTransfer(UpdateKind::Graphics, {0, last}));
    QTRY_VERIFY_WITH_TIMEOUT(ui().pBar->value() >= 30, 20000);
    const auto* model = form->ComPort1().simulator(); // kept while closed, as a controller is
    prompts.confirmAnswers.enqueue(stop);
    click(ui().btnOpenClose);
    QCOMPARE(prompts.texts("confirm"),
             QStringList{QStringLiteral("Trwa aktualizacja danych graficznych. Zamknięcie portu ją "
                                        "przerwie: sterownik zostanie z niepełnym obrazem "
                                        "graficznym. Czy przerwać aktualizację?")});
    QVERIFY(!prompts.texts("confirm").contains(cResend));
    if (!stop) {
        QVERIFY(form->ComPort1().isOpen());
        QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("information"),
                                  QStringList{"Dane graficzne zostały zaktualizowane."}, 20000);
        QVERIFY(flashHolds(image, 0, last));
        QCOMPARE(prompts.texts("confirm").size(), 1);
        return;
    }
    QVERIFY(!form->ComPort1().isOpen());
    const auto held = form->transfer().pagesDone();
    QVERIFY(held >= 30);
    // The table shows the page that was on the line, the one after the last confirmed.
    QCOMPARE(form->unit().SendFlash.PartSendCount, std::int32_t(held));
    const QString stopped =
        QStringLiteral("Przerwano: sterownik ma niepełny obraz (strony 0..%1 z 0..4095)")
            .arg(held - 1);
    QCOMPARE(ui().lStat->text(), stopped);
    QVERIFY(logLines().contains(stopped));
    QCOMPARE(ui().lProgress->text(), QString());
    QCOMPARE(ui().pBar->value(), 0);
    // Nothing is awaited, and no page follows once the port is open again.
    QVERIFY(!form->transfer().running());
    QCOMPARE(form->unit().AutoTimer.cmd, 0);
    const auto frames = model->framesHandled();
    click(ui().btnOpenClose);
    QVERIFY(form->ComPort1().isOpen());
    QTest::qWait(1500);
    QCOMPARE(model->framesHandled(), frames);
    QCOMPARE(prompts.texts("confirm").size(), 1);
    QVERIFY(prompts.texts("message").isEmpty());
    QVERIFY(flashHolds(image, 0, held - 1));
}

void TestUpdate::automaticResendBeforeAsking_data() {
    QTest::addColumn<bool>("duringTransfer");
    QTest::newRow("ticked before the transfer") << false;
    QTest::newRow("ticked while it runs") << true;
}

// With the box ticked a lost confirmation is resent without a question, up to three times; a
// tick during the transfer counts for the pages still to come.
void TestUpdate::automaticResendBeforeAsking() {
    QFETCH(bool, duringTransfer);
    sim::ModelOptions options;
    options.pacing = false;
    options.faults.drop.every = 1; // nothing is ever confirmed
    useSimulator(options);
    ui().cbAutoResend->setChecked(!duringTransfer);
    QVERIFY(form->startTransfer(UpdateKind::Graphics, {0, 4095}));
    ui().cbAutoResend->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("confirm").size(), 1, 10000);
    QCOMPARE(logLines(), QStringList(3, "Zaczynam wysyłanie od 0 $00000000")
                             << QStringLiteral("Przerwano: sterownik nie potwierdził żadnej "
                                               "strony z 0..4095, może mieć niepełny obraz"));
    QCOMPARE(form->ComPort1().simulator()->framesHandled(), 4U);
    QCOMPARE(form->unit().AutoTimer.cmd, 0); // the question's default is no: given up
    QVERIFY(!form->transfer().running());
}

// "Test connection" pressed during a transfer: its answer must not end the wait for the page
// whose confirmation is then lost, or the transfer would stall without a word.
void TestUpdate::otherAnswerKeepsThePageAwaited() {
    sim::ModelOptions options;
    options.pacing = false;
    options.faults.drop.every = 4; // pages 0, 1, the test answer, then page 2's confirmation
    useSimulator(options);
    connect(ui().pBar, &QProgressBar::valueChanged, form.get(), [this](int page) {
        if (page == 1)
            form->send_cmd_TestConnect();
    });
    prompts.confirmAnswers.enqueue(true);
    QVERIFY(form->startTransfer(UpdateKind::Graphics, {0, 4}));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts("information").size(), 1, 10000);
    QCOMPARE(prompts.texts("confirm"), QStringList{cResend});
    QVERIFY(logLines().contains("cmd_TestConnect"));
    QVERIFY(logLines().contains("Zaczynam wysyłanie od 2 $00000002"));
    QCOMPARE(prompts.texts("information")[0], cGraphicsDone);
}

namespace {

// Keeps its question open a while, as a user does, so that what arrives meanwhile is handled.
class SlowYes : public test::ScriptedPrompter {
public:
    bool confirm(const QString& text) override {
        shown.append({"confirm", text});
        QTest::qWait(900);
        return true;
    }
};

} // namespace

// The confirmation comes late, while the question is open: the transfer moves on at once, and the
// yes given afterwards must not put the next page on the line a second time.
void TestUpdate::lateConfirmationWhileAsked() {
    SlowYes slow;
    PrompterScope scope(slow);
    sim::ModelOptions options;
    options.pacing = false;
    options.faults.delay.every = 3; // page 2's confirmation
    options.faults.delayBy = std::chrono::milliseconds(1600);
    useSimulator(options);
    QVERIFY(form->startTransfer(UpdateKind::Graphics, {0, 4}));
    QTRY_COMPARE_WITH_TIMEOUT(slow.texts("information").size(), 1, 10000);
    QCOMPARE(slow.texts("confirm").size(), 1);
    QTest::qWait(300);
    QCOMPARE(form->ComPort1().simulator()->framesHandled(), 5U); // each page once
    QVERIFY(logLines().filter("Zaczynam").isEmpty());
}

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    TestUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update.moc"
