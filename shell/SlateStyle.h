// The programs' own style: the light slate look over the system's base style. The colours of
// surfaces and text come from the palette the programs set at start (slatePalette); this style
// draws what a palette cannot: the tab row and its pane, the group boxes, the rounded fields and
// buttons with their hover, pressed and focus states, the colour boxes and the progress bar, and it
// gives each of them the sizes the windows are laid out for.
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

#include <memory>

namespace vantrel {

// The slate colours, one table for the palette and the style.
struct SlateColours {
    QRgb surface, panel, text, greyedText, selection, selectedText;
    QRgb line, buttonLine, accent, field;
    QRgb tab, tabHovered, tabChosenText, title;
    QRgb buttonTop, buttonBottom, buttonHovered, buttonPressed;
    QRgb status, picture, listText;
};
extern const SlateColours cSlate;

// The palette of a window (ground: the surface) or of the panels within it (the panel colour).
QPalette slatePalette(const QColor& ground);

class SlateStyle : public QProxyStyle {
public:
    SlateStyle();
    ~SlateStyle() override;

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    void drawGroupBox(const QStyleOptionComplex* option, QPainter* painter,
                      const QWidget* widget) const;
    void drawComboLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawComboListRow(const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const;
    void drawProgressChunk(const QStyleOption* option, QPainter* painter) const;

    // Qt's plain Windows style, for the two parts of the look taken from it: the arrow button of
    // a combo box and the rows of its open list. What it asks of a style on the way comes back
    // here.
    std::unique_ptr<QStyle> classic_;
};

} // namespace vantrel
