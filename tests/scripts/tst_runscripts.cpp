// The scripts the README's commands run: start-gui.sh (through which run.sh starts Flasher) gives
// the program a display that answers, whether DISPLAY names a live server, a server that has
// gone, or nothing; fuzz.sh keeps to the time FUZZ_SECONDS gives it.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

constexpr int cWaitMs = 60000; // Xvfb starts slowly on a loaded machine

const QString cScript = QStringLiteral(VANTREL_SOURCE_DIR "/scripts/start-gui.sh");
const QString cFuzz = QStringLiteral(VANTREL_SOURCE_DIR "/scripts/fuzz.sh");

// A display number with no server behind it.
QString deadDisplay() {
    for (int n = 87;; ++n)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)))
            return QString(":%1").arg(n);
}

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(cWaitMs))
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// What the started program reports: whether its display answers, and the Qt platform it gets.
const QString cProbe =
    QStringLiteral("if xset q >/dev/null 2>&1; then echo \"answers $QT_QPA_PLATFORM\"; "
                   "else echo \"silent $DISPLAY\"; fi");

} // namespace

class TestRunScripts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programGetsADisplayThatAnswers_data();
    void programGetsADisplayThatAnswers();
    void liveDisplayIsUsedAsItIs();
    void fuzzTimeIsAWholeNumber_data();
    void fuzzTimeIsAWholeNumber();
};

void TestRunScripts::initTestCase() {
    for (const char* tool : {"xvfb-run", "xset"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QString("%1 is missing: scripts/setup.sh installs it").arg(tool)));
}

void TestRunScripts::programGetsADisplayThatAnswers_data() {
    QTest::addColumn<QString>("display"); // empty: unset
    QTest::addColumn<QString>("said");
    QTest::newRow("a display that has gone") << deadDisplay() << "does not answer";
    QTest::newRow("no display") << QString() << "no display found";
}

void TestRunScripts::programGetsADisplayThatAnswers() {
    QFETCH(QString, display);
    QFETCH(QString, said);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WAYLAND_DISPLAY");
    if (display.isEmpty())
        env.remove("DISPLAY");
    else
        env.insert("DISPLAY", display);
    const Run result = run(cScript, {"sh", "-c", cProbe}, env);
    QVERIFY2(result.output.contains(said), qPrintable(result.output));
    QVERIFY2(result.output.contains("answers xcb"), qPrintable(result.output));
    QCOMPARE(result.exitCode, 0);
}

// Under a live server (here an Xvfb of the test's own) no second one is started.
void TestRunScripts::liveDisplayIsUsedAsItIs() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WAYLAND_DISPLAY");
    const QString inner = QString("echo \"outer $DISPLAY\"; %1 sh -c 'echo \"inner $DISPLAY\"; %2'")
                              .arg(cScript, QString(cProbe).replace('\'', "'\\''"));
    const Run result = run("xvfb-run", {"-a", "sh", "-c", inner}, env);
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.output.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith("outer :"), qPrintable(result.output));
    QCOMPARE(lines[1].mid(6), lines[0].mid(6));
    QCOMPARE(lines[2], QString("answers xcb"));
}

// Neither row builds or runs a target: 0 would let libFuzzer run for ever, and a word is no time.
void TestRunScripts::fuzzTimeIsAWholeNumber_data() {
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("0 skips fuzzing") << "0" << 0 << "FUZZ_SECONDS=0, not fuzzing";
    QTest::newRow("not a number") << "1m" << 2 << "whole number of seconds, not '1m'";
}

void TestRunScripts::fuzzTimeIsAWholeNumber() {
    QFETCH(QString, seconds);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FUZZ_SECONDS", seconds);
    const Run result = run(cFuzz, {}, env);
    QVERIFY2(result.output.contains(said), qPrintable(result.output));
    QCOMPARE(result.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestRunScripts)
#include "tst_runscripts.moc"
