// vantrel-decode: the hex lines it reads, and the program on saved logs, dumps and stdin.
#include "Build.h"
#include "Codec.h"
#include "HexLines.h"
#include "LinkLog.h"
#include "ReceiveAccumulator.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace vantrel;

// Checks the decoder at two levels: readHexLine is called directly on single lines, and the built
// program is run as a child process on files and standard input. Sample frames are built once with
// the codec and turned into log lines or dumps by the helpers, so the input has the form the other
// programs write. runDecode gathers exit code, output and error lines for most program tests; two
// tests drive QProcess themselves because they need a working directory or a memory limit. The
// exit codes seen are 0 for good input, 1 for bad frames or passed-over lines, 2 for wrong usage
// and 3 for unreadable files.
Q_DECLARE_METATYPE(vantrel::Bytes)
Q_DECLARE_METATYPE(vantrel::FrameDirection)

namespace {

// Commands get their checksum from withChecksum, while responseFrame's result is decoded as CRC OK
// without it. The raw commandFrame still has 00 00 there, which a bad-checksum row below relies
// on.
const Bytes test = withChecksum(commandFrame(cmd_TestConnect));
const Bytes answer = responseFrame(cmd_TestConnect);
const Bytes brightness = withChecksum(brightnessFrame(9));
const Bytes brightnessSet = responseFrame(cmd_setJasnosc);
const Bytes text = withChecksum(staticTextFrame({}, u"Żółw"));
// The value 102 is decoded as firmware 1.02 and the last argument as board 3.
const Bytes version = responseFrame(cmd_GetVersion, 102, rec_ResponseOK, 3);

QString hexOf(const Bytes& bytes) {
    return QString::fromStdString(StrToHex(bytes));
}

// The line Flasher logs for an answer, made by the receive path itself.
QString receivedLine(const Bytes& frame) {
    // A new accumulator for each call keeps bytes of one frame from reaching the next. If no frame
    // is recognized the result is an empty line, so a test using it fails on its comparison
    // instead of reading an empty optional.
    ReceiveAccumulator acc;
    acc.feed(frame);
    const auto recognized = acc.RecognizeIncomming();
    return recognized ? QString::fromStdString(receiveLogLines(*recognized).front()) : QString();
}

QString sentLine(const Bytes& frame) {
    return QString::fromStdString(sentLogLine(frame));
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Demo's received pane: the hex broken into lines of 32 bytes.
QString demoDump(const Bytes& stream) {
    QString dump;
    for (std::size_t at = 0; at < stream.size(); at += 32) {
        // The end is capped at the stream's size, so the last line may be shorter. Frames do not
        // line up with the breaks: after a 28-byte frame the first line still holds 4 bytes of the
        // next one.
        const auto end =
            stream.begin() + static_cast<std::ptrdiff_t>(std::min(at + 32, stream.size()));
        dump += hexOf(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at), end)) + '\n';
    }
    return dump;
}

// A plain dump as `xxd -p` writes it: lower case, 30 bytes a line, no blanks.
QByteArray plainDump(const Bytes& stream) {
    QByteArray dump;
    // A stream of 304 bytes gives ten full lines and one of 4 bytes.
    for (std::size_t at = 0; at < stream.size(); at += 30) {
        const qsizetype n = qsizetype(std::min<std::size_t>(30, stream.size() - at));
        dump += QByteArray(reinterpret_cast<const char*>(stream.data() + at), n).toHex() + '\n';
    }
    return dump;
}

