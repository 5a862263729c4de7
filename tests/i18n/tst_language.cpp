// The language a program speaks: the choice from --lang and the system, the texts installed for
// it (ours, Qt's own, plain code's), and the command line in either language.
#include "Language.h"
#include "PortOption.h"
#include "ProgramLanguage.h"
#include "Translate.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace vantrel;

// Checks how a program settles on its interface language and what that choice does to the texts a
// user reads. The table-driven tests first feed plain inputs to the choosing, argument-reading and
// place-filling functions, with no translation installed. The later ones install a language on the
// running application and then read texts back from real widgets, from the option's help and from
// the port command line. Installed translators and the plain-code translate function are state
// shared by the whole process, so they are taken out after every row, and each test starts from
// Qt's built-in English.
Q_DECLARE_METATYPE(Language)

namespace {

// What the user reads on a question's buttons, a dialog's buttons and a text field's menu.
QStringList standardTexts() {
    QStringList texts;
    QMessageBox question;
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    texts << question.button(QMessageBox::Yes)->text() << question.button(QMessageBox::No)->text();
    // Ok is there only to make an ordinary pair; its text is not collected.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    texts << buttons.button(QDialogButtonBox::Cancel)->text();
    QLineEdit field(QStringLiteral("abc"));
    field.selectAll();
    // createStandardContextMenu() leaves the menu to its caller, so the pointer deletes it on
    // return.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    // An action's text can carry its shortcut after a tab, so "Copy\tCtrl+C" is cut to "Copy";
    // separators have no text to compare.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    // Mnemonic marks go, so "&Yes" becomes "Yes" and the expected words need not know which letter
    // is underlined.
    for (QString& text : texts)
        text.remove(QLatin1Char('&'));
    return texts;
}

// Takes every installed translation out again, and plain code's route through them.
void uninstallLanguage() {
    // Destroying a QTranslator also removes it from the application. Only translators parented to
    // qApp are found here, so one installed with another parent would leak into the next test.
    qDeleteAll(qApp->findChildren<QTranslator*>());
    setTranslateFunction(nullptr);
}

std::vector<std::string> names(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& name : list)
        out.push_back(name.toStdString());
    return out;
}

} // namespace

// QtTest calls cleanup() after every data row, also after a failed one, so no row inherits the
// language of the row before it.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { uninstallLanguage(); }
    void languageChosen_data();
    void languageChosen();
    void languageArgumentRead_data();
    void languageArgumentRead();
    void valuesTakeTheirPlaces_data();
    void valuesTakeTheirPlaces();
    void textsInTheLanguage_data();
    void textsInTheLanguage();
    void qtTextsStayWithoutTheirTranslation();
    void commandLineTakesLang_data();
    void commandLineTakesLang();
};

// The system's list is in order of preference, and languages other than the two spoken are passed
// over: "de", "de-DE", "en" gives English, while German alone ends at Polish, the fallback. A
// known --lang outweighs the system; an unknown one counts as not given.
void TestLanguage::languageChosen_data() {
    QTest::addColumn<QString>("argument"); // "-" for none
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<Language>("expected");
    const QStringList english{"en-US", "en-Latn-US", "en"};
    const QStringList polish{"pl-PL", "pl-Latn-PL", "pl"};
    QTest::newRow("English system") << "-" << english << Language::English;
    QTest::newRow("British system") << "-" << QStringList{"en-GB"} << Language::English;
    QTest::newRow("Polish system") << "-" << polish << Language::Polish;
    QTest::newRow("C locale") << "-" << QStringList{"C"} << Language::Polish;
    QTest::newRow("no languages") << "-" << QStringList{} << Language::Polish;
    QTest::newRow("German only") << "-" << QStringList{"de-DE", "de"} << Language::Polish;
    QTest::newRow("German, then English")
        << "-" << QStringList{"de", "de-DE", "en", "en-US"} << Language::English;
    QTest::newRow("--lang en on Polish") << "en" << polish << Language::English;
    QTest::newRow("--lang pl on English") << "pl" << english << Language::Polish;
    QTest::newRow("unknown --lang, system's") << "de" << english << Language::English;
}

void TestLanguage::languageChosen() {
    QFETCH(QString, argument);
    QFETCH(QStringList, system);
    QFETCH(Language, expected);
    // "-" stands for an absent option because a QString column cannot hold nullopt.
    const std::optional<std::string> given =
        argument == "-" ? std::nullopt : std::optional<std::string>(argument.toStdString());
    QCOMPARE(chooseLanguage(given, names(system)), expected);
}

void TestLanguage::languageArgumentRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // "-" for none
    QTest::newRow("none") << QStringList{"prog", "--port", "/dev/pts/3"} << "-";
    QTest::newRow("separate value") << QStringList{"prog", "--lang", "en"} << "en";
    QTest::newRow("attached value") << QStringList{"prog", "--lang=pl"} << "pl";
    QTest::newRow("after other options")
        << QStringList{"prog", "--port", "/dev/x", "--lang", "en"} << "en";
    // With nothing after it, --lang reads as not given rather than as an empty value.
    QTest::newRow("no value") << QStringList{"prog", "--lang"} << "-";
    // A bare "--" ends the options, so the --lang after it is an ordinary argument.
    QTest::newRow("after --") << QStringList{"prog", "--", "--lang", "en"} << "-";
    QTest::newRow("a longer name") << QStringList{"prog", "--language=en"} << "-";
}

