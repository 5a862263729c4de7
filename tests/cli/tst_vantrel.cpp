// vantrel from outside, as a script runs it: against vantrel-sim on pseudo-terminals, what reached
// the controller read from its log; the exit codes when answers are lost; the JSON lines parsed
// back; the preview against the simulated display, pixel for pixel.
#include "ControllerModel.h"
#include "DisplayRender.h"
#include "Frames.h"
#include "SimController.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using vantrel::test::Controller;
using vantrel::test::cProgramWaitMs;
using vantrel::test::finish;
using vantrel::test::Run;

namespace {

// The arguments go to the program as a list, with no shell between, so a port name with quotes or
// backslashes needs no escaping. finish() gives back the exit code and both output streams.
Run vantrelRun(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VANTREL_PATH), arguments);
    return finish(process);
}

// The frames the PC sent, as the controller's log shows them: "<< hex  words".
QStringList framesReceived(const QString& log) {
    // Keeps the order of the log and cuts the three characters of the mark: "<< 1B 01
    // cmd_TestConnect;" becomes "1B 01  cmd_TestConnect;". Other lines are dropped, so an empty
    // list means that no frame was logged.
    QStringList frames;
    for (const QString& line : log.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("<< ")))
            frames.push_back(line.mid(3));
    return frames;
}

// The bytes of a logged frame line, up to the two spaces before its words.
QByteArray frameBytes(const QString& line) {
    // fromHex() skips what is not a hex digit, so the single spaces do no harm, but the c and d of
    // "cmd" would be read as digits; hence the cut before the words.
    return QByteArray::fromHex(line.section(QStringLiteral("  "), 0, 0).toLatin1());
}

} // namespace

// A test starts its own simulated controller, runs the program against that controller's link,
// then judges the exit code, the output and, where it matters, the frames in the controller's log.
// The controllers are local to the test, so each row of a table begins with a fresh one and no
// speed or brightness carries over.
class TestVantrel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void speedSwitchesBothEnds_data();
    void speedSwitchesBothEnds();
    void exitCodes_data();
    void exitCodes();
    void usageRefusedBeforeThePortOpens();
    void jsonLinesParseBack();
    void previewIsTheSimulatedDisplay_data();
    void previewIsTheSimulatedDisplay();
    void interruptedEndsWith6();

private:
    // Given to each Controller and used for the pictures. As a member it outlives the controllers
    // local to the tests, and its destructor removes the directory.
    QTemporaryDir dir_;
};

void TestVantrel::initTestCase() {
    // When initTestCase() fails, QTest skips the other tests, so none runs without a directory.
    QVERIFY(dir_.isValid());
}

// The last two columns are pieces to search for: one in the words of the logged frame, one right
// after "link: " in the program's output.
void TestVantrel::commands_data() {
    QTest::addColumn<QStringList>("simulator"); // the controller's own options
    QTest::addColumn<QStringList>("arguments"); // after --port
    QTest::addColumn<QString>("received");      // the words of the frame in the controller's log
    QTest::addColumn<QString>("said");          // the program's note

    QTest::newRow("test") << QStringList{} << QStringList{"test"} << "cmd_TestConnect;"
                          << "sterownik odpowiada";
    // The controller sends whole numbers and the program places the point: 205 is shown as 2.05,
    // board 3 as 3.00.
    QTest::newRow("version") << QStringList{"--firmware", "205", "--board", "3"}
                             << QStringList{"version"} << "cmd_GetVersion;"
                             << "Wersja firmware 2.05. Wersja sprzętowa 3.00";
    QTest::newRow("restart") << QStringList{} << QStringList{"restart"} << "cmd_Restart;"
                             << "sterownik uruchamia się ponownie i wraca na 9600 bit/s";
    QTest::newRow("clear") << QStringList{} << QStringList{"clear"} << "cmd_FillScreen;"
                           << "wyświetlacz wyczyszczony";
    QTest::newRow("brightness set")
        << QStringList{} << QStringList{"brightness", "7"} << "cmd_setJasnosc, jasność 7;"
        << "jasność ustawiona: 7";
    QTest::newRow("brightness auto")
        << QStringList{} << QStringList{"brightness", "auto"} << "cmd_setJasnosc, jasność 0 auto;"
        << "jasność ustawiona: automatyczna";
    // The simulator is told to start at 4, so the level printed must have come from the
    // controller; without that option it answers automatic, as the next row shows.
    QTest::newRow("brightness read")
        << QStringList{"--brightness", "4"} << QStringList{"brightness"} << "cmd_getJasnosc;"
        << "jasność: 4";
    QTest::newRow("brightness read, automatic")
        << QStringList{} << QStringList{"brightness"} << "cmd_getJasnosc;"
        << "jasność: automatyczna";
    QTest::newRow("graphic") << QStringList{} << QStringList{"graphic", "12"}
                             << "cmd_putLogo, grafika 12;"
                             << "grafika 12 na wyświetlaczu";
    QTest::newRow("text") << QStringList{}
                          << QStringList{"text",     "Łódź 5", "--font",       "1",
                                         "--x",      "4",      "--y",          "2",
                                         "--colour", "czarny", "--background", "czerwony"}
                          << "cmd_putText, tekst \"Łódź 5\", x 4 y 2, czcionka 1, kolor 0 tło 1;"
                          << "tekst na wyświetlaczu";
    // The options left out show their defaults in the log: top 0, height 32, vertical step 0, font
    // 0, colour 1 on 0.
    QTest::newRow("window") << QStringList{}
                            << QStringList{"window", "8",      "--text", "Sztuk: 12", "--step-x",
                                           "0",      "--left", "10",     "--width",   "60"}
                            << "cmd_putTextFrame, okno 8, tekst \"Sztuk: 12\", lewo 10 góra 0 "
                               "szerokość 60 wysokość 32, kroki 0 0, czcionka 0, kolor 1 tło 0;"
                            << "okno 8 ustawione";
    // With no options the window covers the whole 128 by 32 display and its text carries its own
    // number. The piece stops after the steps, so this row leaves font and colours unchecked.
    QTest::newRow("window as the Flasher starts it")
        << QStringList{} << QStringList{"window", "3"}
        << "cmd_putTextFrame, okno 3, tekst \"Dyn. Tekst 3\", lewo 0 góra 0 szerokość 128 "
           "wysokość 32, kroki 5 0,"
        << "okno 3 ustawione";
}