// The exit code starts at -1, which no test expects, so a program that did not start, ran out of
// time or crashed cannot pass for a finished one.
struct Run {
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

// Runs the program to its end with the given standard input. It blocks for up to 30 seconds, and
// on failure returns the default Run.
Run runDecode(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(QStringLiteral(VANTREL_DECODE_PATH), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // The program reads standard input to its end, so without this it would wait for more until
    // the time ran out. QProcess closes the channel only after the pending bytes are written, so
    // large inputs arrive whole.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {};
    Run run;
    // QProcess's exit code means nothing after a crash, so that case is told apart first.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // A Windows console program ends its lines with "\r\n".
    run.out = QString::fromUtf8(process.readAllStandardOutput())
                  .remove(QLatin1Char('\r'))
                  .split('\n', Qt::SkipEmptyParts);
    // Empty parts are dropped, so the expected lists need no entry for the final line break; blank
    // lines in the output go unnoticed too.
    run.err = QString::fromUtf8(process.readAllStandardError())
                  .remove(QLatin1Char('\r'))
                  .split('\n', Qt::SkipEmptyParts);
    return run;
}

// An empty path tells the caller that the file could not be opened or took fewer bytes than given.
// The file is closed on return, so its content is on disk before the program is started.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

} // namespace

class TestVantrelDecode : public QObject {
    Q_OBJECT
private slots:
    void hexLines_data();
    void hexLines();
    void flasherLog();
    void demoDumpFramesAcrossLines();
    void plainDumpOnStandardInput();
    void badChecksumExitsOne_data();
    void badChecksumExitsOne();
    void helpAndUsage();
    void unreadableFileIsToldAndPassedOver();
    void fileNamedInAnyLetters_data();
    void fileNamedInAnyLetters();
    void overlongLineIsPassedOverOnce_data();
    void overlongLineIsPassedOverOnce();
    void hugeInputInBoundedMemory();
};

void TestVantrelDecode::hexLines_data() {
    QTest::addColumn<QString>("line");
    // Bytes and FrameDirection can be column types because they are declared as metatypes at the
    // top.
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<FrameDirection>("direction");
    const auto to = FrameDirection::ToController;
    const auto from = FrameDirection::FromController;
    const auto unknown = FrameDirection::Unknown;

    QTest::newRow("Flasher, sent") << sentLine(test) << test << to;
    QTest::newRow("Flasher, received") << receivedLine(answer) << answer << from;
    QTest::newRow("Demo's animation trace") << sentLine(text) << text << to;
    QTest::newRow("vantrel-sim, request") << "<< " + hexOf(test) << test << to;
    // The hex run ends where the words begin, so the Size 16 in the explanation adds no bytes.
    QTest::newRow("vantrel-sim, answer with its meaning")
        << ">> " + hexOf(answer) + " sterownik→PC: cmd_TestConnect, odpowiedź OK; Size 16; CRC OK"
        << answer << from;
    // Bare hex carries no mark of who sent it, so the direction stays Unknown. One line may hold
    // several frames, and they are not split here.
    QTest::newRow("Demo's received pane")
        << hexOf(join({answer, test})) << join({answer, test}) << unknown;
    QTest::newRow("xxd -p") << QString::fromLatin1(plainDump(version)).trimmed() << version
                            << unknown;
    // The digits of the time stamp would pass for hex pairs, but they must not end up in front of
    // the frame.
    QTest::newRow("time stamp") << "12:04:31.207 +0.012 " + sentLine(brightness) << brightness
                                << to;
    // The offset is eight hex digits and still not data. Lower case and a trailing carriage return
    // are accepted, and the RX label sets no direction.
    QTest::newRow("offset and label")
        << "00000010: RX: 1b 01 0A\r" << Bytes{0x1B, 0x01, 0x0A} << unknown;
    // The address after the dollar sign would make four bytes by itself; inside a message it must
    // give none.
    QTest::newRow("a message") << "Zaczynam wysyłanie od 291 $00000123" << Bytes{} << unknown;
    QTest::newRow("a message with a number") << "Ustawiono jasność 10" << Bytes{} << unknown;
    QTest::newRow("vantrel-sim's note") << "-- odrzucony szum: 12 B" << Bytes{} << unknown;
    QTest::newRow("a result") << "cmd_TestConnect" << Bytes{} << unknown;
    QTest::newRow("lost frame") << "Ramka za długa Wielkość: 1025" << Bytes{} << unknown;
    // A group of three digits is no byte: the run ends before it, 0A is not taken from 0A0, and
    // the 00 after it is not picked up again.
    QTest::newRow("odd digits end the run") << "1B 01 0A0 00" << Bytes{0x1B, 0x01} << unknown;
    QTest::newRow("empty") << "" << Bytes{} << unknown;
}

void TestVantrelDecode::hexLines() {
    QFETCH(QString, line);
    QFETCH(Bytes, bytes);
    QFETCH(FrameDirection, direction);
    const std::string utf8 = line.toStdString();
    Bytes read{0xEE}; // what was there stays
    QCOMPARE(decode::readHexLine(utf8, read), direction);
    // Bytes are added behind the EE already there, which lets a caller collect a frame spread over
    // several lines in one buffer. A line without hex leaves the buffer as it was.
    QCOMPARE(read, join({Bytes{0xEE}, bytes}));
}

// A saved Flasher log: each frame in the direction its line shows, the other lines passed over.
void TestVantrelDecode::flasherLog() {
    const QStringList log = {
        sentLine(test), receivedLine(answer), "cmd_TestConnect", sentLine(brightness),
        receivedLine(brightnessSet), "Ustawiono jasność 9",
        // A 16-byte frame sent is told as sent: the line knows better than the length.
        sentLine(responseFrame(cmd_Restart)), receivedLine(version)};
    QTemporaryDir dir;
    const QString path = writeFile(dir, "flasher.log", log.join('\n').toUtf8());
    QVERIFY(!path.isEmpty());
    // Eight lines go in and six frames come out: the two result messages give neither output nor
    // an error.
    const Run run = runDecode({path});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QStringList());
    QCOMPARE(run.out,
             QStringList({"PC→sterownik: cmd_TestConnect; Size 10; CRC OK",
                          "sterownik→PC: cmd_TestConnect, odpowiedź OK; Size 16; CRC OK",
                          "PC→sterownik: cmd_setJasnosc, jasność 9; Size 12; CRC OK",
                          "sterownik→PC: cmd_setJasnosc, odpowiedź OK; Size 16; CRC OK",
                          "PC→sterownik: cmd_Restart; Size 16; CRC OK",
                          "sterownik→PC: cmd_GetVersion, odpowiedź OK, firmware 1.02, płytka 3; "
                          "Size 16; CRC OK"}));
}

