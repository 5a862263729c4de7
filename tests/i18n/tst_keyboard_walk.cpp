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
#include <QLineEdit>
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

} // namespace

class TestKeyboardWalk : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { installLanguage(*qApp, Language::Polish); }
    void flasher_data();
    void flasher();
    void demo_data();
    void demo();
};

void TestKeyboardWalk::flasher_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("textTab");
    QTest::addColumn<QStringList>("order");
    const QStringList basic = {"PageControlTabs",   "btnOpenClose", "cbComName",      "cbComSpeed",
                               "btnTestConnection", "btnRestart",   "btnClearScreen", "seJasnosc",
                               "btnUstaw",          "cbAuto",       "btnPobierz",     "BitBtn2",
                               "btshowStruc",       "btnClearMemo", "Memo1"};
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
                  "Memo1"});
}

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboard_walk.moc"
