// vantrel's decisions without a port: its command line (every value checked before any port), the
// frame each command sends, and one command's job driven by events.
#include "Build.h"
#include "CliOptions.h"
#include "CommandJob.h"

#include <QTest>

using namespace vantrel;
using namespace vantrel::cli;

namespace {

// toStdString() gives UTF-8, so a word such as "Aą" reaches parseCliArguments() as UTF-8 bytes and
// has to be recoded on its way into the frame.
std::vector<std::string> words(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& word : list)
        out.push_back(word.toStdString());
    return out;
}

// Pairs of upper-case digits with one space between them, as in "1B 0A"; the rows of
// commandLine_data() must be written in just this form, for they are compared as strings.
QString hex(const Bytes& bytes) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
            .toHex(' ')
            .toUpper());
}

// The parsed options in a few words, besides the frame: what a row checks beyond the bytes.
QString summary(const CliOptions& options) {
    // Each arg() fills the lowest-numbered marker still left, so the calls must stay in the order
    // of the numbers. Of several ports the first alone is shown, and none gives "-"; the quotes
    // make an empty preview visible as ''.
    return QStringLiteral("ports %1 speed %2 retries %3 json %4 preview '%5'")
        .arg(QString::fromStdString(options.ports.empty() ? "-" : options.ports.front()))
        .arg(options.speed)
        .arg(options.retries)
        .arg(options.json ? "true" : "false")
        .arg(QString::fromStdString(options.preview));
}

// With its defaults this is an answer that accepts the command. The last value travels as the
// answer's own data: 9 passed to a brightness read comes back as the field Jasnosc 9.
Bytes answer(std::uint8_t command, std::uint8_t response = rec_ResponseOK, std::uint8_t extra = 0) {
    return responseFrame(command, 0, response, extra);
}

} // namespace

// Two tests fed from tables cover the parser: what it accepts, down to the bytes, and what it
// refuses. The others play the outside world for a CommandJob: they start it, hand it answers,
// passing time, an interrupt or a failed port, and look at the JobStep that comes back. No test
// opens a port or waits for real time to pass. Q_OBJECT in a .cpp file needs the .moc include at
// the end.
class TestCliCore : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs this with commandLine() by the _data ending and runs that test once for each
    // row. Renaming one without the other leaves the test without its rows.
    void commandLine_data();
    void commandLine();
    void refused_data();
    void refused();
    void answeredGivesItsFields();
    void unansweredIsResentThenGivenUp();
    void refusedIsResent();
    void lostSwitchAnswerIsSearchedFor();
    void interruptedAndPortFailed();
};

