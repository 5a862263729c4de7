#include "SlateStyle.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

namespace vantrel {

const SlateColours cSlate = {
    /* surface */ 0xffe9edf2,       /* panel */ 0xfff2f4f7,
    /* text */ 0xff1f2a36,
    /* greyedText */ 0xff8a96a3,    /* selection */ 0xff5b7aa0,
    /* selectedText */ 0xffffffff,
    /* line */ 0xff9aa8b8,          /* buttonLine */ 0xff7f8fa3,
    /* accent */ 0xff4f6d91,
    /* field */ 0xffffffff,
    /* tab */ 0xffd5dce5,           /* tabHovered */ 0xffe2e8ef,
    /* tabChosenText */ 0xff0f1a26,
    /* title */ 0xff34495e,
    /* buttonTop */ 0xfffbfcfd,     /* buttonBottom */ 0xffdfe5ec,
    /* buttonHovered */ 0xffeef2f7,
    /* buttonPressed */ 0xffc9d3df,
    /* status */ 0xffd5dce5,        /* picture */ 0xff000000,
    /* listText */ 0xff1f2a36};

QPalette slatePalette(const QColor& ground) {
    QPalette palette;
    for (const auto role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
        palette.setColor(role, ground);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(cSlate.text));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(cSlate.greyedText));
    palette.setColor(QPalette::Highlight, QColor(cSlate.selection));
    palette.setColor(QPalette::HighlightedText, QColor(cSlate.selectedText));
    return palette;
}

namespace {

// The controls the look draws itself.
enum class Kind { Other, Button, Combo, Edit, Text, Group, Progress };

// A control's box, outside in: its margin, its border (with the radius of its corners) and the
// padding between border and contents.
struct Box {
    QMargins margin, border, padding;
    int radius;
};

const Box cButtonBox{{}, {1, 1, 1, 1}, {10, 3, 10, 3}, 3};
const Box cFieldBox{{}, {1, 1, 1, 1}, {3, 1, 3, 1}, 2};
const Box cGroupBox{{0, 8, 0, 0}, {1, 1, 1, 1}, {0, 4, 0, 0}, 3};
const Box cProgressBox{{}, {1, 1, 1, 1}, {}, 2};
const Box cPaneBox{{}, {1, 1, 1, 1}, {}, 0};
const Box cTabBox{{0, 0, 2, 0}, {1, 1, 1, 0}, {12, 4, 12, 4}, 0};
// The drop-down button at the right end of a combo box.
const int cDropDownWidth = 16;
// A group box's title stands this far in, with this room on each side of its text.
const int cTitleIndent = 8, cTitleRoom = 3;
// The least height of a progress bar's contents.
const int cProgressHeight = 16;

// Where a widget with a ground of this colour shows it (what a palette of its own tells its
// children too).
struct NamedGround {
    const char* objectName;
    QRgb SlateColours::*colour;
};
const NamedGround cNamedGrounds[] = {{"PanelStatus", &SlateColours::status},
                                     {"lStat", &SlateColours::status},
                                     {"stImage", &SlateColours::picture}};

// The log panes show their text in a fixed-width face.
const char* const cLogName = "Memo1";

QSize plus(const QSize& size, const QMargins& m) {
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize outerSize(const QSize& contents, const Box& box) {
    return plus(plus(plus(contents, box.padding), box.border), box.margin);
}

QRect borderRect(const QRect& rect, const Box& box) {
    return rect.marginsRemoved(box.margin);
}

QRect paddingRect(const QRect& rect, const Box& box) {
    return borderRect(rect, box).marginsRemoved(box.border);
}

QRect contentsRect(const QRect& rect, const Box& box) {
    return paddingRect(rect, box).marginsRemoved(box.padding);
}

Kind kindOf(const QWidget* widget) {
    if (!widget)
        return Kind::Other;
    if (qobject_cast<const QPushButton*>(widget))
        return Kind::Button;
    if (qobject_cast<const QComboBox*>(widget))
        return Kind::Combo;
    if (qobject_cast<const QLineEdit*>(widget)) {
        // The line edit within a spin box or a combo box is part of that control.
        const QWidget* parent = widget->parentWidget();
        return qobject_cast<const QAbstractSpinBox*>(parent) ||
                       qobject_cast<const QComboBox*>(parent)
                   ? Kind::Other
                   : Kind::Edit;
    }
    if (qobject_cast<const QPlainTextEdit*>(widget))
        return Kind::Text;
    if (qobject_cast<const QGroupBox*>(widget))
        return Kind::Group;
    if (qobject_cast<const QProgressBar*>(widget))
        return Kind::Progress;
    return Kind::Other;
}

const Box& boxOf(Kind kind) {
    switch (kind) {
    case Kind::Button:
        return cButtonBox;
    case Kind::Group:
        return cGroupBox;
    case Kind::Progress:
        return cProgressBox;
    default:
        return cFieldBox;
    }
}

// Buttons, fields and group boxes have room around their contents (the progress bar only a
// border); a style's own spacing and shifting give way to it.
bool hasRoom(Kind kind) {
    return kind != Kind::Other && kind != Kind::Progress;
}

bool onTabPage(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QTabWidget*>(w))
            return true;
    return false;
}

// The colour a colour box shows (its property "shownColour", a colour's name), or none.
QColor shownColour(const QWidget* widget) {
    const QVariant shown = widget->property("shownColour");
    return shown.isValid() ? QColor(shown.toString()) : QColor();
}

bool hovered(QStyle::State state) {
    return (state & QStyle::State_Enabled) && (state & QStyle::State_MouseOver);
}

// A tab's ground: the panel's for the chosen one, lighter under the mouse.
QColor tabGround(QStyle::State state) {
    return QColor(state & QStyle::State_Selected ? cSlate.panel
                  : hovered(state)               ? cSlate.tabHovered
                                                 : cSlate.tab);
}

QBrush buttonGradient() {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(cSlate.buttonTop));
    gradient.setColorAt(1, QColor(cSlate.buttonBottom));
    return gradient;
}

