// What a serial port is on Windows: one port by each of its names, the port another program holds
// and the line that went away told in words, the line errors as counts.
#include "DeviceTransport.h"
#include "DeviceTransportPlatform.h"
#include "PortName.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <qt_windows.h>

using namespace vantrel::serial;

class TestWindowsPort : public QObject {
    Q_OBJECT
private slots:
    void namesOfOnePort_data();
    void namesOfOnePort();
    void portNamedTwiceIsRefused();
    void portInUse();
    void lostLineInTheSystemsWords();
    void lineErrorsCounted();
    void flashHelpNamesWindowsPorts();
    void updateFileNamedInAnyLetters_data();
    void updateFileNamedInAnyLetters();
    void windowProgramsHelpReachesTheConsole_data();
    void windowProgramsHelpReachesTheConsole();
};

void TestWindowsPort::namesOfOnePort_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("case") << "COM3"
                          << "com3" << true;
    QTest::newRow("device space") << "COM3"
                                  << R"(\\.\COM3)" << true;
    QTest::newRow("device space, any case") << R"(\\.\com12)"
                                            << "Com12" << true;
    QTest::newRow("long path space") << R"(\\?\COM3)"
                                     << "COM3" << true;
    QTest::newRow("DOS colon") << "COM3:"
                               << "COM3" << true;
    QTest::newRow("other number") << "COM3"
                                  << "COM30" << false;
    QTest::newRow("simulator") << "SIM"
                               << "SIM" << false;
}

void TestWindowsPort::namesOfOnePort() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    const auto one = deviceIdentity(first.toLocal8Bit());
    const auto other = deviceIdentity(second.toLocal8Bit());
    QCOMPARE(one.has_value() && one == other, same);
}

// vantrel-flash would give one line two jobs; it refuses before it opens anything.
void TestWindowsPort::portNamedTwiceIsRefused() {
    QProcess flash;
    flash.start(QStringLiteral(VANTREL_FLASH_PATH),
                {"--lang", "pl", "--port", "COM7", "--port", R"(\\.\com7)", "test"});
    QVERIFY(flash.waitForFinished(60000));
    QCOMPARE(flash.exitCode(), 2);
    const QString said = QString::fromUtf8(flash.readAllStandardError());
    QVERIFY2(said.contains(QString::fromUtf8(R"(porty COM7 i \\.\com7 to jedno urządzenie)")),
             qPrintable(said));
}

// Windows refuses a port that another program holds with "access denied"; there are no rights of
// a user on a port to be refused for, so it is the port in use, with the system's code.
void TestWindowsPort::portInUse() {
    const QString systemWords = qt_error_string(ERROR_ACCESS_DENIED);
    const OpenRefusal refusal =
        openRefusal(QSerialPort::PermissionError, platform::accessDeniedTo("COM3"));
    QCOMPARE(refusal, OpenRefusal::InUse);
    QCOMPARE(openFailureText("COM3", systemWords, refusal),
             QString("Nie można otworzyć portu COM3: port jest używany przez inny program"));
    const SystemError reason = openSystemError(0, QString(), refusal);
    QCOMPARE(reason.code, int(ERROR_ACCESS_DENIED));
    QCOMPARE(reason.text, systemWords);
}

// A vanished adapter leaves a Windows error code, which the C library's table would misname.
void TestWindowsPort::lostLineInTheSystemsWords() {
    const QString text = lostLineText(ERROR_GEN_FAILURE, "Unknown error");
    QVERIFY(!text.isEmpty());
    QCOMPARE(text, qt_error_string(ERROR_GEN_FAILURE));
    QCOMPARE(lostLineError(ERROR_GEN_FAILURE, {}).code, int(ERROR_GEN_FAILURE));
    QCOMPARE(lostLineText(0, "Qt's words"), QString("Qt's words"));
}

// ClearCommError gives flags that clear when read: each flag seen counts one, and a count only
// grows.
void TestWindowsPort::lineErrorsCounted() {
    DriverErrorCounters counts;
    platform::addCommErrors(counts, CE_FRAME | CE_RXPARITY);
    platform::addCommErrors(counts, CE_FRAME | CE_OVERRUN | CE_BREAK | CE_RXOVER);
    platform::addCommErrors(counts, CE_TXFULL); // not a line error of the received side
    platform::addCommErrors(counts, 0);
    QCOMPARE(counts.frame, 2u);
    QCOMPARE(counts.parity, 1u);
    QCOMPARE(counts.overrun, 1u);
    QCOMPARE(counts.brk, 1u);
    QCOMPARE(counts.bufferOverrun, 1u);
}

