/*
 * Keeps one lit state, driven either directly by a line or by events through a single-shot timer,
 * and repaints the optional label only when that state changes.
 */
#include "SignalLamp.h"

#include <QLabel>

namespace vantrel::serial {

SignalLamp::SignalLamp(QLabel* face, QColor dark, QColor lit, QObject* parent)
    : QObject(parent), face_(face), dark_(dark), litColour_(lit) {
    hold_.setSingleShot(true);
    hold_.setInterval(cHold);
    connect(&hold_, &QTimer::timeout, this, [this] { set(false); });
    // Painted directly, because set(false) returns early while the lamp is already dark.
    if (face_)
        paintFace(face_, dark_, Qt::white);
}

void SignalLamp::paintFace(QLabel* face, QColor colour, QColor caption) {
    if (!face->font().bold()) {
        QFont bold = face->font();
        bold.setBold(true);
        face->setFont(bold);
    }
    QPalette palette = face->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, caption);
    face->setPalette(palette);
    // A label does not normally fill its background, so the Window colour would not show without
    // this.
    face->setAutoFillBackground(true);
}

void SignalLamp::follow(bool up) {
    // Cancels a pending pulse, whose timeout would otherwise darken a line that is up.
    hold_.stop();
    set(up);
}

void SignalLamp::pulse() {
    hold_.start(); // restarted by every event, so a steady stream keeps the lamp lit
    set(true);
}

void SignalLamp::set(bool lit) {
    if (lit == lit_)
        return;
    lit_ = lit;
    if (face_)
        paintFace(face_, lit_ ? litColour_ : dark_, Qt::white);
    emit changed(lit_);
}

} // namespace vantrel::serial