void TestVantrel::commands() {
    QFETCH(QStringList, simulator);
    QFETCH(QStringList, arguments);
    QFETCH(QString, received);
    QFETCH(QString, said);
    Controller controller(dir_, QStringLiteral("commands"), QStringList{"--no-pace"} + simulator,
                          true);
    const Run run = vantrelRun(QStringList{"--port", controller.link()} + arguments);
    QVERIFY2(run.code == 0, qPrintable(run.out + run.err));
    // What the controller answered is the result: on standard output, where a script reads it.
    QVERIFY2(run.out.contains(controller.link() + ": " + said), qPrintable(run.out));
    QVERIFY(run.out.contains(controller.link() + ": zrobione (0)"));
    const QStringList frames = framesReceived(controller.log());
    // Exactly one: the program sends nothing ahead of the command and does not repeat a command
    // that was answered.
    QCOMPARE(frames.size(), 1);
    QVERIFY2(frames.front().contains(received), qPrintable(frames.front()));
}

// Both ends move: the next command at the new speed is answered. A lost answer to the switch
// has the program look for the controller, which went where it was sent.
void TestVantrel::speedSwitchesBothEnds_data() {
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("back");

    QTest::newRow("up") << QStringList{} << "115200"
                        << "9600";
    // Just the first answer is lost, the one to the switch; the search that follows is answered,
    // and so the run still ends with 0.
    QTest::newRow("up, answer lost") << QStringList{"--drop-at", "1"} << "115200"
                                     << "9600";
}

void TestVantrel::speedSwitchesBothEnds() {
    QFETCH(QStringList, simulator);
    QFETCH(QString, speed);
    QFETCH(QString, back);
    Controller controller(dir_, QStringLiteral("speed"), QStringList{"--no-pace"} + simulator,
                          true);
    const Run run = vantrelRun({"--port", controller.link(), "speed", speed});
    QVERIFY2(run.code == 0, qPrintable(run.out + run.err));
    QVERIFY2(run.out.contains("linia pracuje na " + speed + " bit/s"), qPrintable(run.out));
    // Each run is a new process that knows nothing of the one before, so an answer at this speed
    // shows that the controller really moved.
    QCOMPARE(vantrelRun({"--port", controller.link(), "--speed", speed, "test"}).code, 0);
    QCOMPARE(vantrelRun({"--port", controller.link(), "--speed", speed, "speed", back}).code, 0);
    // Without --speed the port opens at 9600, so this is answered only if the way back worked too;
    // for the same reason the column back has to hold 9600.
    QCOMPARE(vantrelRun({"--port", controller.link(), "test"}).code, 0);
}