// A control's ground in the given state. On a tab page the panel colour stands in for the white
// of fields and the gradient of buttons.
QBrush groundOf(const QWidget* widget, Kind kind, QStyle::State state) {
    switch (kind) {
    case Kind::Button:
        if (state & QStyle::State_Sunken)
            return QColor(cSlate.buttonPressed);
        if (hovered(state))
            return QColor(cSlate.buttonHovered);
        return onTabPage(widget) ? QBrush(QColor(cSlate.panel)) : buttonGradient();
    case Kind::Combo:
        if (const QColor shown = shownColour(widget); shown.isValid())
            return shown;
        [[fallthrough]];
    case Kind::Edit:
    case Kind::Progress:
        return QColor(onTabPage(widget) ? cSlate.panel : cSlate.field);
    case Kind::Text:
        return QColor(cSlate.field);
    case Kind::Group:
        return QColor(cSlate.panel);
    case Kind::Other:
        break;
    }
    return {};
}

// The text colour a control's own ground asks for, or none for the palette's.
QColor textOf(const QWidget* widget, Kind kind) {
    if (kind == Kind::Combo && shownColour(widget).isValid())
        return QColor(cSlate.selectedText);
    return {};
}

QColor lineOf(Kind kind, QStyle::State state) {
    switch (kind) {
    case Kind::Button:
        return QColor(hovered(state) ? cSlate.accent : cSlate.buttonLine);
    case Kind::Combo:
    case Kind::Edit:
    case Kind::Text:
        return QColor(state & QStyle::State_HasFocus ? cSlate.accent : cSlate.line);
    default:
        return QColor(cSlate.line);
    }
}

// A palette that draws on the given ground (and text colour, when valid) where the roles named
// are asked for, with the shades derived from a plain ground.
void paintOnGround(QPalette& palette, QPalette::ColorRole textRole, QPalette::ColorRole groundRole,
                   const QBrush& ground, const QColor& text) {
    if (ground.style() != Qt::NoBrush) {
        if (groundRole != QPalette::NoRole)
            palette.setBrush(groundRole, ground);
        palette.setBrush(QPalette::Window, ground);
        if (ground.style() == Qt::SolidPattern) {
            const QColor colour = ground.color();
            palette.setBrush(QPalette::Light, colour.lighter(115));
            palette.setBrush(QPalette::Midlight, colour.lighter(107));
            palette.setBrush(QPalette::Dark, colour.darker(150));
            palette.setBrush(QPalette::Shadow, colour.darker(300));
        }
    }
    if (text.isValid()) {
        if (textRole != QPalette::NoRole)
            palette.setColor(textRole, text);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
    }
}

// The radii of a box's corners (top left, top right, bottom left, bottom right), none where two
// would not fit side by side.
struct Corners {
    QSize topLeft, topRight, bottomLeft, bottomRight;
};

Corners cornersOf(const QRect& rect, int radius) {
    Corners c{{radius, radius}, {radius, radius}, {radius, radius}, {radius, radius}};
    if (c.topLeft.width() + c.topRight.width() > rect.width())
        c.topLeft = c.topRight = QSize();
    if (c.bottomLeft.width() + c.bottomRight.width() > rect.width())
        c.bottomLeft = c.bottomRight = QSize();
    if (c.topLeft.height() + c.bottomLeft.height() > rect.height())
        c.topLeft = c.bottomLeft = QSize();
    if (c.topRight.height() + c.bottomRight.height() > rect.height())
        c.topRight = c.bottomRight = QSize();
    return c;
}

bool square(const Corners& c) {
    return c.topLeft.isEmpty() && c.topRight.isEmpty() && c.bottomLeft.isEmpty() &&
           c.bottomRight.isEmpty();
}