// How to read a frame: 1B, the command byte, then the length of the whole frame, which is 0A for
// the 10 bytes of a bare command and 0C when a two-byte value follows. Numbers go low byte first,
// so x -5 is FB FF. 0D 0A closes the frame.
void TestCliCore::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("frame"); // the request, checksum bytes at 0
    QTest::addColumn<QString>("summary");

    // What the parser leaves when nothing but a port is given: 9600 bit/s, 3 retries, no JSON, no
    // preview. Rows that end in it therefore check these defaults as well.
    const QString port = "ports P speed 9600 retries 3 json false preview ''";
    QTest::newRow("test") << QStringList{"--port", "P", "test"} << "1B 01 0A 00 00 00 00 00 0D 0A"
                          << port;
    // Covers both ways to give a value, --retries=0 and --speed 115200, and options placed before
    // the command. No retries at all is a legal choice.
    QTest::newRow("version, json, retries, speed")
        << QStringList{"--json", "--retries=0", "--speed", "115200", "--port", "P", "version"}
        << "1B 0D 0A 00 00 00 00 00 0D 0A"
        << "ports P speed 115200 retries 0 json true preview ''";
    QTest::newRow("restart") << QStringList{"restart", "--port", "P"}
                             << "1B 02 0A 00 00 00 00 00 0D 0A" << port;
    QTest::newRow("clear") << QStringList{"--port", "P", "clear"} << "1B 04 0A 00 00 00 00 00 0D 0A"
                           << port;
    // The same word makes two commands: without a value it reads the level with 05, with one it
    // sets it with 06, as in the next row.
    QTest::newRow("brightness read")
        << QStringList{"--port", "P", "brightness"} << "1B 05 0A 00 00 00 00 00 0D 0A" << port;
    QTest::newRow("brightness 15") << QStringList{"--port", "P", "brightness", "15"}
                                   << "1B 06 0C 00 00 00 00 00 0F 00 0D 0A" << port;
    QTest::newRow("brightness auto is level 0") << QStringList{"--port", "P", "brightness", "auto"}
                                                << "1B 06 0C 00 00 00 00 00 00 00 0D 0A" << port;
    // 64 is the highest graphic and goes out as it is, 40 hex. A window number is lowered by one
    // instead: window 3 below is sent as 2.
    QTest::newRow("graphic 64") << QStringList{"--port", "P", "graphic", "64"}
                                << "1B 0C 0C 00 00 00 00 00 40 00 0D 0A" << port;
    // The target speed picks the command byte, 0A here and 09 for 9600, and adds no data. The
    // summary still says speed 9600, because that is the --speed the port opens at and not the
    // speed asked for.
    QTest::newRow("speed 115200") << QStringList{"--port", "P", "speed", "115200"}
                                  << "1B 0A 0A 00 00 00 00 00 0D 0A" << port;
    QTest::newRow("speed 9600") << QStringList{"--port", "P", "speed", "9600"}
                                << "1B 09 0A 00 00 00 00 00 0D 0A" << port;
    // colour 0, background 1, x -5, y 3, font 2, "Aą" in the device code
    QTest::newRow("text with its options")
        << QStringList{"--port",   "P",      "text",
                       "Aą",       "--font", "2",
                       "--colour", "czarny", "--background=czerwony",
                       "--x",      "-5",     "--y",
                       "3"}
        << "1B 07 1A 00 00 00 00 00 00 00 00 00 01 00 00 00 FB FF 03 00 02 00 41 89 0D 0A" << port;
    // Without "--" the -5 would look like an option. The frame also shows the text's defaults:
    // colour 1, background 0, position 0,0 and font 0.
    QTest::newRow("text after --, a dash of its own")
        << QStringList{"--port", "P", "text", "--", "-5"}
        << "1B 07 1A 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 2D 35 0D 0A" << port;
    QTest::newRow("preview alone opens no port")
        << QStringList{"text", "Hi", "--preview", "a.png"}
        << "1B 07 1A 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 48 69 0D 0A"
        << "ports - speed 9600 retries 3 json false preview 'a.png'";
    // window 3 is frame 2: left 1 top 2 width 100 height 30 steps -1 127, font 0, red on black
    QTest::newRow("window with its options")
        << QStringList{"--port",   "P",  "window",   "3",  "--text",   "Ok",
                       "--left",   "1",  "--top",    "2",  "--width",  "100",
                       "--height", "30", "--step-x", "-1", "--step-y", "127"}
        << "1B 08 22 00 00 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00 01 00 02 00 64 00 1E 00 FF "
           "7F 4F 6B 0D 0A"
        << port;
}

// Parses one row and compares both the bytes and the remaining options. A refusal fails with the
// parser's own message, which tells more than a bare mismatch would.
void TestCliCore::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, frame);
    QFETCH(QString, summary);
    const ParsedCli parsed = parseCliArguments(words(arguments));
    if (const auto* error = std::get_if<UsageError>(&parsed))
        QFAIL(error->message.c_str());
    // Help is neither a refusal nor options; it is stopped here, before std::get could throw on
    // it.
    QVERIFY(std::holds_alternative<CliOptions>(parsed));
    const auto& options = std::get<CliOptions>(parsed);
    QCOMPARE(hex(requestFrame(options)), frame);
    // The leading :: is needed: the fetched column named summary hides the function of that name.
    QCOMPARE(::summary(options), summary);
}

