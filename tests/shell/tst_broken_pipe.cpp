// No program is ended by a reader that went away: each is started with its standard output on a
// pipe whose reading end is already closed (`prog | head -1` once head has quit), with SIGPIPE as a
// shell leaves it, and must end by itself.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

class TestBrokenPipe : public QObject {
    Q_OBJECT
private slots:
    void outputToAGoneReader_data();
    void outputToAGoneReader();
};

void TestBrokenPipe::outputToAGoneReader_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("Flasher") << VANTREL_FLASHER_PATH << QStringList{"--help"};
    QTest::newRow("Demo") << VANTREL_DEMO_PATH << QStringList{"--help"};
    QTest::newRow("vantrel-flash") << VANTREL_FLASH_PATH << QStringList{"--help"};
    QTest::newRow("vantrel") << VANTREL_PATH << QStringList{"--help"};
    QTest::newRow("vantrel-sim") << VANTREL_SIM_PATH << QStringList{"--help"};
    QTest::newRow("vantrel-decode help") << VANTREL_DECODE_PATH << QStringList{"--help"};
    // A log far bigger than a pipe holds, decoded into the gone reader.
    QTest::newRow("vantrel-decode log") << VANTREL_DECODE_PATH << QStringList{"big.log"};
}

void TestBrokenPipe::outputToAGoneReader() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QFile log(dir.filePath("big.log"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    for (int line = 0; line < 20000; ++line)
        log.write("1B 01 0A 00 5B C2 00 00 0D 0A  wielkość: 10\n");
    log.close();

    int ends[2];
    QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]); // the reader is gone before the first line
    const int writeEnd = ends[1];
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([writeEnd] {
        ::dup2(writeEnd, STDOUT_FILENO);
        std::signal(SIGPIPE, SIG_DFL);
    });
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    ::close(writeEnd);
    QVERIFY(finished);
    QVERIFY2(
        process.exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("ended by a signal (exit code %1)").arg(process.exitCode())));
}

QTEST_GUILESS_MAIN(TestBrokenPipe)
#include "tst_broken_pipe.moc"