void TestVantrel::exitCodes_data() {
    QTest::addColumn<QStringList>("arguments"); // "LINK" is the controller's, which answers nothing
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");

    // Help ends with 0 and is the one row here that succeeds.
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Kody wyjścia";
    QTest::newRow("usage") << QStringList{"--port", "LINK"} << 2 << "brak polecenia";
    QTest::newRow("test unanswered") << QStringList{"--port", "LINK", "--retries", "1", "test"} << 4
                                     << "poddaję się po 1 ponownym wysłaniu polecenia test";
    QTest::newRow("text unanswered") << QStringList{"--port", "LINK", "--retries", "0", "text", "a"}
                                     << 4 << "sterownik nie potwierdził (4)";
    QTest::newRow("speed unanswered, the search finds nothing")
        << QStringList{"--port", "LINK", "--retries", "0", "speed", "115200"} << 4
        << "sterownik nie potwierdził (4)";
    QTest::newRow("no such port") << QStringList{"--port", "/nonexistent/tty", "version"} << 5
                                  << "błąd portu (5)";
    // The two ports end with 4 and 5, and the program returns the higher. The text looked for
    // belongs to the silent port, which shows that the one that failed to open did not stop the
    // other.
    QTest::newRow("the worst of several ports")
        << QStringList{"--port", "LINK", "--port", "/nonexistent/tty", "--retries", "0", "test"}
        << 5 << "sterownik nie potwierdził (4)";
}

void TestVantrel::exitCodes() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    // --drop-every 1 loses every answer, so a command sent here can end only by giving up.
    Controller controller(dir_, QStringLiteral("silent"), {"--no-pace", "--drop-every", "1"});
    // The anchors limit the change to an argument that is exactly LINK. The link is known only
    // once the controller exists, which is why the table holds a placeholder.
    arguments.replaceInStrings(QRegularExpression("^LINK$"), controller.link());
    const Run run = vantrelRun(arguments);
    QCOMPARE(run.code, code);
    // The rows do not say which stream carries the words, so both are searched.
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
}

// A value refused is refused before any port is opened: nothing reaches the controller.
void TestVantrel::usageRefusedBeforeThePortOpens() {
    // This controller would answer, so an empty log at the end means that nothing was sent, not
    // that something got lost.
    Controller controller(dir_, QStringLiteral("untouched"), {"--no-pace"}, true);
    // One case for each kind of refusal: a level, a text the controller cannot show, a graphic, a
    // step beyond a byte, and an option of another command.
    for (const QStringList& tail :
         {QStringList{"brightness", "16"}, QStringList{"text", "€"}, QStringList{"graphic", "0"},
          QStringList{"window", "1", "--step-x", "200"}, QStringList{"test", "--x", "1"}}) {
        const Run run = vantrelRun(QStringList{"--port", controller.link()} + tail);
        QCOMPARE(run.code, 2);
        // A script that reads standard output must not take a refusal for a result.
        QVERIFY(run.out.isEmpty());
    }
    QCOMPARE(framesReceived(controller.log()), QStringList());
}

// One object per port on stdout, the human lines on stderr; a port's name with quotes and
// backslashes comes back as it was given.
void TestVantrel::jsonLinesParseBack() {
    // The name is a"b\c once the C++ escapes are gone; both special characters must be escaped in
    // the JSON for the lines to parse.
    Controller answering(dir_, QStringLiteral("a\"b\\c"), {"--no-pace", "--firmware", "310"});
    Controller silent(dir_, QStringLiteral("silent"), {"--no-pace", "--drop-every", "1"});
    const Run run = vantrelRun({"--json", "--retries", "0", "--port", answering.link(), "--port",
                                silent.link(), "version"});
    // One port succeeds and one gives up, and the failure decides the code of the whole run.
    QCOMPARE(run.code, 4);
    QVERIFY(run.err.contains(answering.link() + ": zrobione (0)"));
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // Sorted by port name, since the test does not count on the order of the lines.
    QMap<QString, QJsonObject> byPort;
    for (const QString& line : lines) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(line));
        byPort.insert(document.object().value("port").toString(), document.object());
    }
    // A port that is missing, or whose name came back changed, gives an empty object, and the
    // comparison of its command then fails.
    const QJsonObject good = byPort.value(answering.link());
    QCOMPARE(good.value("command").toString(), QStringLiteral("version"));
    // The raw number of the answer, not the 3.10 written for people. WersjaPCB is 1 although no
    // --board was given: that is the simulator's default.
    QCOMPARE(good.value("Wersja").toInt(), 310);
    QCOMPARE(good.value("WersjaPCB").toInt(), 1);
    QCOMPARE(good.value("Response").toInt(), int(vantrel::rec_ResponseOK));
    QCOMPARE(good.value("ok").toBool(), true);
    QCOMPARE(good.value("exit").toInt(), 0);
    // toInteger() returns 0 for a missing or non-numeric value, which would pass the next check,
    // so the type is tested first.
    QVERIFY(good.value("milliseconds").isDouble());
    QVERIFY(good.value("milliseconds").toInteger() >= 0);

    const QJsonObject lost = byPort.value(silent.link());
    QCOMPARE(lost.value("ok").toBool(), false);
    QCOMPARE(lost.value("exit").toInt(), 4);
    // Without an answer there is no version, and the field is left out rather than filled with a
    // zero.
    QVERIFY(!lost.contains("Wersja"));
}

