// vantrel-flash from outside, as a script runs it: against vantrel-sim on pseudo-terminals, with
// fault plans that cost retries, exhaust them, or leave a controller behind.
#include "ControllerModel.h"
#include "Frames.h"
#include "SimController.h"
#include "UpdateFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generous: the suite also runs under sanitizers on a loaded machine.
constexpr int cWaitMs = 60000;
constexpr qint64 cMemorySize = qint64(vantrel::cFlashPages * vantrel::cFlashPageData);
// The test firmware's pages 16 to 39, as they reach the controller.
constexpr qsizetype cFirmwareSent = (39 - 16 + 1) * 256;

using vantrel::test::Controller;
using vantrel::test::finish;
using vantrel::test::Run;

Run flash(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VANTREL_FLASH_PATH), arguments);
    return finish(process);
}

// Runs vantrel-flash with arguments as bytes, for names that are not valid UTF-8 and so cannot
// travel as a QString: the shell's printf makes them from octal escapes.
Run flashWithBytes(const QList<QByteArray>& arguments) {
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray& argument : arguments) {
        QString format;
        for (const char byte : argument)
            format += QStringLiteral("\\%1").arg(uint(quint8(byte)), 3, 8, QLatin1Char('0'));
        script += QStringLiteral(" \"$(printf '%1')\"").arg(format);
    }
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {"-c", script, QStringLiteral(VANTREL_FLASH_PATH)});
    return finish(process);
}

QByteArray pattern(int size) {
    QByteArray bytes(size, 0);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

// What a controller's memory holds after the whole image went over: the file, then zeros.
QByteArray memoryAfter(const QByteArray& file) {
    return file + QByteArray(cMemorySize - file.size(), 0);
}

} // namespace

class TestVantrelFlash : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exitCodes_data();
    void exitCodes();
    void fileRefusedBeforeAnyPort_data();
    void fileRefusedBeforeAnyPort();
    void graphicsFileNotes_data();
    void graphicsFileNotes();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();
    void deviceInUseUnderAnyName_data();
    void deviceInUseUnderAnyName();
    void transferWithRetries();
    void fastFirmwareEndsWithTheUpgradeAt9600();
    void retriesExhausted();
    void resendsCountedInTheirLanguage_data();
    void resendsCountedInTheirLanguage();
    void fastReturnsTo9600AfterFailure();
    void lostAnswerIsAskedAbout_data();
    void lostAnswerIsAskedAbout();
    void twoPortsAtOnce();
    void interruptedEndsAfterThePageInFlight();
    void farEndGoneMidUpdate_data();
    void farEndGoneMidUpdate();

private:
    QTemporaryDir dir_;
    QString image_;
    QString fifo_;
    const QByteArray file_ = pattern(5000);
    QString firmware_;
    QByteArray firmwareFile_;
};