// The second column is a piece of the message, not the whole of it, so a row may give just its
// end, such as "nie '65'". The words are the Polish source texts, since nothing here installs a
// language.
void TestCliCore::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said"); // empty: the help

    // The command line before --help is complete and valid, and help still wins. An empty text is
    // the mark for this case, so a row meant as a refusal must have some words.
    QTest::newRow("help anywhere") << QStringList{"--port", "P", "text", "x", "--help"} << "";
    QTest::newRow("no command") << QStringList{"--port", "P"} << "brak polecenia";
    QTest::newRow("unknown command")
        << QStringList{"--port", "P", "blink"} << "nieznane polecenie 'blink'";
    QTest::newRow("no port") << QStringList{"test"} << "brak portu";
    QTest::newRow("text without preview needs a port") << QStringList{"text", "x"} << "brak portu";
    // A repeated name is refused; different ports in one call are allowed, and each runs the
    // command.
    QTest::newRow("port twice") << QStringList{"--port", "P", "--port", "P", "test"}
                                << "port P podano dwa razy";
    QTest::newRow("speed option") << QStringList{"--port", "P", "--speed", "19200", "test"}
                                  << "--speed przyjmuje 9600 albo 115200, nie '19200'";
    QTest::newRow("retries") << QStringList{"--port", "P", "--retries", "101", "test"}
                             << "--retries przyjmuje liczbę od 0 do 100, nie '101'";
    QTest::newRow("language") << QStringList{"--lang", "de", "--port", "P", "test"}
                              << "nieznany język „de”";
    QTest::newRow("json takes no value")
        << QStringList{"--json=1", "--port", "P", "test"} << "--json nie przyjmuje wartości";
    QTest::newRow("unknown option")
        << QStringList{"--port", "P", "--blink", "test"} << "nieznana opcja '--blink'";
    QTest::newRow("extra argument")
        << QStringList{"--port", "P", "test", "now"} << "nadmiarowy argument 'now'";
    QTest::newRow("brightness 16") << QStringList{"--port", "P", "brightness", "16"}
                                   << "brightness przyjmuje auto albo liczbę od 0 do 15, nie '16'";
    // The "--" lets -1 through as the value, so that it is the range that refuses it and not the
    // search for options.
    QTest::newRow("brightness -1")
        << QStringList{"--port", "P", "brightness", "--", "-1"} << "nie '-1'";
    QTest::newRow("graphic 0") << QStringList{"--port", "P", "graphic", "0"}
                               << "graphic przyjmuje liczbę od 1 do 64, nie '0'";
    QTest::newRow("graphic 65") << QStringList{"--port", "P", "graphic", "65"} << "nie '65'";
    QTest::newRow("graphic without a number")
        << QStringList{"--port", "P", "graphic"} << "graphic wymaga wartości";
    QTest::newRow("window 9") << QStringList{"--port", "P", "window", "9"}
                              << "window przyjmuje liczbę od 1 do 8, nie '9'";
    QTest::newRow("speed 19200") << QStringList{"--port", "P", "speed", "19200"}
                                 << "speed przyjmuje 9600 albo 115200, nie '19200'";
    QTest::newRow("font 16") << QStringList{"--port", "P", "text", "x", "--font", "16"}
                             << "--font przyjmuje liczbę od 0 do 15, nie '16'";
    QTest::newRow("colour") << QStringList{"--port", "P", "text", "x", "--colour", "zielony"}
                            << "--colour przyjmuje czarny albo czerwony, nie 'zielony'";
    QTest::newRow("x beyond the limit") << QStringList{"--port", "P", "text", "x", "--x", "1001"}
                                        << "--x przyjmuje liczbę od -1000 do 1000, nie '1001'";
    // 127 passes in commandLine_data() and goes out as 7F; 128 is the first value that no longer
    // fits a signed byte.
    QTest::newRow("step beyond a byte")
        << QStringList{"--port", "P", "window", "1", "--step-x", "128"}
        << "--step-x przyjmuje liczbę od -128 do 127, nie '128'";
    QTest::newRow("width beyond the display")
        << QStringList{"--port", "P", "window", "1", "--width", "129"} << "nie '129'";
    // --x is a known option that belongs to another command, so the message differs from the one
    // for --blink.
    QTest::newRow("option of another command") << QStringList{"--port", "P", "version", "--x", "3"}
                                               << "opcja --x nie dotyczy polecenia version";
    QTest::newRow("preview is the static text's")
        << QStringList{"--port", "P", "window", "1", "--preview", "a.png"}
        << "opcja --preview nie dotyczy polecenia window";
    QTest::newRow("option twice") << QStringList{"--port", "P", "text", "x", "--x", "1", "--x", "2"}
                                  << "opcję --x podano dwa razy";
    QTest::newRow("empty preview")
        << QStringList{"text", "x", "--preview="} << "--preview wymaga nazwy pliku";
    QTest::newRow("text the device code cannot carry")
        << QStringList{"--port", "P", "text", "1 €"} << "sterownik nie pokaże tekstu „1 €”";
    QTest::newRow("window text outside its code page")
        << QStringList{"--port", "P", "window", "1", "--text", "ħ"}
        << "sterownik nie pokaże tekstu „ħ”";
    // One character over the limit: 199 would still be taken.
    QTest::newRow("text too long") << QStringList{"--port", "P", "text", QString(200, 'a')}
                                   << "tekst ma 200 znaków; sterownik przyjmuje najwyżej 199";
}

void TestCliCore::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const ParsedCli parsed = parseCliArguments(words(arguments));
    // An empty text asks for the help and ends the test here. Going on would fail, as help carries
    // no UsageError.
    if (said.isEmpty()) {
        QVERIFY(std::holds_alternative<HelpRequested>(parsed));
        return;
    }
    const auto* error = std::get_if<UsageError>(&parsed);
    // get_if gives null when the parser accepted the row or chose the help; the check returns from
    // the test before the pointer is used.
    QVERIFY(error);
    QVERIFY2(QString::fromStdString(error->message).contains(said), error->message.c_str());
}