void TestVantrel::previewIsTheSimulatedDisplay_data() {
    QTest::addColumn<QStringList>("text"); // the text and its options

    QTest::newRow("first font") << QStringList{"Odjazd 12:45", "--x", "2", "--y", "1"};
    // x -3 starts the text left of the display, so the cut at that edge is compared as well; the
    // last row does the same at the right edge.
    QTest::newRow("Polish letters, second font")
        << QStringList{"Zażółć gęślą", "--font", "1", "--x", "-3", "--y", "4"};
    QTest::newRow("red ground, large font")
        << QStringList{"42", "--font", "9", "--colour", "czarny", "--background", "czerwony"};
    QTest::newRow("partly off the display") << QStringList{"Daleko", "--x", "110", "--y", "20"};
}

// The picture written is the controller's display as the simulator draws it from the frame that
// reached it: each of its pixels a square of the picture's.
void TestVantrel::previewIsTheSimulatedDisplay() {
    QFETCH(QStringList, text);
    Controller controller(dir_, QStringLiteral("drawn"), {"--no-pace"}, true);
    const QString picture = dir_.filePath(QStringLiteral("preview.png"));
    // The rows share one file name; a picture left by the row before must not stand in for one
    // that was never written.
    QFile::remove(picture);
    const Run run = vantrelRun(QStringList{"--port", controller.link(), "text"} + text +
                               QStringList{"--preview", picture});
    QVERIFY2(run.code == 0, qPrintable(run.out + run.err));
    const QStringList frames = framesReceived(controller.log());
    QCOMPARE(frames.size(), 1);

    // A model of the test's own, fed with the logged bytes. The expected picture thus comes from
    // what went over the line and not from the options, so an error in the frame would show up as
    // well.
    vantrel::sim::ControllerModel model;
    const QByteArray frame = frameBytes(frames.front());
    model.feed(std::span(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                         std::size_t(frame.size())));
    // Makes sure the frame was taken as a static text before the picture is drawn from it.
    QVERIFY(model.display().staticText);
    const QImage display = vantrel::sim::renderDisplay(model.display());

    const QImage preview(picture);
    // A file that is missing or unreadable loads as a null image.
    QVERIFY(!preview.isNull());
    QCOMPARE(preview.width() % vantrel::cDisplayWidth, 0);
    // A preview 384 pixels wide has scale 3 on the 128-pixel display, and its height must then be
    // 96. The size is compared before the loop, so that x / scale and y / scale stay inside the
    // display.
    const int scale = preview.width() / vantrel::cDisplayWidth;
    QVERIFY(scale >= 3);
    QCOMPARE(preview.size(), display.size() * scale);
    int lit = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) {
            // The division maps each square back to its one pixel: at scale 3, x 0 to 2 gives 0
            // and x 3 to 5 gives 1.
            const QRgb shown = display.pixel(x / scale, y / scale);
            if (preview.pixel(x, y) != shown)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            // Counts pixels with some red in them; without this, two wholly black pictures would
            // pass as equal.
            lit += qRed(shown) > 0 ? 1 : 0;
        }
    // Something of the text or its ground shows in every row's picture.
    QVERIFY(lit > 0);

    // Drawn alone, without a port, the picture is the same.
    const QString alone = dir_.filePath(QStringLiteral("alone.png"));
    QCOMPARE(vantrelRun(QStringList{"text"} + text + QStringList{"--preview", alone}).code, 0);
    // QImage compares the pixels, so the two files themselves need not match byte for byte.
    QCOMPARE(QImage(alone), preview);
}

// Ctrl-C while a command waits for its answer: the program ends at once with 6.
void TestVantrel::interruptedEndsWith6() {
    // No answer ever comes, and with 100 retries the program is still waiting when the signal
    // arrives.
    Controller controller(dir_, QStringLiteral("waiting"), {"--no-pace", "--drop-every", "1"},
                          true);
    QProcess process;
    process.start(QStringLiteral(VANTREL_PATH),
                  {"--port", controller.link(), "--retries", "100", "test"});
    // A process that did not start has the id 0, and kill() with 0 would send SIGINT to the test's
    // own process group.
    QVERIFY(process.waitForStarted(cProgramWaitMs));
    // Once its first frame is on the line, the program has its Ctrl-C handler.
    QTest::qWait(1000);
    ::kill(pid_t(process.processId()), SIGINT);
    const Run run = finish(process);
    // A program without its handler would be ended by the signal itself; the code 6 and the line
    // below show that it closed in its own way.
    QCOMPARE(run.code, 6);
    QVERIFY(run.out.contains(controller.link() + ": przerwane (6)"));
}

// This file works with QImage, so it takes the application object that QTEST_MAIN chooses from the
// Qt modules built in, not the guiless one.
QTEST_MAIN(TestVantrel)
#include "tst_vantrel.moc"
