// Both windows from the keyboard alone, in both languages: Tab walks every control of each tab (and
// of Demo's window) top left to bottom right, and every control it stops at has a name a screen
// reader says.
#include "FindBar.h"
#include "FormComPort.h"
#include "MainUnit.h"
#include "ProgramLanguage.h"
#include "PtyPair.h"
#include "ReceivedPane.h"
#include "SerialPort.h"
#include "WindowFixture.h"
#include "ui_FormComPort.h"
#include "ui_MainForm.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

using namespace vantrel;

Q_DECLARE_METATYPE(Language)

namespace {

// The controls Tab stops at from `first` until it comes round again, each as the control the
// window names (a box's own line edit is its box).
QList<QWidget*> walk(QWidget* window, QWidget* first) {
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops;
    for (int i = 0; i < 100; ++i) {
        QWidget* at = QApplication::focusWidget();
        while (at && at->objectName().isEmpty() && at->parentWidget() != window)
            at = at->parentWidget();
        if (!at || (!stops.isEmpty() && at == stops.first()))
            break;
        stops << at;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return stops;
}

QString nameOf(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// Each stop's object name, and the stops without an accessible name.
void check(const QList<QWidget*>& stops, const QStringList& expected) {
    QStringList walked;
    QStringList unnamed;
    for (QWidget* w : stops) {
        const QString id = w->objectName().isEmpty()
                               ? QString::fromLatin1(w->metaObject()->className())
                               : w->objectName();
        walked << id;
        if (nameOf(w).trimmed().isEmpty())
            unnamed << id;
    }
    QCOMPARE(walked.join(", "), expected.join(", "));
    QCOMPARE(unnamed.join(", "), QString());
}

// The letter a caption underlines ('&' before it; "&&" is a plain '&'), in lower case; nothing
// when it underlines none.
QChar mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// Every caption the window shows now that can carry an underlined letter: its buttons, check
// boxes and radio buttons, the tabs of each tab row shown, and the labels that lead to a
// control ("label name: caption"). Each as "name: caption".
QStringList captionsShown(QWidget* window) {
    QStringList shown;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty() && !qobject_cast<QTabBar*>(b->parentWidget()))
            shown << b->objectName() + ": " + b->text();
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        if (bar->isVisible())
            for (int i = 0; i < bar->count(); ++i)
                shown << bar->objectName() + ": " + bar->tabText(i);
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible() && l->buddy())
            shown << "label " + l->objectName() + ": " + l->text();
    return shown;
}

// No two captions shown together underline the same letter; those named in `mayLack` are the
// only ones without a letter (where `everyOne`).
void checkMnemonics(QWidget* window, bool everyOne, const QStringList& mayLack) {
    QMap<QChar, QStringList> byLetter;
    QStringList lacking;
    for (const QString& entry : captionsShown(window)) {
        const QString caption = entry.section(": ", 1);
        const QChar letter = mnemonicOf(caption);
        if (letter.isNull()) {
            // A label may go without: the control it leads to is reached by Tab and named.
            if (!mayLack.contains(entry.section(": ", 0, 0)) && !entry.startsWith("label "))
                lacking << entry;
            continue;
        }
        byLetter[letter] << entry;
    }
    QStringList clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            clashes << QString(it.key()) + " (" + it.value().join(", ") + ")";
    QCOMPARE(clashes.join("; "), QString());
    if (everyOne)
        QCOMPARE(lacking.join("; "), QString());
}

} // namespace

class TestKeyboardWalk : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { installLanguage(*qApp, Language::Polish); }
    void flasher_data();
    void flasher();
    void demo_data();
    void demo();
    void flasherMnemonics_data();
    void flasherMnemonics();
    void demoMnemonics_data() { demo_data(); }
    void demoMnemonics();
};

void TestKeyboardWalk::flasher_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("textTab");
    QTest::addColumn<QStringList>("order");
    const QStringList basic = {
        "PageControlTabs", "btnOpenClose",      "cbComName",    "cbComSpeed",
        "cbReopen",        "btnTestConnection", "btnRestart",   "btnClearScreen",
        "seJasnosc",       "btnUstaw",          "cbAuto",       "btnPobierz",
        "BitBtn2",         "btshowStruc",       "btnClearMemo", "Memo1"};
    const QStringList staticText = {"PageControlTabs",
                                    "PageControlTextTabs",
                                    "cbstt",
                                    "cbstb",
                                    "cbst",
                                    "cbAnimate",
                                    "cbAnimating",
                                    "sestX",
                                    "sestY",
                                    "est",
                                    "btnCbstSend",
                                    "Memo1"};
    const QStringList windowText = {"PageControlTabs",
                                    "PageControlTextTabs",
                                    "cbad",
                                    "cbsdt",
                                    "cbsdb",
                                    "cbsd",
                                    "sedL",
                                    "sedT",
                                    "sedW",
                                    "sedH",
                                    "sedHoriz",
                                    "sedVert",
                                    "esd",
                                    "btnCbsdSend",
                                    "Memo1"};
    const QStringList graphics = {"PageControlTabs", "seLogo", "btnSendLogo", "Memo1"};
    const QStringList update = {"PageControlTabs", "btnFlash",      "btnAutoRun",   "BitBtn1",
                                "btnSet9600",      "btnSetHiSpeed", "cbAutoResend", "Memo1"};
    for (const auto& [language, tag] :
         {std::pair{Language::Polish, "pl"}, {Language::English, "en"}}) {
        const auto row = [&](const char* tab) -> QTestData& {
            return QTest::newRow(qPrintable(QString("%1, %2").arg(tag, tab)));
        };
        row("Podstawowe funkcje") << language << 0 << 0 << basic;
        row("Statyczny tekst") << language << 1 << 0 << staticText;
        row("Tekst dynamiczny") << language << 1 << 1 << windowText;
        row("Grafika") << language << 2 << 0 << graphics;
        row("Aktualizacja") << language << 3 << 0 << update;
    }
}

