// The programs in either language: a few of their texts looked up in Polish and in English, the
// windows under English with no Polish caption left, and the default a C system gets: Polish,
// word for word.
#include "Build.h"
#include "CommandLine.h"
#include "Describe.h"
#include "FormComPort.h"
#include "Information.h"
#include "MainUnit.h"
#include "ProgramLanguage.h"
#include "Translate.h"
#include "WindowFixture.h"
#include "ui_FormComPort.h"
#include "ui_MainForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTranslator>
#include <QtTest>

using namespace vantrel;

// Lets a test table hold a Language in a column: addColumn and QFETCH carry their values through
// Qt's meta-type system.
Q_DECLARE_METATYPE(Language)

namespace {

// The longest wait for one program, its start included. A program that takes longer counts as
// failed: runProgram then returns a Run whose code is still -1.
constexpr int cWaitMs = 30000;

// The environment of a system that speaks `lang` (a LANG value), with nothing else that names a
// language.
QProcessEnvironment systemSpeaking(const QString& lang) {
    // Starts from the full environment of the test, because the programs may need its search
    // paths; only what decides the language and the display is changed below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These three outrank LANG when the language of the messages is looked up. If one stayed set
    // on the machine that runs the test, it would decide instead of `lang`.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    // The programs with windows can then start on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The defaults stand for a run that failed: code -1 with no output. The tables expect 0, 1 or 2,
// so such a run can't pass for a result.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Runs the program to its end and collects both streams. A program that can't be started, hangs
// past cWaitMs or crashes gives the default Run, so callers compare the code first and need no
// separate check that the run took place.
Run runProgram(const QString& program, const QStringList& arguments, const QString& lang) {
    QProcess process;
    process.setProcessEnvironment(systemSpeaking(lang));
    process.start(program, arguments);
    Run run;
    // waitForFinished also returns true after a crash, and the exit code means nothing then, so
    // the exit status has to be asked as well.
    if (!process.waitForFinished(cWaitMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    // Read only after the program has ended, so both streams are complete.
    run.code = process.exitCode();
    // A Windows console program ends its lines with "\r\n".
    run.out = QString::fromUtf8(process.readAllStandardOutput()).remove(QLatin1Char('\r'));
    // Treated as stdout is, because the tests join the two streams and look for texts that hold
    // "\n".
    run.err = QString::fromUtf8(process.readAllStandardError()).remove(QLatin1Char('\r'));
    return run;
}

// What the user reads on a window: tab captions, buttons, labels and group titles, with the
// names of the widgets, for the message of a failure. A mnemonic's '&' is no part of the words.
QStringList captions(const QWidget& window) {
    // findChildren goes down through all levels, so the sheets of tabs not in front are walked
    // too. Window titles, tooltips and the entries of combo boxes are not collected.
    QStringList shown;
    // Builds entries such as "btnSendFile: Wyślij plik...". looksPolish relies on the ": " after
    // the name to find the caption again. Empty texts are left out, so the counts the tests check
    // are of texts a user can see.
    const auto add = [&shown](const QObject* widget, const QString& text) {
        if (!text.isEmpty())
            shown << widget->objectName() + QStringLiteral(": ") +
                         QString(text).remove(QLatin1Char('&'));
    };
    // Tab captions belong to the bar and not to the sheets, so they are read from it by index.
    for (const QTabBar* bar : window.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            add(bar, bar->tabText(i));
    // The base class covers push buttons, check boxes, radio buttons and tool buttons in one
    // search.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        add(button, button->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
        add(label, label->text());
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        add(group, group->title());
    return shown;
}

// A caption that is Polish: a letter English has not, or a Polish word of the windows.
bool looksPolish(const QString& caption) {
    // Both patterns are static, so they are built once and not again for every caption.
    static const QRegularExpression letters(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    // Finds Polish captions without a Polish letter, such as "Podstawowe funkcje". The \b on both
    // sides keeps the short words from matching inside others: "i" is not found in "file". Case is
    // ignored, so an English caption with "I" or "do" as a word of its own would count as Polish.
    static const QRegularExpression words(
        QStringLiteral("\\b(czyść|pobierz|ustaw|wyślij|wyświetl|tekst|teksty|czekam|podstawowe|"
                       "funkcje|automat|kolor|czcionka|grafika|aktualizacja|informacja|lewy|"
                       "animuj|animacja|ponów|komenda|przykładowy|statyczny|dynamiczny|rozmiar|"
                       "wybierz|dane|okno|przesuwaj|odliczaj|odczytano|zapisano|na|nie|albo|"
                       "i|z|do|od|ze|przez)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Drops the widget's name, which could itself match one of the words. Only the first ": "
    // separates, so a caption with a colon of its own is kept whole.
    const QString text = caption.section(QStringLiteral(": "), 1);
    return text.contains(letters) || text.contains(words);
}

// Keeps the widget's name in front of each caption, so that the message of a failure tells which
// widget to look at.
QStringList polishCaptions(const QWidget& window) {
    QStringList polish;
    for (const QString& caption : captions(window))
        if (looksPolish(caption))
            polish << caption;
    return polish;
}

// vantrel-flash --help in Polish as it has always read, with the --lang line it gained.
const QString cFlashHelpPolish = QStringLiteral(
    "Użycie: vantrel-flash [opcje] graphics PLIK.PKS\n"
    "       vantrel-flash [opcje] firmware PLIK.BIN\n"
    "       vantrel-flash [opcje] test\n"
    "       vantrel-flash [opcje] version\n"
    "Aktualizuje sterownik Vantrel bez okna: dane graficzne, firmware CPU, test połączenia, "
    "wersja.\n"
    "Plik jest sprawdzany (jak we Flasherze) zanim zostanie otwarty jakikolwiek port.\n"
    "\n"
    "Opcje (wartość jako \"--opcja wartość\" albo \"--opcja=wartość\"):\n"
    "  --port NAZWA|ŚCIEŻKA|SIM  port z listy systemu (ttyUSB0), ścieżka urządzenia (/dev/pts/4)\n"
    "                            albo symulator w programie; kilka opcji --port aktualizuje kilka\n"
    "                            sterowników naraz, każdy ze swoją linią postępu\n"
    "  --speed 9600|115200       prędkość, na której sterownik pracuje teraz (domyślnie 9600)\n"
    "  --fast                    na czas przesyłania przełącza sterownik na 115200 bit/s, a na\n"
    "                            końcu z powrotem na 9600, także po błędzie\n"
    "  --retries N               ile razy wysłać ponownie stronę albo polecenie bez "
    "potwierdzenia\n"
    "                            lub odrzucone, zanim program się podda (0 do 100, domyślnie 3)\n"
    "  --lang pl|en              język komunikatów: pl albo en (domyślnie język systemu)\n"
    "  --help                    ten tekst\n"
    "\n"
    "Ctrl-C kończy po stronie, która jest w drodze; sterownik ma wtedy niepełny obraz.\n"
    "Drugie Ctrl-C kończy od razu.\n"
    "\n"
    "Kody wyjścia (przy kilku portach najwyższy z nich; linia na końcu mówi, który port):\n"
    "  0  zrobione\n"
    "  1  błąd wewnętrzny programu\n"
    "  2  błędne wywołanie\n"
    "  3  plik odrzucony albo nieczytelny; żaden port nie został otwarty\n"
    "  4  sterownik nie potwierdził strony lub polecenia mimo ponownych wysłań\n"
    "  5  port nie daje się otworzyć albo zniknął\n"
    "  6  przerwane przez Ctrl-C; sterownik ma niepełny obraz\n");

} // namespace

// The language is state of the whole process: a test installs one, opens its window and compares,
// and cleanup() takes the language off again. The _data functions fill the table for the test of
// the same name, which then runs once for each row.
class TestProgramLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void flasherTexts_data();
    void flasherTexts();
    void flashTexts_data();
    void flashTexts();
    void demoTexts_data();
    void demoTexts();
    void decoderWords_data();
    void decoderWords();
    void commandTexts_data();
    void commandTexts();
    void flasherWindowHasNoPolishCaption();
    void demoWindowHasNoPolishCaption();
    void helpFollowsTheSystem_data();
    void helpFollowsTheSystem();
    void flashHelpByDefaultAsAlways();

private:
    // A member and not a local: a failed check returns from the test at once, and cleanup() can
    // still close the window.
    test::WindowFixture<TMainForm> flasher_;
};

// Qt Test calls this after every test function and every row of a table, passed or failed. The
// window goes first, because taking a translator off sends a language change to the windows still
// open. A QTranslator leaves the application when it is deleted, so the next row starts from the
// default language again.
void TestProgramLanguage::cleanup() {
    flasher_.closeWindow();
    qDeleteAll(qApp->findChildren<QTranslator*>());
    setTranslateFunction(nullptr);
}

// Each column after the language stands for a different source of text: a form's caption, a
// message box, the help and the core library. A language that reaches only some of them fails on
// the column it missed.
void TestProgramLanguage::flasherTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("help"); // part of the --lang line of --help
    QTest::addColumn<QString>("core"); // the version the information tab shows
    QTest::newRow("Polish") << Language::Polish << "Podstawowe funkcje"
                            << "Proponuję przełączyć prędkość na 115200."
                            << "Język programu: pl albo en"
                            << "Wersja firmware 1.02. Wersja sprzętowa 1.00";
    QTest::newRow("English") << Language::English << "Basic functions"
                             << "I suggest switching the speed to 115200."
                             << "Program language: pl or en"
                             << "Firmware version 1.02. Hardware version 1.00";
}

// The window, a box, the help and a core's text all speak the language installed.
void TestProgramLanguage::flasherTexts() {
    QFETCH(Language, language);
    QFETCH(QString, tab);
    QFETCH(QString, box);
    QFETCH(QString, help);
    QFETCH(QString, core);
    // Installed before the window is opened, so that the form is built with the language already
    // in place.
    QVERIFY(installLanguage(*qApp, language));
    flasher_.openWindow();
    Ui::MainForm& ui = flasher_.form->ui();
    // The words; the underlined letter's mark is no part of them.
    QCOMPARE(ui.PageControl->tabText(0).remove(QLatin1Char('&')), tab);

    // The box expected suggests switching to 115200, so the speed has to start at the lower value.
    ui.cbComSpeed->setCurrentText(QStringLiteral("9600"));
    ui.btnAutoRun->click(); // suggests the higher speed, then asks for a file: cancelled
    // Compares the whole list, so a second box of this kind fails the test just as a missing one
    // does.
    QCOMPARE(flasher_.prompts.texts("information"), QStringList{box});

    // Parsed inside the test's own process, so the help speaks the language installed above and
    // not that of the system. The first entry is the program's name.
    const FlasherArguments parsed = parseFlasherArguments(QStringList{"Flasher", "--help"});
    QVERIFY2(parsed.usage.contains(help), qPrintable(parsed.usage));
    // The two numbers are scaled differently: 102 is shown as 1.02 and 1 as 1.00.
    QCOMPARE(QString::fromStdString(versionText(102, 1)), core);
}

// The rows use both spellings of the option, "--lang pl" and "--lang=pl". Port SIM lets the result
// rows run without a controller.
void TestProgramLanguage::flashTexts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said"); // on stdout or stderr
    // The line breaks at both ends make the search match the whole line, its indentation and
    // column included, and not just the words.
    QTest::newRow("help line, pl") << QStringList{"--lang", "pl", "--help"} << 0
                                   << "\n  --help                    ten tekst\n";
    QTest::newRow("help line, en") << QStringList{"--lang", "en", "--help"} << 0
                                   << "\n  --help                    this text\n";
    QTest::newRow("refusal, pl") << QStringList{"--lang=pl", "--speed", "3", "test"} << 2
                                 << "vantrel-flash: --speed przyjmuje 9600 albo 115200, nie '3'\n"
                                    "Użyj --help, aby zobaczyć opcje.\n";
    QTest::newRow("refusal, en") << QStringList{"--lang=en", "--speed", "3", "test"} << 2
                                 << "vantrel-flash: --speed takes 9600 or 115200, not '3'\n"
                                    "Use --help to see the options.\n";
    QTest::newRow("result, pl") << QStringList{"--lang", "pl", "--port", "SIM", "version"} << 0
                                << "SIM: Wersja firmware 1.02. Wersja sprzętowa 1.00\n";
    QTest::newRow("result, en") << QStringList{"--lang", "en", "--port", "SIM", "test"} << 0
                                << "SIM: done (0)\n";
    // The refused code sets no language, so the refusal itself is in the default of a C system,
    // which is Polish.
    QTest::newRow("language refused")
        << QStringList{"--lang", "de", "--port", "SIM", "test"} << 2
        << "vantrel-flash: --lang: nieznany język „de”; do wyboru: pl, en\n"
           "Użyj --help, aby zobaczyć opcje.\n";
}

// On a C system, so that only --lang can make the program speak English.
void TestProgramLanguage::flashTexts() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    const Run run = runProgram(QStringLiteral(VANTREL_FLASH_PATH), arguments, "C.UTF-8");
    // A program that did not start or finish has code -1 and fails here, before its empty output
    // is searched.
    QCOMPARE(run.code, code);
    // The streams are joined, so a row does not have to say which of them carries its text.
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
}

void TestProgramLanguage::demoTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("box"); // the start of it: the folder and why follow
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QStringList>("helpLines"); // every line of --help in that language
    QTest::addColumn<QString>("core");
    // English first: the Polish row then shows that nothing of it stays behind.
    QTest::newRow("English") << Language::English << "Send file..."
                             << "Cannot write to "
                             << "received.bin"
                             << "Program language: pl or en"
                             << QStringList{"Serial terminal that streams text", "-h, --help",
                                            "Displays this description of the options.",
                                            "Adds the serial device PATH"}
                             << "File sent: 5 B.";
    QTest::newRow("Polish") << Language::Polish << "Wyślij plik..."
                            << "Nie można zapisywać do "
                            << "odebrane.bin"
                            << "Język programu: pl albo en"
                            << QStringList{"Terminal portu szeregowego, który wysyła tekst",
                                           "-h, --help", "Wyświetla ten opis opcji.",
                                           "--port <ŚCIEŻKA>", "Dodaje urządzenie szeregowe"}
                            << "Plik wysłany: 5 B.";
}

// Demo's window, a box with the file it offers, its help and a core's text in the language.
void TestProgramLanguage::demoTexts() {
    QFETCH(Language, language);
    QFETCH(QString, caption);
    QFETCH(QString, box);
    QFETCH(QString, saveAs);
    QFETCH(QString, help);
    QFETCH(QStringList, helpLines);
    QFETCH(QString, core);
    QVERIFY(installLanguage(*qApp, language));
    // Local to the row, unlike flasher_, so cleanup() does not close it.
    test::WindowFixture<TFormComPort> demo;
    demo.openWindow();
    QCOMPARE(demo.form->ui().btnSendFile->text().remove(QLatin1Char('&')), caption);

    // Queued before the click, because click() runs the handler to its end and the question for a
    // file name is asked inside it.
    demo.prompts.saveAnswers.enqueue(QDir::tempPath()); // a folder: no regular file
    demo.form->ui().btnReceiveLog->click();
    // The count is checked before the first entry is read; a failure returns from the test, so the
    // index below is never out of range.
    QCOMPARE(demo.prompts.saveRequests.size(), 1);
    QCOMPARE(demo.prompts.saveRequests[0].fileName, saveAs);
    const QStringList errors = demo.prompts.texts("error");
    QCOMPARE(errors.size(), 1);
    // With /tmp as the temporary folder, the English box has to begin with "Cannot write to /tmp".
    // The reason after it depends on the system and is left open.
    QVERIFY2(errors[0].startsWith(box + QDir::tempPath()), qPrintable(errors[0]));
    demo.closeWindow();

    // A separate process does not see the language installed here, so the row's language is passed
    // with --lang. The system is C, whose default is Polish; the English row therefore shows that
    // the option wins.
    const Run run =
        runProgram(QStringLiteral(VANTREL_DEMO_PATH),
                   {"--lang", QString::fromLatin1(languageCode(language)), "--help"}, "C.UTF-8");
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.contains(help), qPrintable(run.out));
    // Each entry is looked for as a part of the output, so how the help wraps or indents its lines
    // is left open between the entries.
    for (const QString& line : helpLines)
        QVERIFY2(run.out.contains(line), qPrintable(run.out));
    // The number given is a count of bytes: 5 becomes "5 B".
    QCOMPARE(QString::fromStdString(demo::fileSentText(5)), core);
}

void TestProgramLanguage::decoderWords_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("English") << Language::English
                             << "PC→controller: cmd_Restart; Size 10; CRC bad: 00 00, should be "
                                "1F EF";
    QTest::newRow("Polish") << Language::Polish
                            << "PC→sterownik: cmd_Restart; Size 10; CRC złe: 00 00, powinno być "
                               "1F EF";
}