void TestLanguage::languageArgumentRead() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // argv holds pointers into these byte arrays, so they must outlive the call below. No null
    // pointer closes argv, unlike main's, so the reader has to stop at the count.
    std::vector<QByteArray> bytes;
    std::vector<const char*> argv;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toUtf8());
    for (const QByteArray& argument : bytes)
        argv.push_back(argument.constData());
    const std::optional<std::string> read = languageArgument(int(argv.size()), argv.data());
    QCOMPARE(read ? QString::fromStdString(*read) : QStringLiteral("-"), expected);
}

void TestLanguage::valuesTakeTheirPlaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in order") << "%1 z %2" << QStringList{"3", "7"} << "3 z 7";
    QTest::newRow("out of order") << "%2 przed %1" << QStringList{"a", "b"} << "b przed a";
    QTest::newRow("a place without a value") << "%1 i %3" << QStringList{"x"} << "x i %3";
    // Values go in during a single pass: "%1 %2" with "%2" and "y" gives "%2 y". Replacing one
    // place after another would give "y y".
    QTest::newRow("a value holding a place") << "%1 %2" << QStringList{"%2", "y"} << "%2 y";
    QTest::newRow("per cent signs") << "100% %" << QStringList{"x"} << "100% %";
}

void TestLanguage::valuesTakeTheirPlaces() {
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    // The views point into these strings, so the strings must stay alive until withValues() has
    // returned.
    const std::vector<std::string> held = names(values);
    std::vector<std::string_view> views(held.begin(), held.end());
    std::string out;
    // The values are passed as a braced list, whose length is fixed in the source, so each count
    // needs its own case. A row with another count fails at once, since QFAIL leaves the function.
    switch (views.size()) {
    case 1:
        out = withValues(text.toStdString(), {views[0]});
        break;
    case 2:
        out = withValues(text.toStdString(), {views[0], views[1]});
        break;
    default:
        QFAIL("one or two values");
    }
    QCOMPARE(QString::fromStdString(out), expected);
}

void TestLanguage::textsInTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("ours");  // the --lang help text as shown
    QTest::addColumn<QString>("plain"); // the same text through plain code's translate()
    QTest::addColumn<QStringList>("qt");
    QTest::newRow("Polish") << Language::Polish
                            << "Język programu: pl albo en (domyślnie język systemu)."
                            << "Język programu: pl albo en (domyślnie język systemu)."
                            << QStringList{"Tak", "Nie", "Anuluj", "Skopiuj", "Zaznacz wszystko"};
    QTest::newRow("English") << Language::English
                             << "Program language: pl or en (default: the system's language)."
                             << "Program language: pl or en (default: the system's language)."
                             << QStringList{"Yes", "No", "Cancel", "Copy", "Select All"};
}

void TestLanguage::textsInTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, ours);
    QFETCH(QString, plain);
    QFETCH(QStringList, qt);
    QVERIFY(installLanguage(*qApp, language));
    QCOMPARE(languageOption().description(), ours);
    // Plain code looks a text up by its context and its Polish source, so this literal must match
    // the source text exactly to be found in English.
    QCOMPARE(QString::fromStdString(translate(
                 "vantrel::Language", "Język programu: pl albo en (domyślnie język systemu).")),
             plain);
    const QStringList shown = standardTexts();
    // Only presence is checked, because the field's menu holds more entries than the row lists.
    for (const QString& text : qt)
        QVERIFY2(shown.contains(text), qPrintable(shown.join(", ")));
}

void TestLanguage::qtTextsStayWithoutTheirTranslation() {
    // Taken before the install, as the baseline to compare with; the last check makes sure it
    // really was English.
    const QStringList before = standardTexts();
    QTemporaryDir empty;
    // An empty directory offers no Qt translation to load, which installLanguage() reports by
    // returning false.
    QVERIFY(!installLanguage(*qApp, Language::Polish, empty.path()));
    QCOMPARE(standardTexts(), before);
    QVERIFY(before.contains("Yes") && before.contains("Copy"));
}

void TestLanguage::commandLineTakesLang_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error"); // empty: taken
    QTest::newRow("pl taken") << Language::Polish << "pl"
                              << "";
    QTest::newRow("en taken") << Language::English << "en"
                              << "";
    QTest::newRow("refused in Polish") << Language::Polish << "xx"
                                       << "--lang: nieznany język „xx”; do wyboru: pl, en";
    QTest::newRow("refused in English") << Language::English << "xx"
                                        << "--lang: unknown language \"xx\"; choose pl or en";
}

void TestLanguage::commandLineTakesLang() {
    QFETCH(Language, language);
    QFETCH(QString, value);
    QFETCH(QString, error);
    // The language goes in before parsing, because the refusal is worded during the parse.
    QVERIFY(installLanguage(*qApp, language));
    const serial::PortArguments parsed =
        serial::parsePortArguments(QStringList{"Flasher", "--lang", value}, "Flasher");
    QCOMPARE(parsed.error, error);
    // The usage text must name the option for refused values too, not only for accepted ones.
    QVERIFY(parsed.usage.contains("--lang <pl|en>"));
}

// QTEST_MAIN creates the application object that the widgets and qApp above depend on.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