void TestCliCore::answeredGivesItsFields() {
    const auto options = std::get<CliOptions>(parseCliArguments({"--port", "P", "brightness"}));
    CommandJob job(options);
    const JobStep sent = job.start();
    // The first step must both hand over bytes to send and ask to wait for an answer.
    QVERIFY(sent.write && sent.await);
    // Byte 1 of a frame is its command, after the leading 1B.
    QCOMPARE((*sent.write)[1], cmd_getJasnosc);
    QVERIFY(!job.fields().size());
    const JobStep done =
        job.bytesArrived(answer(cmd_getJasnosc, rec_ResponseOK, 9), Session::Clock::now());
    // finished is an optional, and an empty one equals no exit code, so this also fails while the
    // job is still running.
    QCOMPARE(done.finished, ExitCode::Done);
    const std::vector<AnswerField> fields{
        {"Response", std::int64_t(rec_ResponseOK)}, {"Jasnosc", std::int64_t(9)}, {"auto", false}};
    QCOMPARE(job.fields(), fields);
    // A finished job asks for no further wake-up, so a loop driven by nextWake() has nothing left
    // to wait for.
    QVERIFY(!job.nextWake());
}

// Every unanswered send is sent again within --retries, then the job gives up with 4.
void TestCliCore::unansweredIsResentThenGivenUp() {
    const auto options =
        std::get<CliOptions>(parseCliArguments({"--port", "P", "--retries", "2", "test"}));
    CommandJob job(options);
    int writes = job.start().write ? 1 : 0;
    std::optional<ExitCode> finished;
    // The bound keeps a job that never finishes from hanging the test; finished then stays empty
    // and the comparison below fails.
    for (int i = 0; i < 50 && !finished; ++i) {
        const auto wake = job.nextWake();
        QVERIFY(wake);
        // Time is an argument, so the test jumps one second past each deadline instead of
        // sleeping.
        const JobStep step = job.timePassed(*wake + std::chrono::seconds(1));
        writes += step.write ? 1 : 0;
        finished = step.finished;
    }
    QCOMPARE(finished, ExitCode::GaveUp);
    // The first send and two more: --retries counts the repeats, not the sends.
    QCOMPARE(writes, 3);
    QVERIFY(job.fields().empty());
}

// A refusal leads to a resend at once: the step returned for the refusing answer already carries
// the frame again, with no deadline to pass first. The default of 3 retries leaves room for it.
void TestCliCore::refusedIsResent() {
    const auto options = std::get<CliOptions>(parseCliArguments({"--port", "P", "graphic", "3"}));
    CommandJob job(options);
    job.start();
    const JobStep again =
        job.bytesArrived(answer(cmd_putLogo, rec_ResponseWrong), Session::Clock::now());
    QVERIFY(!again.finished);
    QVERIFY(again.write);
    QCOMPARE((*again.write)[1], cmd_putLogo);
    const JobStep done = job.bytesArrived(answer(cmd_putLogo), Session::Clock::now());
    QCOMPARE(done.finished, ExitCode::Done);
}

// The answer to the switch is lost: the session asks each speed; the controller answers at the
// new one, where the line stays.
void TestCliCore::lostSwitchAnswerIsSearchedFor() {
    const auto options =
        std::get<CliOptions>(parseCliArguments({"--port", "P", "speed", "115200"}));
    CommandJob job(options);
    QCOMPARE((*job.start().write)[1], cmd_Set115200);
    std::optional<ExitCode> finished;
    // The switch itself is never answered here, nor is a test sent at 9600, so each wake-up has to
    // move the job on until its line stands at 115200.
    for (int i = 0; i < 50 && !finished; ++i) {
        const auto wake = job.nextWake();
        QVERIFY(wake);
        const auto at = *wake + std::chrono::seconds(1);
        // Not const: when this step sends a test at the new speed, the step made by the answer
        // takes its place, and that one can carry the end of the job.
        JobStep step = job.timePassed(at);
        // A test at 115200 is answered.
        if (step.write && (*step.write)[1] == cmd_TestConnect && job.lineSpeed() == cBaud115200)
            step = job.bytesArrived(answer(cmd_TestConnect), at);
        finished = step.finished;
    }
    QCOMPARE(finished, ExitCode::Done);
    // The job must leave the line where the controller was found, not return to the 9600 it began
    // with.
    QCOMPARE(job.lineSpeed(), cBaud115200);
}

void TestCliCore::interruptedAndPortFailed() {
    const auto options = std::get<CliOptions>(parseCliArguments({"--port", "P", "version"}));
    CommandJob interrupted(options);
    interrupted.start();
    QCOMPARE(interrupted.interrupt().finished, ExitCode::Interrupted);
    // The end is reported once; a second interrupt finds the job already over and finishes nothing
    // again.
    QVERIFY(!interrupted.interrupt().finished);

    // A job that has ended cannot serve a second case, so the port failure gets a fresh one.
    CommandJob failed(options);
    failed.start();
    const JobStep step = failed.portFailed("gone");
    QCOMPARE(step.finished, ExitCode::Port);
    QCOMPARE(step.notes, std::vector<std::string>{"port: gone"});
}

// Nothing here draws, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestCliCore)
#include "tst_cli_core.moc"
