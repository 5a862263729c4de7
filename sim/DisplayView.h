// A window onto the simulated display, magnified so single LEDs can be told apart.
#pragma once

#include "ControllerModel.h"
#include "DisplayRender.h"
#include "DisplayState.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

namespace vantrel::sim {

// What the display shows, in words a screen reader says: the static text or the stored graphic,
// each text window's text, and the brightness.
QString describeDisplay(const DisplayState& state);

class DisplayView : public QWidget {
    Q_OBJECT

public:
    static constexpr int cMagnification = 4;
    static constexpr int cBezel = 8; // dark frame around the LEDs

    explicit DisplayView(QWidget* parent = nullptr);

    // The controller animates its text windows by itself, so the view redraws them on a clock of
    // its own; a window's animation starts over when its settings change.
    static constexpr std::chrono::milliseconds cAnimationTick{10};

    // Also keeps the accessible description (describeDisplay) in line with what is shown.
    void showState(const DisplayState& state);
    // Redraws only when the model's display changed since the last call.
    void showModel(const ControllerModel& model);

    const QImage& image() const { return image_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    QImage image_;
    std::optional<std::uint64_t> shownRevision_;
    DisplayState state_;
    std::array<QElapsedTimer, cTextWindowCount> windowSince_;
    QTimer animation_;
};

} // namespace vantrel::sim
