// Saving a pane from its context menu: the file's bytes, lines still waiting in the batch, the
// menu on a disabled pane, cancel, and a file that cannot be written.
#include "LogPane.h"
#include "PaneSaving.h"
#include "ProgramStart.h"
#include "ScriptedPrompter.h"
#include "WidgetProbe.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

namespace {

QStringList numbered(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("1B 0B 10 00 %1  Wielkość: 16").arg(i);
    return lines;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPaneSaving : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileHoldsExactlyThePaneText_data();
    void fileHoldsExactlyThePaneText();
    void menuKeepsTheStandardEntriesAndComesOnADisabledPane();
    void disabledEntriesLookDisabledUnderTheStyle();
    void cancelWritesNothing();
    void failureIsOneBoxNamingFileAndReason();
    void existingFileIsReplacedWhole();

private:
    // Saves through the menu, answering the dialog with answer.
    void saveThroughMenu(const std::optional<QString>& answer) {
        prompts.saveAnswers.enqueue(answer);
        QVERIFY(test::chooseInContextMenu(pane, cSaveToFileCaption));
    }

    test::ScriptedPrompter prompts;
    std::unique_ptr<PrompterScope> scope;
    QPlainTextEdit pane;
    std::unique_ptr<LogPane> log;
    QTemporaryDir dir;
};

void TestPaneSaving::init() {
    prompts = {};
    scope = std::make_unique<PrompterScope>(prompts);
    log = std::make_unique<LogPane>(&pane);
    pane.show();
}

void TestPaneSaving::cleanup() {
    log.reset();
    pane.clear();
    scope.reset();
}

void TestPaneSaving::fileHoldsExactlyThePaneText_data() {
    QTest::addColumn<QStringList>("shown");   // in the pane before the save
    QTest::addColumn<QStringList>("waiting"); // appended, still in the batch
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("Polish letters as UTF-8")
        << QStringList{"Zażółć gęślą jaźń", "ĄĆĘŁŃÓŚŹŻ"} << QStringList{}
        << QByteArray("Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 "
                      "ja\xc5\xba\xc5\x84\n"
                      "\xc4\x84\xc4\x86\xc4\x98\xc5\x81\xc5\x83\xc3\x93\xc5\x9a\xc5\xb9\xc5\xbb");
    QTest::newRow("lines still in the batch")
        << QStringList{"cmd_TestConnect"} << QStringList{"cmd_Restart", "cmd_GetVersion"}
        << QByteArray("cmd_TestConnect\ncmd_Restart\ncmd_GetVersion");
    QTest::newRow("many lines, half of them waiting")
        << numbered(20000).mid(0, 10000) << numbered(20000).mid(10000)
        << numbered(20000).join(QLatin1Char('\n')).toUtf8();
    QTest::newRow("empty pane") << QStringList{} << QStringList{} << QByteArray();
}

void TestPaneSaving::fileHoldsExactlyThePaneText() {
    QFETCH(QStringList, shown);
    QFETCH(QStringList, waiting);
    QFETCH(QByteArray, expected);
    for (const QString& line : shown)
        log->append(line);
    log->flush();
    for (const QString& line : waiting)
        log->append(line);
    const QString path = dir.filePath("log.txt");

    saveThroughMenu(path);

    QCOMPARE(fileBytes(path), expected);
    QCOMPARE(prompts.texts("error"), QStringList{});
}

// A disabled pane (Demo's terminal while closed) still offers its text to copy and to save, but
// nothing that would edit it.
void TestPaneSaving::menuKeepsTheStandardEntriesAndComesOnADisabledPane() {
    log->append("FF");
    log->flush();
    pane.selectAll();
    for (const bool enabled : {true, false}) {
        pane.setEnabled(enabled);
        QMenu* menu = test::openContextMenu(pane);
        QVERIFY(menu);
        const auto entry = [menu](const char* name) {
            auto* action = menu->findChild<QAction*>(QLatin1String(name));
            return action && action->isEnabled();
        };
        QVERIFY(entry("select-all"));
        QVERIFY(entry("edit-copy"));
        QCOMPARE(entry("edit-cut"), enabled);
        QVERIFY(test::menuAction(*menu, cSaveToFileCaption)->isEnabled());
        menu->close();
    }
    pane.setEnabled(true);
}

// The style gives every widget one text colour; a menu entry that cannot be used must still look
// so, or the disabled editing entries of a disabled pane look usable.
void TestPaneSaving::disabledEntriesLookDisabledUnderTheStyle() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    applyColours(*app);
    QMenu menu;
    QAction* usable = menu.addAction(QStringLiteral("WWWW"));
    QAction* unusable = menu.addAction(QStringLiteral("WWWW"));
    unusable->setEnabled(false);
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QImage shot = menu.grab().toImage();
    // The darkest pixel of an entry is its text.
    const auto darkest = [&shot, &menu](QAction* action) {
        int least = 255;
        const QRect r = menu.actionGeometry(action).intersected(shot.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                least = std::min(least, qGray(shot.pixel(x, y)));
        return least;
    };
    QVERIFY2(darkest(unusable) > darkest(usable) + 40,
             qPrintable(QStringLiteral("%1 vs %2").arg(darkest(unusable)).arg(darkest(usable))));
}

void TestPaneSaving::cancelWritesNothing() {
    const QTemporaryDir empty;
    const QString before = QDir::currentPath();
    QDir::setCurrent(empty.path()); // where the offered name would land
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    log->append("FF");
    saveThroughMenu(std::nullopt);
    QCOMPARE(prompts.texts("saveFile").size(), 1);
    QCOMPARE(QDir(empty.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    QCOMPARE(prompts.texts("error"), QStringList{});
}

void TestPaneSaving::failureIsOneBoxNamingFileAndReason() {
    log->append("FF");
    const QString path = dir.filePath("no-such-folder/log.txt");
    saveThroughMenu(path);
    const QStringList errors = prompts.texts("error");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith(QStringLiteral("Nie można zapisać pliku ") +
                                  QDir::toNativeSeparators(path) + QStringLiteral(": ")),
             qPrintable(errors[0]));
    QVERIFY(errors[0].size() > saveFailedText(path, {}).size()); // a reason follows
    QVERIFY(!QFile::exists(path));
}

// A longer old file leaves no tail behind.
void TestPaneSaving::existingFileIsReplacedWhole() {
    const QString path = dir.filePath("old.txt");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4096, 'x'));
    old.close();
    log->append("1B 01");
    saveThroughMenu(path);
    QCOMPARE(fileBytes(path), QByteArray("1B 01"));
}

QTEST_MAIN(TestPaneSaving)
#include "tst_panesaving.moc"