// The help's examples are the names a Windows port goes by, not Linux's device paths.
void TestWindowsPort::flashHelpNamesWindowsPorts() {
    QProcess flash;
    flash.start(QStringLiteral(VANTREL_FLASH_PATH), {"--lang", "pl", "--help"});
    QVERIFY(flash.waitForFinished(60000));
    QCOMPARE(flash.exitCode(), 0);
    const QString said = QString::fromUtf8(flash.readAllStandardOutput());
    QVERIFY2(said.contains(QString::fromUtf8(
                 R"(port z listy systemu (COM3), ścieżka urządzenia (\\.\COM12))")),
             qPrintable(said));
    QVERIFY2(!said.contains("ttyUSB") && !said.contains("/dev/"), qPrintable(said));
}

void TestWindowsPort::updateFileNamedInAnyLetters_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Polish letters") << QString::fromUtf8("grafika_żółw.pks");
    // Letters that no single ANSI code page holds with the Polish ones.
    QTest::newRow("Polish and Greek letters") << QString::fromUtf8("żółw_χελώνα.pks");
}

// vantrel-flash takes its file's name from the wide command line: the file opens and is read (an
// empty one is refused for what it holds, before any port), and a name that leads nowhere is
// told back as it was given. A whole update would take the 4096 pages of the image.
void TestWindowsPort::updateFileNamedInAnyLetters() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QProcess flash;
    flash.start(QStringLiteral(VANTREL_FLASH_PATH),
                {"--lang", "pl", "--port", "SIM", "graphics", path});
    QVERIFY(flash.waitForFinished(60000));
    const QString read = QString::fromUtf8(flash.readAllStandardError());
    QCOMPARE(flash.exitCode(), 3);
    QVERIFY2(read.contains("Plik " + path + " jest pusty (0 B)"), qPrintable(read));

    const QString missing = dir.filePath(QStringLiteral("brak_") + name);
    flash.start(QStringLiteral(VANTREL_FLASH_PATH),
                {"--lang", "pl", "--port", "SIM", "graphics", missing});
    QVERIFY(flash.waitForFinished(60000));
    const QString refused = QString::fromUtf8(flash.readAllStandardError());
    QCOMPARE(flash.exitCode(), 3);
    QVERIFY2(refused.contains("Nie można odczytać pliku " + missing + ": "), qPrintable(refused));
}

void TestWindowsPort::windowProgramsHelpReachesTheConsole_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Flasher --help") << QStringLiteral(VANTREL_FLASHER_PATH) << "--help"
                                    << "--port <NAZWA>";
    QTest::newRow("Demo --help") << QStringLiteral(VANTREL_DEMO_PATH) << "--help"
                                 << "--port <NAZWA>";
    QTest::newRow("Flasher, refused") << QStringLiteral(VANTREL_FLASHER_PATH) << "--bogus"
                                      << "--bogus";
}

// A window program started from a command prompt has no output of its own: its help and its
// refusals go to the console of the prompt that started it. Played here by this test's own
// console, whose screen is read back.
void TestWindowsPort::windowProgramsHelpReachesTheConsole() {
    QFETCH(QString, program);
    QFETCH(QString, arguments);
    QFETCH(QString, shown);
    ::AllocConsole(); // refused when the test has one already
    const HANDLE screen =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    // Wine started without a terminal gives a program no console whose screen can be read.
    if (screen == INVALID_HANDLE_VALUE)
        QSKIP("no console whose screen this test can read (Wine without a terminal)");
    CONSOLE_SCREEN_BUFFER_INFO info{};
    QVERIFY(::GetConsoleScreenBufferInfo(screen, &info));
    const DWORD cells = DWORD(info.dwSize.X) * DWORD(info.dwSize.Y);
    DWORD written = 0;
    QVERIFY(::FillConsoleOutputCharacterW(screen, L' ', cells, {0, 0}, &written));
    QVERIFY(::SetConsoleCursorPosition(screen, {0, 0}));

    // Nothing handed over: no standard handles, none inherited, as a prompt starts a window
    // program.
    std::wstring commandLine =
        (QLatin1Char('"') + QDir::toNativeSeparators(program) + QStringLiteral("\" ") + arguments)
            .toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    QVERIFY(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &started));
    const DWORD waited = ::WaitForSingleObject(started.hProcess, 60000);
    DWORD exitCode = 0;
    ::GetExitCodeProcess(started.hProcess, &exitCode);
    if (waited != WAIT_OBJECT_0)
        ::TerminateProcess(started.hProcess, 1);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    QCOMPARE(waited, DWORD(WAIT_OBJECT_0));
    QCOMPARE(exitCode, DWORD(arguments == "--help" ? 0 : 2));

    std::wstring text(cells, L' ');
    DWORD read = 0;
    QVERIFY(::ReadConsoleOutputCharacterW(screen, text.data(), cells, {0, 0}, &read));
    ::CloseHandle(screen);
    const QString onScreen = QString::fromStdWString(text.substr(0, read)).simplified();
    QVERIFY2(onScreen.contains(shown), qPrintable(onScreen));
}

QTEST_GUILESS_MAIN(TestWindowsPort)
#include "tst_windowsport.moc"