void TestVantrelFlash::initTestCase() {
    QVERIFY(dir_.isValid());
    image_ = dir_.filePath("image.pks");
    QFile file(image_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(file_);
    fifo_ = dir_.filePath("fifo.pks");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/null", dir_.filePath("null-link")));
    file.close();

    // A firmware of 2000 bytes: the descriptor's pages 16 to 31, then pages 32 to 39.
    firmwareFile_ = pattern(int(vantrel::cFirmwareFileSize));
    const qint32 size = 2000;
    firmwareFile_.replace(int(offsetof(vantrel::sflashrecord, size)), sizeof size,
                          QByteArray(reinterpret_cast<const char*>(&size), sizeof size));
    firmware_ = dir_.filePath("firmware.bin");
    QFile firmware(firmware_);
    QVERIFY(firmware.open(QIODevice::WriteOnly));
    firmware.write(firmwareFile_);
}

void TestVantrelFlash::exitCodes_data() {
    // "IMAGE" stands for a graphics file, "FIFO" for a FIFO, "DIR" for the test's folder
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said"); // on stdout or stderr

    const QString noPort = QStringLiteral("/nonexistent/tty");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Kody wyjścia";
    QTest::newRow("usage") << QStringList{"--port", "SIM"} << 2 << "brak polecenia";
    QTest::newRow("unreadable file, before any port")
        << QStringList{"--port", noPort, "graphics", "/nonexistent/a.pks"} << 3
        << "Nie można odczytać pliku /nonexistent/a.pks: No such file or directory";
    QTest::newRow("no firmware file, before any port")
        << QStringList{"--port", noPort, "firmware", "IMAGE"} << 3
        << "Wybrano zły plik do upgreadu CPU";
    QTest::newRow("a FIFO as the file, at once")
        << QStringList{"--port", noPort, "graphics", "FIFO"} << 3
        << "Nie można odczytać pliku FIFO: to nie jest zwykły plik";
    QTest::newRow("a device as the file")
        << QStringList{"--port", noPort, "graphics", "/dev/zero"} << 3
        << "Nie można odczytać pliku /dev/zero: to nie jest zwykły plik";
    QTest::newRow("one device through a link, before any port")
        << QStringList{"--port", "/dev/null", "--port", "DIR/null-link", "test"} << 2
        << "porty /dev/null i DIR/null-link to jedno urządzenie";
    QTest::newRow("one device by list name and path")
        << QStringList{"--port", "null", "--port", "/dev/null", "test"} << 2
        << "porty null i /dev/null to jedno urządzenie";
    // A whole line, one sentence in the program's language: the port, then the system's reason
    // (in Qt's words for it, which follow the program's language too).
    QTest::newRow("port that cannot be opened")
        << QStringList{"--port", noPort, "test"} << 5
        << "\n" + noPort + ": Nie można otworzyć portu " + noPort + ": Brak pliku lub katalogu\n";
    QTest::newRow("port that cannot be opened, in English")
        << QStringList{"--lang", "en", "--port", noPort, "test"} << 5
        << "\n" + noPort + ": Cannot open port " + noPort + ": No such file or directory\n";
    QTest::newRow("test") << QStringList{"--port", "SIM", "test"} << 0 << "sterownik odpowiada";
    QTest::newRow("version") << QStringList{"--port", "SIM", "version"} << 0
                             << "Wersja firmware 1.02. Wersja sprzętowa 1.00";
}

void TestVantrelFlash::exitCodes() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    said.replace(QStringLiteral("FIFO"), fifo_).replace(QStringLiteral("DIR"), dir_.path());
    arguments.replaceInStrings(QStringLiteral("IMAGE"), image_);
    arguments.replaceInStrings(QStringLiteral("FIFO"), fifo_);
    arguments.replaceInStrings(QStringLiteral("DIR"), dir_.path());
    const Run run = flash(arguments);
    QCOMPARE(run.code, code);
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
    // A usage error is its own line and where to look, not the whole help.
    if (code == 2)
        QVERIFY2(run.err.count(QLatin1Char('\n')) == 2 &&
                     run.err.endsWith(QStringLiteral("\nUżyj --help, aby zobaczyć opcje.\n")),
                 qPrintable(run.err));
}

// A file that is no update of its kind ends the run with 3 and one line naming it, before the
// controller hears a byte.
void TestVantrelFlash::fileRefusedBeforeAnyPort_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said"); // "FILE" stands for the file's path
    const auto firmware = [](qint32 size) {
        QByteArray bytes = pattern(int(vantrel::cFirmwareFileSize));
        bytes.replace(int(offsetof(vantrel::sflashrecord, size)), sizeof size,
                      QByteArray(reinterpret_cast<const char*>(&size), sizeof size));
        return bytes;
    };
    const QString wrongSize =
        QStringLiteral("Wybrano zły plik do upgreadu CPU: pole rozmiaru w nagłówku pliku FILE "
                       "podaje %1 B firmware, a plik mieści od 1 do 192512 B. Nic nie zostało "
                       "wysłane.");
    QTest::newRow("empty graphics") << "graphics" << QByteArray() << "pl"
                                    << "Plik FILE jest pusty (0 B): nie ma w nim danych "
                                       "graficznych. Nic nie zostało wysłane.";
    QTest::newRow("empty graphics, in English")
        << "graphics" << QByteArray() << "en"
        << "The file FILE is empty (0 B): it holds no graphics data. Nothing was sent.";
    QTest::newRow("firmware one byte short")
        << "firmware" << firmware(2000).left(196607) << "pl"
        << "Wybrano zły plik do upgreadu CPU: plik FILE ma 196607 B, a plik firmware musi mieć "
           "dokładnie 196608 B. Nic nie zostało wysłane.";
    QTest::newRow("firmware whose size field holds nonsense")
        << "firmware" << firmware(-42617712) << "pl" << wrongSize.arg(4252349584U);
    QTest::newRow("firmware whose size field is 0")
        << "firmware" << firmware(0) << "pl" << wrongSize.arg(0);
}

