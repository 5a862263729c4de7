// The window from the keyboard and for a screen reader: the order Tab walks, the shortcuts, and a
// name for every control (the lamps' names say whether they are lit).
#include "FormComPort.h"

#include "FindBar.h"
#include "LogPane.h"
#include "ReceivedPane.h"
#include "SerialPort.h"
#include "SignalLamp.h"
#include "ui_FormComPort.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace vantrel {

namespace {

// A tooltip that says the shortcut after what the control does.
QString withShortcut(const QString& what, const QKeySequence& keys) {
    return TFormComPort::tr("%1 (%2)").arg(what, keys.toString(QKeySequence::NativeText));
}

} // namespace

void TFormComPort::setupKeyboard() {
    Ui::FormComPort& u = *ui_;
    // Top left to bottom right: the pane and its find bar, the port column beside it, then the
    // rows under the pane, the trace last.
    const QList<QWidget*> order = {u.Memo,
                                   findBar_->query(),
                                   findBar_->nextButton(),
                                   findBar_->previousButton(),
                                   findBar_->closeButton(),
                                   u.ComboBoxDeviceName,
                                   u.SpeedButtonConfig,
                                   u.SpeedButtonOpenClose,
                                   u.SpeedButtonSetRTS,
                                   u.SpeedButtonClearRTS,
                                   u.SpeedButtonSetDTR,
                                   u.SpeedButtonClearDTR,
                                   u.SpeedButtonBreak,
                                   u.cbReopen,
                                   u.est,
                                   u.cbAnimateReal,
                                   u.cbAnimatingReal,
                                   u.sestY,
                                   u.cbst,
                                   u.cbPrzesuwaj,
                                   u.cbOdliczaj,
                                   u.cbFormat,
                                   u.btnClearScreen,
                                   u.btnSendFile,
                                   u.btnCancelFile,
                                   u.btnReceiveLog,
                                   u.cbReceiveLogAppend,
                                   u.sendLine,
                                   u.rbHex,
                                   u.rbText,
                                   u.cbFillSizeCrc,
                                   u.cbLineEnd,
                                   u.cbEcho,
                                   u.Memo1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Shortcuts for what is done often. Keys typed into the pane go to the line, so they take
    // Shift as the pane's own do.
    const auto shortcut = [this](QAbstractButton* button, const QKeySequence& keys) {
        auto* action = new QAction(button);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, button, [button] {
            if (button->isEnabled() && button->isVisible())
                button->click();
        });
        addAction(action);
        button->setToolTip(withShortcut(button->text().remove(QLatin1Char('&')), keys));
    };
    shortcut(u.SpeedButtonOpenClose, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // The caption changes with the port; the tooltip says what it does either way.
    u.SpeedButtonOpenClose->setToolTip(withShortcut(
        tr("Otwórz albo zamknij port"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)));
    auto* save = new QAction(this);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(save, &QAction::triggered, u.Memo, &ReceivedPane::saveToFile);
    addAction(save);
    u.Memo->setToolTip(
        tr("Odebrane bajty. Zaznacz wszystko: %1, kopiuj: %2, znajdź: %3, wyczyść: "
           "%4, zapisz do pliku: %5")
            .arg(
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A).toString(QKeySequence::NativeText),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F).toString(QKeySequence::NativeText),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L).toString(QKeySequence::NativeText),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toString(QKeySequence::NativeText)));
    auto* clearTrace = new QAction(this);
    clearTrace->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    connect(clearTrace, &QAction::triggered, this, [this] { logPane_->clear(); });
    addAction(clearTrace);
    u.Memo1->setToolTip(withShortcut(tr("Wysłane ramki; wyczyść"), clearTrace->shortcut()));

    // Names a screen reader says; a label beside a control gives its name as its buddy.
    u.Memo->setAccessibleName(tr("Odebrane"));
    u.Memo1->setAccessibleName(tr("Wysłane"));
    u.ComboBoxDeviceName->setAccessibleName(tr("Port"));
    u.est->setAccessibleName(tr("Tekst statyczny"));
    u.cbAnimatingReal->setAccessibleName(tr("Klatek na sekundę"));
    u.cbFormat->setAccessibleName(tr("Format licznika"));
    u.lstFont->setBuddy(u.cbst);
    u.Label3->setBuddy(u.sestY);
    u.lSendLine->setBuddy(u.sendLine);
    u.sestY->setAccessibleName(tr("Pos Y"));
    u.cbst->setAccessibleName(tr("Czcionka"));
    u.sendLine->setAccessibleName(tr("Wyślij"));
    u.pbSendFile->setAccessibleName(tr("Postęp wysyłania pliku"));
    findBar_->query()->setAccessibleName(tr("Znajdź"));
    u.SpeedButtonBreak->setToolTip(tr("Trzyma linię w stanie przerwy (break) przez %1 ms; lampka "
                                      "BREAK świeci w tym czasie")
                                       .arg(serial::SerialPort::breakDuration.count()));
    u.cbReopen->setToolTip(tr("Gdy urządzenie otwartego portu zniknie i wróci pod tą samą "
                              "nazwą, port zostanie otwarty ponownie bez pytania"));
    u.cbLineEnd->setToolTip(tr("Co zostanie wysłane po linii tekstu"));
    u.cbEcho->setToolTip(
        tr("Klawisze wpisane w panelu Odebrane pokazują się w nim; na linię idą zawsze"));

    for (auto [lamp, face] : {std::pair{ComSignalRX, u.PanelRXLed},
                              {ComSignalTX, u.PanelTXLed},
                              {ComSignalCTS, u.PanelCTSLed},
                              {ComSignalDSR, u.PanelDSRLed},
                              {ComSignalRing, u.PanelRingLed},
                              {ComSignalRLSD, u.PanelRLSDLed},
                              {ComSignalBreak, u.PanelBreakLed}}) {
        const auto name = [face](bool lit) {
            face->setAccessibleName(
                (lit ? tr("%1: włączony") : tr("%1: wyłączony")).arg(face->text()));
        };
        name(lamp->isLit());
        connect(lamp, &serial::SignalLamp::changed, face, name);
    }
}

} // namespace vantrel
