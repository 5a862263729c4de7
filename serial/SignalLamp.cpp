/*
 * Drives a two-colour lamp on an optional label, either following a level or staying lit for a
 * hold time after an event. Both ways end in set(), which repaints and emits changed only when the
 * state flips.
 */
#include "SignalLamp.h"

#include <QLabel>

namespace vantrel::serial {

SignalLamp::SignalLamp(QLabel* face, QColor dark, QColor lit, QObject* parent)
    : QObject(parent), face_(face), dark_(dark), litColour_(lit) {
    hold_.setSingleShot(true);
    hold_.setInterval(cHold);
    connect(&hold_, &QTimer::timeout, this, [this] { set(false); });
    if (face_)
        face_->setStyleSheet(faceStyle(dark_, Qt::white));
}

QString SignalLamp::faceStyle(QColor colour, QColor caption) {
    return QStringLiteral("background-color: %1; color: %2; font-weight: bold;")
        .arg(colour.name(), caption.name());
}

void SignalLamp::follow(bool up) {
    // A pulse still running would otherwise darken a lamp that the level keeps lit.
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
        face_->setStyleSheet(faceStyle(lit_ ? litColour_ : dark_, Qt::white));
    emit changed(lit_);
}

} // namespace vantrel::serial
