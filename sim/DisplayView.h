// A window onto the simulated display, magnified so single LEDs can be told apart.
#pragma once

#include "ControllerModel.h"
#include "DisplayState.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace vantrel::sim {

class DisplayView : public QWidget {
    Q_OBJECT

public:
    static constexpr int cMagnification = 4;
    static constexpr int cBezel = 8; // dark frame around the LEDs

    explicit DisplayView(QWidget* parent = nullptr);

    void showState(const DisplayState& state);
    // Redraws only when the model's display changed since the last call.
    void showModel(const ControllerModel& model);

    const QImage& image() const { return image_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    std::optional<std::uint64_t> shownRevision_;
};

} // namespace vantrel::sim