void TestVantrelFlash::fileRefusedBeforeAnyPort() {
    QFETCH(QString, command);
    QFETCH(QByteArray, file);
    QFETCH(QString, language);
    QFETCH(QString, said);
    const QString path = dir_.filePath(QStringLiteral("refused.") + command);
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly));
    QCOMPARE(written.write(file), file.size());
    written.close();
    Controller controller(dir_, "untouched", {"--no-pace"}, true);
    const Run run = flash({"--lang", language, "--port", controller.link(), command, path});
    QCOMPARE(run.code, 3);
    QCOMPARE(run.err, "vantrel-flash: " + said.replace("FILE", path) + "\n");
    QVERIFY2(!controller.log().contains("<<"), "the controller heard a frame");
}

// A graphics file is sent as it is, but the user hears about the bytes beyond the graphics memory
// and a name that says firmware, before any port is opened.
void TestVantrelFlash::graphicsFileNotes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("notes"); // "FILE" stands for the file's path
    QTest::newRow("fits exactly") << "full.pks" << 1048328 << QStringList{};
    QTest::newRow("one byte over")
        << "over.pks" << 1048329
        << QStringList{"Plik FILE ma 1048329 B, a pamięć grafiki mieści 1048328 B: bajty od "
                       "1048328 do 1048328 (1 B) nie zostaną wysłane."};
    QTest::newRow("a mebibyte")
        << "mebi.pks" << 1048576
        << QStringList{"Plik FILE ma 1048576 B, a pamięć grafiki mieści 1048328 B: bajty od "
                       "1048328 do 1048575 (248 B) nie zostaną wysłane."};
    QTest::newRow("a firmware's name") << "image.BIN" << 5000
                                       << QStringList{"Plik FILE ma rozszerzenie .BIN, jak "
                                                      "firmware CPU: zostanie wysłany jako dane "
                                                      "graficzne."};
}

void TestVantrelFlash::graphicsFileNotes() {
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QStringList, notes);
    const QString path = dir_.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pattern(size));
    file.close();
    const Run run = flash({"--port", "/nonexistent/tty", "graphics", path});
    QCOMPARE(run.code, 5);
    QStringList said;
    for (const QString& line : run.err.split('\n'))
        if (line.startsWith("vantrel-flash: Plik "))
            said << line.mid(int(qstrlen("vantrel-flash: ")));
    QCOMPARE(said, notes.replaceInStrings("FILE", path));
}

// File and port names are the system's bytes, UTF-8 or not: each reaches the file or the device
// it names.
void TestVantrelFlash::namesThatAreNotUtf8_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("port"); // a link to the controller's terminal
    // "obraz-ł.pks" and "łącze" written in ISO-8859-2.
    QTest::newRow("file") << QByteArray("obraz-\xb3.pks") << QByteArray("link");
    QTest::newRow("port") << QByteArray("obraz.pks")
                          << QByteArray("\xb3\xb1"
                                        "cze");
}

void TestVantrelFlash::namesThatAreNotUtf8() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, port);
    QTemporaryDir dir;
    Controller controller(dir, "controller", {"--no-pace"});
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const QByteArray filePath = folder + file;
    const QByteArray portPath = folder + port;
    std::FILE* written = std::fopen(filePath.constData(), "wb");
    QVERIFY(written);
    std::fwrite(file_.constData(), 1, std::size_t(file_.size()), written);
    std::fclose(written);
    QCOMPARE(::symlink(QFile::encodeName(controller.link()).constData(), portPath.constData()), 0);

    const Run run = flashWithBytes({"--port", portPath, "graphics", filePath});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY(controller.stopAndReadMemory() == memoryAfter(file_));
}

