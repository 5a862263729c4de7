// The simulated display's picture: where text lands, its size, colours, windows, brightness.
#include "Build.h"
#include "ControllerModel.h"
#include "DisplayRender.h"
#include "DisplayView.h"
#include "ImageProbe.h"
#include "SimFrames.h"

#include <QTest>

using namespace vantrel;
using namespace vantrel::sim;

namespace {

const QRgb cRed = qRgb(255, 0, 0);
const QRgb cBlack = qRgb(0, 0, 0);

// Only the static line and the cleared flag are set. Colours, brightness and windows keep their
// defaults, so callers change just the field they test.
DisplayState withText(std::u16string text, std::int16_t x = 0, std::int16_t y = 0,
                      std::uint16_t font = 0) {
    DisplayState state;
    state.cleared = false;
    StaticText line;
    line.layout = {x, y, font};
    line.text = std::move(text);
    state.staticText = line;
    return state;
}

// The smallest rectangle holding every pixel that is not `background`.
QRect litArea(const QImage& image, QRgb background = cBlack) {
    return test::areaWhere(image, [background](QRgb pixel) { return pixel != background; });
}

using test::colours;

} // namespace

// There are no stored reference pictures. Each test builds a state by hand or feeds a model,
// renders it, and measures the pixels: the bounding box of what is lit, the set of colours, or
// equality of two renderings. Slots ending in _data supply the rows for the test of the same name.
class TestDisplayView : public QObject {
    Q_OBJECT

private slots:
    void clearedDisplayIsDark();
    void textIsDrawnInTwoColoursAtItsPosition_data();
    void textIsDrawnInTwoColoursAtItsPosition();
    void fontGroupsSetTheSize();
    void backgroundColourFillsTheDisplay();
    void windowsStayInTheirRectangles();
    void windowTextMovesByItsSteps_data();
    void windowTextMovesByItsSteps();
    void animatedWindowStaysInItsRectangle();
    void viewAnimatesWindowsByItself();
    void graphicNumberIsShown();
    void brightnessDimsWithoutChangingTheShape();
    void viewShowsTheModelMagnified();
};

void TestDisplayView::clearedDisplayIsDark() {
    const QImage image = renderDisplay({});
    QCOMPARE(image.size(), QSize(128, 32));
    // A set with one element means that each pixel of the picture is black, not just most of them.
    QCOMPARE(colours(image), QSet<QRgb>{cBlack});
}

void TestDisplayView::textIsDrawnInTwoColoursAtItsPosition_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("origin") << 0 << 0;
    QTest::newRow("moved") << 37 << 9;
    // Here x is negative, so the left part of the text falls outside the picture and the expected
    // box has to be clipped.
    QTest::newRow("off the left edge") << -2 << 3;
}

