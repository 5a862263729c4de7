// vantrel-flash's decisions without a port: its command line, its exit codes, what it prints,
// and one controller's job driven by events.
#include "Build.h"
#include "FlashOptions.h"
#include "PortJob.h"
#include "ProgressBoard.h"

#include <QTest>

#include <memory>

using namespace vantrel;
using namespace vantrel::flash;
using namespace vantrel::runner;

namespace {

// Splits a row's command line at single spaces and drops empty pieces. There is no quoting, so a
// row can't express a file name that contains a space. "--port= test" becomes "--port=" and
// "test", which keeps the empty port value visible to the parser.
std::vector<std::string> words(const QString& line) {
    std::vector<std::string> out;
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(word.toStdString());
    return out;
}

// A step in a few words: the re-clock, what is written (a command's code or a page), the end.
QString describe(const JobStep& step) {
    // The parts follow a fixed order: baud, write, wait, end. A step that asks for nothing gives
    // an empty string, which is how the rows below write "no action".
    QStringList parts;
    if (step.baud)
        parts << QStringLiteral("baud %1").arg(*step.baud);
    if (step.write) {
        const Bytes& frame = *step.write;
        // Byte 1 of a frame is its command code. A page write is shown by page number instead,
        // derived from the address in its record, so the rows don't depend on the page size.
        if (frame[1] == cmd_ProgramFlashPage)
            parts << QStringLiteral("page %1").arg(recordFrom<tProgramFlashPage>(frame).address /
                                                   cFlashPageData);
        else
            parts << QStringLiteral("cmd %1").arg(frame[1]);
    }
    if (step.wait)
        parts << QStringLiteral("wait %1").arg(step.wait->count());
    if (step.finished)
        parts << QStringLiteral("end %1").arg(int(*step.finished));
    return parts.join(QStringLiteral(", "));
}

// Events as a test writes them: "ok 10" (command 10 confirmed), "no 10" (refused), "page 3"
// (page 3 confirmed), "timeout", "ctrl-c", "lost".
JobStep play(PortJob& job, const QString& event) {
    // The first word picks the event and the second, where there is one, is a number. The words
    // tested below up to "page" return early; anything else falls through to the last statement
    // and needs that number.
    const QStringList w = event.split(QLatin1Char(' '));
    if (w[0] == QLatin1String("start"))
        return job.start();
    if (w[0] == QLatin1String("timeout"))
        return job.timedOut();
    if (w[0] == QLatin1String("ctrl-c"))
        return job.interrupt();
    if (w[0] == QLatin1String("lost"))
        return job.portFailed("gone");
    // The answer carries the page's address, not its number, so the job can tell which page was
    // confirmed. This reverses the division in describe().
    if (w[0] == QLatin1String("page"))
        return job.answered(responseFrame(cmd_ProgramFlashPage, w[1].toUInt() * cFlashPageData));
    const auto command = std::uint8_t(w[1].toUInt());
    // "ok" makes a confirmation and any other word a refusal, so a misspelt event in a row plays
    // as a refusal.
    return job.answered(responseFrame(
        command, 0, w[0] == QLatin1String("ok") ? rec_ResponseOK : rec_ResponseWrong));
}

// The page table of an empty image: each page at its own address.
std::unique_ptr<tSendFlash> preparedTable() {
    // The caller owns the table and passes a bare pointer to PortJob, so it must keep the table
    // alive as long as the job. The tests below declare the table before their jobs, which
    // destroys it after them. The image exists just for the PrepareToFlash call.
    auto table = std::make_unique<tSendFlash>();
    PrepareToFlash(*table, *std::make_unique<FlashImage>());
    return table;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot with a matching _data slot runs once
// per row of the table that slot builds, and QFETCH reads the row's columns by name and type, so
// both must agree with addColumn.
class TestFlashTool : public QObject {
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void worstExitCode();
    void progressBoard_data();
    void progressBoard();
    void job_data();
    void job();
    void jobNotes();
};

// A row fills either "error" or "taken", and the other stays empty. The error is a fragment of the
// message, so the wording around it may change without breaking the row.
void TestFlashTool::arguments_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error"); // part of the usage error; empty when taken
    QTest::addColumn<QString>("taken"); // the options taken, in a few words

    // Fixes the defaults: with no options given, the speed is 9600, the transfer is slow and there
    // are 3 retries.
    QTest::newRow("graphics") << "--port SIM graphics a.pks"
                              << ""
                              << "SIM 9600 slow 3 graphics a.pks";
    // Mixes "--port=X" with "--port X" and repeats the option: the ports are collected in the
    // order given. Zero retries is the lowest accepted value.
    QTest::newRow("all options, '=' form")
        << "--port=/dev/pts/3 --port ttyUSB0 --speed=115200 --fast --retries 0 firmware f.bin"
        << ""
        << "/dev/pts/3,ttyUSB0 115200 fast 0 firmware f.bin";
    // 100 is the highest accepted retry count; the row with 101 below is refused. The expected
    // text ends in a space because the file name, printed last, is empty for this command.
    QTest::newRow("options after the command") << "test --port SIM --retries=100"
                                               << ""
                                               << "SIM 9600 slow 100 test ";
    QTest::newRow("version") << "--port SIM version"
                             << ""
                             << "SIM 9600 slow 3 version ";
    QTest::newRow("no command") << "--port SIM"
                                << "brak polecenia"
                                << "";
    QTest::newRow("unknown command") << "--port SIM flash a"
                                     << "nieznane polecenie 'flash'"
                                     << "";
    QTest::newRow("no file") << "--port SIM graphics"
                             << "graphics wymaga pliku"
                             << "";
    QTest::newRow("extra argument") << "--port SIM test x"
                                    << "nadmiarowy argument 'x'"
                                    << "";
    QTest::newRow("no port") << "graphics a.pks"
                             << "brak portu"
                             << "";
    QTest::newRow("same port twice") << "--port SIM --port SIM test"
                                     << "podano dwa razy"
                                     << "";
    // An empty name and a missing value are told apart: this row has a value of zero length, while
    // the next one ends before any value and expects a different message.
    QTest::newRow("empty port") << "--port= test"
                                << "--port wymaga nazwy"
                                << "";
    QTest::newRow("port without value") << "test --port"
                                        << "--port wymaga wartości"
                                        << "";
    QTest::newRow("odd speed") << "--port SIM --speed 57600 test"
                               << "--speed przyjmuje"
                               << "";
    QTest::newRow("retries too many") << "--port SIM --retries 101 test"
                                      << "--retries przyjmuje"
                                      << "";
    // "-1" is taken as the value of --retries and refused for its range, rather than being read as
    // an unknown option.
    QTest::newRow("retries negative") << "--port SIM --retries -1 test"
                                      << "--retries przyjmuje"
                                      << "";
    // The whole word must be a number; a leading digit isn't enough.
    QTest::newRow("retries not a number") << "--port SIM --retries 2x test"
                                          << "--retries przyjmuje"
                                          << "";
    QTest::newRow("fast with a value") << "--port SIM --fast=1 graphics a"
                                       << "nie przyjmuje"
                                       << "";
    // --fast is refused for a command that sends no pages, instead of being silently ignored.
    QTest::newRow("fast without a transfer") << "--port SIM --fast test"
                                             << "--fast dotyczy"
                                             << "";
    QTest::newRow("unknown option") << "--port SIM --baud 9600 test"
                                    << "nieznana opcja '--baud'"
                                    << "";
}

void TestFlashTool::arguments() {
    QFETCH(QString, line);
    QFETCH(QString, error);
    QFETCH(QString, taken);
    const ParsedArguments parsed = parseFlashArguments(words(line));
    // The parser returns a variant. On a refusal the row must have expected an error, and the
    // parser's message is printed if it didn't.
    if (const auto* refused = std::get_if<UsageError>(&parsed)) {
        QVERIFY2(!error.isEmpty(), refused->message.c_str());
        QVERIFY2(QString::fromStdString(refused->message).contains(error),
                 refused->message.c_str());
        return;
    }
    // The line was accepted, so a row that expected an error fails here instead of passing
    // unnoticed.
    QVERIFY(error.isEmpty());
    const auto& options = std::get<FlashOptions>(parsed);
    QStringList ports;
    for (const std::string& port : options.ports)
        ports << QString::fromStdString(port);
    // Indexed by the numeric value of ToolCommand, so the names must stay in the enum's order. A
    // new command needs an entry here before a row can use it.
    static const char* const names[] = {"graphics", "firmware", "test", "version"};
    const QString got = QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(ports.join(QLatin1Char(',')))
                            .arg(options.speed)
                            .arg(options.fast ? "fast" : "slow")
                            .arg(options.retries)
                            .arg(names[int(options.command)])
                            .arg(QString::fromStdString(options.file));
    QCOMPARE(got, taken);
}

// No jobs at all counts as done. The usage text is searched for each code at the start of a line,
// indented by two spaces and followed by two, so a digit elsewhere in the text doesn't satisfy the
// check.
void TestFlashTool::worstExitCode() {
    QCOMPARE(worstOf({}), ExitCode::Done);
    // The worst code stands in the middle, so returning the first or the last element would fail.
    const std::vector<ExitCode> mixed{ExitCode::Done, ExitCode::Port, ExitCode::GaveUp};
    QCOMPARE(worstOf(mixed), ExitCode::Port);
    // Help wins over the complaint about a missing port, and works after a command too.
    QVERIFY(std::holds_alternative<HelpRequested>(parseFlashArguments({"test", "--help"})));
    // --help promises every code the program can end with.
    for (const ExitCode code : {ExitCode::Done, ExitCode::Usage, ExitCode::FileRefused,
                                ExitCode::GaveUp, ExitCode::Port, ExitCode::Interrupted})
        QVERIFY(
            flashUsage({"ttyUSB0", "/dev/pts/4"}).find("\n  " + std::to_string(int(code)) + "  ") !=
            std::string::npos);
}

void TestFlashTool::progressBoard_data() {
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<int>("ports");
    QTest::addColumn<QStringList>("ops"); // "u ROW TEXT" an update, "n ROW TEXT" a note, "c" close
    QTest::addColumn<QString>("printed");

    // Both single-port rows replay these operations, so their outputs differ just by the terminal
    // flag. Texts are single words because an operation is split at spaces.
    const QStringList ops{"n 0 start", "u 0 1/9", "n 0 retry", "u 0 2/9", "c"};
    // Without a terminal, updates and notes alike are plain lines in order of arrival, and closing
    // adds nothing.
    QTest::newRow("one port, plain") << false << 1 << ops << "A: start\nA: 1/9\nA: retry\nA: 2/9\n";
    // An update returns to column 0, rewrites the line and erases its tail with ESC[K. A note
    // first erases the progress line, prints itself with a newline, then redraws the last
    // progress, "1/9", beneath. Closing adds the newline that the progress line still lacks.
    QTest::newRow("one port, terminal")
        << true << 1 << ops
        << "A: start\n\rA: 1/9\x1b[K\r\x1b[KA: retry\n\rA: 1/9\x1b[K\rA: 2/9\x1b[K\n";
    QTest::newRow("two ports, plain")
        << false << 2 << QStringList{"u 1 1/9", "u 0 5/9", "n 1 retry", "c"}
        << "B: 1/9\nA: 5/9\nB: retry\n";
    // The first update draws both rows, A still blank. Later ones go up two lines with ESC[2F and
    // redraw both. The note also clears downwards with ESC[J, so it lands above the redrawn block.
    // The cursor already rests below the block, so closing prints nothing. The letter right after
    // each escape sequence is a port label.
    QTest::newRow("two ports, terminal")
        << true << 2 << QStringList{"u 1 1/9", "u 0 5/9", "n 1 retry", "c"}
        << "A: \x1b[K\nB: 1/9\x1b[K\n"
           "\x1b[2FA: 5/9\x1b[K\nB: 1/9\x1b[K\n"
           "\x1b[2F\x1b[JB: retry\nA: 5/9\x1b[K\nB: 1/9\x1b[K\n";
}

void TestFlashTool::progressBoard() {
    QFETCH(bool, terminal);
    QFETCH(int, ports);
    QFETCH(QStringList, ops);
    QFETCH(QString, printed);
    std::vector<std::string> labels{"A", "B"};
    // Keeps "A" alone for one port, or both labels for two.
    labels.resize(std::size_t(ports));
    ProgressBoard board(labels, terminal);
    std::string out;
    // The board returns the text to print instead of printing it, so concatenating the results
    // gives the exact byte stream, escapes included.
    for (const QString& op : ops) {
        const QStringList w = op.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("c"))
            out += board.close();
        else if (w[0] == QLatin1String("u"))
            out += board.update(w[1].toUInt(), w[2].toStdString());
        else
            out += board.note(w[1].toUInt(), w[2].toStdString());
    }
    QCOMPARE(QString::fromStdString(out), printed);
}