// The meaning lines of Flasher, Demo and the tools speak the language installed; the command
// name, the field name Size and the hex stay as they are.
void TestProgramLanguage::decoderWords() {
    QFETCH(Language, language);
    QFETCH(QString, meaning);
    QVERIFY(installLanguage(*qApp, language));
    // commandFrame leaves the two checksum bytes at zero. That is wanted here: the line then has
    // to word a bad checksum, with the 00 00 found and the 1F EF that belongs there. A frame
    // passed through withChecksum would not show those words.
    QCOMPARE(QString::fromStdString(describeFrame(commandFrame(cmd_Restart))), meaning);
}

void TestProgramLanguage::commandTexts_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // "HEX" stands for a file of one frame's hex
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said"); // on stdout or stderr
    const QString decode = QStringLiteral(VANTREL_DECODE_PATH);
#ifdef VANTREL_SIM_PATH
    // These rows exist only in a build that defines the path of vantrel-sim; the vantrel-decode
    // rows further down are in the table either way.
    const QString sim = QStringLiteral(VANTREL_SIM_PATH);
    QTest::newRow("vantrel-sim help line, pl")
        << sim << QStringList{"--lang", "pl", "--help"} << 0
        << "\n  --lang pl|en         język pomocy i komunikatów (domyślnie język systemu)\n";
    QTest::newRow("vantrel-sim help line, en")
        << sim << QStringList{"--lang", "en", "--help"} << 0
        << "\n  --lang pl|en         language of the help and the messages (default: the "
           "system's)\n";
    QTest::newRow("vantrel-sim refusal, pl")
        << sim << QStringList{"--lang=pl", "--seed", "x"} << 2
        << "vantrel-sim: --seed: zła liczba 'x'\nUżyj --help, aby zobaczyć opcje.\n";
    QTest::newRow("vantrel-sim refusal, en")
        << sim << QStringList{"--lang=en", "--seed", "x"} << 2
        << "vantrel-sim: --seed: bad number 'x'\nUse --help to see the options.\n";
    QTest::newRow("vantrel-sim language refused")
        << sim << QStringList{"--lang", "de"} << 2
        << "vantrel-sim: --lang: nieznany język „de”; do wyboru: pl, en\n"
           "Użyj --help, aby zobaczyć opcje.\n";