// Demo's pane breaks lines every 32 bytes, through frames; noise between frames gets a line.
void TestVantrelDecode::demoDumpFramesAcrossLines() {
    // The stream has 116 bytes and becomes lines of 32, 32, 32 and 20. The dump has no direction
    // marks, so here the 16-byte frames are told as answers and the others as commands.
    const Bytes stream =
        join({text, answer, Bytes{0x00, 0xFF}, version, test, answer, brightness, brightnessSet});
    QTemporaryDir dir;
    const QString path = writeFile(dir, "demo.txt", demoDump(stream).toUtf8());
    QVERIFY(!path.isEmpty());
    const Run run = runDecode({path});
    // Noise between frames is listed but does not count as a failure.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out,
             QStringList({"PC→sterownik: cmd_putText, tekst \"Żółw\", x 0 y 0, czcionka 0, kolor 1 "
                          "tło 0; Size 28; CRC OK",
                          "sterownik→PC: cmd_TestConnect, odpowiedź OK; Size 16; CRC OK",
                          "poza ramkami, 2 B: 00 FF",
                          "sterownik→PC: cmd_GetVersion, odpowiedź OK, firmware 1.02, płytka 3; "
                          "Size 16; CRC OK",
                          "PC→sterownik: cmd_TestConnect; Size 10; CRC OK",
                          "sterownik→PC: cmd_TestConnect, odpowiedź OK; Size 16; CRC OK",
                          "PC→sterownik: cmd_setJasnosc, jasność 9; Size 12; CRC OK",
                          "sterownik→PC: cmd_setJasnosc, odpowiedź OK; Size 16; CRC OK"}));
}

void TestVantrelDecode::plainDumpOnStandardInput() {
    Bytes page(cFlashPageData, 0x0D);
    // The page now begins with CR LF, the same two bytes that end a text frame. The decoder has to
    // go by the size field, or it would break the 272-byte frame apart.
    page[1] = cLF;
    const Bytes stream = join({withChecksum(flashPageFrame(0x100, page)),
                               responseFrame(cmd_ProgramFlashPage, 0x100), answer});
    // No argument and a single dash both mean standard input.
    for (const QStringList& arguments : {QStringList{}, QStringList{"-"}}) {
        const Run run = runDecode(arguments, plainDump(stream));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out,
                 QStringList(
                     {"PC→sterownik: cmd_ProgramFlashPage, strona 1 adres $00000100; Size 272; "
                      "CRC OK",
                      "sterownik→PC: cmd_ProgramFlashPage, odpowiedź OK, strona 1 adres $00000100; "
                      "Size 16; CRC OK",
                      "sterownik→PC: cmd_TestConnect, odpowiedź OK; Size 16; CRC OK"}));
    }
}