// The outline a rounded ground fills: along the middle of the border's lines.
QPainterPath roundedGround(const QRect& r, const QMargins& b, const Corners& c) {
    const QRectF rect(r);
    QPainterPath path;
    qreal y = rect.y() + b.top() / 2.0;
    path.moveTo(rect.x() + c.topLeft.width(), y);
    path.lineTo(rect.right() - c.topRight.width(), y);
    qreal x = rect.right() - b.right() / 2.0;
    path.arcTo(x - 2 * c.topRight.width() + b.right(), y, c.topRight.width() * 2 - b.right(),
               c.topRight.height() * 2 - b.top(), 90, -90);
    path.lineTo(x, rect.bottom() - c.bottomRight.height());
    y = rect.bottom() - b.bottom() / 2.0;
    path.arcTo(x - 2 * c.bottomRight.width() + b.right(),
               y - 2 * c.bottomRight.height() + b.bottom(), c.bottomRight.width() * 2 - b.right(),
               c.bottomRight.height() * 2 - b.bottom(), 0, -90);
    path.lineTo(rect.x() + c.bottomLeft.width(), y);
    x = rect.left() + b.left() / 2.0;
    path.arcTo(x, rect.bottom() - 2 * c.bottomLeft.height() + b.bottom() / 2.0,
               c.bottomLeft.width() * 2 - b.left(), c.bottomLeft.height() * 2 - b.bottom(), 270,
               -90);
    path.lineTo(x, rect.top() + c.topLeft.height());
    path.arcTo(x, rect.top() + b.top() / 2.0, c.topLeft.width() * 2 - b.left(),
               c.topLeft.height() * 2 - b.top(), 180, -90);
    path.closeSubpath();
    return path;
}

void fillGround(QPainter* p, const QRect& rect, const Box& box, const QBrush& ground) {
    if (ground.style() == Qt::NoBrush)
        return;
    const Corners corners = cornersOf(rect, box.radius);
    if (square(corners)) {
        p->fillRect(rect, ground);
        return;
    }
    const bool smooth = p->testRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::Antialiasing);
    p->fillPath(roundedGround(rect, box.border, corners), ground);
    p->setRenderHint(QPainter::Antialiasing, smooth);
}

enum class Edge { Left, Top, Right, Bottom };

// The quarter arcs a rounded corner adds to the straight part of an edge, the pen as wide as the
// edge.
void drawCornerArcs(QPainter* p, qreal x1, qreal y1, qreal x2, qreal y2, const QSizeF& r1,
                    const QSizeF& r2, Edge edge, const QColor& colour) {
    const qreal pw = (edge == Edge::Top || edge == Edge::Bottom) ? y2 - y1 : x2 - x1;
    const qreal half = pw / 2;
    p->save();
    p->setBrush(Qt::NoBrush);
    QPen pen(colour, pw, Qt::SolidLine, Qt::FlatCap);
    pen.setCapStyle(Qt::SquareCap);
    p->setPen(pen);
    const auto arc = [&](const QSizeF& r, qreal x, qreal y, int start, int span) {
        if (!r.isEmpty())
            p->drawArc(QRectF(x, y, 2 * r.width() - pw, 2 * r.height() - pw), start * 16,
                       span * 16);
    };
    switch (edge) {
    case Edge::Top:
        arc(r1, x1 - r1.width() + half, y1 + half, 135, -45);
        arc(r2, x2 - r2.width() + half, y1 + half, 45, 45);
        break;
    case Edge::Bottom:
        arc(r1, x1 - r1.width() + half, y2 - 2 * r1.height() + half, -90, -45);
        arc(r2, x2 - r2.width() + half, y2 - 2 * r2.height() + half, -90, 45);
        break;
    case Edge::Left:
        arc(r1, x1 + half, y1 - r1.height() + half, 135, 45);
        arc(r2, x1 + half, y2 - r2.height() + half, 180, 45);
        break;
    case Edge::Right:
        arc(r1, x2 - 2 * r1.width() + half, y1 - r1.height() + half, 45, -45);
        arc(r2, x2 - 2 * r2.width() + half, y2 - r2.height() + half, 315, 45);
        break;
    }
    p->restore();
}