#endif
    QTest::newRow("vantrel-decode help line, pl")
        << decode << QStringList{"--lang", "pl", "--help"} << 0 << "\n  --help        ten tekst\n";
    QTest::newRow("vantrel-decode help line, en")
        << decode << QStringList{"--lang", "en", "--help"} << 0 << "\n  --help        this text\n";
    QTest::newRow("vantrel-decode language refused")
        << decode << QStringList{"--lang=de", "HEX"} << 2
        << "vantrel-decode: --lang: nieznany język „de”; do wyboru: pl, en\n"
           "Użyj --help, aby zobaczyć opcje.\n";
    // The code expected is 1 although the meaning is printed: the frame in the file is both
    // shorter than its Size and wrong in its checksum.
    QTest::newRow("vantrel-decode meaning, pl")
        << decode << QStringList{"--lang", "pl", "HEX"} << 1
        << "PC→sterownik: cmd_TestConnect; Size 10, długość 8; CRC złe: 1F EF, powinno być 6E 02\n";
    QTest::newRow("vantrel-decode meaning, en")
        << decode << QStringList{"--lang=en", "HEX"} << 1
        << "PC→controller: cmd_TestConnect; Size 10, length 8; CRC bad: 1F EF, should be 6E 02\n";
}

// On a C system, so that only --lang can make the programs speak English.
void TestProgramLanguage::commandTexts() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    QTemporaryFile hex;
    // A QTemporaryFile has a name only once it has been opened, and the name is needed for the
    // arguments below.
    QVERIFY(hex.open());
    // Size is the third and fourth byte, low byte first: 0A 00 is 10. The stored checksum is the
    // 1F EF after it, which the rows expect to be reported against the 6E 02 that fits these
    // bytes.
    hex.write("1B 01 0A 00 1F EF 0D 0A\n"); // eight bytes of a frame whose Size says 10
    // Writes the buffered text out before another process reads the file. The file itself stays
    // until `hex` goes out of scope, after the program has run.
    hex.close();
    // The anchors replace an argument only if it is exactly "HEX"; a row without one keeps its
    // arguments as they are.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^HEX$")), hex.fileName());
    const Run run = runProgram(program, arguments, "C.UTF-8");
    QCOMPARE(run.code, code);
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
}

