// The start-up both programs share: Qt's own texts (standard buttons, context menus) in Polish
// where Qt's translation is installed, and as before where it is not.
#include "ProgramStart.h"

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

namespace {

// What the user reads on a question's buttons, a dialog's buttons and a text field's menu.
QStringList standardTexts() {
    QStringList texts;
    QMessageBox question;
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    texts << question.button(QMessageBox::Yes)->text() << question.button(QMessageBox::No)->text();
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    texts << buttons.button(QDialogButtonBox::Cancel)->text();
    QLineEdit field(QStringLiteral("abc"));
    field.selectAll();
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    for (QString& text : texts)
        text.remove(QLatin1Char('&'));
    return texts;
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void qtTextsStayWithoutTheTranslation();
    void qtTextsArePolish();
};

void TestProgramStart::qtTextsStayWithoutTheTranslation() {
    const QStringList before = standardTexts();
    QTemporaryDir empty;
    QVERIFY(!loadQtTranslation(*qApp, empty.path()));
    QCOMPARE(standardTexts(), before);
    QVERIFY(before.contains("Yes") && before.contains("Copy"));
}

void TestProgramStart::qtTextsArePolish() {
    QVERIFY(loadQtTranslation(*qApp));
    const auto unload = qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator*>()); });
    const QStringList shown = standardTexts();
    for (const char* text : {"Tak", "Nie", "Anuluj", "Skopiuj", "Wklej", "Zaznacz wszystko"})
        QVERIFY2(shown.contains(QString::fromUtf8(text)), qPrintable(shown.join(", ")));
}

QTEST_MAIN(TestProgramStart)
#include "tst_programstart.moc"
