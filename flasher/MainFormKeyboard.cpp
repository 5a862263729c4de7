// The window from the keyboard and for a screen reader: the order Tab walks on each tab, the
// shortcuts for what is done often, a name for every control and a description of the preview.
#include "MainUnit.h"

#include "LogPane.h"
#include "PaneSaving.h"
#include "ui_MainForm.h"

#include <QAction>
#include <QTabBar>

namespace vantrel {

namespace {

QString keysText(const QKeySequence& keys) {
    return keys.toString(QKeySequence::NativeText);
}

} // namespace

// Meant to run once, after the form's controls exist. A second call would add another action for
// each key, and Qt triggers neither of two actions that share a shortcut in one window.
void TMainForm::setupKeyboard() {
    Ui::MainForm& u = *ui_;
    // Top left to bottom right on every tab, a value before the button that sends it.
    const QList<QWidget*> order = {
        u.PageControl, u.PageControl->tabBar(),
        // Podstawowe funkcje
        u.btnOpenClose, u.cbComName, u.cbComSpeed, u.cbReopen, u.btnTestConnection, u.btnRestart,
        u.btnClearScreen, u.seJasnosc, u.btnUstaw, u.cbAuto, u.btnPobierz, u.BitBtn2, u.btshowStruc,
        u.btnClearMemo,
        // Teksty
        u.PageControlText, u.PageControlText->tabBar(), u.cbstt, u.cbstb, u.cbst, u.cbAnimate,
        u.cbAnimating, u.sestX, u.sestY, u.est, u.btnCbstSend, u.cbad, u.cbsdt, u.cbsdb, u.cbsd,
        u.sedL, u.sedT, u.sedW, u.sedH, u.sedHoriz, u.sedVert, u.esd, u.btnCbsdSend,
        // Grafika
        u.seLogo, u.btnSendLogo,
        // Aktualizacja
        u.btnFlash, u.btnAutoRun, u.BitBtn1, u.btnSet9600, u.btnSetHiSpeed, u.cbAutoResend,
        // under the tabs
        u.Memo1};
    // setTabOrder links one pair at a time, so A, B, C becomes A to B, then B to C. The pairs must
    // be linked in this order, and a control listed twice would lose its earlier place.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    const auto shortcut = [this](QAbstractButton* button, const QKeySequence& keys,
                                 const QString& what) {
        // The button owns the action, but the window is what it is added to below. That lets the
        // key work while the button sits on a tab that is not showing.
        auto* action = new QAction(button);
        action->setShortcut(keys);
        // The key goes through click(), so the slots connected to the button run just as for a
        // mouse click.
        connect(action, &QAction::triggered, button, [button] {
            if (button->isEnabled())
                button->click();
        });
        addAction(action);
        // Both values go in by one arg() call, so a percent sign in the first cannot be taken for
        // the place of the second. With Ctrl+T the result ends in "(Ctrl+T)", or in the platform's
        // own symbols.
        button->setToolTip(tr("%1 (%2)").arg(what, keysText(keys)));
    };
    shortcut(u.btnOpenClose, QKeySequence(Qt::CTRL | Qt::Key_O), tr("Otwórz albo zamknij port"));
    shortcut(u.btnTestConnection, QKeySequence(Qt::CTRL | Qt::Key_T),
             tr("Sprawdź połączenie ze sterownikiem"));
    // The tooltip of Memo1 below spells out this key again, so a change here has to be made there
    // too.
    shortcut(u.btnClearMemo, QKeySequence(Qt::CTRL | Qt::Key_L), tr("Wyczyść okno z logiem"));
    auto* save = new QAction(this);
    save->setShortcut(QKeySequence::Save);
    // The log pane's flush is passed as a callback, so savePaneText() decides when it runs.
    connect(save, &QAction::triggered, this,
            [this] { savePaneText(ui_->Memo1, [this] { logPane_->flush(); }); });
    addAction(save);
    u.Memo1->setToolTip(
        tr("Zapisz do pliku: %1, wyczyść: %2")
            .arg(keysText(save->shortcut()), keysText(QKeySequence(Qt::CTRL | Qt::Key_L))));

    // Names a screen reader says, where no caption or label gives one.
    u.PageControl->tabBar()->setAccessibleName(tr("Zakładki"));
    u.PageControlText->tabBar()->setAccessibleName(tr("Rodzaj tekstu"));
    // A buddy lends its label's text to the control as the accessible name, so these three need no
    // name of their own.
    u.Label12->setBuddy(u.seLogo);
    u.lbX->setBuddy(u.sestX);
    u.lbY->setBuddy(u.sestY);
    u.cbComName->setAccessibleName(tr("Port"));
    u.cbComSpeed->setAccessibleName(tr("Prędkość"));
    u.seJasnosc->setAccessibleName(tr("Jasność"));
    u.est->setAccessibleName(tr("Tekst statyczny"));
    u.cbAnimating->setAccessibleName(tr("Klatek na sekundę"));
    u.esd->setAccessibleName(tr("Tekst okna"));
    u.Memo1->setAccessibleName(tr("Dane nadawane/odbierane ze sterownika"));
    u.pBar->setAccessibleName(tr("Postęp aktualizacji"));
    u.stImage->setAccessibleName(tr("Podgląd"));
    u.cbReopen->setToolTip(tr("Gdy urządzenie otwartego portu zniknie i wróci pod tą samą "
                              "nazwą, port zostanie otwarty ponownie bez pytania"));
    // Captures only `this` and reads the controls at each call, so the copies held by the
    // connections stay valid after this method returns.
    const auto describePreview = [this] {
        ui_->stImage->setAccessibleDescription(
            tr("Podgląd wyświetlacza 128 x 32: „%1”, %2, kolor %3 na tle %4, X %5, Y %6")
                .arg(ui_->est->text(), ui_->cbst->currentText(), ui_->cbstt->currentText(),
                     ui_->cbstb->currentText())
                .arg(ui_->sestX->value())
                .arg(ui_->sestY->value()));
    };
    // Called once by hand, because the signals below come only with a change and the preview would
    // have no description until then.
    describePreview();
    connect(u.est, &QLineEdit::textChanged, this, describePreview);
    connect(u.sestX, &QSpinBox::valueChanged, this, describePreview);
    connect(u.sestY, &QSpinBox::valueChanged, this, describePreview);
    for (QComboBox* box : {u.cbst, u.cbstt, u.cbstb})
        connect(box, &QComboBox::currentIndexChanged, this, describePreview);
}

} // namespace vantrel