// A controller being updated belongs to that run: a second run is turned away under any name of
// its device, at once and without a byte on the line, and the update goes on.
void TestVantrelFlash::deviceInUseUnderAnyName_data() {
    QTest::addColumn<bool>("byLink"); // else by the terminal's own path
    QTest::newRow("the same link") << true;
    QTest::newRow("the terminal behind it") << false;
}

void TestVantrelFlash::deviceInUseUnderAnyName() {
    QFETCH(bool, byLink);
    // Paced at the line's speed, so the update is still running when the second run comes.
    Controller controller(dir_, "owned", {});
    QProcess owner;
    owner.start(QStringLiteral(VANTREL_FLASH_PATH),
                {"--port", controller.link(), "graphics", image_});
    while (!owner.canReadLine() && owner.waitForReadyRead(cWaitMs)) {
    }
    QVERIFY(owner.canReadLine()); // the first page is confirmed

    const QString name = byLink ? controller.link() : QFile::symLinkTarget(controller.link());
    const Run second = flash({"--port", name, "test"});
    QCOMPARE(second.code, 5);
    QVERIFY2(second.err.contains(name + ": Nie można otworzyć portu " + name +
                                 ": port jest używany przez inny program\n"),
             qPrintable(second.err));

    ::kill(pid_t(owner.processId()), SIGINT);
    const Run first = finish(owner);
    QCOMPARE(first.code, 6);
    QVERIFY2(!first.err.contains("wysyłam ją ponownie"), qPrintable(first.err));
    // The pages confirmed hold the owner's file.
    const QRegularExpressionMatch confirmed =
        QRegularExpression("potwierdzono (\\d+) z 4096").match(first.err);
    QVERIFY2(confirmed.hasMatch(), qPrintable(first.err));
    const qsizetype bytes = confirmed.captured(1).toInt() * 256;
    QVERIFY(controller.stopAndReadMemory().left(bytes) == memoryAfter(file_).left(bytes));
}

void TestVantrelFlash::transferWithRetries() {
    Controller controller(dir_, "retries",
                          {"--no-pace", "--drop-every", "1500", "--corrupt-every", "2100"});
    const Run run = flash({"--port", controller.link(), "graphics", image_});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err.count(QStringLiteral("wysyłam ją ponownie")), 3);
    QVERIFY2(run.out.contains("potwierdzono 4096 z 4096 stron"), qPrintable(run.out));
    QVERIFY(controller.stopAndReadMemory() == memoryAfter(file_));
}

void TestVantrelFlash::fastFirmwareEndsWithTheUpgradeAt9600() {
    Controller controller(dir_, "firmware", {"--no-pace"});
    const Run run = flash({"--port", controller.link(), "--fast", "firmware", firmware_});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.err.contains("sterownik programuje procesor"), qPrintable(run.err));
    // The controller came back at 9600 after programming itself, and the command followed it.
    QCOMPARE(flash({"--port", controller.link(), "test"}).code, 0);
    const QByteArray memory = controller.stopAndReadMemory();
    QVERIFY(memory.mid(vantrel::cFirmwareOffset, cFirmwareSent) ==
            firmwareFile_.left(cFirmwareSent));
    QVERIFY(memory.left(vantrel::cFirmwareOffset) ==
            QByteArray(vantrel::cFirmwareOffset, char(vantrel::sim::cErasedByte)));
}

void TestVantrelFlash::retriesExhausted() {
    // The controller hangs after ten frames: pages 0 to 9 arrive, page 10 is never confirmed.
    Controller controller(dir_, "hangs", {"--no-pace", "--stop-after", "10"});
    const Run run = flash({"--port", controller.link(), "--retries", "2", "graphics", image_});
    QCOMPARE(run.code, 4);
    QVERIFY2(run.err.contains("strona 10: brak potwierdzenia mimo 2 ponownych wysłań"),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("niepełny obraz graficzny (potwierdzono 10 z 4096 stron)"),
             qPrintable(run.err));
    QVERIFY2(run.out.contains(controller.link() + ": sterownik nie potwierdził (4)"),
             qPrintable(run.out));
    const QByteArray memory = controller.stopAndReadMemory();
    QVERIFY(memory.left(10 * 256) == file_.left(10 * 256));
    // Page 10 was sent three times and never written: the memory there is as it was, erased.
    QVERIFY(memory.mid(10 * 256) ==
            QByteArray(cMemorySize - 10 * 256, char(vantrel::sim::cErasedByte)));
}