// A solid border of one colour, edge by edge, the rounded corners as arcs.
void drawBorder(QPainter* p, const QRect& rect, const Box& box, const QColor& colour) {
    const QMargins& b = box.border;
    const Corners c = cornersOf(rect, box.radius);
    const QRectF r(rect);
    const bool smooth = p->testRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::Antialiasing);
    const auto edge = [&](qreal x1, qreal y1, qreal x2, qreal y2, const QSize& r1, const QSize& r2,
                          Edge which) {
        p->save();
        p->setPen(Qt::NoPen);
        p->setBrush(colour);
        p->drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
        p->restore();
        const bool across = which == Edge::Top || which == Edge::Bottom;
        if (across ? (r1.width() || r2.width()) : (r1.height() || r2.height()))
            drawCornerArcs(p, x1, y1, x2, y2, r1, r2, which, colour);
    };
    if (b.bottom() > 0)
        edge(r.x() + c.bottomLeft.width(), r.y() + r.height() - b.bottom(),
             r.x() + r.width() - c.bottomRight.width(), r.y() + r.height(), c.bottomLeft,
             c.bottomRight, Edge::Bottom);
    if (b.right() > 0)
        edge(r.x() + r.width() - b.right(), r.y() + c.topRight.height(), r.x() + r.width(),
             r.y() + r.height() - c.bottomRight.height(), c.topRight, c.bottomRight, Edge::Right);
    if (b.left() > 0)
        edge(r.x(), r.y() + c.topLeft.height(), r.x() + b.left(),
             r.y() + r.height() - c.bottomLeft.height(), c.topLeft, c.bottomLeft, Edge::Left);
    if (b.top() > 0)
        edge(r.x() + c.topLeft.width(), r.y(), r.left() + r.width() - c.topRight.width(),
             r.y() + b.top(), c.topLeft, c.topRight, Edge::Top);
    p->setRenderHint(QPainter::Antialiasing, smooth);
}

// A box drawn whole: its ground within the border, then the border.
void drawBox(QPainter* p, const QRect& rect, const Box& box, const QBrush& ground,
             const QColor& line) {
    const QRect outline = borderRect(rect, box);
    fillGround(p, outline, box, ground);
    drawBorder(p, outline, box, line);
}

// The widget whose palette shows the ground: a scroll area's viewport, an editable combo box's
// line edit, else the widget itself.
QWidget* groundCarrier(QWidget* widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        return area->viewport();
    if (auto* box = qobject_cast<QComboBox*>(widget); box && box->isEditable() && box->lineEdit())
        return box->lineEdit();
    return widget;
}

// Gives a widget (and the widget that carries its ground) a palette with that ground and text
// colour, as its children see it too.
void giveGround(QWidget* widget, const QBrush& ground, const QColor& text) {
    QWidget* carrier = groundCarrier(widget);
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
        for (const auto role :
             {QPalette::Base, QPalette::Button, carrier->backgroundRole(), QPalette::Window})
            palette.setBrush(group, role, ground);
        if (text.isValid())
            for (const auto role : {QPalette::ButtonText, carrier->foregroundRole(),
                                    QPalette::WindowText, QPalette::Text})
                palette.setColor(group, role, text);
    }
    widget->setPalette(palette);
    if (carrier != widget)
        carrier->setPalette(palette);
}

bool inComboList(const QWidget* widget) {
    if (!qobject_cast<const QAbstractItemView*>(widget))
        return false;
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QComboBox*>(w))
            return true;
    return false;
}

bool inTabWidget(const QWidget* widget) {
    return widget && (qobject_cast<const QTabWidget*>(widget) ||
                      qobject_cast<const QTabWidget*>(widget->parentWidget()));
}

// A combo box may be polished before its window is built: as its page is laid out on being
// added to a tab row (its lists not filled yet, so it keeps the least size of an empty box), or
// even before its page is on the tab row (an editable box: so its text field took the ground of a
// box off a tab page). The windows are laid out and drawn for the boxes as they are once built, as
// a style change gives them: so as a window is polished, after it is built, its combo boxes that
// were polished already take their ground again and work their sizes out again.
void settleComboBoxes(QWidget& window) {
    for (QComboBox* box : window.findChildren<QComboBox*>())
        if (box->testAttribute(Qt::WA_WState_Polished)) {
            giveGround(box, groundOf(box, Kind::Combo, QStyle::State_Enabled),
                       textOf(box, Kind::Combo));
            QEvent change(QEvent::StyleChange);
            QCoreApplication::sendEvent(box, &change);
        }
}

// What the style draws for the plain Windows style it borrows from: everything that style asks
// of a style comes back to the slate style.
class Classic : public QProxyStyle {
public:
    Classic(QStyle* windows, const QStyle& slate) : QProxyStyle(windows), slate_(slate) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return slate_.pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return slate_.styleHint(hint, option, widget, data);
    }
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        return slate_.subElementRect(element, option, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        return slate_.subControlRect(control, option, sub, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        return slate_.sizeFromContents(type, option, size, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        slate_.drawPrimitive(element, option, painter, widget);
    }
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text, QPalette::ColorRole role) const override {
        slate_.drawItemText(painter, rect, flags, palette, enabled, text, role);
    }
    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment,
                        const QPixmap& pixmap) const override {
        slate_.drawItemPixmap(painter, rect, alignment, pixmap);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        return slate_.standardIcon(icon, option, widget);
    }

private:
    const QStyle& slate_;
};

} // namespace

SlateStyle::SlateStyle() {
    if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows")))
        classic_ = std::make_unique<Classic>(windows, *this);
}

SlateStyle::~SlateStyle() = default;

void SlateStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Labels and plain frames show their ground (the panel colour within group boxes and tab
    // pages).
    if (qobject_cast<QFrame*>(widget) && !qobject_cast<QAbstractScrollArea*>(widget))
        widget->setAutoFillBackground(true);
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QTabBar*>(widget))
        widget->setAttribute(Qt::WA_Hover);
    const Kind kind = kindOf(widget);
    // The ground shows through the palette where others draw on it: a combo box's text field, open
    // list and arrow button, a text pane's viewport and scroll bars. The other controls draw
    // their own.
    if (kind == Kind::Combo || kind == Kind::Text)
        giveGround(widget, groundOf(widget, kind, State_Enabled), textOf(widget, kind));
    if (kind == Kind::Text)
        widget->setAttribute(Qt::WA_StyledBackground);
    for (const NamedGround& named : cNamedGrounds)
        if (widget->objectName() == QLatin1String(named.objectName))
            giveGround(widget, QColor(cSlate.*named.colour), {});
    if (inComboList(widget))
        giveGround(widget, QColor(cSlate.field), {});
    // An open combo list's window frames it in the box's own colours.
    if (auto* box = qobject_cast<QComboBox*>(widget->parentWidget()); box && widget->isWindow())
        widget->setPalette(box->palette());
    if (widget->isWindow())
        settleComboBoxes(*widget);
    if (kind == Kind::Progress)
        widget->setMinimumHeight(outerSize({0, cProgressHeight}, cProgressBox).height());
    if (kind == Kind::Text && widget->objectName() == QLatin1String(cLogName)) {
        QFont font = widget->font();
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("monospace")});
        // Log lines are hex, digits and plain words: in a mono face they look the same laid out
        // without shaping and kerning, and a busy log spent about a tenth of its time shaping.
        font.setKerning(false);
        font.setStyleStrategy(QFont::PreferNoShaping);
        widget->setFont(font);
    }
}

int SlateStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    const Kind kind = kindOf(widget);
    switch (metric) {
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_ButtonMargin:
    case PM_ButtonDefaultIndicator:
        if (hasRoom(kind))
            return 0;
        break;
    case PM_DefaultFrameWidth:
        if (kind != Kind::Other)
            return boxOf(kind).border.left();
        break;
    case PM_ScrollView_ScrollBarSpacing:
        if (kind != Kind::Other)
            return 0;
        break;
    // What a control's box gives the menus and bars it opens (a combo box's open list).
    case PM_MenuHMargin:
    case PM_MenuBarHMargin:
        if (hasRoom(kind))
            return boxOf(kind).padding.left();
        break;
    case PM_MenuVMargin:
    case PM_MenuBarVMargin:
        if (hasRoom(kind))
            return boxOf(kind).padding.top();
        break;
    case PM_MenuPanelWidth:
    case PM_MenuBarPanelWidth:
        if (kind != Kind::Other)
            return boxOf(kind).border.left() + boxOf(kind).margin.left();
        break;
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        if (qobject_cast<const QTabBar*>(widget))
            return 0;
        break;
    case PM_TabBarBaseOverlap:
        if (inTabWidget(widget))
            return 0;
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize SlateStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                   const QSize& contents, const QWidget* widget) const {
    const Kind kind = kindOf(widget);
    switch (type) {
    case CT_PushButton:
        if (kind == Kind::Button)
            return outerSize(contents, cButtonBox);
        break;
    case CT_ComboBox:
        if (kind == Kind::Combo)
            return outerSize(contents + QSize(cDropDownWidth + 2, 0), cFieldBox);
        break;
    case CT_LineEdit:
        if (widget && qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))
            return contents;
        if (kind == Kind::Edit)
            return outerSize(contents, cFieldBox);
        break;
    case CT_GroupBox:
        if (kind == Kind::Group)
            return outerSize(contents, cGroupBox);
        break;
    case CT_ProgressBar:
        if (kind == Kind::Progress)
            return plus(QProxyStyle::sizeFromContents(
                            type, option, contents.expandedTo({0, cProgressHeight}), widget),
                        cProgressBox.border);
        break;
    case CT_TabBarTab:
        if (qobject_cast<const QTabBar*>(widget))
            return outerSize(contents, cTabBox);
        break;
    case CT_SpinBox:
        // Room for the arrow buttons beside the text, and the base style's frame around both.
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            const int frame = QProxyStyle::pixelMetric(PM_SpinBoxFrameWidth, option, widget);
            const int buttons =
                spin->buttonSymbols == QAbstractSpinBox::NoButtons ? 0 : cDropDownWidth;
            return contents + QSize(buttons + 2 * frame, 2 * frame);
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QRect SlateStyle::subElementRect(SubElement element, const QStyleOption* option,
                                 const QWidget* widget) const {
    const Kind kind = kindOf(widget);
    switch (element) {
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
        if (kind == Kind::Button)
            return visualRect(option->direction, option->rect,
                              contentsRect(option->rect, cButtonBox));
        break;
    case SE_LineEditContents:
    case SE_FrameContents:
    case SE_ShapedFrameContents:
        if (kind != Kind::Other)
            return visualRect(option->direction, option->rect,
                              contentsRect(option->rect, boxOf(kind)));
        break;
    case SE_ProgressBarGroove:
    case SE_ProgressBarContents:
    case SE_ProgressBarLabel:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bar && kind == Kind::Progress) {
            if (element == SE_ProgressBarGroove)
                return borderRect(bar->rect, cProgressBox);
            if (element == SE_ProgressBarContents)
                return contentsRect(bar->rect, cProgressBox);
            return alignedRect(Qt::LeftToRight, bar->textAlignment,
                               bar->fontMetrics.size(0, bar->text), bar->rect);
        }
        break;
    case SE_TabWidgetTabPane:
    case SE_TabWidgetTabContents:
        if (qobject_cast<const QTabWidget*>(widget)) {
            // The pane reaches one pixel up under the tab row, so that the chosen tab joins it.
            const QRect pane = QCommonStyle::subElementRect(SE_TabWidgetTabPane, option, widget)
                                   .adjusted(0, -1, 0, 0);
            return element == SE_TabWidgetTabPane ? pane : contentsRect(pane, cPaneBox);
        }
        break;
    case SE_TabBarTabText:
    case SE_TabBarTabLeftButton:
    case SE_TabBarTabRightButton:
        if (qobject_cast<const QTabBar*>(widget))
            return QCommonStyle::subElementRect(element, option, widget);
        break;
    case SE_ComboBoxLayoutItem:
    case SE_ProgressBarLayoutItem:
    case SE_PushButtonLayoutItem:
    case SE_FrameLayoutItem:
    case SE_GroupBoxLayoutItem:
        if (kind != Kind::Other)
            return option->rect;
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect SlateStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl sub, const QWidget* widget) const {
    const Kind kind = kindOf(widget);
    if (control == CC_ComboBox && kind == Kind::Combo) {
        const QRect dropDown =
            alignedRect(option->direction, Qt::AlignRight | Qt::AlignTop,
                        {cDropDownWidth, paddingRect(option->rect, cFieldBox).height()},
                        paddingRect(option->rect, cFieldBox));
        switch (sub) {
        case SC_ComboBoxFrame:
            return borderRect(option->rect, cFieldBox);
        case SC_ComboBoxEditField: {
            const QRect text = contentsRect(option->rect, cFieldBox);
            return visualRect(option->direction, text, text.adjusted(0, 0, -dropDown.width(), 0));
        }
        case SC_ComboBoxArrow:
            return dropDown;
        default:
            break;
        }
    }
    if (control == CC_GroupBox && kind == Kind::Group) {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        switch (sub) {
        case SC_GroupBoxFrame:
            return borderRect(option->rect, cGroupBox);
        case SC_GroupBoxContents:
            return contentsRect(option->rect, cGroupBox);
        case SC_GroupBoxLabel:
        case SC_GroupBoxCheckBox:
            if (group) {
                // The title, cTitleIndent in from the box's outer left edge, on its top line.
                const QFontMetrics& fm = option->fontMetrics;
                const QSize text(fm.horizontalAdvance(group->text), fm.height());
                QRect title = alignedRect(option->direction, Qt::AlignLeft | Qt::AlignTop,
                                          text + QSize(2 * cTitleRoom, 0), option->rect);
                title.translate(option->direction == Qt::LeftToRight ? cTitleIndent : -cTitleIndent,
                                0);
                return title.adjusted(cTitleRoom, 0, -cTitleRoom, 0);
            }
            break;
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

void SlateStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const Kind kind = kindOf(widget);
    switch (element) {
    case PE_PanelLineEdit:
        if (kind == Kind::Edit) {
            drawBox(painter, option->rect, cFieldBox, groundOf(widget, kind, option->state),
                    lineOf(kind, option->state));
            return;
        }
        break;
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool:
        if (kind == Kind::Button) {
            drawBox(painter, option->rect, cButtonBox, groundOf(widget, kind, option->state),
                    lineOf(kind, option->state));
            return;
        }
        break;
    case PE_FrameTabWidget:
        if (qobject_cast<const QTabWidget*>(widget)) {
            drawBox(painter, option->rect, cPaneBox, QColor(cSlate.panel), QColor(cSlate.line));
            return;
        }
        break;
    case PE_Widget:
        if (kind == Kind::Text) {
            // The ground and border of a text pane, under its scroll bars and their corner,
            // the border around the scroll bars too unless the base style frames the contents
            // only.
            const auto* area = static_cast<const QAbstractScrollArea*>(widget);
            QRect outline = option->rect;
            if (styleHint(SH_ScrollView_FrameOnlyAroundContents, option, widget)) {
                const QScrollBar* vertical = area->verticalScrollBar();
                const QScrollBar* horizontal = area->horizontalScrollBar();
                outline = visualRect(
                    option->direction, option->rect,
                    option->rect.adjusted(0, 0, vertical->isVisible() ? -vertical->width() : 0,
                                          horizontal->isVisible() ? -horizontal->height() : 0));
            }
            fillGround(painter, option->rect, cFieldBox, groundOf(widget, kind, option->state));
            drawBorder(painter, outline, cFieldBox, lineOf(kind, option->state));
            return;
        }
        break;
    case PE_FrameGroupBox:
        if (kind == Kind::Group) {
            drawBorder(painter, option->rect, cGroupBox, QColor(cSlate.line));
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SlateStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const Kind kind = kindOf(widget);
    const bool tabRow = qobject_cast<const QTabBar*>(widget) != nullptr;
    switch (element) {
    case CE_PushButton:
    case CE_PushButtonLabel:
        if (kind == Kind::Button) {
            QCommonStyle::drawControl(element, option, painter, widget);
            return;
        }
        break;
    case CE_PushButtonBevel:
        if (kind == Kind::Button) {
            drawBox(painter, option->rect, cButtonBox, groundOf(widget, kind, option->state),
                    lineOf(kind, option->state));
            return;
        }
        break;
    case CE_TabBarTab:
        if (tabRow) {
            QCommonStyle::drawControl(element, option, painter, widget);
            return;
        }
        break;
    case CE_TabBarTabShape:
        if (tabRow) {
            drawBox(painter, option->rect, cTabBox, tabGround(option->state), QColor(cSlate.line));
            return;
        }
        break;
    case CE_TabBarTabLabel:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && tabRow) {
            QStyleOptionTab label(*tab);
            const bool chosen = tab->state & State_Selected;
            paintOnGround(label.palette, QPalette::WindowText, QPalette::Window,
                          tabGround(option->state),
                          chosen ? QColor(cSlate.tabChosenText) : QColor());
            label.rect = contentsRect(tab->rect, cTabBox);
            // The focus frame goes round the tab's padding: drawn with the label, it would lie
            // round the contents, across the text.
            label.state &= ~State_HasFocus;
            QCommonStyle::drawControl(element, &label, painter, widget);
            if (tab->state & State_HasFocus) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*tab);
                focus.rect = paddingRect(tab->rect, cTabBox).adjusted(2, 2, -2, -2);
                drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
            }
            return;
        }
        break;
    case CE_ComboBoxLabel:
        if (kind == Kind::Combo) {
            drawComboLabel(option, painter, widget);
            return;
        }
        break;
    case CE_MenuItem:
        // The rows of a combo box's open list (the list draws them as menu rows).
        if (kind == Kind::Combo) {
            drawComboListRow(option, painter, widget);
            return;
        }
        break;
    case CE_ProgressBar:
        if (kind == Kind::Progress) {
            QCommonStyle::drawControl(element, option, painter, widget);
            return;
        }
        break;
    case CE_ProgressBarGroove:
        if (kind == Kind::Progress) {
            drawBox(painter, option->rect, cProgressBox, groundOf(widget, kind, option->state),
                    lineOf(kind, option->state));
            return;
        }
        break;
    case CE_ProgressBarContents:
        if (kind == Kind::Progress) {
            drawProgressChunk(option, painter);
            return;
        }
        break;
    case CE_ProgressBarLabel:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bar && kind == Kind::Progress) {
            drawItemText(painter, bar->rect, int(bar->textAlignment) | Qt::TextSingleLine,
                         bar->palette, bar->state & State_Enabled, bar->text, QPalette::Text);
            return;
        }
        break;
    case CE_ShapedFrame:
        // A text pane's border is drawn with its ground (PE_Widget).
        if (kind == Kind::Text)
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SlateStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const Kind kind = kindOf(widget);
    if (control == CC_ComboBox && kind == Kind::Combo) {
        drawBox(painter, option->rect, cFieldBox, groundOf(widget, kind, option->state),
                lineOf(kind, option->state));
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            box && (option->subControls & SC_ComboBoxArrow)) {
            QStyleOptionComboBox arrow(*box);
            arrow.subControls = SC_ComboBoxArrow;
            paintOnGround(arrow.palette, QPalette::ButtonText, QPalette::Button,
                          groundOf(widget, kind, option->state), textOf(widget, kind));
            if (classic_)
                classic_->drawComplexControl(control, &arrow, painter, widget);
            else
                QProxyStyle::drawComplexControl(control, &arrow, painter, widget);
        }
        return;
    }
    if (control == CC_GroupBox && kind == Kind::Group) {
        drawGroupBox(option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void SlateStyle::drawGroupBox(const QStyleOptionComplex* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!group)
        return;
    fillGround(painter, borderRect(option->rect, cGroupBox), cGroupBox, QColor(cSlate.panel));
    QRect label;
    const bool titled = !group->text.isEmpty();
    if (titled) {
        label = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
        label.setSize(label.size().expandedTo(
            QCommonStyle::subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget).size()));
        // The border stops on either side of the title.
        painter->save();
        painter->setClipRegion(QRegion(option->rect) -
                               label.adjusted(-cTitleRoom, 0, cTitleRoom, 0));
    }
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(*group);
    frame.features = group->features;
    frame.lineWidth = group->lineWidth;
    frame.midLineWidth = group->midLineWidth;
    frame.rect = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
    drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    if (!titled)
        return;
    painter->restore();
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!styleHint(SH_UnderlineShortcut, option, widget))
        alignment |= Qt::TextHideMnemonic;
    QPalette palette = group->palette;
    palette.setColor(QPalette::WindowText, QColor(cSlate.title));
    palette.setColor(QPalette::Text, QColor(cSlate.title));
    drawItemText(painter, label, alignment, palette, group->state & State_Enabled, group->text,
                 QPalette::WindowText);
    if (group->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*group);
        focus.rect = label;
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void SlateStyle::drawComboLabel(const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!box)
        return;
    QRect text = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
    painter->save();
    painter->setClipRect(text);
    if (!box->currentIcon.isNull()) {
        const int spacing = 6;
        const QIcon::Mode mode = box->state & State_Enabled ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pixmap = box->currentIcon.pixmap(box->iconSize, mode);
        const QRect icon = alignedRect(box->direction, Qt::AlignLeft | Qt::AlignVCenter,
                                       {box->iconSize.width(), text.height()}, text);
        drawItemPixmap(painter, icon, Qt::AlignCenter, pixmap);
        text.translate(box->direction == Qt::RightToLeft ? -spacing - box->iconSize.width()
                                                         : box->iconSize.width() + spacing,
                       0);
    }
    if (!box->currentText.isEmpty() && !box->editable) {
        const Kind kind = kindOf(widget);
        QPalette palette = box->palette;
        paintOnGround(palette, QPalette::Text, QPalette::Base, groundOf(widget, kind, box->state),
                      textOf(widget, kind));
        drawItemText(painter, text, Qt::AlignLeft | Qt::AlignVCenter, palette,
                     box->state & State_Enabled, box->currentText, QPalette::Text);
    }
    painter->restore();
}

void SlateStyle::drawComboListRow(const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    QStyleOptionMenuItem row(*item);
    const Kind kind = kindOf(widget);
    const QBrush ground = groundOf(widget, kind, State_Enabled);
    const QColor text = textOf(widget, kind);
    paintOnGround(row.palette, QPalette::ButtonText, QPalette::Button, ground, text);
    paintOnGround(row.palette, QPalette::HighlightedText, QPalette::Highlight, ground, text);
    row.palette.setColor(QPalette::Highlight, QColor(cSlate.selection));
    row.palette.setColor(QPalette::HighlightedText, QColor(cSlate.selectedText));
    const bool chosen = item->state & State_Selected;
    // A colour box lists its colours in the window's text colour, the chosen row in white on the
    // selection colour.
    const bool colours = shownColour(widget).isValid();
    if (colours) {
        const QColor rowText(chosen ? cSlate.selectedText : cSlate.listText);
        const QBrush rowGround = chosen ? QBrush(QColor(cSlate.selection)) : QBrush();
        paintOnGround(row.palette, QPalette::ButtonText, QPalette::Button, rowGround, rowText);
        paintOnGround(row.palette, QPalette::HighlightedText, QPalette::Highlight, rowGround,
                      rowText);
    }
    if (!chosen) {
        row.palette.setColor(QPalette::Window, Qt::transparent);
        row.palette.setColor(QPalette::Button, Qt::transparent);
    }
    // The base style draws the rows, but for the chosen colour on its own ground.
    if (colours && chosen && classic_)
        classic_->drawControl(CE_MenuItem, &row, painter, widget);
    else
        QProxyStyle::drawControl(CE_MenuItem, &row, painter, widget);
}

void SlateStyle::drawProgressChunk(const QStyleOption* option, QPainter* painter) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (!bar)
        return;
    const bool vertical = !(bar->state & State_Horizontal);
    QRect rect = bar->rect;
    QTransform turn;
    if (vertical) {
        rect = QRect(rect.y(), rect.x(), rect.height(), rect.width());
        turn.rotate(90);
        turn.translate(0, -(rect.height() + rect.y() * 2));
    }
    bool reverse = (!vertical && bar->direction == Qt::RightToLeft) || vertical;
    if (bar->invertedAppearance)
        reverse = !reverse;
    const bool unknown = bar->minimum == bar->maximum;
    const qreal done = unknown ? 0.5
                               : qreal(qint64(bar->progress) - bar->minimum) /
                                     (qint64(bar->maximum) - bar->minimum);
    const int width = int(rect.width() * done);
    if (width <= 0)
        return;
    const int x = reverse ? rect.left() + rect.width() - width : rect.x();
    painter->save();
    painter->setClipRect(bar->rect);
    painter->fillRect(turn.mapRect(QRectF(QRect(x, rect.y(), width, rect.height()))).toRect(),
                      QColor(cSlate.selection));
    painter->restore();
}

} // namespace vantrel