// Event i of a row must produce step i, so both lists have equal length. The job covers pages 0 to
// 2. A retry count of N allows N resends after the first send. "end" carries the numeric exit
// code.
void TestFlashTool::job_data() {
    QTest::addColumn<bool>("fast");
    QTest::addColumn<int>("command"); // ToolCommand
    QTest::addColumn<int>("retries");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("steps"); // describe() of each event's step

    const int graphics = int(ToolCommand::Graphics);
    const int firmware = int(ToolCommand::Firmware);
    QTest::newRow("graphics at the line's speed")
        << false << graphics << 3 << QStringList{"start", "page 0", "page 1", "page 2"}
        << QStringList{"page 0", "page 1", "page 2", "end 0"};
    // Command 10 moves the controller to 115200 and command 9 back to 9600. The port is re-clocked
    // after the confirmation, since the answer still arrives at the old speed; the next frame then
    // goes out at the new one.
    QTest::newRow("fast: up, pages, down")
        << true << graphics << 3
        << QStringList{"start", "ok 10", "page 0", "page 1", "page 2", "ok 9"}
        << QStringList{"cmd 10", "baud 115200, page 0", "page 1", "page 2",
                       "cmd 9",  "baud 9600, end 0"};
    // With one retry, page 0 is sent twice. The failure is remembered while command 9 takes the
    // controller back to 9600, and reported as end 4 once that is confirmed.
    QTest::newRow("fast: page given up, line still goes back")
        << true << graphics << 1 << QStringList{"start", "ok 10", "timeout", "timeout", "ok 9"}
        << QStringList{"cmd 10", "baud 115200, page 0", "page 0", "cmd 9", "baud 9600, end 4"};
    // Two retries mean three sends of page 0. A timeout, a refusal and another timeout use them up
    // together; separate counters would have allowed a fourth.
    QTest::newRow("refusals and timeouts share the retries")
        << false << graphics << 2 << QStringList{"start", "timeout", "no 11", "timeout"}
        << QStringList{"page 0", "page 0", "page 0", "end 4"};
    // A lost answer to a switch: the controller is asked where it is, the new speed first.
    QTest::newRow("fast: switch up unanswered, found at 115200")
        << true << graphics << 0
        << QStringList{"start", "timeout", "ok 1", "page 0", "page 1", "page 2", "ok 9"}
        << QStringList{"cmd 10", "baud 115200, cmd 1", "page 0", "page 1", "page 2",
                       "cmd 9",  "baud 9600, end 0"};
    // Each speed is asked within the resend budget before the next is tried: a lost answer to
    // the test is as likely as one to the switch.
    QTest::newRow("fast: switch up unanswered, found at 9600, switch sent again")
        << true << graphics << 1
        << QStringList{"start", "timeout", "timeout", "timeout", "ok 1", "ok 10"}
        << QStringList{"cmd 10", "baud 115200, cmd 1", "cmd 1", "baud 9600, cmd 1",
                       "cmd 10", "baud 115200, page 0"};
    QTest::newRow("fast: switch up and the first test unanswered, found at 115200")
        << true << graphics << 1 << QStringList{"start", "timeout", "timeout", "ok 1"}
        << QStringList{"cmd 10", "baud 115200, cmd 1", "cmd 1", "page 0"};
    // Two tests at each speed go unanswered, so the job ends with no page and no command 9 sent.
    QTest::newRow("fast: switch up unanswered, found at neither")
        << true << graphics << 1
        << QStringList{"start", "timeout", "timeout", "timeout", "timeout", "timeout"}
        << QStringList{"cmd 10", "baud 115200, cmd 1", "cmd 1", "baud 9600, cmd 1",
                       "cmd 1",  "baud 115200, end 4"};
    // A refusal, unlike silence, shows that the controller is still listening at 9600. The switch
    // is simply repeated without a search, and there is nothing to switch back from.
    QTest::newRow("fast: switch up refused past the retries, no switch back")
        << true << graphics << 1 << QStringList{"start", "no 10", "no 10"}
        << QStringList{"cmd 10", "cmd 10", "end 4"};
    QTest::newRow("fast: switch up refused, then taken")
        << true << graphics << 1 << QStringList{"start", "no 10", "ok 10"}
        << QStringList{"cmd 10", "cmd 10", "baud 115200, page 0"};
    // After a switch down the search starts at 9600, the speed just asked for. An answer there
    // proves that the switch worked, so the job ends without repeating command 9.
    QTest::newRow("fast: switch back unanswered, found at 9600")
        << true << graphics << 0
        << QStringList{"start", "ok 10", "page 0", "page 1", "page 2", "timeout", "ok 1"}
        << QStringList{"cmd 10", "baud 115200, page 0", "page 1", "page 2",
                       "cmd 9",  "baud 9600, cmd 1",    "end 0"};
    // Two tests at 9600 fail and one at 115200 is answered, so the controller never switched.
    // Command 9 is repeated at 115200, and the port is re-clocked once it is confirmed.
    QTest::newRow("fast: switch back unanswered, found at 115200, sent again")
        << true << graphics << 1 << QStringList{"start",   "ok 10",   "page 0",  "page 1", "page 2",
                                                "timeout", "timeout", "timeout", "ok 1",   "ok 9"}
        << QStringList{"cmd 10", "baud 115200, page 0", "page 1", "page 2",
                       "cmd 9",  "baud 9600, cmd 1",    "cmd 1",  "baud 115200, cmd 1",
                       "cmd 9",  "baud 9600, end 0"};
    // The interrupt itself produces an empty step: the job waits for page 0's outcome, then ends
    // with 6. The event after the end is ignored.
    QTest::newRow("ctrl-c ends after the page in flight")
        << false << graphics << 3 << QStringList{"start", "ctrl-c", "page 0", "page 1"}
        << QStringList{"page 0", "", "end 6", ""};
    // Once interrupted, a page that times out isn't resent, though three retries remain. The job
    // goes straight to command 9.
    QTest::newRow("fast: ctrl-c, then back to 9600")
        << true << graphics << 3 << QStringList{"start", "ok 10", "ctrl-c", "timeout", "ok 9"}
        << QStringList{"cmd 10", "baud 115200, page 0", "", "cmd 9", "baud 9600, end 6"};
    // The switch was already sent, so its confirmation still has to be followed to 115200. From
    // there command 9 goes out in place of page 0.
    QTest::newRow("fast: ctrl-c during the switch up sends no page")
        << true << graphics << 3 << QStringList{"start", "ctrl-c", "ok 10", "ok 9"}
        << QStringList{"cmd 10", "", "baud 115200, cmd 9", "baud 9600, end 6"};
    // Confirming the last page completes the transfer, so the result is 0 rather than 6 despite
    // the interrupt.
    QTest::newRow("ctrl-c on the last page: the image is whole")
        << false << graphics << 3 << QStringList{"start", "page 0", "page 1", "ctrl-c", "page 2"}
        << QStringList{"page 0", "page 1", "page 2", "", "end 0"};
    // A confirmation counts just when it matches what is outstanding. Another page's address or
    // another command's code gives an empty step, and page 0 is still awaited afterwards.
    QTest::newRow("stray answers move nothing")
        << false << graphics << 3 << QStringList{"start", "page 5", "ok 1", "ok 9", "page 0"}
        << QStringList{"page 0", "", "", "", "page 1"};
    // With the port gone no command 9 can be sent, so the job ends at once with 5 and ignores the
    // later timeout.
    QTest::newRow("port lost mid-transfer")
        << true << graphics << 3 << QStringList{"start", "ok 10", "lost", "timeout"}
        << QStringList{"cmd 10", "baud 115200, page 0", "end 5", ""};
    // Firmware ends with command 3 instead of command 9. Its confirmation alone lets the port
    // return to 9600.
    QTest::newRow("fast firmware: the upgrade brings the line back")
        << true << firmware << 3
        << QStringList{"start", "ok 10", "page 0", "page 1", "page 2", "ok 3"}
        << QStringList{"cmd 10", "baud 115200, page 0", "page 1", "page 2",
                       "cmd 3",  "baud 9600, end 0"};
    // Never sent twice: after its restart the controller is asked at 9600.
    QTest::newRow("fast firmware: upgrade unanswered, the controller answers at 9600")
        << true << firmware << 3
        << QStringList{"start", "ok 10", "page 0", "page 1", "page 2", "timeout", "timeout", "ok 1"}
        << QStringList{"cmd 10", "baud 115200, page 0", "page 1",           "page 2",
                       "cmd 3",  "wait 2000",           "baud 9600, cmd 1", "end 0"};
    // The test after the restart has the usual budget: with one retry it is sent twice, then the
    // job ends with 4.
    QTest::newRow("fast firmware: upgrade unanswered, no answer at 9600")
        << true << firmware << 1 << QStringList{"start",   "ok 10",   "page 0",  "page 1", "page 2",
                                                "timeout", "timeout", "timeout", "timeout"}
        << QStringList{"cmd 10",    "baud 115200, page 0", "page 1", "page 2", "cmd 3",
                       "wait 2000", "baud 9600, cmd 1",    "cmd 1",  "end 4"};
    // Three retries are available, yet a refused upgrade ends the job on the first refusal.
    QTest::newRow("firmware: upgrade refused, not sent again")
        << false << firmware << 3 << QStringList{"start", "page 0", "page 1", "page 2", "no 3"}
        << QStringList{"page 0", "page 1", "page 2", "cmd 3", "end 4"};
    QTest::newRow("test: resent, then answered")
        << false << int(ToolCommand::Test) << 1 << QStringList{"start", "timeout", "ok 1"}
        << QStringList{"cmd 1", "cmd 1", "end 0"};
    QTest::newRow("test: no answer")
        << false << int(ToolCommand::Test) << 1 << QStringList{"start", "timeout", "timeout"}
        << QStringList{"cmd 1", "cmd 1", "end 4"};
    // No page is in flight, so the interrupt ends the job without waiting. The late version answer
    // changes nothing.
    QTest::newRow("version: ctrl-c ends at once")
        << false << int(ToolCommand::Version) << 3 << QStringList{"start", "ctrl-c", "ok 13"}
        << QStringList{"cmd 13", "end 6", ""};
}