// A count of resends takes the form its number asks for, in either language.
void TestVantrelFlash::resendsCountedInTheirLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("retries");
    QTest::addColumn<QString>("said");
    QTest::newRow("page, 1, Polish") << "pl"
                                     << "graphics"
                                     << "1"
                                     << "strona 0: brak potwierdzenia mimo 1 ponownego wysłania, "
                                        "poddaję się";
    QTest::newRow("page, 1, English") << "en"
                                      << "graphics"
                                      << "1"
                                      << "page 0: no confirmation despite 1 resend, giving up";
    QTest::newRow("command, 1, Polish")
        << "pl"
        << "test"
        << "1"
        << "poddaję się po 1 ponownym wysłaniu polecenia testu połączenia";
    QTest::newRow("command, 2, Polish")
        << "pl"
        << "test"
        << "2"
        << "poddaję się po 2 ponownych wysłaniach polecenia testu połączenia";
    QTest::newRow("command, 2, English") << "en"
                                         << "test"
                                         << "2"
                                         << "giving up after 2 resends of the command to "
                                            "test the connection";
}

void TestVantrelFlash::resendsCountedInTheirLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, command);
    QFETCH(QString, retries);
    QFETCH(QString, said);
    // Every answer is lost.
    Controller controller(dir_, "silent", {"--no-pace", "--drop-every", "1"});
    QStringList arguments{"--lang",    language, "--port", controller.link(),
                          "--retries", retries,  command};
    if (command == QLatin1String("graphics"))
        arguments << image_;
    const Run run = flash(arguments);
    QCOMPARE(run.code, 4);
    QVERIFY2(run.err.contains(controller.link() + ": " + said + "\n"), qPrintable(run.err));
}

void TestVantrelFlash::fastReturnsTo9600AfterFailure() {
    // Every second answer is lost: the switch to 115200 is confirmed, page 0 never is, and the
    // switch back is. The simulator hears only the speed it runs at.
    Controller controller(dir_, "fast", {"--no-pace", "--drop-every", "2"});
    const Run failed =
        flash({"--port", controller.link(), "--fast", "--retries", "0", "graphics", image_});
    QCOMPARE(failed.code, 4);
    QVERIFY2(failed.err.contains("strona 0"), qPrintable(failed.err));
    // At 9600 the controller answers (its first answer is lost, the resend's is not).
    const Run test = flash({"--port", controller.link(), "test"});
    QCOMPARE(test.code, 0);
}

void TestVantrelFlash::lostAnswerIsAskedAbout_data() {
    QTest::addColumn<QString>("command"); // graphics or firmware
    QTest::addColumn<QString>("dropAt");  // answers the controller does not send
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("notSaid"); // a guess, or a resend
    QTest::addColumn<bool>("whole");      // the memory holds the whole file at the end

    // Graphics with --fast: answer 1 is the switch up, 2 to 4097 the pages, 4098 the switch back.
    QTest::newRow("switch up's answer") << "graphics"
                                        << "1" << 0 << "sterownik odpowiada na 115200 bit/s"
                                        << "powrotu na 9600" << true;
    QTest::newRow("switch back's answer") << "graphics"
                                          << "4098" << 0 << "sterownik odpowiada na 9600 bit/s"
                                          << "może nadal pracować" << true;
    // Each speed is asked again within --retries (3 by default): one lost test answer is no
    // reason to give a controller up that listens where it should.
    QTest::newRow("switch up's answer and the test's at 115200")
        << "graphics"
        << "1,2" << 0 << "sterownik odpowiada na 115200 bit/s"
        << "nie odpowiada" << true;
    QTest::newRow("switch up's answer and every test's at 115200")
        << "graphics"
        << "1,2,3,4,5" << 4 << "sterownik nie odpowiada ani na 115200, ani na 9600 bit/s"
        << "powrotu na 9600" << false;
    // Firmware with --fast: 1 the switch up, 2 to 25 pages 16 to 39, 26 the CPU upgrade.
    QTest::newRow("upgrade's answer")
        << "firmware"
        << "26" << 0
        << "sterownik odpowiada na 9600 bit/s: procesor zaprogramowany, choć potwierdzenie "
           "polecenia zaginęło"
        << ": wysyłam ponownie" << true;
    QTest::newRow("upgrade's answer and the first test's at 9600")
        << "firmware"
        << "26,27" << 0
        << "sterownik odpowiada na 9600 bit/s: procesor zaprogramowany, choć potwierdzenie "
           "polecenia zaginęło"
        << ": wysyłam ponownie" << true;
    QTest::newRow("upgrade's answer and every test's at 9600")
        << "firmware"
        << "26,27,28,29,30" << 4
        << "sterownik nie odpowiada na 9600 bit/s po programowaniu procesora"
        << ": wysyłam ponownie" << true;
}