void TestVantrelDecode::badChecksumExitsOne_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("line");
    Bytes flipped = answer;
    // One changed byte behind the header makes the stored checksum 6B 13 disagree with the
    // computed 5B 24. The message gives the stored bytes first, then the right ones.
    flipped[13] = 0x01;
    QTest::newRow("a bit flipped") << (hexOf(test) + '\n' + hexOf(flipped)).toUtf8()
                                   << "sterownik→PC: cmd_TestConnect, odpowiedź OK; Size 16; CRC "
                                      "złe: 6B 13, powinno być 5B 24";
    QTest::newRow("checksum never filled in")
        << (sentLine(test) + '\n' + sentLine(commandFrame(cmd_TestConnect))).toUtf8()
        << "PC→sterownik: cmd_TestConnect; Size 10; CRC złe: 00 00, powinno być 5B C2";
    Bytes cut = answer;
    // Only 11 of the 16 bytes are left. At the end of the input the frame is still reported, with
    // both lengths, and not silently dropped.
    cut.resize(11);
    QTest::newRow("cut at the end of the input")
        << (hexOf(test) + '\n' + hexOf(cut)).toUtf8()
        << "sterownik→PC: cmd_TestConnect; Size 16, długość 11; ucięta";
}

void TestVantrelDecode::badChecksumExitsOne() {
    QFETCH(QByteArray, input);
    QFETCH(QString, line);
    const Run run = runDecode({}, input);
    QCOMPARE(run.exitCode, 1);
    // Each input starts with a good frame, so the faulty one is the second line. Checking the
    // count first also keeps back() from being called on an empty list.
    QCOMPARE(run.out.size(), 2);
    QCOMPARE(run.out.back(), line);
}

void TestVantrelDecode::helpAndUsage() {
    const Run help = runDecode({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.join('\n').contains("vantrel-decode [PLIK...]"));

    // An unknown option stops the program before it decodes: the output is empty and both lines go
    // to the error stream.
    const Run wrong = runDecode({"--hex"});
    QCOMPARE(wrong.exitCode, 2);
    QCOMPARE(wrong.out, QStringList());
    QCOMPARE(wrong.err, QStringList({"vantrel-decode: nieznana opcja '--hex'",
                                     "Użyj --help, aby zobaczyć opcje."}));

    // After "--" a name that starts with '-' is a file.
    QTemporaryDir dir;
    QVERIFY(!writeFile(dir, "-x", hexOf(test).toUtf8()).isEmpty());
    // The bare name -x needs a working directory, which runDecode does not set. A full path would
    // not begin with a dash and would prove nothing.
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(VANTREL_DECODE_PATH), {"--", "-x"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // The whole output is compared, final line break included, unlike the lists runDecode makes.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).remove(QLatin1Char('\r')),
             "PC→sterownik: cmd_TestConnect; Size 10; CRC OK\n");
}

void TestVantrelDecode::unreadableFileIsToldAndPassedOver() {
    QTemporaryDir dir;
    const QString good = writeFile(dir, "good.log", sentLine(test).toUtf8());
    const QString missing = dir.filePath("missing.log");
    // The unreadable file is named first, so the frame from the second shows that the program went
    // on. The exit code still reports the failure.
    const Run run = runDecode({missing, good});
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QStringList({"PC→sterownik: cmd_TestConnect; Size 10; CRC OK"}));
    QCOMPARE(run.err.size(), 1);
    // Only the start is compared, because the system's own reason follows the name.
    QVERIFY(run.err.front().startsWith("vantrel-decode: nie można czytać '" + missing + "'"));

    // A folder: on Unix it opens and its read fails, on Windows it does not open; either way the
    // system's reason is told.
    const Run folder = runDecode({dir.path(), good});
    QCOMPARE(folder.exitCode, 3);
    QCOMPARE(folder.out, QStringList({"PC→sterownik: cmd_TestConnect; Size 10; CRC OK"}));
#ifdef Q_OS_WIN
    QCOMPARE(folder.err.size(), 1);
    // Windows words the reason itself, so the test asks only that something follows the colon.
    QVERIFY2(
        folder.err.front().startsWith("vantrel-decode: nie można czytać '" + dir.path() + "': ") &&
            !folder.err.front().endsWith("': "),
        qPrintable(folder.err.front()));
#else
    // The reason is taken from strerror at run time, so the expected line follows the system's
    // wording.
    QCOMPARE(folder.err, QStringList({"vantrel-decode: błąd odczytu '" + dir.path() +
                                      "': " + QString::fromLocal8Bit(std::strerror(EISDIR))}));
#endif
}