void TestFlashTool::job() {
    QFETCH(bool, fast);
    QFETCH(int, command);
    QFETCH(int, retries);
    QFETCH(QStringList, events);
    QFETCH(QStringList, steps);
    const auto table = preparedTable();
    // The braces at the end give the first and last page, both included, so {0, 2} is three pages.
    // Columns hold the command as an int and it is cast back here.
    PortJob job(JobSettings{ToolCommand(command), cBaud9600, fast, retries, {0, 2}}, table.get());
    QStringList got;
    for (const QString& event : events)
        got << describe(play(job, event));
    // Comparing whole lists also catches a step that should have been empty.
    QCOMPARE(got, steps);
}

// The words a user needs: what went wrong and that the controller holds a partial image.
void TestFlashTool::jobNotes() {
    const auto table = preparedTable();
    const auto notes = [](const JobStep& step) {
        std::string all;
        for (const std::string& line : step.notes)
            all += line + '\n';
        return QString::fromStdString(all);
    };
    // No retries: page 0 is confirmed, so the first timeout on page 1 gives up. The notes must
    // name page 1 and count 1 of 3 pages confirmed.
    PortJob givingUp(JobSettings{ToolCommand::Graphics, cBaud9600, false, 0, {0, 2}}, table.get());
    givingUp.start();
    givingUp.answered(responseFrame(cmd_ProgramFlashPage, 0));
    const QString gaveUp = notes(givingUp.timedOut());
    QVERIFY2(gaveUp.contains("strona 1: brak potwierdzenia mimo 0 ponownych wysłań"),
             qPrintable(gaveUp));
    QVERIFY2(gaveUp.contains("niepełny obraz graficzny (potwierdzono 1 z 3 stron)"),
             qPrintable(gaveUp));

    // Pages 16 to 20 make five, and the first one isn't page 0. The count in the note must
    // therefore be relative to the range: confirming page 16, at address 4096, gives 1 of 5.
    PortJob firmware(JobSettings{ToolCommand::Firmware, cBaud9600, false, 3, {16, 20}},
                     table.get());
    firmware.start();
    firmware.interrupt();
    const QString stopped = notes(firmware.answered(responseFrame(cmd_ProgramFlashPage, 16 * 256)));
    QVERIFY2(stopped.contains("niepełny firmware (potwierdzono 1 z 5 stron)"), qPrintable(stopped));

    // A version query has no pages, hence the empty range. The whole text is compared here: 102
    // must print as 1.02 and the hardware number 2 as 2.00.
    PortJob version(JobSettings{ToolCommand::Version, cBaud9600, false, 3, {}}, table.get());
    version.start();
    QCOMPARE(notes(version.answered(responseFrame(cmd_GetVersion, 102, rec_ResponseOK, 2))),
             QStringLiteral("Wersja firmware 1.02. Wersja sprzętowa 2.00\n"));
}

// Generates a main() without an application object, so the tests can't rely on an event loop. The
// moc output is included below because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_APPLESS_MAIN(TestFlashTool)
#include "tst_flash_tool.moc"
