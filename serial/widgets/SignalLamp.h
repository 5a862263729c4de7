// A signal lamp: a face (a label) in a dark or a lit colour. A line lamp follows its line; an
// event lamp lights at each event and goes dark once a hold time has passed without another.
#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>

#include <chrono>

class QLabel;

namespace vantrel::serial {

class SignalLamp : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds cHold{100};

    // A lamp without a face only keeps its state; its owner colours what it likes on change.
    SignalLamp(QLabel* face, QColor dark, QColor lit, QObject* parent = nullptr);

    bool isLit() const { return lit_; }
    QColor dark() const { return dark_; }
    QColor litColour() const { return litColour_; }

    // A line lamp: lit while the line is up.
    void follow(bool up);
    // An event lamp: lit now, dark after cHold without another event.
    void pulse();

    // Shows a face in its colour, with a bold caption in the given colour.
    static void paintFace(QLabel* face, QColor colour, QColor caption);

signals:
    void changed(bool lit);

private:
    void set(bool lit);

    QLabel* face_;
    QColor dark_;
    QColor litColour_;
    bool lit_ = false;
    QTimer hold_;
};

} // namespace vantrel::serial