void TestDisplayView::textIsDrawnInTwoColoursAtItsPosition() {
    QFETCH(int, x);
    QFETCH(int, y);
    // The reference box is measured, not written down, so the test holds whatever the exact shape
    // of the letters.
    const QRect atOrigin = litArea(renderDisplay(withText(u"HH")));
    QVERIFY(!atOrigin.isEmpty());
    // This ties the reference to the top left corner, with a little room for the blank margin
    // round a letter. Without it the test would prove only that text shifts by x and y, not where
    // it starts.
    QVERIFY(atOrigin.left() < 4 && atOrigin.top() < 6);

    const QImage moved =
        renderDisplay(withText(u"HH", static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
    QCOMPARE(colours(moved), (QSet<QRgb>{cBlack, cRed}));
    // Clipping the box matches clipping the text because of the letter H: its crossbar lights the
    // columns between its stems, and the stems still on the display keep the full height. With x =
    // -2, a box starting at column 1 would start at -1 and is cut back to 0.
    const QRect expected = atOrigin.translated(x, y) & moved.rect();
    QCOMPARE(litArea(moved), expected);
}

void TestDisplayView::fontGroupsSetTheSize() {
    auto heightFor = [](std::uint16_t font) {
        return litArea(renderDisplay(withText(u"I", 0, 0, font))).height();
    };
    QVERIFY(heightFor(0) < heightFor(8));
    QVERIFY(heightFor(8) < heightFor(12));
    QVERIFY(renderDisplay(withText(u"I", 0, 0, 14)) != renderDisplay(withText(u"I", 0, 0, 12)));
    // The pairs 0 and 7, then 8 and 11, probe both ends of a group: the numbers within each pair
    // must draw alike. The last check puts the border between 7 and 8. For 12 and 14 only the
    // pictures must differ, so their heights may be equal.
    QCOMPARE(renderDisplay(withText(u"Ab", 0, 0, 7)), renderDisplay(withText(u"Ab", 0, 0, 0)));
    QCOMPARE(renderDisplay(withText(u"Ab", 0, 0, 11)), renderDisplay(withText(u"Ab", 0, 0, 8)));
    QVERIFY(renderDisplay(withText(u"Ab", 0, 0, 8)) != renderDisplay(withText(u"Ab", 0, 0, 7)));
}

void TestDisplayView::backgroundColourFillsTheDisplay() {
    DisplayState state = withText(u"Ż");
    // The first colour is the text, the second the background, the reverse of the usual picture.
    state.staticText->colors = {cColourBlack, cColourRed};
    const QImage image = renderDisplay(state);
    // This is the corner farthest from the text, so a fill limited to the text's own box would
    // fail here.
    QCOMPARE(image.pixel(127, 31), cRed);
    QCOMPARE(colours(image), (QSet<QRgb>{cBlack, cRed}));
    // With red passed as the background, the measured area is the black letter alone.
    QVERIFY(litArea(image, cRed).width() < 16);
}

void TestDisplayView::windowsStayInTheirRectangles() {
    DisplayState state;
    TextWindow filled;
    filled.layout.Left = 64;
    filled.layout.Top = 16;
    filled.layout.Width = 32;
    filled.layout.Height = 8;
    filled.colors.ColorBack = cColourRed;
    state.windows[3] = filled;
    TextWindow text;
    text.layout.Left = 2;
    text.layout.Top = 1;
    text.layout.Width = 20;
    text.layout.Height = 6;
    // Sixteen wide letters cannot fit into 20 by 6 pixels, so this window passes only if its text
    // is clipped.
    text.text = u"MMMMMMMMMMMMMMMM";
    state.windows[0] = text;
    const QImage image = renderDisplay(state);

    // Both rectangles are painted black in a copy. Whatever is still lit there was drawn outside
    // its window.
    QImage outside = image;
    for (const QRect& r : {QRect(64, 16, 32, 8), QRect(2, 1, 20, 6)})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                outside.setPixel(x, y, cBlack);
    QVERIFY(litArea(outside).isEmpty());
    QCOMPARE(litArea(image, cRed), QRect(0, 0, 128, 32)); // not all red: the text's window
    QCOMPARE(image.pixel(64, 16), cRed);
    // The last pixel inside the filled window: 64 + 32 - 1 = 95 and 16 + 8 - 1 = 23.
    QCOMPARE(image.pixel(95, 23), cRed);
    // Some of the text must show, or a renderer that drew nothing at all would pass the clipping
    // check.
    QVERIFY(!litArea(image.copy(2, 1, 20, 6)).isEmpty());
}

void TestDisplayView::windowTextMovesByItsSteps_data() {
    // A window at (10, 4), 40 x 20, holding a text of 30 x 10 pixels.
    QTest::addColumn<int>("stepHoriz");
    // One pixel takes 10 ms times the size of the step, and its sign gives the direction. Once the
    // text has wholly left the window it comes back in at the opposite edge, so a horizontal round
    // is 40 + 30 = 70 pixels.
    QTest::addColumn<int>("stepVert");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("still") << 0 << 0 << 5000 << QPoint(10, 4);
    // Only whole pixels count: 49 ms is still short of the first 50 ms, so the text has not moved.
    QTest::newRow("starts at the edge") << 5 << 0 << 49 << QPoint(10, 4);
    QTest::newRow("step 5: a pixel each 50 ms") << 5 << 0 << 50 << QPoint(11, 4);
    QTest::newRow("step 100: a pixel a second") << 100 << 0 << 2999 << QPoint(12, 4);
    QTest::newRow("last pixel in") << 1 << 0 << 390 << QPoint(49, 4);
    // After 40 pixels the origin would be 50, just past the window's last column 49. The text
    // therefore restarts wholly hidden on the left, at 10 - 30 = -20.
    QTest::newRow("back in from the left") << 1 << 0 << 400 << QPoint(-20, 4);
    QTest::newRow("leftward") << -1 << 0 << 30 << QPoint(7, 4);
    // 30 pixels to the left puts the origin at -20, where a text 30 wide is just gone, so it
    // restarts at 10 + 40 = 50.
    QTest::newRow("leftward, out and back in") << -1 << 0 << 300 << QPoint(50, 4);
    QTest::newRow("downward") << 0 << 2 << 60 << QPoint(10, 7);
    // Ten pixels up hides a text 10 high, so it restarts below the window at 4 + 20 = 24.
    QTest::newRow("upward, back in from below") << 0 << -1 << 100 << QPoint(10, 24);
}

void TestDisplayView::windowTextMovesByItsSteps() {
    QFETCH(int, stepHoriz);
    QFETCH(int, stepVert);
    QFETCH(int, ms);
    QFETCH(QPoint, origin);
    TextWindow window;
    window.layout.Left = 10;
    window.layout.Top = 4;
    window.layout.Width = 40;
    window.layout.Height = 20;
    window.layout.StepHoriz = static_cast<std::int8_t>(stepHoriz);
    window.layout.StepVert = static_cast<std::int8_t>(stepVert);
    // The text size is passed in, so the expected origins do not depend on any font.
    QCOMPARE(windowTextOrigin(window, QSize(30, 10), std::chrono::milliseconds(ms)), origin);
}

void TestDisplayView::animatedWindowStaysInItsRectangle() {
    DisplayState state;
    TextWindow window;
    window.layout.Left = 20;
    window.layout.Top = 8;
    window.layout.Width = 60;
    window.layout.Height = 16;
    window.layout.StepHoriz = 1;
    window.text = u"Dyn 1";
    state.windows[0] = window;
    // One clock per window, under the same index as in state.windows, all starting at zero.
    // Passing the time in keeps this test free of real waiting.
    WindowClocks elapsed{};
    const QImage start = renderDisplay(state, elapsed);
    elapsed[0] = std::chrono::milliseconds(100); // ten pixels on
    const QImage later = renderDisplay(state, elapsed);
    // An exact shift also shows that the text still lies wholly inside the window after ten
    // pixels.
    QCOMPARE(litArea(later), litArea(start).translated(10, 0));
    // 55 pixels on, the origin is at column 75, which leaves only columns 75 to 79 of the window
    // for the text.
    elapsed[0] = std::chrono::milliseconds(550); // partly run out on the right
    const QRect cut = litArea(renderDisplay(state, elapsed));
    QVERIFY(!cut.isEmpty());
    QVERIFY(QRect(20, 8, 60, 16).contains(cut));
    QCOMPARE(cut.right(), 79);
}

void TestDisplayView::viewAnimatesWindowsByItself() {
    ControllerModel model;
    model.feed(withChecksum(textWindowFrame(
        {.frame = 2, .left = 0, .top = 0, .width = 128, .height = 32, .stepHoriz = 1},
        u"Vantrel")));
    DisplayView view;
    view.showModel(model);
    const QRect first = litArea(view.image());
    QVERIFY(!first.isEmpty());
    // The view has to move the text on its own while this macro keeps events running and polls. At
    // step 1 five pixels take about 50 ms, and the check asks for at least five, so a late poll
    // does no harm.
    QTRY_VERIFY(litArea(view.image()).left() >= first.left() + 5);
    QCOMPARE(litArea(view.image()).height(), first.height());
}

void TestDisplayView::graphicNumberIsShown() {
    DisplayState one;
    one.graphic = 1;
    DisplayState two;
    two.graphic = 2;
    QVERIFY(!litArea(renderDisplay(one)).isEmpty());
    // Showing something is not enough: the picture has to depend on the number.
    QVERIFY(renderDisplay(one) != renderDisplay(two));
}

void TestDisplayView::brightnessDimsWithoutChangingTheShape() {
    DisplayState state = withText(u"Jasność");
    const QImage full = renderDisplay(state);
    int previous = 0;
    for (std::uint8_t level : {1, 5, 10, 15}) {
        state.brightness = level;
        const QImage image = renderDisplay(state);
        // Dimming must not switch any edge of the text off, even at level 1.
        QCOMPARE(litArea(image), litArea(full));
        // Exactly the background and one shade of red, so the letters have no half-lit edges.
        QCOMPARE(colours(image).size(), qsizetype(2));
        int red = 0;
        for (QRgb c : colours(image))
            red = std::max(red, qRed(c));
        // Each level must be strictly brighter than the one before. As previous starts at 0, level
        // 1 must already be visible.
        QVERIFY2(red > previous, qPrintable(QString("level %1 red %2").arg(level).arg(red)));
        previous = red;
    }
    // After the loop this holds the red of level 15, which must be full red.
    QCOMPARE(previous, 255);
}

void TestDisplayView::viewShowsTheModelMagnified() {
    ControllerModel model;
    model.feed(simtest::staticText(u"Vantrel", 5, 4, 8));
    DisplayView view;
    // The pixel positions below hold only at the size the view asks for, so it is resized before
    // the grab.
    view.resize(view.sizeHint());
    view.showModel(model);
    const QImage expected = renderDisplay(model.display());
    QCOMPARE(view.image(), expected);
    // A fixed format makes the grabbed pixels comparable with the rendered ones as plain numbers.
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int m = DisplayView::cMagnification;
    const int b = DisplayView::cBezel;
    QCOMPARE(shown.size(), QSize(128 * m + 2 * b, 32 * m + 2 * b));
    // The middle of each LED block; its edges carry the grid between LEDs.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 128; ++x)
            if (shown.pixel(b + x * m + m / 2, b + y * m + m / 2) != expected.pixel(x, y))
                QFAIL(qPrintable(QString("LED %1,%2 differs").arg(x).arg(y)));
}

// The view, its grab and the event processing in QTRY_VERIFY need an application object, which
// this macro creates.
QTEST_MAIN(TestDisplayView)
#include "tst_displayview.moc"