// A lost answer to a speed switch or to the CPU upgrade is asked about with a test, never
// guessed; the CPU upgrade goes out once.
void TestVantrelFlash::lostAnswerIsAskedAbout() {
    QFETCH(QString, command);
    QFETCH(QString, dropAt);
    QFETCH(int, code);
    QFETCH(QString, said);
    QFETCH(QString, notSaid);
    QFETCH(bool, whole);
    const bool firmware = command == QLatin1String("firmware");
    const QString file = firmware ? firmware_ : image_;
    Controller controller(dir_, "lost", {"--no-pace", "--drop-at", dropAt}, true);
    const Run run = flash({"--port", controller.link(), "--fast", command, file});
    QCOMPARE(run.code, code);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QVERIFY2(!run.err.contains(notSaid), qPrintable(run.err));
    if (code == 0) // and the controller is where the command left it
        QCOMPARE(flash({"--port", controller.link(), "test"}).code, 0);
    // Each command went out once: the switch up, and the CPU upgrade of a firmware.
    const QString log = controller.log();
    QCOMPARE(log.count(QStringLiteral("<< 1B 0A ")), 1);
    QCOMPARE(log.count(QStringLiteral("<< 1B 03 ")), firmware ? 1 : 0);
    if (!whole)
        return;
    const QByteArray memory = controller.stopAndReadMemory();
    if (firmware)
        QVERIFY(memory.mid(vantrel::cFirmwareOffset, cFirmwareSent) ==
                firmwareFile_.left(cFirmwareSent));
    else
        QVERIFY(memory == memoryAfter(file_));
}

void TestVantrelFlash::twoPortsAtOnce() {
    Controller good(dir_, "good", {"--no-pace"});
    Controller hanging(dir_, "hanging", {"--no-pace", "--stop-after", "5"});
    const Run run = flash(
        {"--port", hanging.link(), "--port", good.link(), "--retries", "1", "graphics", image_});
    QCOMPARE(run.code, 4);
    QVERIFY2(run.out.contains(good.link() + ": zrobione (0)"), qPrintable(run.out));
    QVERIFY2(run.out.contains(hanging.link() + ": sterownik nie potwierdził (4)"),
             qPrintable(run.out));
    QVERIFY2(run.err.contains(hanging.link() + ": strona 5: brak potwierdzenia"),
             qPrintable(run.err));
    QVERIFY(good.stopAndReadMemory() == memoryAfter(file_));
}

void TestVantrelFlash::interruptedEndsAfterThePageInFlight() {
    // Paced at the line's speed, so the transfer is still running when Ctrl-C comes.
    Controller controller(dir_, "paced", {});
    QProcess process;
    process.start(QStringLiteral(VANTREL_FLASH_PATH),
                  {"--port", controller.link(), "--fast", "graphics", image_});
    while (!process.canReadLine() && process.waitForReadyRead(cWaitMs)) {
    }
    QVERIFY(process.canReadLine()); // the first page is confirmed
    ::kill(pid_t(process.processId()), SIGINT);
    const Run run = finish(process);
    QCOMPARE(run.code, 6);
    QVERIFY2(run.err.contains("Ctrl-C: kończę po stronie"), qPrintable(run.err));
    QVERIFY2(run.err.contains("UWAGA: sterownik ma niepełny obraz graficzny"), qPrintable(run.err));
    QVERIFY2(run.out.contains("przerwane, niepełny obraz (6)"), qPrintable(run.out));
    // Back at 9600: the controller answers a test at that speed.
    QCOMPARE(flash({"--port", controller.link(), "test"}).code, 0);
}