void TestVantrelDecode::fileNamedInAnyLetters_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Polish letters") << QString::fromUtf8("grafika_żółw.log");
    // Letters no single Windows code page holds with the Polish ones.
    QTest::newRow("Polish and Greek letters") << QString::fromUtf8("żółw_χελώνα.log");
}

// The name reaches the program whole (on Windows from the wide command line), the file opens,
// and a name that leads nowhere is told back as it was given.
void TestVantrelDecode::fileNamedInAnyLetters() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = writeFile(dir, name, sentLine(test).toUtf8());
    QVERIFY(!path.isEmpty());
    const Run run = runDecode({path});
    // The error lines are compared before the exit code, so a failure shows the program's own
    // message first.
    QCOMPARE(run.err, QStringList());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringList({"PC→sterownik: cmd_TestConnect; Size 10; CRC OK"}));

    // The prefix leads to a file that does not exist while keeping the same letters in the name.
    const QString missing = dir.filePath(QStringLiteral("brak_") + name);
    const Run refused = runDecode({missing});
    QCOMPARE(refused.exitCode, 3);
    QCOMPARE(refused.err.size(), 1);
    QVERIFY2(refused.err.front().startsWith("vantrel-decode: nie można czytać '" + missing + "'"),
             qPrintable(refused.err.front()));
}

void TestVantrelDecode::overlongLineIsPassedOverOnce_data() {
    QTest::addColumn<QByteArray>("line");
    // 70000 characters are just over the limit of 65536. The letter A is also a hex digit, so the
    // line is refused for its length and not for what it holds.
    QTest::newRow("letters, one read") << QByteArray(70000, 'A');
    // This is 3 MiB of well-formed hex, and it is passed over all the same.
    QTest::newRow("hex, over several reads") << QByteArray("00 ").repeated(1 << 20);
    QTest::newRow("zero bytes") << QByteArray(3 << 20, '\0');
}

// A line longer than any log's (a binary file, /dev/zero) is no log line: it is told once, in
// place of being kept whole in memory, and the lines around it are decoded as usual.
void TestVantrelDecode::overlongLineIsPassedOverOnce() {
    QFETCH(QByteArray, line);
    const QByteArray input =
        sentLine(test).toUtf8() + '\n' + line + '\n' + receivedLine(answer).toUtf8() + '\n';
    const Run run = runDecode({}, input);
    // Both frames are good, but a line that was passed over is enough for exit code 1.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out,
             QStringList({"PC→sterownik: cmd_TestConnect; Size 10; CRC OK",
                          "sterownik→PC: cmd_TestConnect, odpowiedź OK; Size 16; CRC OK"}));
    // The input is called '-' although no argument was given, and the count starts at 1, so the
    // long line is number 2.
    QCOMPARE(run.err,
             QStringList{"vantrel-decode: '-', linia 2: dłuższa niż 65536 bajtów, pominięta"});
}

// 256 MiB without a line break, in a process allowed 64 MiB of data: told, not aborted.
void TestVantrelDecode::hugeInputInBoundedMemory() {
#ifndef Q_OS_UNIX
    QSKIP("the child's memory is limited through setrlimit, which Windows has not");
#elif defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's own memory does not fit the child's 64 MiB data limit");
#else
    QTemporaryDir dir;
    QFile sparse(dir.filePath("zeros.bin"));
    // Resizing gives the file its 256 MiB of zero bytes without writing them from here.
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(256) << 20));
    sparse.close();
    QProcess process;
    // The modifier runs in the child after the fork and before the program is loaded, so the limit
    // binds the decoder and leaves the test's own process alone.
    process.setChildProcessModifier([] {
        const rlimit data{64 << 20, 64 << 20};
        ::setrlimit(RLIMIT_DATA, &data);
    });
    process.start(QStringLiteral(VANTREL_DECODE_PATH), {sparse.fileName()});
    QVERIFY(process.waitForFinished(60000));
    // A failed allocation that aborted the program would show up here as a crash, before the exit
    // code is looked at.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             "vantrel-decode: '" + sparse.fileName() +
                 "', linia 1: dłuższa niż 65536 bajtów, pominięta\n");
#endif
}

// Runs the tests with a QCoreApplication but no window system, which is enough for QProcess.
QTEST_GUILESS_MAIN(TestVantrelDecode)
#include "tst_vantrel_decode.moc"