void TestKeyboardWalk::flasher() {
    QFETCH(Language, language);
    QFETCH(int, tab);
    QFETCH(int, textTab);
    QFETCH(QStringList, order);
    QVERIFY(installLanguage(*qApp, language));
    test::WindowFixture<TMainForm> window;
    window.openWindow();
    TMainForm& form = *window.form;
    form.ui().PageControl->tabBar()->setObjectName("PageControlTabs");
    form.ui().PageControlText->tabBar()->setObjectName("PageControlTextTabs");
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ui().PageControl->setCurrentIndex(tab);
    form.ui().PageControlText->setCurrentIndex(textTab);
    check(walk(&form, form.ui().PageControl->tabBar()), order);
}

void TestKeyboardWalk::demo_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("pl") << Language::Polish;
    QTest::newRow("en") << Language::English;
}

// With the port open and the find bar shown, so that every control is there to stop at.
void TestKeyboardWalk::demo() {
    QFETCH(Language, language);
    QVERIFY(installLanguage(*qApp, language));
    test::PtyPair pty;
    test::WindowFixture<TFormComPort> window;
    window.openWindow();
    TFormComPort& form = *window.form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.choosePort(pty.slavePath());
    form.ui().SpeedButtonOpenClose->click();
    QVERIFY(form.ComPort().isOpen());
    form.findBar()->open();
    const QList<QWidget*> stops = walk(&form, form.ui().Memo);
    QCOMPARE(pty.readUntilQuiet(50, 200), QByteArray()); // Tab moved on, it sent nothing
    // (the device list is disabled while its port is open)
    check(stops, {"Memo",
                  "findQuery",
                  "findNext",
                  "findPrevious",
                  "findClose",
                  "SpeedButtonConfig",
                  "SpeedButtonOpenClose",
                  "SpeedButtonSetRTS",
                  "SpeedButtonClearRTS",
                  "SpeedButtonSetDTR",
                  "SpeedButtonClearDTR",
                  "SpeedButtonBreak",
                  "cbReopen",
                  "est",
                  "cbAnimateReal",
                  "cbAnimatingReal",
                  "sestY",
                  "cbst",
                  "cbPrzesuwaj",
                  "cbOdliczaj",
                  "cbFormat",
                  "btnClearScreen",
                  "btnSendFile",
                  "btnReceiveLog",
                  "cbReceiveLogAppend",
                  "sendLine",
                  "rbHex",
                  "cbFillSizeCrc",
                  "cbEcho",
                  "Memo1"});
}

void TestKeyboardWalk::flasherMnemonics_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("textTab");
    for (const auto& [language, tag] :
         {std::pair{Language::Polish, "pl"}, {Language::English, "en"}}) {
        for (const auto& [tab, textTab, name] : {std::tuple{0, 0, "Podstawowe funkcje"},
                                                 {1, 0, "Statyczny tekst"},
                                                 {1, 1, "Tekst dynamiczny"},
                                                 {2, 0, "Grafika"},
                                                 {3, 0, "Aktualizacja"}})
            QTest::newRow(qPrintable(QString("%1, %2").arg(tag, name)))
                << language << tab << textTab;
    }
}

// Every button, check box and tab of each of Flasher's tabs underlines a letter of its caption,
// and no two shown together the same one. The open/close button alone has none: its caption
// follows the port, and Ctrl+O does what it does.
void TestKeyboardWalk::flasherMnemonics() {
    QFETCH(Language, language);
    QFETCH(int, tab);
    QFETCH(int, textTab);
    QVERIFY(installLanguage(*qApp, language));
    test::WindowFixture<TMainForm> window;
    window.openWindow();
    TMainForm& form = *window.form;
    form.ui().PageControl->tabBar()->setObjectName("PageControlTabs");
    form.ui().PageControlText->tabBar()->setObjectName("PageControlTextTabs");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ui().PageControl->setCurrentIndex(tab);
    form.ui().PageControlText->setCurrentIndex(textTab);
    checkMnemonics(&form, true, {"btnOpenClose"});
}

// Demo's window, port open and the find bar shown: no two captions underline the same letter.
void TestKeyboardWalk::demoMnemonics() {
    QFETCH(Language, language);
    QVERIFY(installLanguage(*qApp, language));
    test::PtyPair pty;
    test::WindowFixture<TFormComPort> window;
    window.openWindow();
    TFormComPort& form = *window.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.choosePort(pty.slavePath());
    form.ui().SpeedButtonOpenClose->click();
    form.findBar()->open();
    checkMnemonics(&form, false, {});
}

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboard_walk.moc"