// The line goes away under a transfer: the run ends with 5, and no line claims more pages than
// the controller confirmed.
void TestVantrelFlash::farEndGoneMidUpdate_data() {
    QTest::addColumn<QStringList>("plan");    // the controller's
    QTest::addColumn<QStringList>("options"); // vantrel-flash's, before the command
    QTest::addColumn<int>("confirmed");       // pages; -1: whatever the kill left
    QTest::newRow("line closed after 50 answers")
        << QStringList{"--no-pace", "--close-after", "50"} << QStringList{} << 50;
    QTest::newRow("line closed after 50 answers, --fast")
        << QStringList{"--no-pace", "--close-after", "50"} << QStringList{"--fast"} << 49;
    QTest::newRow("simulator killed") << QStringList{} << QStringList{} << -1;
}

void TestVantrelFlash::farEndGoneMidUpdate() {
    QFETCH(QStringList, plan);
    QFETCH(QStringList, options);
    QFETCH(int, confirmed);
    Controller controller(dir_, "gone", plan);
    QProcess process;
    process.start(QStringLiteral(VANTREL_FLASH_PATH), QStringList{"--port", controller.link()} +
                                                          options +
                                                          QStringList{"graphics", image_});
    if (confirmed < 0) { // paced: killed once the first page is confirmed
        while (!process.canReadLine() && process.waitForReadyRead(cWaitMs)) {
        }
        QVERIFY(process.canReadLine());
        controller.kill();
    }
    const Run run = finish(process);
    QCOMPARE(run.code, 5);
    QVERIFY2(run.out.endsWith(controller.link() + ": błąd portu (5)\n"), qPrintable(run.out));
    // What happened, in words: the line read went away, or the write that met it failed.
    QVERIFY2(QRegularExpression(QRegularExpression::escape(controller.link()) +
                                ": port: (urządzenie zniknęło \\(|Zapis do portu .* nie powiódł "
                                "się: )")
                 .match(run.err)
                 .hasMatch(),
             qPrintable(run.err));
    const QRegularExpressionMatch partial =
        QRegularExpression("UWAGA: sterownik ma niepełny obraz graficzny \\(potwierdzono (\\d+) z "
                           "4096 stron\\)")
            .match(run.err);
    QVERIFY2(partial.hasMatch(), qPrintable(run.err));
    const int held = partial.captured(1).toInt();
    if (confirmed >= 0)
        QCOMPARE(held, confirmed);
    QVERIFY(held >= 1 && held < 4096);
    QVERIFY2(!run.err.contains("zaktualizowane"), qPrintable(run.err));
    // No switch back to 9600 without the port: said only where the controller went up.
    QCOMPARE(run.err.contains("sterownik może nadal pracować na 115200 bit/s: bez portu nie da się "
                              "go przełączyć z powrotem na 9600 bit/s"),
             options.contains("--fast"));
    QRegularExpressionMatchIterator progress =
        QRegularExpression("potwierdzono (\\d+) z 4096 stron,").globalMatch(run.out);
    while (progress.hasNext())
        QVERIFY2(progress.next().captured(1).toInt() <= held, qPrintable(run.out));
    if (confirmed < 0)
        return; // a killed controller leaves no memory to read
    const QByteArray memory = controller.stopAndReadMemory();
    QVERIFY(memory.left(held * 256) == memoryAfter(file_).left(held * 256));
    QVERIFY(memory.mid(held * 256) ==
            QByteArray(cMemorySize - held * 256, char(vantrel::sim::cErasedByte)));
}

QTEST_GUILESS_MAIN(TestVantrelFlash)
#include "tst_vantrel_flash.moc"
