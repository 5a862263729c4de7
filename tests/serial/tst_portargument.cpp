// --port as the programs themselves read it: from main()'s argv, in the system's bytes. The test
// starts itself as the program (Flasher or Demo) with a device named by a link whose name is not
// valid UTF-8, works the window from inside, and plays the far end on a pseudo-terminal.
#include "Build.h"
#include "PtyPair.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vantrel {
// The programs' start-ups (flasher/Startup.h, demo/Startup.h: both headers share one name).
int runFlasher(int& argc, char** argv);
int runDemo(int& argc, char** argv);
} // namespace vantrel

namespace {

QByteArray wire(const vantrel::Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// The child's side: once the window is up, it says which port its box holds, then opens the port
// the way a user does: Flasher by testing the connection, Demo by "Open" and a typed "A".
void workTheWindow() {
    QTimer::singleShot(0, [] {
        QWidget* window = QApplication::activeWindow();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!window && top->isVisible() && top->findChild<QComboBox*>())
                window = top;
        if (!window)
            return;
        const bool flasher = window->findChild<QComboBox*>("cbComName") != nullptr;
        const auto* box =
            window->findChild<QComboBox*>(flasher ? "cbComName" : "ComboBoxDeviceName");
        std::printf("%s\n", qPrintable(box->currentText()));
        std::fflush(stdout);
        if (flasher) {
            window->findChild<QAbstractButton*>("btnTestConnection")->click();
        } else {
            window->findChild<QAbstractButton*>("SpeedButtonOpenClose")->click();
            QTest::keyClicks(window->findChild<QWidget*>("Memo"), "A");
        }
    });
}

int runChild(int argc, char** argv) {
    // argv: self --child program options...; the program gets self and its options.
    const QByteArray program = argv[2];
    std::memmove(argv + 1, argv + 3, sizeof(char*) * std::size_t(argc - 2)); // with the null
    argc -= 2;
    qAddPreRoutine(workTheWindow);
    return program == "flasher" ? vantrel::runFlasher(argc, argv) : vantrel::runDemo(argc, argv);
}

} // namespace

class TestPortArgument : public QObject {
    Q_OBJECT

private slots:
    void portNamedInTheSystemsBytes_data();
    void portNamedInTheSystemsBytes();

public:
    QByteArray self;
};

void TestPortArgument::portNamedInTheSystemsBytes_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("linkName"); // as the system holds it
    QTest::addColumn<QByteArray>("reaches");  // the far end, once the window opens the port

    const QByteArray testConnection =
        wire(vantrel::withChecksum(vantrel::commandFrame(vantrel::cmd_TestConnect)));
    const QByteArray latin2("\xb3\xf3\x64\xbc"); // "łódź" in ISO-8859-2
    QTest::newRow("Flasher, ISO-8859-2") << QByteArray("flasher") << latin2 << testConnection;
    QTest::newRow("Demo, ISO-8859-2") << QByteArray("demo") << latin2 << QByteArray("A");
    QTest::newRow("Flasher, UTF-8")
        << QByteArray("flasher") << QByteArray("łódź") << testConnection;
    QTest::newRow("Demo, UTF-8") << QByteArray("demo") << QByteArray("łódź") << QByteArray("A");
}

void TestPortArgument::portNamedInTheSystemsBytes() {
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, linkName);
    QFETCH(QByteArray, reaches);
    vantrel::test::PtyPair pty;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray link = QFile::encodeName(dir.path()) + "/port-" + linkName;
    QVERIFY(::symlink(QFile::encodeName(pty.slavePath()).constData(), link.constData()) == 0);
    const QByteArray shown = QFile::encodeName(dir.filePath("shown"));

    QByteArray childProgram = program;
    QByteArray option("--port");
    QByteArray childFlag("--child");
    char* childArgv[] = {self.data(),
                         childFlag.data(),
                         childProgram.data(),
                         option.data(),
                         const_cast<char*>(link.constData()),
                         nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, shown.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, self.constData(), &actions, nullptr, childArgv, environ);
    posix_spawn_file_actions_destroy(&actions);
    QCOMPARE(spawned, 0);

    const QByteArray received = pty.read(reaches.size(), 10000);
    ::kill(child, SIGTERM);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);

    QCOMPARE(received.toHex(' '), reaches.toHex(' '));

    QFile report(QString::fromLocal8Bit(shown));
    QVERIFY(report.open(QIODevice::ReadOnly));
    // The box holds a name Qt can carry that leads to the device: the link's own where it
    // decodes, the device's path where it does not.
    const QString expected = QFile::encodeName(QFile::decodeName(link)) == link
                                 ? QFile::decodeName(link)
                                 : pty.slavePath();
    QCOMPARE(QString::fromLocal8Bit(report.readLine()).trimmed(), expected);
}

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestPortArgument test;
    test.self = QFile::encodeName(QCoreApplication::applicationFilePath());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_portargument.moc"