// The walk finds the Polish captions of the default language, and none under English.
void TestProgramLanguage::flasherWindowHasNoPolishCaption() {
    // The Polish pass comes first to show that the walk and the word list do find captions.
    // Without it, an empty list under English could also mean that nothing was looked at.
    flasher_.openWindow();
    QVERIFY(polishCaptions(*flasher_.form).size() > 20);
    // Closed before the language changes, so that the second pass looks at a window built under
    // English and not at one translated while open.
    flasher_.closeWindow();
    QVERIFY(installLanguage(*qApp, Language::English));
    flasher_.openWindow();
    QVERIFY(captions(*flasher_.form).size() > 40); // the walk reaches every sheet
    const QStringList polish = polishCaptions(*flasher_.form);
    QVERIFY2(polish.isEmpty(), qPrintable(polish.join('\n')));
}

void TestProgramLanguage::demoWindowHasNoPolishCaption() {
    test::WindowFixture<TFormComPort> demo;
    demo.openWindow();
    QVERIFY(!polishCaptions(*demo.form).isEmpty());
    demo.closeWindow();
    QVERIFY(installLanguage(*qApp, Language::English));
    demo.openWindow();
    QVERIFY(captions(*demo.form).size() > 10);
    const QStringList polish = polishCaptions(*demo.form);
    // `polish` holds copies of the texts, so the window can be closed before the check, which
    // returns from the test if it fails.
    demo.closeWindow();
    QVERIFY2(polish.isEmpty(), qPrintable(polish.join('\n')));
}

// The rows fix the rule for a run without --lang: an English system gets English whatever its
// country, en_US as well as en_GB, while C, Polish and German systems get Polish.
void TestProgramLanguage::helpFollowsTheSystem_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("said");
    const QString flasher = QStringLiteral(VANTREL_FLASHER_PATH);
    const QString flash = QStringLiteral(VANTREL_FLASH_PATH);
    QTest::newRow("Flasher, C") << flasher << "C.UTF-8"
                                << "Język programu: pl albo en (domyślnie język systemu).";
    QTest::newRow("Flasher, Polish") << flasher << "pl_PL.UTF-8"
                                     << "Język programu: pl albo en (domyślnie język systemu).";
    QTest::newRow("Flasher, English")
        << flasher << "en_US.UTF-8"
        << "Program language: pl or en (default: the system's language).";
    QTest::newRow("Flasher, German") << flasher << "de_DE.UTF-8"
                                     << "Język programu: pl albo en (domyślnie język systemu).";
    // For this program and the next a heading of the help is enough to tell the languages apart.
    QTest::newRow("vantrel-flash, C") << flash << "C.UTF-8"
                                      << "Kody wyjścia";
    QTest::newRow("vantrel-flash, English") << flash << "en_GB.UTF-8"
                                            << "Exit codes";
    QTest::newRow("vantrel-flash, German") << flash << "de_DE.UTF-8"
                                           << "Kody wyjścia";
    const QString cli = QStringLiteral(VANTREL_PATH);
    QTest::newRow("vantrel, C") << cli << "C.UTF-8"
                                << "Przykłady:";
    QTest::newRow("vantrel, English") << cli << "en_GB.UTF-8"
                                      << "Examples:";
}

void TestProgramLanguage::helpFollowsTheSystem() {
    QFETCH(QString, program);
    QFETCH(QString, lang);
    QFETCH(QString, said);
    // No --lang is passed, so LANG alone decides.
    const Run run = runProgram(program, {"--help"}, lang);
    QCOMPARE(run.code, 0);
    // Only stdout is searched, so help written to stderr would fail.
    QVERIFY2(run.out.contains(said), qPrintable(run.out));
}

void TestProgramLanguage::flashHelpByDefaultAsAlways() {
    const Run run = runProgram(QStringLiteral(VANTREL_FLASH_PATH), {"--help"}, "C.UTF-8");
    QCOMPARE(run.code, 0);
    // Compares the whole output and not a part of it: a change to a word, a space or a line break
    // of the help has to be made in cFlashHelpPolish too. Only "\r" is taken out beforehand.
    QCOMPARE(run.out, cFlashHelpPolish);
}

// Creates the application object that the windows and the translators of these tests need.
QTEST_MAIN(TestProgramLanguage)
#include "tst_program_language.moc"
